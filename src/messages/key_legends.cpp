// The key legends at the bottom of the form screens (rows 21 to 23): the
// editing legend with the insert switch, and the confirming legend.
#include "messages/messages.h"

#include "screen/screen.h"

// The three long lines of either legend are padded to 66 characters, filling columns 2 to 67. One
// legend therefore overwrites the other without clearing, and stops just before the insert switch
// at column 68.
void put_bottom(int16_t kind) {
    const char* terminate_line =
        "To terminate: [F9] or [F10] Terminate program - FILE not saved    ";
    const char* error_label = "Error messages, if any                                            ";
    switch (kind) {
    case 3:
        put_text("For help    : [F1] To see active keys  [Esc] Clear Field          ", col_07, 21,
                 2);
        put_text(terminate_line, col_07, 22, 2);
        put_text(error_label, col_07, 23, 2);
        put_text(insert_on == 1 ? "Insert On " : "Insert Off", col_07, 22, 68);
        put_text("          ", col_07, 23, 68);
        break;
    case 4:
        put_text("To proceed  : [Enter] Next screen  [\x18"
                 "] Correct a field            ",
                 col_07, 21, 2);
        put_text(terminate_line, col_07, 22, 2);
        put_text(error_label, col_07, 23, 2);
        // Ten blanks remove the insert state that kind 3 may have left here.
        put_text("          ", col_07, 22, 68);
        // Written after the error label, whose padded tail it overlays from column 60.
        put_text("[Enter] or [\x18"
                 "]:   ",
                 col_07, 23, 60);
        break;
    default:
        err_line("PROGRAMMER ERROR: default in 'put_bottom()' ");
        break;
    }
}
