// The file-name entry of the create-or-retrieve screen: the student names
// the profile (profile_name and profile_path) in a field of 8 letters, digits
// and '_'. It types through the field editor, complains on the error line and
// lets the student end the program.
#include "profile/profile.h"

#include "entry/entry.h"
#include "messages/messages.h"
#include "screen/screen.h"

#include <cstring>

namespace {

constexpr int16_t name_prompt_col = 48;
constexpr int16_t name_row = 10;
constexpr int16_t name_col = 61;
constexpr int16_t name_length = profile_name_longest;
constexpr int16_t name_clear_width = 30;

struct placed_text {
    int16_t row;
    const char* text;
};

const placed_text name_prompt[] = {
    {6, "Enter an existing file name "},  {7, "or INVENT a name for your   "},
    {8, "new file.                   "},  {10, "Your File :"},
    {12, "Do NOT hit the [SpaceBar].  "}, {14, "Use ONLY letters, numbers,  "},
    {15, "  and the '_' key.          "},
};

bool name_character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Upper-cases the name in place up to its first character that no file name
// may hold: 0 when every character is good, else -1.
int16_t check_name(char* text) {
    for (char* p = text; *p != '\0'; p++) {
        if (!name_character(*p)) return -1;
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
    }
    return 0;
}

} // namespace

void enter_file_name() {
    // The field holds at most 8 characters.
    char text[name_length + 1] = {};
    for (int i = 0; i < name_length && profile_name[i] != '\0'; i++)
        text[i] = profile_name[i];
    for (const placed_text& line : name_prompt)
        put_text(line.text, theme_body, line.row, name_prompt_col);
    for (;;) {
        reshow_field(text, name_row, name_col, name_length, theme_field);
        if (go_text(text, name_row, name_col, name_length, theme_field) != exit_enter) {
            err_line("ERROR: Only [Enter] and [F10] are valid keys");
            continue;
        }
        if (check_name(text) != 0) {
            err_line("Invalid Character in File Name ");
            continue;
        }
        if (text[0] == '\0') {
            err_line("Not a Valid File Name");
            continue;
        }
        size_t n = std::strlen(text);
        std::memcpy(profile_name, text, n + 1);
        std::memcpy(profile_path, text, n);
        std::memcpy(profile_path + n, ".PRO", 5);
        put_repeat(name_clear_width, ' ', theme_body, name_row, name_prompt_col);
        return;
    }
}
