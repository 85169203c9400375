// The start of tv_sums: its state set up, the command line read with its
// warnings (the profile, the module, the run code and the flag), and the
// decision what to show first: the title screen, the create-or-retrieve
// screen, the main menu, or a module handed over at once.
#include "driver/driver.h"

#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "profile/profile.h"
#include "screen/screen.h"
#include "title/title.h"

int16_t current_module;
int16_t menu_flag;
int16_t module_given;
int16_t file_loaded;
int16_t valid_modules[valid_modules_size];

namespace {

void drop_module_and_codes() {
    current_module = 0;
    run_code = 0;
    menu_flag = 0;
}

// Step 5: a module named on the command line starts at once.
[[noreturn]] void direct_start() {
    if (run_code == run_start_used_module) hand_over(current_module);
    if (menu_flag != flag_menu && module_given == 1 && file_loaded == 1 && current_module > 0 &&
        current_module < 380)
        hand_over(current_module);
    main_loop();
}

} // namespace

void reset_driver_state() {
    current_module = 0;
    menu_flag = 0;
    module_given = 0;
    file_loaded = 0;
    for (int16_t& entry : valid_modules)
        entry = 0;
    reset_hand_over_state();
}

void read_command_line(int argc, char** argv) {
    if (argc <= 1 || argv[1] == nullptr) return;
    // Argument 1 is a profile name, never a path: a name longer than 17
    // characters, or one that the DOS file layer refuses, cannot be opened;
    // nor can a profile that another session works on.
    int16_t read = read_named_profile(argv[1]);
    if (read != 0) {
        profile_name[0] = '\0';
        if (read == profile_in_use)
            warning_box(profile_in_use_text, "");
        else
            warning_box("The file name you entered has NOT", "been properly created YET");
        drop_module_and_codes();
        module_given = 0;
        file_loaded = 0;
        return;
    }
    file_loaded = 1;
    current_module = 0;
    if (argc <= 2 || argv[2] == nullptr) return;

    // A number absent or out of 16 bits reads as 0: a module out of 16 bits
    // is out of range (below), a run code or flag out of 16 bits is 0.
    chain_numbers numbers = read_chain_numbers(argc, argv);
    int16_t m = numbers.module;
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
    run_code = numbers.run_code;
    if (run_code < 0) run_code = 0;
    menu_flag = numbers.flag;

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
    if (menu_flag == flag_menu) direct_start();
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

int tv_main(int argc, char** argv) {
    chain_start();
    reset_driver_state();
    run_code = 0;
    read_command_line(argc, argv);
    start_decision();
}
