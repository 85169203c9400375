// The field editor: edits one input field from left to right. It owns the
// key loop that every form field goes through (l2r_get_ch), with its editing
// keys, exit keys and hot keys, the rules a typed character passes in text
// and number fields with their messages, the small routines that draw the
// field as it changes, and the options a program may start a call with (the
// cursor after the text, the text replaced by the first key, a refusal told
// elsewhere than on the error line), and the rule that a paste is one input.
// The insert/overwrite switch they share
// lives in screen/program_state.h, where the key legends read it too.
#include "entry/entry.h"

#include "messages/messages.h"
#include "screen/screen.h"

#include <cstring>

void (*field_waiting)() = nullptr;

namespace {

// The screen column of text position p is field_left + p.
int16_t field_left;

constexpr int16_t insert_row = 22;
constexpr int16_t insert_col = 68;

const char* const msg_full = "ERROR: maximum # of characters has been reached";
const char* const msg_invalid = "Error - Invalid Numeric Entry";
const char* const msg_minus = "Error - Would give imbedded minus sign";
const char* const msg_zero_minus =
    "ERROR - can't begin with a zero, if # = 0, hit [Esc] then [Enter]";
const char* const msg_zero = "Error - can't begin with a zero, if # = 0, hit [Esc] then [Enter]";
const char* const msg_decimals = "ERROR - Too Many #s After Decimal";
const char* const msg_two_points = "ERROR - Two or more decimal points";

// Text position p (1-based) of the work text.
char& at(char* text, int16_t p) {
    return text[p - 1];
}

// Removes the character at text position gap: the characters after it move
// one to the left and are drawn at their new columns, and code 0 is drawn at
// the column of the last position; *len becomes one less.
void close_gap(char* text, int16_t row, int16_t gap, int16_t* len) {
    for (int16_t k = gap; k < *len; k++) {
        at(text, k) = at(text, static_cast<int16_t>(k + 1));
        put_cell(static_cast<uint8_t>(at(text, k)), col_e1, row,
                 static_cast<int16_t>(field_left + k));
    }
    put_cell(0, col_e1, row, static_cast<int16_t>(field_left + *len));
    at(text, *len) = '\0';
    --*len;
}

// The state of one call of l2r_get_ch.
struct field_state {
    char work[field_text_size];
    int16_t row;
    int16_t first_col;
    int16_t length; // L
    int16_t kind;
    int16_t len;
    int16_t pos;
    int16_t col; // the cursor column
    int16_t dp;
    bool changed;
    uint16_t attribute; // col_e1, read once
    bool replacing;     // the next typed character takes the place of the text
    void (*refused)(const char* message);
    // While a paste is taken: where its first refusal is kept; else null.
    const char** paste_refusal;
};

// A typed character refused with its message: on the error line, or where
// the caller's options tell it; inside a paste only the first is kept, to be
// told once the paste is over.
void refuse(const field_state& f, const char* message) {
    if (f.paste_refusal != nullptr) {
        if (*f.paste_refusal == nullptr) *f.paste_refusal = message;
        return;
    }
    if (f.refused != nullptr)
        f.refused(message);
    else
        err_line(message);
}

// The rules for a number field after the character was found allowed; the
// character is echoed or refused with its message.
void number_char(field_state& f, char c) {
    const char first = f.len > 0 ? f.work[0] : '\0';
    const char second = f.len > 1 ? f.work[1] : '\0';
    if (f.pos == 1 && first == '-') return refuse(f, msg_minus);
    if (f.pos == 1 && first == '0' && c == '-') return refuse(f, msg_zero_minus);
    if (f.pos == 2 && c == '0' && first == '-') return refuse(f, msg_zero);
    if (f.pos > 1 && first == '0') return refuse(f, msg_zero);
    if (f.pos > 2 && first == '-' && second == '0') return refuse(f, msg_zero);
    if (c != '.') {
        if (f.dp == f.pos && insert_on == 0) {
            f.dp = 0; // the point is overwritten
        } else if (f.dp != 0 && f.dp < f.pos && f.pos > f.len && f.pos - f.dp > f.kind) {
            return refuse(f, msg_decimals);
        } else if (f.dp != 0 && insert_on == 1 && f.dp < f.pos && f.pos <= f.len &&
                   f.len - f.dp + 1 > f.kind) {
            return refuse(f, msg_decimals);
        } else if (f.dp != 0 && insert_on == 1 && f.dp >= f.pos) {
            f.dp++; // the point moves one to the right
        }
        l2r_echo(f.work, c, f.attribute, f.row, &f.col, &f.len, &f.pos);
        return;
    }
    if (f.dp != 0) return refuse(f, msg_two_points);
    const int16_t inserted = insert_on == 1 ? 1 : 0;
    if (inserted + f.len - f.pos > f.kind) return refuse(f, msg_decimals);
    f.dp = f.pos;
    l2r_echo(f.work, c, f.attribute, f.row, &f.col, &f.len, &f.pos);
}

// A character typed while the field offers to replace its text: when the
// field would take it as its first character, the text goes and the
// character follows on an empty field; otherwise the text stays.
bool replace_text(field_state& f, uint8_t c) {
    if (char_allowed(c, f.kind, 1) == 0) return false;
    f.replacing = false;
    f.work[0] = '\0';
    f.len = 0;
    f.pos = 1;
    f.dp = 0;
    f.col = f.first_col;
    put_repeat(f.length, 0, f.attribute, f.row, f.first_col);
    return true;
}

// A typed character: every code but Backspace, Enter and Esc.
void typed_char(field_state& f, uint8_t c) {
    const bool number = f.kind >= 0;
    if (number && (c < 32 || c >= 128)) return;
    if (f.replacing && !replace_text(f, c)) return refuse(f, msg_invalid);
    if (f.len >= f.length && (f.pos > f.length || insert_on == 1)) return refuse(f, msg_full);
    if (char_allowed(c, f.kind, f.pos) == 0) return refuse(f, msg_invalid);
    f.changed = true;
    if (!number) {
        l2r_echo(f.work, static_cast<char>(c), f.attribute, f.row, &f.col, &f.len, &f.pos);
        return;
    }
    number_char(f, static_cast<char>(c));
}

// A paste is one input: the field takes its characters as if each were
// typed (a pasted code never acts as Enter, Backspace or Esc), so it keeps
// what it accepts up to its length; what it refuses is told once, after the
// paste, with the first refusal's message, and the keys typed after the
// paste stay to be read. A paste that arrives in pieces, with no key typed
// between them, is one paste: a piece after the first (more: the code read
// before this paste was pasted too) is told nothing.
void take_paste(field_state& f, int first, bool more) {
    const char* refusal = nullptr;
    f.paste_refusal = &refusal;
    typed_char(f, static_cast<uint8_t>(first));
    while (kb_pasted() != 0)
        typed_char(f, static_cast<uint8_t>(read_key()));
    f.paste_refusal = nullptr;
    if (refusal == nullptr || more) return;
    if (f.refused != nullptr)
        f.refused(refusal);
    else
        err_line_until_key(refusal);
}

// Esc: the field and the caller's buffer become empty at once.
void clear_field(field_state& f, char* text) {
    text[0] = '\0';
    f.work[0] = '\0';
    f.len = 0;
    f.pos = 1;
    f.dp = 0;
    f.changed = false;
    f.col = f.first_col;
    put_repeat(f.length, 0, col_e1, f.row, f.first_col);
}

// An exit key: the work text goes back to the caller when it changed.
int16_t leave(field_state& f, char* text, int16_t code) {
    f.work[f.len] = '\0';
    if (f.changed) std::memcpy(text, f.work, static_cast<size_t>(f.len) + 1);
    return code;
}

} // namespace

