// The driver's main loop: a pre-program step while one runs, else the main
// menu's choice checked and carried out. The utilities of the driver's own
// are here (381 save and exit, 382 exit, 383 save without exit, 387 the
// score pages, 389 the pre-program), with the key wait of its screens.
#include "driver/driver.h"

#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "pc/pc.h"
#include "profile/profile.h"
#include "screen/screen.h"

namespace {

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

} // namespace

int16_t wait_key() {
    set_cursor(24, 77);
    int key = read_key();
    if (!is_extended_key(key)) return static_cast<int16_t>(key);
    switch (scan_of(key)) {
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
        score_screen(caller_utility);
        current_module = 0;
        break;
    case 389:
        run_code = run_preprogram_start;
        break;
    default:
        hand_over(current_module);
    }
}
