// The main menu (its messages name it 'lib_400'). The 20 groups in a framed list on
// the left, the modules of the highlighted group in a second framed list on
// the right, joined to it by an arrow line; a highlight moves through the
// groups, steps into the module list and chooses a module, whose number goes
// back to the driver. The menu draws in fixed colour roles and runs nothing
// itself. A paste is one entry that the menu does not take: it chooses
// nothing, not with a blank or an Enter in it either.
#include "menu/menu.h"

#include "entry/entry.h"
#include "messages/messages.h"
#include "pc/pc.h"
#include "screen/screen.h"

#include <cstring>

namespace {

// The group list: rows 2..23, columns 2..34, a title a row from row 3.
constexpr int16_t box_top = 2;
constexpr int16_t group_box_left = 2;
constexpr int16_t group_box_right = 34;
constexpr int16_t group_title_col = 4;
constexpr int16_t first_item_row = 3;
constexpr int16_t last_item_row = 23;
// The area right of the group list, the arrow line in its first ten columns,
// and the module list.
constexpr int16_t preview_left = 35;
constexpr int16_t preview_right = 77;
constexpr int16_t arrow_left = 35;
constexpr int16_t arrow_bend = 39;
constexpr int16_t arrow_right = 44;
constexpr int16_t module_box_left = 45;
constexpr int16_t module_box_right = 77;
constexpr int16_t module_name_col = 47;
// The rows that a module list clears before it draws its box again.
constexpr int16_t list_clear_top = 4;
constexpr int16_t list_clear_bottom = 19;
// The label on the title bar: "Group  #" or "Module #" and the number.
constexpr int16_t label_row = 0;
constexpr int16_t label_col = 62;
constexpr int16_t label_number_col = 70;
// The group number of an impossible group index, before the terminal error.
constexpr int16_t fault_row = 24;
constexpr int16_t fault_col = 65;
// The hardware cursor, out of the way: after the first drawing, after every
// later step.
constexpr int16_t park_row = 24;
constexpr int16_t first_park_col = 78;
constexpr int16_t park_col = 77;
// A choice shows its highlight this long (hundredths of a second).
constexpr int32_t choice_wait = 20;
// A module name in the lists: the first 29 characters of its entry.
constexpr int shown_name_size = name_size;

const char* const blank_label = "                ";
const char* const invalid_key = "Invalid Key";
const char* const invalid_entry = "ERROR:  Invalid Entry";

// What a key does in either list.
enum menu_action {
    choose,            // the highlighted group or module
    go_back,           // F9 in the group list, Left or F9 in the module list: result -1
    end_program_now,   // F10
    previous_item,     // Up: wraps from the first to the last
    next_item,         // Down: wraps from the last to the first
    first_item,        // Home, PgUp, Ctrl+Home
    last_item,         // End, PgDn, Ctrl+End
    show_invalid_key,   // "Invalid Key"
    show_invalid_entry, // "ERROR:  Invalid Entry"
    refuse_paste,       // "ERROR:  Invalid Entry", once for the whole paste
    rest_of_paste       // more of a paste already refused: nothing
};

// The rest of a paste whose first code was just read, read and let go: a
// paste, or (the code read before it was pasted too) more of one that
// arrived in pieces.
menu_action paste_action(bool more) {
    while (kb_pasted() != 0)
        read_key();
    return more ? rest_of_paste : refuse_paste;
}

// Reads one key without echo and tells what it does in the group list
// (in_modules 0) or in the module list (1).
menu_action read_action(int in_modules) {
    const bool after_paste = kb_last_pasted() != 0;
    int key = read_key();
    if (kb_last_pasted() != 0) return paste_action(after_paste);
    if (!is_extended_key(key)) {
        if (key == key_enter || key == key_space) return choose;
        return show_invalid_entry;
    }
    switch (scan_of(key)) {
    case scan_right:
    case scan_ctrl_right:
        return in_modules ? show_invalid_key : choose;
    case scan_left:
    case scan_ctrl_left:
        return in_modules ? go_back : show_invalid_key;
    case scan_f9:
        return go_back;
    case scan_f10:
        return end_program_now;
    case scan_up:
        return previous_item;
    case scan_down:
        return next_item;
    case scan_home:
    case scan_pgup:
    case scan_ctrl_home:
        return first_item;
    case scan_end:
    case scan_pgdn:
    case scan_ctrl_end:
        return last_item;
    default:
        return show_invalid_key;
    }
}

// The keys that act alike in both lists and choose nothing: F10 ends the
// program, a key that does nothing shows the error line (the loop then goes
// on). 1 when the key leaves the list with the result -1.
int leaves_list(menu_action action) {
    switch (action) {
    case go_back:
        return 1;
    case end_program_now:
        exit_program();
    case show_invalid_key:
        err_line(invalid_key);
        return 0;
    case refuse_paste:
        err_line_until_key(invalid_entry);
        return 0;
    case rest_of_paste:
        return 0;
    default:
        err_line(invalid_entry);
        return 0;
    }
}

// The highlighted index after a move through a list of count items.
int16_t moved(menu_action action, int16_t index, int16_t count) {
    switch (action) {
    case previous_item:
        return static_cast<int16_t>(index == 0 ? count - 1 : index - 1);
    case next_item:
        return static_cast<int16_t>(index >= count - 1 ? 0 : index + 1);
    case first_item:
        return 0;
    case last_item:
        return static_cast<int16_t>(count - 1);
    default:
        return index;
    }
}

int is_move(menu_action action) {
    return action == previous_item || action == next_item || action == first_item ||
           action == last_item;
}

// Module name i of a group's block, cut to 29 characters.
void shown_name(const char* names, int16_t i, char name[shown_name_size]) {
    std::memcpy(name, names + i * name_size, name_size);
    name[shown_name_size - 1] = '\0';
}

void put_module_name(const char* names, int16_t index, uint16_t attribute) {
    char name[shown_name_size];
    shown_name(names, index, name);
    put_text(name, attribute, static_cast<int16_t>(index + first_item_row), module_name_col);
}

const char* group_block(int16_t group_index) {
    return module_names + group_index * group_block_size;
}

// The label on the title bar and its number.
void put_label(const char* label, int16_t number) {
    put_text(label, col_7f, label_row, label_col);
    out_int(number, label_row, label_number_col, kind_integer, col_7f);
}

// A group index that no key can make: its number at the foot of the screen,
// then the terminal error.
void check_group_index(int16_t group_index, const char* message) {
    if (group_index >= 0 && group_index < group_total) return;
    out_int(static_cast<int16_t>(group_index + 1), fault_row, fault_col, kind_integer, col_a0);
    terminal_error(message);
}

// The parts of the screen that stay while the menu runs.
void paint_menu_frame() {
    fill_rect(0, 0, last_row, last_column, col_0e);
    fill_rect(0, 0, 0, last_column, col_7f);
    fill_rect(1, 0, 1, last_column, col_1e_2);
    fill_rect(last_row, 0, last_row, last_column, col_1e_2);
    fill_rect(1, 0, 23, 1, col_1e_2);
    fill_rect(1, 78, 23, last_column, col_1e_2);
    put_text(" Tavorin Sums   - tm                      ", col_7f, 0, 1);
    put_text(" M A I N    M E N U                       ", col_7f, 0, 30);
    put_text("Groups          ", col_1e_2, 1, 26);
    put_text("Modules in Highlighted Group", col_1e_2, 1, 48);
    put_text("[\x18]=Up, [\x19]=Dn, [\x1A] to Module, [\x1B] to Group, [Enter]=Select, "
             "[F10]=Terminate",
             col_1e_2, 24, 2);
}

} // namespace

