// The warning box: a two-line notice centred in a red box over the screen,
// shown for a timed pause, then the screen comes back. Its texts are limited
// to what the box holds (its messages name it '-lib_misc-').
#include "messages/messages.h"

#include "screen/screen.h"

#include <cstring>

namespace {

constexpr int warning_line_limit = 41;
constexpr uint16_t warning_colour = 0x4F00; // bright white on red, in every scheme

} // namespace

void warning_box(const char* line1, const char* line2) {
    scr_save();
    if (std::strlen(line1) > warning_line_limit || std::strlen(line2) > warning_line_limit)
        terminal_error("The Warning String is TOO Long,  -lib_misc-");
    fill_rect(6, 16, 17, 62, warning_colour);
    frame_box(5, 15, 18, 63, warning_colour);
    put_text("            I M P O R T A N T              ", warning_colour, 8, 19);
    put_text("             N O T I C E  ! !              ", warning_colour, 10, 19);
    // Centred on column 39.
    put_text(line1, warning_colour, 12, static_cast<int16_t>(39 - std::strlen(line1) / 2));
    put_text(line2, warning_colour, 14, static_cast<int16_t>(39 - std::strlen(line2) / 2));
    set_cursor(24, 77);
    timed_pause(900);
    scr_restore();
}
