// The demo screen of kit_demo: a known screen painted with the screen kit in
// several colour roles, a highlight that the arrows move, and a line that
// shows the DOS code of the last key. The end-to-end tests paint the same
// screen against the test double to know what the terminal must show.
#pragma once

#include <cstdint>

constexpr int demo_items = 4;
constexpr int demo_item_row = 6;
constexpr int demo_key_row = 8;
constexpr int demo_key_col = 16;
constexpr int demo_report_row = 20;

int demo_item_col(int item);
// The whole screen, the highlight on item 0, the cursor on it.
void demo_paint();
// A key read from the keyboard: code, and the scan code when code is 0. Moves
// the highlight on Left and Right and shows the code ("0 3F", "61").
void demo_key(uint8_t code, uint8_t scan);
// A line of text on the report row.
void demo_report(const char* text);
