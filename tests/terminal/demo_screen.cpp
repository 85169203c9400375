// The demo screen: only the screen kit, so that it paints the same cells on
// the real terminal and in the test double.
#include "demo_screen.h"

#include "screen/screen.h"

#include <cstdio>

namespace {

// Index of the highlighted item, kept within 0 to demo_items - 1: demo_paint resets it, demo_key
// moves it, and show_items reads it.
int highlight;
const char* const item_names[demo_items] = {" One  ", " Two  ", " Three", " Four "};

// Repaints all the items rather than just the changed one, so the item that loses the highlight
// gets its plain colour back.
void show_items() {
    for (int i = 0; i < demo_items; i++) {
        put_text(item_names[i], i == highlight ? col_e1 : col_0b, demo_item_row,
                 static_cast<int16_t>(demo_item_col(i)));
    }
    // The + 1 skips the label's leading space: item 1 starts at column 22, so the cursor goes to
    // 23, on its first letter.
    set_cursor(demo_item_row, static_cast<int16_t>(demo_item_col(highlight) + 1));
}

} // namespace

int demo_item_col(int item) {
    return 10 + 12 * item;
}

void demo_paint() {
    cls_sq(col_07);
    fill_rect(0, 0, 0, 79, col_7f);
    put_text(" kit_demo: the screen kit on this terminal", col_7f, 0, 1);

    // The fill comes before the frame and the texts, which overwrite some of its cells.
    fill_rect(2, 4, 12, 75, col_1f);
    frame_box(2, 4, 12, 75, col_1f);
    put_text("\x10 Left and Right move the highlight \x11   \x18 and \x19 do nothing", col_1e, 4,
             8);
    put_text("Key:", col_1f, demo_key_row, 10);
    put_text("--    ", col_1e, demo_key_row, demo_key_col);

    put_text("\xC9\xCD\xCD\xCD\xBB", col_0e, 14, 4);
    put_text("\xBA \x01 \xBA", col_0e, 15, 4);
    put_text("\xC8\xCD\xCD\xCD\xBC", col_0e, 16, 4);
    put_text(" Bright background ", col_a0, 14, 20);
    put_text(" Dark grey background ", col_8b, 15, 20);
    put_text(" Magenta ", col_5f, 16, 20);
    put_text(" Error line colour ", col_cf, 23, 2);
    fill_rect(24, 0, 24, 79, col_7f_2);
    put_text(" [F10] End   [p] Pause and tone", col_7f_2, 24, 0);

    highlight = 0;
    show_items();
}

void demo_key(uint8_t code, uint8_t scan) {
    char text[16];
    // Both formats give six characters, so a short code such as "61" blanks out an earlier "0 4B".
    if (code == key_extended) {
        std::snprintf(text, sizeof text, "0 %02X  ", scan);
        // The highlight stops at either end and does not wrap.
        if (scan == scan_left && highlight > 0) highlight--;
        if (scan == scan_right && highlight < demo_items - 1) highlight++;
    } else {
        std::snprintf(text, sizeof text, "%02X    ", code);
    }
    put_text(text, col_1e, demo_key_row, demo_key_col);
    show_items();
}

void demo_report(const char* text) {
    // Blanks the row first, or a shorter text would leave the previous one's tail.
    put_text("                                                            ", col_07,
             demo_report_row, 2);
    put_text(text, col_07, demo_report_row, 2);
}