void reset_entry_state() {
    reset_hot_keys();
    field_waiting = nullptr;
    field_left = 0;
}

int16_t char_allowed(uint8_t character, int16_t kind, int16_t position) {
    if (kind < 0) return 1;
    const char* allowed;
    if (kind == 0)
        allowed = position == 1 ? "0123456789-" : "0123456789";
    else
        allowed = position == 1 ? "0123456789-." : "0123456789.";
    if (character == 0) return 0;
    return std::strchr(allowed, character) != nullptr ? 1 : 0;
}

void toggle_insert() {
    insert_on = insert_on == 0 ? 1 : 0;
    put_text(insert_on == 1 ? "Insert ON " : "Insert OFF", col_07, insert_row, insert_col);
}

int16_t show_field(const char* text, int16_t row, int16_t column, int16_t length) {
    if (std::strlen(text) > static_cast<size_t>(length)) return -1;
    put_repeat(length, 0, col_e1, row, column);
    put_text(text, col_e1, row, column);
    return 0;
}

int16_t reshow_field(const char* text, int16_t row, int16_t column, int16_t length,
                     uint16_t attribute) {
    put_repeat(length, 0, attribute, row, column);
    // Only the field's own cells: a text longer than the field shows cut.
    char shown[field_text_size];
    size_t n = std::strlen(text);
    if (length < 0) length = 0;
    if (n > static_cast<size_t>(length)) n = static_cast<size_t>(length);
    if (n > field_max) n = field_max;
    std::memcpy(shown, text, n);
    shown[n] = '\0';
    put_text(shown, attribute, row, column);
    return 0;
}

