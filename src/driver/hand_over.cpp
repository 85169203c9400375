// The hand-over to a module program: the profile saved, the argument vector
// filled (program, profile name, module, run code, flag), the notice shown,
// the environment listed at run code 5353, and the driver replaced by the
// program that runs the module (its messages name it 'math').
#include "driver/driver.h"

#include "entry/entry.h"
#include "messages/messages.h"
#include "pc/pc.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <cstdio>
#include <cstring>

char* arg_vector[arg_count];

namespace {

char program_text[16];
char module_text[number_text_size];
char run_text[number_text_size];
char flag_text[number_text_size];

} // namespace

void clear_number_texts() {
    std::memset(module_text, 0, sizeof module_text);
    std::memset(run_text, 0, sizeof run_text);
    std::memset(flag_text, 0, sizeof flag_text);
}

void reset_hand_over_state() {
    for (char*& entry : arg_vector)
        entry = nullptr;
    std::memset(program_text, 0, sizeof program_text);
    clear_number_texts();
}

const char* sibling_program(int16_t m) {
    if (m >= 1 && m <= 200) return "elm_q17.exe";
    if (m >= 201 && m <= 379) return "upr_q17.exe";
    if (is_help_module(m)) return "hlp_q17.exe";
    return nullptr;
}

void fill_arg_vector(int16_t m) {
    clear_number_texts();
    std::snprintf(module_text, sizeof module_text, "%d", m);
    std::snprintf(run_text, sizeof run_text, "%d", run_code);
    std::snprintf(flag_text, sizeof flag_text, "%d", menu_flag);
    arg_vector[1] = profile_name;
    arg_vector[2] = module_text;
    arg_vector[3] = run_text;
    arg_vector[4] = flag_text;
    arg_vector[5] = nullptr;
}

void hand_over(int16_t m) {
    if (m < 1 || m > 400) terminal_error("TERMINAL ERROR:  No MODULE # to swap to");
    write_profile();
    fill_arg_vector(m);
    hand_over_notice();
    const char* program = sibling_program(m);
    if (program != nullptr) {
        std::snprintf(program_text, sizeof program_text, "%s", program);
        arg_vector[0] = program_text;
        if (run_code == run_diagnostic_listing) diagnostic_listing();
        dos_execvp(program_text, arg_vector);
        if (std::strcmp(program, "hlp_q17.exe") == 0) exit_program(); // ends quietly
    }
    terminal_error("TERMINAL ERROR: 'execvp' in math failed");
}

void diagnostic_listing() {
    set_cursor(24, 77);
    dos_printf("\n\n\nSaved File in 'math'  \n\n");
    dos_system("set");
    for (int i = 0; i < 5; i++)
        dos_printf("\n%s   ", arg_vector[i] ? arg_vector[i] : "(null)");
    dos_printf("\n%s \n", arg_vector[5] ? arg_vector[5] : "(null)");
    timed_pause(300);
}
