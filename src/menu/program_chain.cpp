// The chain of programs, tv_sums and the three module programs that replace
// one another: which program runs a module, the command line that starts
// the next program (<program> <name> <module> <run-code> <flag>) built and
// read, the start-up every program of the chain shares, and a module
// program's side of it: the command line tv_sums hands over, the profile it
// names, the check that the module is this program's, the way back to
// tv_sums, and the module's number and name as the module programs show them.
#include "menu/menu.h"

#include "entry/entry.h"
#include "messages/messages.h"
#include "profile/profile.h"
#include "screen/program_state.h"
#include "screen/screen.h"

#include <cstdio>
#include <cstring>

int16_t sibling_module = 0;
int16_t sibling_run_code = 0;
int16_t sibling_flag = 0;

namespace {

// The three module programs, by sibling_kind: the file tv_sums starts and
// the modules it runs, the drill modules first..last (none when first >
// last) and, for one of them, the help modules.
struct chain_program {
    const char* file;
    int16_t first;
    int16_t last;
    int16_t help_modules; // 1: the help modules (is_help_module)
    const char* runs;     // the modules it runs, as its help text tells them
};

constexpr chain_program chain_programs[] = {
    {"elm_q17.exe", 1, 200, 0, "the drill modules 1 to 200"},   // sibling_elm
    {"upr_q17.exe", 201, 379, 0, "the drill modules 201 to 379"}, // sibling_upr
    {"hlp_q17.exe", 1, 0, 1, "the utilities 384, 386, 388 and 390"}, // sibling_hlp
};
constexpr int16_t chain_program_count = sizeof chain_programs / sizeof chain_programs[0];
static_assert(chain_program_count == sibling_hlp + 1, "one row for each sibling_kind");

int16_t program_runs(const chain_program& program, int16_t m) {
    if (m >= program.first && m <= program.last) return 1;
    return program.help_modules && is_help_module(m);
}

char driver_program[] = "tv_sums";

// Alt+F9 in any field of any program of the chain: the lifetime scores of
// every module.
void lifetime_scores() {
    score_screen(caller_hot_key);
}

// Replaces the module program by tv_sums with this command line.
[[noreturn]] void start_driver(char* const line[]) {
    dos_execvp(driver_program, line);
    terminal_error("TERMINAL ERROR: 'execvp' in the module program failed");
}

// tv_sums with no arguments: its title and the create-or-retrieve screen.
[[noreturn]] void start_driver_afresh() {
    char* line[] = {driver_program, nullptr};
    start_driver(line);
}

// Argument position of a chain command line (0 is the program), or 0 when
// the line has no such argument.
int16_t chain_arg(int argc, char** argv, int position) {
    int16_t value = 0;
    if (argc > position && argv[position] != nullptr) read_arg(argv[position], &value);
    return value;
}

// Module m's catalogue name without its leading blank, each run of blanks
// inside it made one; empty for a number that has no name.
void plain_name(int16_t module, char (&plain)[name_size + 1]) {
    int at = 0;
    const char* name = module_name(module);
    for (int i = 0; name != nullptr && i < name_size; i++)
        if (name[i] != ' ' || (at > 0 && plain[at - 1] != ' ')) plain[at++] = name[i];
    while (at > 0 && plain[at - 1] == ' ')
        at--;
    plain[at] = '\0';
}

} // namespace

int16_t sibling_runs(int16_t kind, int16_t module) {
    if (kind < 0 || kind >= chain_program_count) return 0;
    return program_runs(chain_programs[kind], module);
}

const char* sibling_file(int16_t kind) {
    if (kind < 0 || kind >= chain_program_count) return nullptr;
    return chain_programs[kind].file;
}

const char* sibling_runs_text(int16_t kind) {
    if (kind < 0 || kind >= chain_program_count) return "";
    return chain_programs[kind].runs;
}

const char* sibling_program(int16_t m) {
    for (const chain_program& program : chain_programs)
        if (program_runs(program, m)) return program.file;
    return nullptr;
}

void fill_chain_line(char* (&line)[chain_line_size], chain_number_texts& texts, char* name,
                     chain_numbers numbers) {
    std::memset(&texts, 0, sizeof texts);
    std::snprintf(texts.module, sizeof texts.module, "%d", numbers.module);
    std::snprintf(texts.run_code, sizeof texts.run_code, "%d", numbers.run_code);
    std::snprintf(texts.flag, sizeof texts.flag, "%d", numbers.flag);
    line[1] = name;
    line[2] = texts.module;
    line[3] = texts.run_code;
    line[4] = texts.flag;
    line[5] = nullptr;
}

chain_numbers read_chain_numbers(int argc, char** argv) {
    return {chain_arg(argc, argv, 2), chain_arg(argc, argv, 3), chain_arg(argc, argv, 4)};
}

void chain_start() {
    attach_messages();
    hot_key_scores = lifetime_scores;
    display_setup();
    select_theme(6);
}

void reset_menu_state() {
    sibling_module = sibling_run_code = sibling_flag = 0;
}

int16_t in_pre_program() {
    return sibling_run_code > run_preprogram_start && sibling_run_code <= run_preprogram_last;
}

void sibling_begin(int16_t kind, int argc, char** argv) {
    chain_start();
    chain_numbers numbers = read_chain_numbers(argc, argv);
    sibling_module = numbers.module;
    sibling_run_code = numbers.run_code;
    sibling_flag = numbers.flag;
    run_code = sibling_run_code; // the error line reads it, as in tv_sums
    int16_t read = argc > 1 && argv[1] != nullptr ? read_named_profile(argv[1]) : -1;
    if (read == profile_in_use) {
        // Another session works on the profile: this one ends at once, and
        // nothing of it is saved.
        warning_box(profile_in_use_text, "");
        end_program(1);
    }
    if (read != 0) {
        profile_name[0] = '\0';
        warning_box("The file name you entered has NOT", "been properly created YET");
        start_driver_afresh();
    }
    if (!sibling_runs(kind, sibling_module)) refuse_module();
}

void refuse_module() {
    warning_box("This program does not run that", "module: back to the Main Menu");
    back_to_driver(flag_menu, 0);
}

void back_to_driver(int16_t flag, int16_t save) {
    if (save) write_profile();
    int16_t code = sibling_run_code == run_start_used_module ? 0 : sibling_run_code;
    char* line[chain_line_size] = {driver_program};
    chain_number_texts texts;
    fill_chain_line(line, texts, profile_name, {sibling_module, code, flag});
    start_driver(line);
}

void module_name_text(int16_t module, int width, char* out, int size) {
    char plain[name_size + 1];
    plain_name(module, plain);
    std::snprintf(out, static_cast<size_t>(size), "%-*.*s", width, width, plain);
}

void module_title(int16_t module, char* out, int size) {
    char plain[name_size + 1];
    plain_name(module, plain);
    std::snprintf(out, static_cast<size_t>(size), "%d %s", module, plain);
}
