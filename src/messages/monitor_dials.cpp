// The monitor grid (Alt+F7 in any field): a sample text in every pair of the
// sixteen colours, for adjusting the monitor's dials until each is visible.
// The screen comes back when a key is hit.
#include "messages/messages.h"

#include "screen/screen.h"

namespace {

// The monitor grid: one sample of this text for each pair of colours.
const char* const dials_sample = " aIo ";
constexpr int16_t dials_sample_width = 5;
constexpr int16_t dials_first_row = 3;
constexpr int colour_count = 16;
// Literal attribute words: the monitor screen looks the same in every scheme.
constexpr uint16_t dials_background = 0x0F00; // white on black
constexpr uint16_t dials_prompt = 0x0B00;     // light cyan on black
constexpr uint16_t dials_example = 0x0D00;    // light magenta on black

} // namespace

void monitor_dials() {
    scr_save();
    fill_rect(0, 0, last_row, last_column, dials_background);
    for (int background = 0; background < colour_count; background++)
        for (int foreground = 0; foreground < colour_count; foreground++) {
            if (foreground == background) continue;
            uint16_t attribute = static_cast<uint16_t>((background * 16 + foreground) << 8);
            put_text(dials_sample, attribute, static_cast<int16_t>(dials_first_row + background),
                     static_cast<int16_t>(dials_sample_width * foreground));
        }
    put_text("Adjust monitor dials so that every ", dials_prompt, 22, 5);
    put_text(dials_sample, dials_example, 22, 40);
    put_text(" is visible ", dials_prompt, 22, 45);
    pop_key_wait(22, 72);
    scr_restore();
}
