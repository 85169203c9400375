// The check of a try at a field of a drill problem: right, wrong or no try at
// all, and what the child is told after a wrong one (look again, the hint, the
// answer); a field in the digits form checked a cell at a time.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The digit of a value in a cell, cell 0 the ones; a minus sign left out.
int16_t digit_of(int32_t value, int cell) {
    if (value < 0) value = -value;
    for (int i = 0; i < cell; i++)
        value /= 10;
    return static_cast<int16_t>(value % 10);
}

// An answer rounded to its places typed with more of them (trailing zeros
// left off) is no try: the child is told to round.
bool more_places(const drill_problem& p, const drill_answer& typed, char* say, int size) {
    if (p.round_places <= 0) return false;
    int16_t places = decimal_places(typed);
    if (places >= 0 && places <= p.round_places) return false;
    if (p.round_places == 1)
        say_text(say, size, "Round to 1 place.");
    else
        say_text(say, size, "Round to %d places.", p.round_places);
    return true;
}

} // namespace

void say_text(char* out, int size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(out, static_cast<size_t>(size), format, args);
    va_end(args);
}

bool is_right(const drill_problem& p, int f, const drill_answer& typed) {
    if (p.form == form_near_hundredth) return near_hundredth(typed, p.answer[f]);
    return typed.value == p.answer[f].value && typed.remainder == p.answer[f].remainder &&
           typed.below == p.answer[f].below;
}

bool remainder_too_big(const drill_problem& p, const drill_answer& typed) {
    return p.form == form_remainder && typed.remainder >= p.b;
}

int16_t digit_cells(const drill_problem& p, int f) {
    if (f < 0 || f >= p.fields) return 0;
    if (p.columns > 0) return column_cell_count(p);
    int16_t cells = 1;
    for (int32_t v = p.answer[f].value; v >= 10; v /= 10)
        cells++;
    return cells;
}

int16_t cell_digit(const drill_problem& p, int f, int cell) {
    if (f < 0 || f >= p.fields) return 0;
    if (p.columns > 0) return column_cell_at(p, cell).value;
    return digit_of(p.answer[f].value, cell);
}

void cell_answer_text(const drill_problem& p, int f, int cell, char* out, int size) {
    if (p.columns == 0) {
        say_text(out, size, "The digit is %d. Type it to go on.", cell_digit(p, f, cell));
        return;
    }
    column_cell c = column_cell_at(p, cell);
    if (!c.carry)
        say_text(out, size, "The digit is %d. Type it to go on.", c.value);
    else if (c.value == 0)
        say_text(out, size, "No carry here: press Space to go on.");
    else
        say_text(out, size, "The carry is %d. Type it to go on.", c.value);
}

int16_t check_cell(const drill_problem& p, int f, int cell, int16_t digit, int16_t try_number,
                   char* say, int size) {
    say[0] = '\0';
    if (f < 0 || f >= p.fields || cell < 0 || cell >= digit_cells(p, f)) return try_none;
    if (p.columns > 0) return check_column_cell(p, cell, digit, try_number, say, size);
    int16_t right = cell_digit(p, f, cell);
    if (digit == right) return try_right;
    if (try_number >= 3) {
        cell_answer_text(p, f, cell, say, size);
        return try_wrong;
    }
    bool typical = false;
    candidates c = mistakes_of(p, f);
    for (int i = 0; i < c.count; i++)
        typical =
            typical || (c.value[i] != p.answer[f].value && digit_of(c.value[i], cell) == digit);
    if (try_number == 2 || typical)
        drill_hint(p, f, {p.answer[f].value + 1, 0, 0, 0}, say, size);
    else
        say_text(say, size, "Not yet - look again.");
    return try_wrong;
}

int16_t check_try(const drill_problem& p, int f, const char* text, int16_t try_number, char* say,
                  int size) {
    say[0] = '\0';
    if (f < 0 || f >= p.fields) return try_none;
    if (p.form == form_set) return check_set_try(p, text, try_number, say, size);
    drill_answer typed{};
    const char* message = nullptr;
    if (parse_answer(p.form, text, typed, message) != 0) {
        if (message != nullptr) say_text(say, size, "%s", message);
        return try_none;
    }
    if (more_places(p, typed, say, size)) return try_none;
    if (is_right(p, f, typed)) return try_right;
    if (try_number >= 3) {
        char answer[answer_text_size];
        format_field_answer(p, f, answer, sizeof answer);
        say_text(say, size, "The answer is %s. Type it to go on.", answer);
    } else if (try_number == 2 || typical_mistake(p, f, typed)) {
        drill_hint(p, f, typed, say, size);
    } else {
        say_text(say, size, "Not yet - look again.");
    }
    return try_wrong;
}
