// The driver, source module 'math': start-up, the command line, the main loop,
// the hand-over to the sibling programs and the end of the program.
#include "driver/driver.h"

#include "pc/pc.h"
#include "screen/screen.h"

int16_t current_module;
int16_t run_code;
int16_t menu_flag;

void end_program(int status) {
    blink_on();
    video_reset_mode();
    dos_exit(status);
}

void exit_program() { end_program(0); }

// Until the driver's own steps are in place: set up the display, show that the
// program runs, and end on F10.
int tv_main(int, char**) {
    display_setup();
    cls_sq(col_07);
    put_text("tv_sums", col_7f, 0, 2);
    put_text("Press F10 to end.", col_07, 12, 30);
    set_cursor(24, 77);
    for (;;) {
        if (kb_read() == 0 && kb_read() == 0x44) exit_program();
    }
}
