// The screen themes of the form screens: three theme words and the title
// colour in col_07, copied from the colour roles at the moment of selection,
// so they follow the colour scheme chosen at start-up.
#include "screen/screen.h"

uint16_t theme_body;
uint16_t theme_field;
uint16_t theme_note;

uint16_t select_theme(int16_t number) {
    switch (number) {
    case 3:
        theme_body = col_5f;
        theme_field = col_5e;
        theme_note = col_5d;
        col_07 = col_8d;
        break;
    case 6:
        theme_body = col_0f;
        theme_field = col_0b;
        theme_note = col_0e;
        col_07 = col_1b;
        break;
    default: // no other theme is in use: everything stays as it is
        break;
    }
    return col_07;
}

void reset_themes() {
    theme_body = 0;
    theme_field = 0;
    theme_note = 0;
}
