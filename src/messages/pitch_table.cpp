// The table of musical pitches (Alt+F5 in any field, help_screen kind 3):
// three octaves of equal-tempered notes in hertz, for typing the tune of a
// 100% set.
#include "messages/messages.h"

#include "screen/screen.h"

namespace {

constexpr int16_t pitch_column = 15;

// Equal-tempered notes of three octaves, in hertz, rounded.
const char* const pitch_lines[] = {
    "A  -  110         A  - 220         A  - 440", "A# -  117         A# - 233         A# - 466",
    "B  -  123         B  - 247         B  - 494", "C  -  131     Mid-C  - 262         C  - 523",
    "C# -  139         C# - 277         C# - 554", "D  -  147         D  - 294         D  - 587",
    "D# -  156         D# - 311         D# - 622", "E  -  165         E  - 330         E  - 659",
    "F  -  175         F  - 349         F  - 698", "F# -  185         F# - 370         F# - 740",
    "G  -  196         G  - 392         G  - 784", "G# -  208         G# - 415         G# - 831",
};
constexpr int16_t pitch_first_row = 5;

} // namespace

void pitch_table() {
    pop_page_frame();
    put_text("Pitch for Musical Sounds:", col_1e, 2, pitch_column);
    int16_t row = pitch_first_row;
    for (const char* line : pitch_lines)
        put_text(line, col_1e, row++, pitch_column);
    put_text("Enter any key to return to input phase: ", col_1e, 19, pitch_column);
    pop_key_wait(19, 56);
}
