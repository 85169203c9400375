// What the problem screen says on its hint rows (21 and 22) is the same
// whether the clock of a timed set runs at the right of row 20 or not: the
// clock's redraw, every second and after every try, stays on its own row.
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

namespace {

using TimedHintRows = sibling_run;

// The hint rows, cell for cell (text and attribute), each time they change,
// read while the program waits on the first problem.
namespace hint_watch {
std::vector<std::string> seen;
std::string rows_now() {
    std::string cells;
    for (int row = 21; row <= 22; row++)
        for (int col = 0; col < screen_cols; col++) {
            cells += static_cast<char>(fake_char(row, col));
            cells += static_cast<char>(fake_attr(row, col));
        }
    return cells;
}
void look() {
    if (fake_row(2).find("Problem 1 of") == std::string::npos) return;
    std::string now = rows_now();
    if (seen.empty() || seen.back() != now) seen.push_back(now);
}
// The text of one of the pictures seen, for a failure message; the
// attributes count too, but only the text is shown.
std::string text_of(const std::string& cells) {
    std::string text;
    for (size_t i = 0; i < cells.size(); i += 2) {
        if (i == 2 * screen_cols) text += " | ";
        char c = cells[i];
        text += c == 0 ? ' ' : c;
    }
    return trim_right(text);
}
std::string listing(const std::vector<std::string>& pictures) {
    std::string out;
    for (const std::string& cells : pictures)
        out += "  \"" + text_of(cells) + "\"\n";
    return out;
}
} // namespace hint_watch

struct hint_case {
    const char* what;
    int16_t module;
    // The keys on the first problem of a set of three, before F10 ends the
    // run; each is pressed 10 seconds after the one before, so the clock
    // moves on between any two.
    key_list (*keys)(const std::vector<drill_problem>& set);
};

const hint_case cases[] = {
    {"a wrong answer in the field of 'Add 3'", 43,
     [](const std::vector<drill_problem>&) { return typed("1000") + key_list{key_enter}; }},
    {"three wrong answers, then the answer shown", 123,
     [](const std::vector<drill_problem>&) {
         return typed("1000") + key_list{key_enter} + typed("1001") + key_list{key_enter} +
                typed("1002") + key_list{key_enter};
     }},
    {"F5 in a field", 123,
     [](const std::vector<drill_problem>&) { return key_list{ext(scan_f5)}; }},
    {"a wrong digit in a digit cell", 153,
     [](const std::vector<drill_problem>& set) {
         int right = cell_digit(set[0], 0, 0);
         return key_list{'0' + (right + 1) % 10};
     }},
};

TEST_F(TimedHintRows, AreTheSameWithTheClockRunning) {
    for (const hint_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<drill_problem> set = first_set(c.module, 2, 3);
        std::vector<std::string> shown[2];
        for (int timer = 0; timer <= 1; timer++) {
            reset_keys();
            write_bytes("JOHN.PRO", fixture_profile());
            profile_record p = saved();
            set_module_mark(p, c.module, 2);
            set_module_count(p, c.module, 3);
            set_drill_timer(p, c.module, static_cast<int16_t>(timer));
            write_bytes("JOHN.PRO", bytes_of(p));
            hint_watch::seen.clear();
            fake_set_wait_hook(hint_watch::look);
            press(c.keys(set) + key_list{ext(scan_f10)});
            run_result r = run(sibling_elm, {"john", std::to_string(c.module), "8888", "0"});
            ASSERT_EQ(r.how, ended);
            shown[timer] = hint_watch::seen;
        }
        // Something was said, and it reads the same with the clock on.
        EXPECT_GE(shown[0].size(), 2u);
        EXPECT_TRUE(shown[1] == shown[0]) << "with the clock:\n"
                                          << hint_watch::listing(shown[1]) << "without it:\n"
                                          << hint_watch::listing(shown[0]);
    }
}

} // namespace
