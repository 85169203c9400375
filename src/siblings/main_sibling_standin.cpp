// elm_q17.exe, upr_q17.exe and hlp_q17.exe until the drills exist: one plain
// screen naming the module, then back to tv_sums with the menu flag 1, so the
// main menu opens on that module. The profile is left exactly as the driver
// wrote it. Each answers --help and --version under its own name
// (TV_PROGRAM_NAME, given by the build).
#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "pc/pc.h"
#include "screen/screen.h"

#include <cstdio>
#include <cstring>

namespace {

// The catalogue name of module m (1..400), cut of its trailing blanks.
void module_title(int16_t m, char* out, size_t size) {
    out[0] = '\0';
    const char* name = module_name(m);
    if (name == nullptr) return;
    int length = name_size;
    while (length > 0 && name[length - 1] == ' ')
        length--;
    std::snprintf(out, size, "%.*s", length, name);
}

const char help_text[] =
    "Usage: " TV_PROGRAM_NAME " file module run-code flag\n"
    "       " TV_PROGRAM_NAME " --help | --version\n"
    "\n"
    "A drill program of Tavorin Sums, a stand-in until the drill exists. Started\n"
    "by tv_sums, with the profile FILE.PRO in the current folder and the module\n"
    "to run, it names the module and starts tv_sums again, which opens the main\n"
    "menu on that module. Standard input and output must be a terminal.\n";

} // namespace

int main(int argc, char** argv) {
    dos_start(argc, argv, TV_PROGRAM_NAME, TV_VERSION, help_text);
    attach_messages();
    int16_t module = 0, code = 0;
    if (argc > 2 && argv[2] != nullptr) read_arg(argv[2], &module);
    if (argc > 3 && argv[3] != nullptr) read_arg(argv[3], &code);
    char name[32];
    module_title(module, name, sizeof name);

    display_setup();
    cls_sq(col_07);
    char line[80];
    std::snprintf(line, sizeof line, "Module %d %s", module, name);
    put_text(line, col_7f, 10, 10);
    put_text("This drill is not available yet. Press any key to return to the menu.", col_07, 12,
             5);
    set_cursor(24, 77);
    if (kb_read() == key_extended) kb_read();

    char profile[32] = "";
    if (argc > 1 && argv[1] != nullptr) std::snprintf(profile, sizeof profile, "%s", argv[1]);
    char module_text[number_text_size], code_text[number_text_size];
    std::snprintf(module_text, sizeof module_text, "%d", module);
    std::snprintf(code_text, sizeof code_text, "%d", code);
    char program[] = "tv_sums";
    char flag[] = "1";
    char* back[] = {program, profile, module_text, code_text, flag, nullptr};
    dos_execvp(program, back);
    terminal_error("TERMINAL ERROR: 'execvp' in the module program failed");
}
