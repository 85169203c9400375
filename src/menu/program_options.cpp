// The command line every program of the suite reads before its screen: the
// help and version texts of the four programs, the options (-h, -V, and for
// tv_sums -C and the report's --report, --all and --csv), the refusal of a
// command line that is none of them, and the start of each program's main
// that answers them.
#include "menu/menu.h"

#include "pc/pc.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int exit_usage = 2;
constexpr int exit_failure = 1;

const char driver_help[] =
    "tv_sums - Tavorin Sums, a drill-and-practice arithmetic tutor for children\n"
    "\n"
    "Usage: tv_sums [-C DIR] [file [module [run-code [flag]]]]\n"
    "       tv_sums [-C DIR] --report NAME [--csv]\n"
    "       tv_sums [-C DIR] --report --all [--csv]\n"
    "       tv_sums -h | --help | -V | --version\n"
    "\n"
    "  file      the student's profile, FILE.PRO in the current folder\n"
    "  module    the module to start (1-390); the main menu when left out\n"
    "  run-code  how the module runs; 0 (the default) is an ordinary run\n"
    "  flag      1 opens the main menu on the module instead of starting it\n"
    "\n"
    "  -C DIR           run in DIR, the folder of the students' profiles\n"
    "  --report NAME    print the lifetime scores of the profile NAME and end\n"
    "  --report --all   print those of every profile in the folder\n"
    "  --csv            print the report as comma-separated values\n"
    "  -h, --help       print this help and end\n"
    "  -V, --version    print the version and end\n"
    "\n"
    "Profiles are kept in the current folder (DIR with -C): start tv_sums in the\n"
    "folder that holds the students' .PRO files. The programs elm_q17.exe,\n"
    "upr_q17.exe and hlp_q17.exe that run the drills are looked for where they\n"
    "are installed, then beside tv_sums, then on PATH.\n"
    "Standard input and output must be a terminal of at least 80x25; F10 ends\n"
    "the program. The manual page tv_sums(6) tells more.\n"
    "\n"
    "Environment:\n"
    "  TV_SUMS_DISPLAY=vga|cga|mono    the display to show, whatever TERM says\n"
    "  NO_COLOR                        a monochrome display\n"
    "  COLORTERM=truecolor             the exact colours of the VGA palette\n"
    "  TV_SUMS_SOUND=console|alsa|bell where the tones sound (chosen when unset)\n"
    "  TV_SUMS_ALSA_DEVICE             the ALSA device for the tones (\"default\")\n";

const char driver_usage[] =
    "usage: tv_sums [options] [file [module [run-code [flag]]]]; see --help";

// The folder of the other programs relative to each program's own, as the
// build installs them.
const char* partners_of(int16_t program) {
    return program == program_tv_sums ? TV_DRIVER_PARTNERS : TV_MODULE_PARTNERS;
}

const char* name_of(int16_t program) {
    return program == program_tv_sums ? "tv_sums" : sibling_file(program);
}

// An argument that reads as a number of the command line (a run code or a
// flag may be negative): a sign and a digit, never an option.
bool is_number(const char* arg) {
    return arg[0] == '-' && arg[1] >= '0' && arg[1] <= '9';
}

// An argument as a refusal quotes it: a control code shows as '?', so that
// no argument can send the terminal a sequence.
std::string quoted(const char* arg) {
    std::string text = "'";
    for (const char* p = arg; *p != '\0'; p++)
        text += static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F ? '?' : *p;
    return text + "'";
}

void refuse(program_options* o, const std::string& why) {
    if (o->refusal[0] != '\0') return; // the first reason is the one told
    std::snprintf(o->refusal, sizeof o->refusal, "%s", why.c_str());
}

// The options only tv_sums has; 0 when arg is none of them.
int read_driver_option(program_options* o, int argc, char** argv, int* i) {
    const char* arg = argv[*i];
    if (std::strcmp(arg, "-C") == 0) {
        if (*i + 1 >= argc) {
            refuse(o, "option -C needs a folder");
            return 1;
        }
        o->folder = argv[++*i];
    } else if (std::strcmp(arg, "--report") == 0) {
        o->report = 1;
        // Its profile name follows, unless the next argument is an option:
        // a profile name never begins with '-'.
        if (*i + 1 < argc && argv[*i + 1][0] != '-') o->report_name = argv[++*i];
    } else if (std::strcmp(arg, "--all") == 0) {
        o->report_all = 1;
    } else if (std::strcmp(arg, "--csv") == 0) {
        o->csv = 1;
    } else {
        return 0;
    }
    return 1;
}

