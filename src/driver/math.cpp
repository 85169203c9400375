// The driver, source module 'math': start-up, the command line and its run
// codes, the start decision, the main loop and the utilities the driver
// carries out itself, the hand-over to the sibling programs with its notice
// and diagnostic listing.
#include "driver/driver.h"

#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "pc/pc.h"
#include "profile/profile.h"
#include "screen/screen.h"
#include "title/title.h"

#include <cstdio>
#include <cstring>

int16_t current_module;
int16_t menu_flag;
int16_t module_given;
int16_t file_loaded;
int16_t valid_modules[valid_modules_size];

char* arg_vector[arg_count];

namespace {

char program_text[16];
char module_text[number_text_size];
char run_text[number_text_size];
char flag_text[number_text_size];

void clear_number_texts() {
    std::memset(module_text, 0, sizeof module_text);
    std::memset(run_text, 0, sizeof run_text);
    std::memset(flag_text, 0, sizeof flag_text);
}

void drop_module_and_codes() {
    current_module = 0;
    run_code = 0;
    menu_flag = 0;
}

// A number argument that is absent reads as 0; one that does not fit 16 bits
// is out of range, which the caller judges.
int16_t arg_number(int argc, char** argv, int position, int16_t* value) {
    *value = 0;
    if (argc <= position || argv[position] == nullptr) return 0;
    return read_arg(argv[position], value);
}

// Step 5: a module named on the command line starts at once.
[[noreturn]] void direct_start() {
    if (run_code == run_start_used_module) hand_over(current_module);
    if (menu_flag != 1 && module_given == 1 && file_loaded == 1 && current_module > 0 &&
        current_module < 380)
        hand_over(current_module);
    main_loop();
}

void save_without_exit() {
    write_profile();
    put_text(" NOTE: Current Day's Scores Have Been ZERO'd Out                    ", col_a0, 23, 3);
    tone(1000, 50);
    timed_pause(150);
    // Pending buffered standard input is discarded here on DOS: that drops the
    // C library's stdin buffer, not the BIOS keyboard buffer. Keys reach this
    // program through the keyboard service and never through stdio, so there
    // is nothing to discard and the keyboard is left alone.
    current_module = 0;
}

// Alt+F9 in any field of the driver: the lifetime scores of every module.
void lifetime_scores() {
    score_screen(1);
}

} // namespace

void customize_pi() {
    scr_2ptr(theme_body);
    screen_heading(screen_id_custom_pi);
    put_text("Customize pi ", col_07, 2, 2);
    put_text("Enter Your Customize pi = ", theme_body, 8, 5);
    put_text("Remember to SAVE the file, or your ", theme_body, 11, 5);
    put_text("   Customized pi will be LOST.     ", theme_body, 12, 5);
    // The value stays in the record; it reaches the disk with the next save.
    double pi = custom_pi(profile_rec);
    go_double(&pi, 8, 31, 6, theme_body);
    set_custom_pi(profile_rec, pi);
    set_cursor(23, 77);
}

int16_t wait_key() {
    set_cursor(24, 77);
    int16_t key = kb_read();
    if (key != key_extended) return key;
    switch (kb_read()) {
    case scan_f3:
        return -3;
    case scan_f4:
        return -4;
    case scan_f5:
        return -5;
    case scan_f9:
        return -6;
    case scan_f10:
        return -2;
    default:
        return 0;
    }
}

void read_command_line(int argc, char** argv) {
    if (argc <= 1 || argv[1] == nullptr) return;
    // Argument 1 is a profile name, never a path: a name longer than 17
    // characters, or one that the DOS file layer refuses, cannot be opened.
    if (read_named_profile(argv[1]) != 0) {
        profile_name[0] = '\0';
        warning_box("The file name you entered has NOT", "been properly created YET");
        drop_module_and_codes();
        module_given = 0;
        file_loaded = 0;
        return;
    }
    file_loaded = 1;
    current_module = 0;
    if (argc <= 2 || argv[2] == nullptr) return;

    int16_t m;
    if (arg_number(argc, argv, 2, &m) != 0) m = 0; // out of 16 bits: out of range
    if (is_help_module(m)) m = 1;
    // The utilities 381..390 count as in range here and are refused by the
    // next test as no module: "381" reads as no such module, "391" as out of
    // range.
    if (m < 1 || m > 390) {
        drop_module_and_codes();
        warning_box("Module Number Out of Range,", "Module # & Code Ignored");
        return;
    }
    fill_valid_modules(valid_modules);
    if (valid_modules[m] != m) {
        drop_module_and_codes();
        warning_box("No Such Module Number,", " Module # & Code Ignored");
        return;
    }
    current_module = m;
    module_given = 1;
    // A run code or flag that does not fit 16 bits reads as 0.
    arg_number(argc, argv, 3, &run_code);
    if (run_code < 0) run_code = 0;
    arg_number(argc, argv, 4, &menu_flag);

    if (run_code == run_show_arguments) {
        out_int(current_module, 11, 30, kind_integer, col_cf);
        out_int(run_code, 12, 30, kind_integer, col_cf);
        out_int(menu_flag, 13, 30, kind_integer, col_cf);
        wait_key();
    }
}

