// The opening of the driver: the version page with the product's name in large
// letters, then a picture of three nested grey squares, composed out of sight
// in saved_screen_2 and revealed over the version page cell by cell, and the
// large "Hi!" greeting on top of it. The pictures are kept here as the student
// sees them, in box-drawing characters, and turned into code page 437 when
// the program is compiled.
#include "title/title.h"

#include "screen/screen.h"

#include <cstddef>

namespace {

// ---- pictures in code page 437, written in UTF-8 ----

// The glyphs a picture may use, by their UTF-8 bytes.
struct art_glyph {
    unsigned char utf8[3];
    unsigned char code;
};
constexpr art_glyph art_glyphs[] = {
    {{0xE2, 0x95, 0x94}, 0xC9}, // ╔
    {{0xE2, 0x95, 0x97}, 0xBB}, // ╗
    {{0xE2, 0x95, 0x9A}, 0xC8}, // ╚
    {{0xE2, 0x95, 0x9D}, 0xBC}, // ╝
    {{0xE2, 0x95, 0x90}, 0xCD}, // ═
    {{0xE2, 0x95, 0x91}, 0xBA}, // ║
    {{0xE2, 0x96, 0x93}, 0xB2}, // ▓ dark shade
    {{0xE2, 0x96, 0x88}, 0xDB}, // █ full block
};

// One line of a picture, terminated, ready for put_text.
template <size_t width> struct art_line { char text[width + 1]; };

// A line of exactly `width` glyphs: blanks and the glyphs above. Anything
// else, or another width, fails the build.
template <size_t width> consteval art_line<width> cp437(const char* utf8) {
    art_line<width> line{};
    size_t n = 0;
    for (size_t i = 0; utf8[i] != '\0';) {
        if (n == width) throw "picture line too wide";
        if (utf8[i] == ' ') {
            line.text[n++] = ' ';
            i++;
            continue;
        }
        bool known = false;
        for (const art_glyph& g : art_glyphs) {
            if (static_cast<unsigned char>(utf8[i]) == g.utf8[0] &&
                static_cast<unsigned char>(utf8[i + 1]) == g.utf8[1] &&
                static_cast<unsigned char>(utf8[i + 2]) == g.utf8[2]) {
                line.text[n++] = static_cast<char>(g.code);
                i += 3;
                known = true;
                break;
            }
        }
        if (!known) throw "not a glyph of the pictures";
    }
    if (n != width) throw "picture line too narrow";
    line.text[width] = '\0';
    return line;
}

// ---- the version page ----

constexpr size_t name_width = 75;
constexpr int16_t name_column = 2;
constexpr int16_t first_band_row = 3;
constexpr int16_t second_band_row = 11;

// The pictures are kept as they look; clang-format would break their lines,
// which it measures in bytes.
// clang-format off

// "Tavorin" in outlined letters, rows 3..8.
constexpr art_line<name_width> name_first_band[] = {
    cp437<name_width>("╔═════════╗                                                  ╔═╗           "),
    cp437<name_width>("╚═══╗ ╔═══╝                                                  ╚═╝           "),
    cp437<name_width>("    ║ ║      ╔═══════╗    ╔═╗     ╔═╗  ╔═══════╗  ╔═══════╗  ╔═╗  ╔═══════╗"),
    cp437<name_width>("    ║ ║      ║ ╔═══╗ ║    ╚╗╚╗   ╔╝╔╝  ║ ╔═══╗ ║  ║ ╔═════╝  ║ ║  ║ ╔═══╗ ║"),
    cp437<name_width>("    ║ ║      ║ ╚═══╝ ╚═╗   ╚╗╚═══╝╔╝   ║ ╚═══╝ ║  ║ ║        ║ ║  ║ ║   ║ ║"),
    cp437<name_width>("    ╚═╝      ╚═════════╝    ╚═════╝    ╚═══════╝  ╚═╝        ╚═╝  ╚═╝   ╚═╝"),
};

// "Sums" in outlined letters, rows 11..18.
constexpr art_line<name_width> name_second_band[] = {
    cp437<name_width>("╔═════════════╗                                                            "),
    cp437<name_width>("║ ╔═══════════╝                                                            "),
    cp437<name_width>("║ ║               ╔═╗         ╔═╗   ╔═════════════════════╗   ╔═══════════╗"),
    cp437<name_width>("║ ╚═══════════╗   ║ ║         ║ ║   ║ ╔═══════╗ ╔═══════╗ ║   ║ ╔═════════╝"),
    cp437<name_width>("╚═══════════╗ ║   ║ ║         ║ ║   ║ ║       ║ ║       ║ ║   ║ ╚═════════╗"),
    cp437<name_width>("            ║ ║   ║ ║         ║ ║   ║ ║       ║ ║       ║ ║   ╚═════════╗ ║"),
    cp437<name_width>("╔═══════════╝ ║   ║ ╚═════════╝ ║   ║ ║       ║ ║       ║ ║   ╔═════════╝ ║"),
    cp437<name_width>("╚═════════════╝   ╚═════════════╝   ╚═╝       ╚═╝       ╚═╝   ╚═══════════╝"),
};

// ---- the greeting ----

constexpr size_t greeting_width = 39;
constexpr int16_t greeting_row = 7;
constexpr int16_t greeting_column = 20;

// "Hi!": an H and an i shaded with dark shade, an exclamation mark filled.
constexpr art_line<greeting_width> greeting[] = {
    cp437<greeting_width>("  ╔═══╗     ╔═══╗               ╔═══╗  "),
    cp437<greeting_width>("  ║ ▓ ║     ║ ▓ ║               ║ █ ║  "),
    cp437<greeting_width>("  ║ ▓ ║     ║ ▓ ║     ╔═══╗     ║ █ ║  "),
    cp437<greeting_width>("  ║ ▓ ║     ║ ▓ ║     ║ ▓ ║     ║ █ ║  "),
    cp437<greeting_width>("  ║ ▓ ╚═════╝ ▓ ║     ╚═══╝     ║ █ ║  "),
    cp437<greeting_width>("  ║ ▓▓▓▓▓▓▓▓▓▓▓ ║     ╔═══╗     ║ █ ║  "),
    cp437<greeting_width>("  ║ ▓ ╔═════╗ ▓ ║     ║ ▓ ║     ║ █ ║  "),
    cp437<greeting_width>("  ║ ▓ ║     ║ ▓ ║     ║ ▓ ║     ╚═══╝  "),
    cp437<greeting_width>("  ║ ▓ ║     ║ ▓ ║     ║ ▓ ║     ╔═══╗  "),
    cp437<greeting_width>("  ║ ▓ ║     ║ ▓ ║     ║ ▓ ║     ║ █ ║  "),
    cp437<greeting_width>("  ╚═══╝     ╚═══╝     ╚═══╝     ╚═══╝  "),
};

// clang-format on

// ---- the picture and its reveal ----

constexpr uint16_t full_block = 0xDB;
constexpr int16_t picture_background = 2; // green
constexpr int16_t dark_grey = 8;
constexpr int16_t light_grey = 7;

// How long the reveal waits before each cell, in microseconds of the clock:
// 3000 copies take 1.8 seconds on any machine. Copies that fall due while
// the program sleeps between its readings of the clock are made together.
constexpr int64_t reveal_cell_us = 600;

int64_t clock_us() {
    return time_of_day_ms() * 1000;
}

// One pass of the reveal: every cell of the lines first, first + 2, ... in
// order, each line along its length (rows from column 0, or columns from row
// 0). Before each copy the pass waits until the clock says that cell is due.
// The clock is read only while the next cell is not yet due (a program that
// reads the clock again at once sleeps a moment), and each reading lets the
// terminal show the cells copied so far.
void reveal_pass(int16_t first, bool by_rows) {
    int16_t lines = by_rows ? screen_rows : screen_cols;
    int16_t length = by_rows ? screen_cols : screen_rows;
    int64_t start = clock_us();
    int64_t elapsed = 0;
    int64_t due = 0;
    for (int16_t line = first; line < lines; line += 2)
        for (int16_t along = 0; along < length; along++) {
            while (elapsed < due)
                elapsed = clock_us() - start;
            due += reveal_cell_us;
            int index = by_rows ? line * screen_cols + along : along * screen_cols + line;
            video_ptr[index] = saved_screen_2[index];
        }
}

} // namespace

