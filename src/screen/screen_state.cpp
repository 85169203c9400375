// The screen kit's state as at program start: each file of the kit resets the
// globals it owns, and this calls them all, so that whoever starts the kit
// afresh (a test before each case) needs one call.
#include "screen/screen.h"

void reset_screen_state() {
    reset_display_state();
    reset_save_buffers();
    reset_themes();
    reset_timer();
    reset_reports();
    reset_program_state();
}