void draw_group_box(const char (*titles)[group_name_size], int16_t count, uint16_t attribute) {
    int16_t bottom = static_cast<int16_t>(count + first_item_row);
    fill_rect(box_top, group_box_left, bottom, group_box_right, attribute);
    frame_box(box_top, group_box_left, bottom, group_box_right, attribute);
    for (int16_t i = 0; i < count; i++) {
        int16_t row = static_cast<int16_t>(first_item_row + i);
        if (row > last_item_row) break;
        put_text(titles[i], attribute, row, group_title_col);
    }
}

void draw_module_box(const char* names, int16_t count, uint16_t attribute) {
    int16_t bottom = static_cast<int16_t>(count + first_item_row);
    fill_rect(box_top, module_box_left, bottom, module_box_right, attribute);
    frame_box(box_top, module_box_left, bottom, module_box_right, attribute);
    for (int16_t i = 0; i < count; i++)
        put_module_name(names, i, attribute);
}

void draw_connector(int16_t n) {
    fill_rect(first_item_row, arrow_left, last_item_row, arrow_right, col_0e);
    if (n <= 1) {
        put_text("\x11\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\x10", col_0e, first_item_row, arrow_left);
        return;
    }
    put_text("\xC9\xCD\xCD\xCD\xCD\x10", col_0e, first_item_row, arrow_bend);
    put_text("\x11\xCD\xCD\xCD\xBC", col_0e, static_cast<int16_t>(n + 2), arrow_left);
    for (int16_t row = first_item_row + 1; row <= n + 1; row++)
        put_cell(0xBA, col_0e, row, arrow_bend);
}