void title_screen() {
    version_screen();
    timed_pause(400);
    title_picture();
    title_reveal();
    for (size_t i = 0; i < sizeof greeting / sizeof greeting[0]; i++)
        put_text(greeting[i].text, col_8b, static_cast<int16_t>(greeting_row + i), greeting_column);
    timed_pause(150);
}

void version_screen() {
    fill_rect(0, 0, last_row, last_column, col_df);
    frame_box(0, 0, last_row, last_column, col_df);
    for (size_t i = 0; i < sizeof name_first_band / sizeof name_first_band[0]; i++)
        put_text(name_first_band[i].text, col_df, static_cast<int16_t>(first_band_row + i),
                 name_column);
    for (size_t i = 0; i < sizeof name_second_band / sizeof name_second_band[0]; i++)
        put_text(name_second_band[i].text, col_de, static_cast<int16_t>(second_band_row + i),
                 name_column);
    put_text("- TM", col_df, 19, 74);
    put_text(" Tavorin Sums  - tm      Version 2.2   ", col_df, 21, 19);
}

void title_picture() {
    fan_sq(0, 0, last_row, last_column, picture_background, dark_grey, full_block);
    fan_sq(2, 4, 22, 75, picture_background, light_grey, full_block);
    fan_sq(4, 8, 20, 71, picture_background, dark_grey, full_block);
}

void title_reveal() {
    reveal_pass(0, true);
    timed_pause(100);
    reveal_pass(0, false);
    timed_pause(100);
    reveal_pass(1, true);
}
