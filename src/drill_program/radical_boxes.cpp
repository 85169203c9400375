// The radical boxes of a drill problem: the number outside the root, the
// number under it and the bottom, typed as one answer. Owns their key loop:
// typing into the box in hand, Tab, Shift+Tab, Left, Right, Home and End to
// go from box to box, Backspace, Esc to clear every box, a paste taken into
// the box in hand up to its length, the hot keys of a field, and Enter,
// which hands the boxes on as one text to be checked. The boxes stand where
// the problem's line shows its "__" marks (drill.place).
#include "drill_program/drill_program.h"

#include "entry/entry.h"
#include "screen/screen.h"

#include <cstring>

namespace {

const char* const full_message = "This box is full: Tab goes to the next box.";

struct box_entry {
    char text[radical_boxes][radical_box_length + 1];
    int16_t count; // 2 (outside, under the root) or 3 (and the bottom)
    int16_t in_hand;
};

box_entry boxes;

int16_t boxes_of(const drill_problem& p) {
    int16_t count = 0;
    for (const char* at = std::strstr(p.line[p.field_line[0]], "__"); at != nullptr;
         at = std::strstr(at + 2, "__"))
        count++;
    return count < radical_boxes ? count : radical_boxes;
}

void show_box(int b, uint16_t attribute) {
    const field_place& at = drill.place[b];
    reshow_field(boxes.text[b], at.row, at.column, at.length, attribute);
}

void clear_boxes() {
    std::memset(boxes.text, 0, sizeof boxes.text);
    boxes.in_hand = 0;
    for (int b = 0; b < boxes.count; b++)
        show_box(b, col_e1);
}

void place_cursor() {
    const field_place& at = drill.place[boxes.in_hand];
    int16_t length = static_cast<int16_t>(std::strlen(boxes.text[boxes.in_hand]));
    if (length >= at.length) length = static_cast<int16_t>(at.length - 1);
    set_cursor(at.row, static_cast<int16_t>(at.column + length));
}

// A character into the box in hand: nullptr, or what is said when it is full.
const char* type_char(int key) {
    if (key < key_space || key > 255) return nullptr; // a control code types nothing
    char* text = boxes.text[boxes.in_hand];
    size_t length = std::strlen(text);
    if (length >= static_cast<size_t>(radical_box_length)) return full_message;
    text[length] = static_cast<char>(key);
    text[length + 1] = '\0';
    show_box(boxes.in_hand, col_e1);
    return nullptr;
}

// A paste is one input: its characters go into the box in hand as if each
// were typed, and what does not fit is told once, when the paste is over.
// A paste that arrives in pieces is one paste: a later piece says nothing.
void take_paste(int first, bool more, void (*tell)(const char*)) {
    const char* refusal = type_char(first);
    while (kb_pasted() != 0) {
        const char* r = type_char(read_key());
        if (refusal == nullptr) refusal = r;
    }
    if (refusal != nullptr && !more) tell(refusal);
}

void move_to(int b) {
    boxes.in_hand = static_cast<int16_t>((b + boxes.count) % boxes.count);
}

// An extended key: a move between the boxes, else a hot key of a field.
void extended(int16_t scan) {
    switch (scan) {
    case scan_right:
        move_to(boxes.in_hand + 1);
        break;
    case scan_left:
    case scan_shift_tab:
        move_to(boxes.in_hand - 1);
        break;
    case scan_home:
        move_to(0);
        break;
    case scan_end:
        move_to(boxes.count - 1);
        break;
    default:
        field_hot_key(scan);
        break;
    }
}

} // namespace

int16_t edit_radical_boxes(const drill_problem& p, char* text, int size,
                           void (*tell)(const char*)) {
    boxes.count = boxes_of(p);
    // An empty text starts the boxes afresh: a new problem, or a wrong try.
    if (text[0] == '\0') clear_boxes();
    for (;;) {
        place_cursor();
        const field_key next = next_field_key();
        if (next.pasted) {
            take_paste(next.key, next.after_paste, tell);
            continue;
        }
        const int key = next.key;
        if (is_extended_key(key)) {
            int16_t scan = scan_of(key);
            if (scan == scan_f9) return exit_f9;
            if (scan == scan_f10) exit_program();
            extended(scan);
            continue;
        }
        if (key == key_tab) {
            move_to(boxes.in_hand + 1);
        } else if (key == key_backspace) {
            char* box = boxes.text[boxes.in_hand];
            size_t length = std::strlen(box);
            if (length > 0) box[length - 1] = '\0';
            show_box(boxes.in_hand, col_e1);
        } else if (key == key_escape) {
            clear_boxes();
        } else if (key == key_enter) {
            const char* const typed[radical_boxes] = {boxes.text[0], boxes.text[1],
                                                      boxes.count > 2 ? boxes.text[2] : ""};
            const char* message = nullptr;
            if (radical_boxes_text(p.form, typed, text, size, message) == 0 || message == nullptr)
                return exit_enter;
            // Not of the form: said at once, the boxes kept to be mended.
            tell(message);
        } else if (const char* refusal = type_char(key)) {
            tell(refusal);
        }
    }
}

void show_radical_boxes(uint16_t attribute) {
    for (int b = 0; b < boxes.count; b++)
        show_box(b, attribute);
}
