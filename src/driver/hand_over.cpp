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

char* arg_vector[chain_line_size];

namespace {

char program_text[16];
chain_number_texts number_texts; // entries 2..4 of arg_vector

} // namespace

void clear_number_texts() {
    std::memset(&number_texts, 0, sizeof number_texts);
}

void reset_hand_over_state() {
    for (char*& entry : arg_vector)
        entry = nullptr;
    std::memset(program_text, 0, sizeof program_text);
    clear_number_texts();
}

void fill_arg_vector(int16_t m) {
    fill_chain_line(arg_vector, number_texts, profile_name, {m, run_code, menu_flag});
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
        if (sibling_runs(sibling_hlp, m)) exit_program(); // ends quietly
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