void add_operand(program_options* o, char* arg) {
    if (o->argc == 1 && arg[0] == '-') {
        refuse(o, "a profile name never begins with '-': " + quoted(arg));
        return;
    }
    // Arguments after the fourth mean nothing to the chain and are left out,
    // as they always were.
    if (o->argc > most_operands) return;
    o->argv[o->argc++] = arg;
    o->argv[o->argc] = nullptr;
}

// What the report's options ask for must fit together.
void check_report(program_options* o) {
    if (!o->report) {
        if (o->report_all) refuse(o, "option --all belongs to --report");
        if (o->csv) refuse(o, "option --csv belongs to --report");
        return;
    }
    if (o->report_name == nullptr && !o->report_all)
        refuse(o, "option --report needs a profile name or --all");
    if (o->report_name != nullptr && o->report_all)
        refuse(o, "option --report takes a profile name or --all, not both");
    if (o->argc > 1) refuse(o, "a report takes no other argument: " + quoted(o->argv[1]));
}

// Help or version on standard output, or the refusal on standard error, and
// the end of the program; nothing when the command line asks for a run.
void answer(int16_t program, const program_options& o) {
    const char* name = name_of(program);
    if (o.refusal[0] != '\0') {
        console_error_line(o.refusal);
        console_error_line(program_usage(program));
        dos_exit(exit_usage);
    }
    if (o.help) {
        console_output(program_help(program).c_str());
        dos_exit(0);
    }
    if (o.version) {
        console_output((std::string(name) + " " + TV_VERSION + "\n").c_str());
        dos_exit(0);
    }
}

} // namespace

std::string program_help(int16_t program) {
    if (program == program_tv_sums) return driver_help;
    std::string name = name_of(program);
    return "Usage: " + name + " file module run-code flag\n" + "       " + name +
           " -h | --help | -V | --version\n"
           "\n"
           "A module program of Tavorin Sums: " +
           sibling_runs_text(program) +
           ".\n"
           "Started by tv_sums with the profile FILE.PRO in the current folder and the\n"
           "module to run, it runs the module, saves the profile and starts tv_sums\n"
           "again. Standard input and output must be a terminal.\n";
}

const char* program_usage(int16_t program) {
    if (program == program_tv_sums) return driver_usage;
    static std::string usage[program_tv_sums];
    std::string name = name_of(program);
    usage[program] = "usage: " + name + " file module run-code flag (see --help)";
    return usage[program].c_str();
}

program_options read_program_options(int16_t program, int argc, char** argv) {
    program_options o = {};
    o.argv[0] = argc > 0 ? argv[0] : nullptr;
    o.argc = 1;
    int options_end = 0;
    for (int i = 1; i < argc && argv[i] != nullptr; i++) {
        char* arg = argv[i];
        if (options_end || arg[0] != '-' || is_number(arg)) {
            add_operand(&o, arg);
        } else if (std::strcmp(arg, "--") == 0) {
            options_end = 1;
        } else if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
            o.help = 1;
        } else if (std::strcmp(arg, "-V") == 0 || std::strcmp(arg, "--version") == 0) {
            o.version = 1;
        } else if (program != program_tv_sums || !read_driver_option(&o, argc, argv, &i)) {
            refuse(&o, "unknown option " + quoted(arg));
        }
    }
    check_report(&o);
    return o;
}

program_options start_program(int16_t program, int argc, char** argv) {
    dos_start(name_of(program), partners_of(program));
    program_options o = read_program_options(program, argc, argv);
    answer(program, o);
    if (o.folder != nullptr) {
        const char* why = dos_change_folder(o.folder);
        if (why != nullptr) {
            console_error_line(("cannot run in " + quoted(o.folder) + ": " + why).c_str());
            dos_exit(exit_failure);
        }
    }
    dos_take_over();
    return o;
}