void l2r_echo(char* text, char character, uint16_t attribute, int16_t row, int16_t* column,
              int16_t* len, int16_t* pos) {
    if (insert_on == 1 && *pos <= *len) {
        for (int16_t i = static_cast<int16_t>(*len + 1); i >= *pos + 1; i--) {
            at(text, i) = at(text, static_cast<int16_t>(i - 1));
            put_cell(static_cast<uint8_t>(at(text, i)), attribute, row,
                     static_cast<int16_t>(field_left + i));
        }
        at(text, *pos) = character;
        put_cell(static_cast<uint8_t>(character), attribute, row, *column);
        ++*len;
    } else if (*pos == *len + 1) {
        at(text, *pos) = character;
        put_cell(static_cast<uint8_t>(character), attribute, row, *column);
        ++*len;
    } else {
        at(text, *pos) = character;
        put_cell(static_cast<uint8_t>(character), attribute, row, *column);
    }
    ++*pos;
    ++*column;
}

void l2r_bkspace(char* text, int16_t row, int16_t* column, int16_t* len, int16_t* pos) {
    if (*pos == *len + 1) {
        --*column;
        put_cell(0, col_e1, row, *column);
        at(text, *len) = '\0';
        --*len;
        --*pos;
        return;
    }
    close_gap(text, row, static_cast<int16_t>(*pos - 1), len);
    --*pos;
    --*column;
}

void l2r_delete(char* text, int16_t row, int16_t* column, int16_t* len, int16_t* pos) {
    (void)column; // the cursor stays
    if (*pos == *len + 1) return;
    close_gap(text, row, *pos, len);
}

