// The problems of fractions drawn stacked: each fraction's top over a bar of
// dashes over its bottom on three rows, a whole number on the middle row (a
// mixed number's whole beside its fraction), the sign, "=" and the answer
// field on the middle row, and under them the way an answer is typed.
#include "drill_program/drill_program.h"

#include "screen/screen.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int16_t block_top = 9; // the tops; the bars one row lower
constexpr int16_t guide_below = 4;
constexpr const char* sign_gap = "   ";
constexpr const char* equals_text = "    =   ";

int text_width(const char* text) {
    return static_cast<int>(std::strlen(text));
}

// The widths of a number as drawn: its whole (and the blank after it when a
// fraction follows), then its bar, two longer than the longer of top and
// bottom.
struct number_widths {
    int whole, bar;
};

number_widths widths_of(const stacked_number& n, char* whole, int whole_size, char* bottom,
                        int bottom_size) {
    whole[0] = bottom[0] = '\0';
    if (n.has_whole) std::snprintf(whole, static_cast<size_t>(whole_size), "%d", n.whole);
    if (n.bottom > 0) std::snprintf(bottom, static_cast<size_t>(bottom_size), "%d", n.bottom);
    number_widths w{text_width(whole), 0};
    if (n.bottom > 0) {
        int longer = text_width(n.top) > text_width(bottom) ? text_width(n.top) : text_width(bottom);
        w.bar = longer + 2;
        if (n.has_whole) w.whole++;
    }
    return w;
}

// One number from column at; the column after it.
int16_t draw_number(const stacked_number& n, int16_t at) {
    char whole[16], bottom[16];
    number_widths w = widths_of(n, whole, sizeof whole, bottom, sizeof bottom);
    const int16_t middle = block_top + 1;
    if (n.has_whole) put_text(whole, theme_body, middle, at);
    int16_t bar = static_cast<int16_t>(at + w.whole);
    if (n.bottom > 0) {
        put_text(n.top, theme_body, block_top,
                 static_cast<int16_t>(bar + (w.bar - text_width(n.top)) / 2));
        put_repeat(static_cast<int16_t>(w.bar), '-', theme_body, middle, bar);
        put_text(bottom, theme_body, static_cast<int16_t>(block_top + 2),
                 static_cast<int16_t>(bar + (w.bar - text_width(bottom)) / 2));
    }
    return static_cast<int16_t>(bar + w.bar);
}

int number_width(const stacked_number& n) {
    char whole[16], bottom[16];
    number_widths w = widths_of(n, whole, sizeof whole, bottom, sizeof bottom);
    return w.whole + w.bar;
}

} // namespace

bool draw_stacked_problem(const drill_problem& p, int upto, int16_t field_length) {
    stacked_problem s{};
    if (!stacked_parts(p, s)) return false;
    int width = number_width(s.number[0]) + text_width(equals_text) + field_length;
    if (s.numbers == 2)
        width += number_width(s.number[1]) + 2 * text_width(sign_gap) + 1;
    int16_t at = static_cast<int16_t>((screen_cols - width) / 2);
    const int16_t middle = block_top + 1;
    at = draw_number(s.number[0], at);
    if (s.numbers == 2) {
        char sign[8];
        std::snprintf(sign, sizeof sign, "%s%c%s", sign_gap, s.sign, sign_gap);
        put_text(sign, theme_body, middle, at);
        at = draw_number(s.number[1], static_cast<int16_t>(at + text_width(sign)));
    }
    put_text(equals_text, theme_body, middle, at);
    at = static_cast<int16_t>(at + text_width(equals_text));
    drill.place[0] = {middle, at, field_length};
    if (upto > 0) {
        char answer[answer_text_size];
        format_field_answer(p, 0, answer, sizeof answer);
        put_text(answer, col_07, middle, at);
    }
    const char* guide = fraction_or_mixed_message;
    put_text(guide, theme_body, static_cast<int16_t>(block_top + guide_below),
             static_cast<int16_t>((screen_cols - text_width(guide)) / 2));
    return true;
}
