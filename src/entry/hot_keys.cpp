// The hot keys: what a key that neither edits nor leaves an input field does,
// answered the same way in every input context (a text or number field of the
// field editor, a drill's digit cell, a settings field). The program's own
// hot keys come first; then the help pages, the pitch table, the monitor
// grid, the lifetime scores and the disk check, each coming back to the input
// as it was. Any other key is refused on the error line.
#include "entry/entry.h"

#include "messages/messages.h"
#include "screen/screen.h"

void (*hot_key_scores)() = nullptr;
int16_t (*hot_key_program)(int16_t scan) = nullptr;

namespace {

const char* const msg_f5 = "The [F5] key is not active";
const char* const msg_inactive = "Error - This Key is Not Active";

// Alt+F10: the operating system's disk and memory report on a cleared
// screen, until a key is pressed (an extended key is read whole).
void disk_check() {
    scr_save();
    dos_system("cls");
    dos_system("chkdsk");
    read_key();
    scr_restore();
}

} // namespace

void reset_hot_keys() {
    hot_key_scores = nullptr;
    hot_key_program = nullptr;
}

void field_hot_key(int16_t scan) {
    if (hot_key_program != nullptr && hot_key_program(scan) != 0) return;
    switch (scan) {
    case scan_f1:
        help_screen(help_keys);
        break;
    case scan_alt_f5:
        help_screen(help_pitches);
        break;
    case scan_alt_f7:
        monitor_dials();
        break;
    case scan_alt_f9:
        if (hot_key_scores)
            hot_key_scores();
        else
            err_line(msg_inactive);
        break;
    case scan_alt_f10:
        disk_check();
        break;
    case scan_alt_f6:
    case scan_alt_f8:
        break;
    case scan_f5:
        err_line(msg_f5);
        break;
    default:
        err_line(msg_inactive);
        break;
    }
}