namespace {

// The work copy of the caller's text (cut to the field) with the cursor on its
// first position, or after its last as the options ask.
void start_field(field_state& f, const char* text, int16_t row, int16_t column, int16_t length,
                 int16_t kind, const field_options& options) {
    if (length < 0) length = 0;
    if (length > field_max) length = field_max;
    size_t given = std::strlen(text);
    if (given > static_cast<size_t>(length)) given = static_cast<size_t>(length);
    std::memset(f.work, 0, sizeof f.work);
    std::memcpy(f.work, text, given);
    f.row = row;
    f.first_col = column;
    f.length = length;
    f.kind = kind;
    f.len = static_cast<int16_t>(given);
    f.pos = 1;
    const char* point = std::strrchr(f.work, '.');
    f.dp = point ? static_cast<int16_t>(point - f.work + 1) : 0;
    f.changed = false;
    f.attribute = col_e1;
    field_left = static_cast<int16_t>(column - 1);
    f.col = column;
    f.replacing = options.start == start_replacing;
    f.refused = options.refused;
    f.paste_refusal = nullptr;
    if (options.start == start_at_end || options.start == start_replacing) {
        f.pos = static_cast<int16_t>(f.len + 1);
        f.col = static_cast<int16_t>(column + f.len);
    }
}

// The extended keys that leave the field, with their exit codes.
struct exit_key {
    int16_t scan, code;
};
const exit_key exit_keys[] = {
    {scan_up, exit_up},     {scan_ctrl_end, exit_ctrl_end}, {scan_ctrl_home, exit_ctrl_home},
    {scan_pgdn, exit_pgdn}, {scan_pgup, exit_pgup},         {scan_down, exit_down},
};

// Del at the cursor: the decimal point's position follows the text.
void delete_key(field_state& f) {
    if (f.pos > f.len) return;
    if (f.dp != 0) {
        if (f.dp > f.pos)
            f.dp--;
        else if (f.dp == f.pos)
            f.dp = 0;
    }
    l2r_delete(f.work, f.row, &f.col, &f.len, &f.pos);
    f.changed = true;
}

// Backspace before the cursor: the decimal point's position follows the text.
void backspace_key(field_state& f) {
    if (f.pos < 2) return;
    if (f.dp != 0) {
        if (f.dp >= f.pos)
            f.dp--;
        else if (f.dp == f.pos - 1)
            f.dp = 0;
    }
    l2r_bkspace(f.work, f.row, &f.col, &f.len, &f.pos);
    f.changed = true;
}

// An extended key that neither leaves the field nor ends the program: an
// editing key, or else a hot key. A key that edits or moves the cursor ends
// the offer to replace the text: the text is being mended.
void extended_edit(field_state& f, int16_t scan) {
    if (scan == scan_del || scan == scan_left || scan == scan_right || scan == scan_home ||
        scan == scan_end)
        f.replacing = false;
    switch (scan) {
    case scan_del:
        delete_key(f);
        break;
    case scan_left:
        if (f.pos > 1) {
            f.pos--;
            f.col--;
        }
        break;
    case scan_right:
        if (f.pos <= f.len) {
            f.pos++;
            f.col++;
        }
        break;
    case scan_home:
        if (f.len != 0) {
            f.pos = 1;
            f.col = f.first_col;
        }
        break;
    case scan_end:
        if (f.len != 0) {
            f.pos = static_cast<int16_t>(f.len + 1);
            f.col = static_cast<int16_t>(f.first_col + f.len);
        }
        break;
    case scan_ins:
        toggle_insert();
        break;
    default:
        field_hot_key(scan);
        break;
    }
}

} // namespace

field_key next_field_key() {
    if (field_waiting != nullptr)
        while (kb_hit() == 0)
            field_waiting();
    const bool after_paste = kb_last_pasted() != 0;
    const int key = read_key();
    return {key, kb_last_pasted() != 0, after_paste};
}

int16_t l2r_get_ch(char* text, int16_t row, int16_t column, int16_t length, int16_t kind,
                   const field_options& options) {
    field_state f;
    start_field(f, text, row, column, length, kind, options);
    for (;;) {
        f.work[f.len] = '\0';
        set_cursor(f.row, f.col);
        const field_key next = next_field_key();
        if (next.pasted) {
            take_paste(f, next.key, next.after_paste);
            continue;
        }
        const int key = next.key;
        if (is_extended_key(key)) {
            int16_t scan = scan_of(key);
            if (scan == scan_f9) return exit_f9; // the caller's buffer keeps what it held
            if (scan == scan_f10) exit_program();
            for (const exit_key& e : exit_keys)
                if (e.scan == scan) return leave(f, text, e.code);
            extended_edit(f, scan);
            continue;
        }
        switch (key) {
        case key_enter:
            return leave(f, text, exit_enter);
        case key_backspace:
            f.replacing = false;
            backspace_key(f);
            break;
        case key_escape:
            clear_field(f, text);
            break;
        default:
            typed_char(f, static_cast<uint8_t>(key));
            break;
        }
    }
}

int16_t go_text(char* text, int16_t row, int16_t column, int16_t length, uint16_t attribute) {
    // A text longer than its field is cut to it, so that the field shows all
    // that it holds.
    if (length >= 0 && length <= field_max && std::strlen(text) > static_cast<size_t>(length))
        text[length] = '\0';
    show_field(text, row, column, length);
    int16_t code = l2r_get_ch(text, row, column, length, kind_text);
    reshow_field(text, row, column, length, attribute);
    return code;
}
