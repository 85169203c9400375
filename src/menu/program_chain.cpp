// The chain of programs as a module program sees it: the command line tv_sums
// hands over, the profile it names, the check that the module is this
// program's, the command line that starts tv_sums again, and the module's
// number and name as the module programs show them.
#include "menu/menu.h"

#include "entry/entry.h"
#include "messages/messages.h"
#include "profile/profile.h"
#include "screen/program_state.h"
#include "screen/screen.h"

#include <cstdio>

int16_t sibling_module = 0;
int16_t sibling_run_code = 0;
int16_t sibling_flag = 0;

namespace {

// Alt+F9 in any field: the lifetime scores of every module.
void lifetime_scores() {
    score_screen(1);
}

// tv_sums with no arguments: its title and the create-or-retrieve screen.
[[noreturn]] void start_driver_afresh() {
    char program[] = "tv_sums";
    char* back[] = {program, nullptr};
    dos_execvp(program, back);
    terminal_error("TERMINAL ERROR: 'execvp' in the module program failed");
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
    switch (kind) {
    case sibling_elm:
        return module >= 1 && module <= 200;
    case sibling_upr:
        return module >= 201 && module <= 379;
    case sibling_hlp:
        return is_help_module(module);
    default:
        return 0;
    }
}

void reset_menu_state() {
    sibling_module = sibling_run_code = sibling_flag = 0;
}

int16_t in_pre_program() {
    return sibling_run_code > run_preprogram_start && sibling_run_code <= run_preprogram_last;
}

void sibling_begin(int16_t kind, int argc, char** argv) {
    attach_messages();
    hot_key_scores = lifetime_scores;
    display_setup();
    select_theme(6);
    sibling_module = sibling_run_code = sibling_flag = 0;
    if (argc > 2 && argv[2] != nullptr) read_arg(argv[2], &sibling_module);
    if (argc > 3 && argv[3] != nullptr) read_arg(argv[3], &sibling_run_code);
    if (argc > 4 && argv[4] != nullptr) read_arg(argv[4], &sibling_flag);
    run_code = sibling_run_code; // the error line reads it, as in tv_sums
    if (argc <= 1 || argv[1] == nullptr || read_named_profile(argv[1]) != 0) {
        profile_name[0] = '\0';
        warning_box("The file name you entered has NOT", "been properly created YET");
        start_driver_afresh();
    }
    if (!sibling_runs(kind, sibling_module)) {
        warning_box("This program does not run that", "module: back to the Main Menu");
        back_to_driver(flag_menu, 0);
    }
}

void back_to_driver(int16_t flag, int16_t save) {
    if (save) write_profile();
    int16_t code = sibling_run_code == run_start_used_module ? 0 : sibling_run_code;
    char module_text[number_text_size], code_text[number_text_size], flag_text[number_text_size];
    std::snprintf(module_text, sizeof module_text, "%d", sibling_module);
    std::snprintf(code_text, sizeof code_text, "%d", code);
    std::snprintf(flag_text, sizeof flag_text, "%d", flag);
    char program[] = "tv_sums";
    char* back[] = {program, profile_name, module_text, code_text, flag_text, nullptr};
    dos_execvp(program, back);
    terminal_error("TERMINAL ERROR: 'execvp' in the module program failed");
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
