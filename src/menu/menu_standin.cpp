// Stand-in for the main menu until it is built: one line naming the module it
// was given, and a prompt for a module number (digits echo, Backspace takes
// one back, Enter chooses, F10 ends the program through the driver).
#include "menu/menu.h"

#include "pc/pc.h"
#include "screen/screen.h"

#include <cstdio>

namespace {

constexpr int16_t prompt_row = 3;
constexpr int16_t prompt_col = 2;
constexpr int max_digits = 3;

} // namespace

int16_t main_menu(int16_t module, uint16_t) {
    char line[80];
    fill_rect(0, 0, last_row, last_column, col_07);
    std::snprintf(line, sizeof line, "Main menu stand-in - module %d", module);
    put_text(line, col_7f, 1, 2);
    const char* prompt = "Module number, [Enter] to choose, [F10] to end: ";
    put_text(prompt, col_07, prompt_row, prompt_col);
    int16_t input_col = static_cast<int16_t>(prompt_col + 48);
    char digits[max_digits + 1] = {};
    int count = 0;
    for (;;) {
        put_repeat(max_digits + 1, ' ', col_07, prompt_row, input_col);
        put_text(digits, col_07, prompt_row, input_col);
        set_cursor(prompt_row, static_cast<int16_t>(input_col + count));
        int16_t key = kb_read();
        if (key == key_extended) {
            if (kb_read() == scan_f10) return -1;
        } else if (key >= '0' && key <= '9' && count < max_digits) {
            digits[count++] = static_cast<char>(key);
            digits[count] = '\0';
        } else if (key == key_backspace && count > 0) {
            digits[--count] = '\0';
        } else if (key == key_enter && count > 0) {
            int value = 0;
            for (int i = 0; i < count; i++)
                value = value * 10 + (digits[i] - '0');
            return static_cast<int16_t>(value);
        }
    }
}