void start_decision() {
    if (run_code == run_preprogram_start) title_screen();
    if (run_code >= run_preprogram_start && run_code <= run_preprogram_last) main_loop();
    if (menu_flag == 1) direct_start();
    if (run_code == run_start_used_module) {
        if (!module_used(profile_rec, current_module)) {
            warning_box("'8888' option cannot be used", "on previously UNUSED modules");
            run_code = 0;
        }
        title_screen();
        direct_start();
    }
    title_screen();
    if (file_loaded != 1) create_or_retrieve();
    direct_start();
}

void main_loop() {
    for (;;) {
        if (run_code >= run_preprogram_start && run_code <= run_preprogram_last) {
            preprogram_step();
            continue;
        }
        int16_t m = main_menu(current_module, theme_body);
        if (m < 0) exit_program();
        accept_menu_choice(m);
        dispatch_module();
    }
}

void accept_menu_choice(int16_t m) {
    if (m == 0 || m > 400) terminal_error("ERROR:  Impossible Module Number - Out of Range");
    fill_valid_modules(valid_modules);
    if (valid_modules[m] != m && valid_modules[m] != utility_mark)
        terminal_error("ERROR:  Impossible Module Number - Program Error");
    current_module = m;
}

void dispatch_module() {
    switch (current_module) {
    case 381:
        write_profile();
        exit_program();
    case 382:
        exit_program();
    case 383:
        save_without_exit();
        break;
    case 385:
        customize_pi();
        current_module = 0;
        break;
    case 387:
        score_screen(9);
        current_module = 0;
        break;
    case 389:
        run_code = run_preprogram_start;
        break;
    default:
        hand_over(current_module);
    }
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

namespace {

// Rows 5..20 of the notice. Rows 5, 6 and 10 are this build's own: the
// language and compiler, and the step that could hang.
const char* const notice_rows[16] = {
    " Tavorin Sums is written in the C++20 language and compiled with",
    " g++ or clang. Since Tavorin Sums is such a huge program, it can-   ",
    " not reside in one 'exe' file (i.e. program).  This means that    ",
    " Tavorin Sums constantly is switching back and forth between pro- ",
    " grams.  The internal command which does this is called 'execvp'. ",
    " Replacing one program by another is the one step that may hang with",
    " memory resident programs, EXCEPT 'himem' and 'smartdrv'.  Memory  ",
    " resident programs are also called 'TSR's (Terminate Stay Resident).",
    " If this program freezes on this screen, then one of your TSR     ",
    " programs is conflicting in memory with Tavorin Sums.  To solve this",
    " problem, you must eliminate the TSR program which is causing the ",
    " conflict.  This could be an anti-virus program, a DOS shell, or ",
    " any other TSR.  It is best to eliminate ALL of them (except 'himem'",
    " and 'smartdrv') and restore them one at a time to see which one is",
    " causing the problem.  It is most likely that newer name brand pro-  ",
    " grams are NOT causing the problem.  (Reboot your computer) ",
};

} // namespace

void hand_over_notice() {
    set_cursor(24, 77);
    fill_rect(0, 0, last_row, last_column, col_6e);
    frame_box(0, 0, last_row, last_column, col_6e);
    put_text(" SWAPPING FILES - IF PROGRAM STOPS FOR > 30 SECONDS, READ BELOW:", col_6f, 3, 5);
    for (int i = 0; i < 16; i++)
        put_text(notice_rows[i], col_6b, static_cast<int16_t>(5 + i), 5);
    timed_pause(40);
}

int tv_main(int argc, char** argv) {
    attach_messages();
    hot_key_scores = lifetime_scores;
    display_setup();
    select_theme(6);
    current_module = 0;
    run_code = 0;
    menu_flag = 0;
    module_given = 0;
    file_loaded = 0;
    clear_number_texts();
    read_command_line(argc, argv);
    start_decision();
}