void group_preview(int16_t group_index) {
    check_group_index(group_index, "TERMINAL in 'lib_400'  ");
    fill_rect(box_top, preview_left, last_item_row, preview_right, col_0b);
    draw_module_box(group_block(group_index), group_counts[group_index], col_8b);
    draw_connector(static_cast<int16_t>(group_index + 1));
}

int16_t module_list(const char* names, int16_t count, int16_t group_index, int16_t start) {
    if (start < 1 || start > count) start = 1;
    int16_t index = static_cast<int16_t>(start - 1);
    fill_rect(list_clear_top, module_box_left, list_clear_bottom, module_box_right, col_0b);
    draw_module_box(names, count, col_8b);
    for (;;) {
        put_module_name(names, index, col_e1_2);
        put_label("Module #        ", static_cast<int16_t>(group_slots * group_index + index + 1));
        set_cursor(park_row, park_col);
        menu_action action = read_action(1);
        if (is_move(action)) {
            put_module_name(names, index, col_8b);
            index = moved(action, index, count);
            continue;
        }
        if (action != choose) {
            if (leaves_list(action)) return -1;
            continue;
        }
        if (index < 0 || index >= count) {
            err_line(invalid_entry);
            continue;
        }
        put_module_name(names, index, col_8b);
        put_module_name(names, index, col_e1_2);
        timed_wait(choice_wait);
        return static_cast<int16_t>(index + 1);
    }
}

int16_t open_group(int16_t group_index, int16_t start) {
    check_group_index(group_index, "TERMINAL in 'lib_400' at end ");
    return module_list(group_block(group_index), group_counts[group_index], group_index, start);
}

int16_t main_menu(int16_t module, uint16_t) {
    if (module < 1 || module > group_total * group_slots) module = 1;
    const int16_t incoming_group = static_cast<int16_t>((module - 1) / group_slots);
    int16_t group = incoming_group;
    int16_t opening = static_cast<int16_t>(module - group_slots * group);

    paint_menu_frame();
    set_cursor(park_row, first_park_col);
    draw_group_box(group_names, group_total, col_7f);
    for (;;) {
        group_preview(group);
        put_text(group_names[group], col_e1_2, static_cast<int16_t>(group + first_item_row),
                 group_title_col);
        put_label("Group  #        ", static_cast<int16_t>(group + 1));
        set_cursor(park_row, park_col);
        menu_action action = read_action(0);
        if (is_move(action)) {
            put_text(group_names[group], col_7f, static_cast<int16_t>(group + first_item_row),
                     group_title_col);
            group = moved(action, group, group_total);
            continue;
        }
        if (action != choose) {
            if (leaves_list(action)) return -1;
            continue;
        }
        if (group < 0 || group >= group_total) {
            err_line(invalid_entry);
            continue;
        }
        int16_t row = static_cast<int16_t>(group + first_item_row);
        put_text(blank_label, col_7f, label_row, label_col);
        put_text(group_names[group], col_7f, row, group_title_col);
        put_text(group_names[group], col_e1_2, row, group_title_col);
        timed_wait(choice_wait);
        // Away from the incoming module's group, every list opens on its
        // first module for the rest of this call.
        if (group != incoming_group) opening = 1;
        int16_t position = open_group(group, opening);
        put_text(blank_label, col_7f, label_row, label_col);
        set_cursor(park_row, park_col);
        if (position != -1) return static_cast<int16_t>(group_slots * group + position);
        draw_group_box(group_names, group_total, col_7f);
    }
}
