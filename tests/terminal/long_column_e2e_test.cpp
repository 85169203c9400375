// The long columns end to end: the real programs in tmux at 80x25. A set of
// three of Column Addition (four 2-digit numbers) and of 30 Digit Addition
// (10 + 10 digits), every cell typed from the right from what the screen
// shows, the carries with them and a Space for none, the first cell of each
// set's first problem wrong at first; the summary names the miss; then M
// back to tv_sums, whose utility 387 shows both modules' new lifetime
// counts on the page of group 14.
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The numbers of the column on the screen, the top first: the rows between
// the row of the carries and the rule, each read as its digits.
bool column_on_screen(const tmux_capture& c, std::vector<std::string>& numbers) {
    numbers.clear();
    int carries = -1, rule = -1;
    for (int row = 5; row <= 18; row++) {
        std::string text = c.row_text(row);
        if (text.find("carries") != std::string::npos) carries = row;
        if (text.find("-----") != std::string::npos && rule < 0) rule = row;
    }
    if (carries < 0 || rule <= carries + 1) return false;
    for (int row = carries + 1; row < rule; row++) {
        std::string digits;
        for (char ch : c.row_text(row))
            if (ch >= '0' && ch <= '9') digits += ch;
        if (digits.empty()) return false;
        numbers.push_back(digits);
    }
    return true;
}

// The keys of the cells, from the right, worked on paper: each column's
// ones digit, then its carry for the next column (a Space for none) while
// the numbers have one; a last carry is the answer's first digit.
std::vector<std::string> cell_keys(const std::vector<std::string>& numbers) {
    size_t columns = numbers[0].size();
    std::vector<std::string> keys;
    int carry = 0;
    for (size_t i = 0; i < columns; i++) {
        int total = carry;
        for (const std::string& n : numbers)
            total += n[n.size() - 1 - i] - '0';
        keys.push_back(std::to_string(total % 10));
        carry = total / 10;
        if (i + 1 < columns) keys.push_back(carry == 0 ? "Space" : std::to_string(carry));
    }
    if (carry > 0) keys.push_back(std::to_string(carry));
    return keys;
}

struct long_drill {
    int16_t module, level;
    size_t numbers, digits;
};

const long_drill drills[] = {{265, 2, 4, 2}, {266, 1, 2, 10}};

} // namespace

TEST_F(DriverEndToEnd, LongColumnsTypedCellByCellThenTheirLifeScores) {
    install_real_siblings();
    bytes carried = changed_profile([](profile_record& r) {
        for (const long_drill& d : drills) {
            set_module_mark(r, d.module, d.level);
            set_module_count(r, d.module, 3);
        }
    });
    for (const long_drill& d : drills) {
        SCOPED_TRACE(d.module);
        tmux_screen one;
        ASSERT_NO_FATAL_FAILURE(start_upper_drill_on(one, carried, d.module));
        std::string missed_top;
        for (int problem = 1; problem <= 3; problem++) {
            ASSERT_TRUE(one.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
                << one.screen_text();
            std::vector<std::string> numbers;
            ASSERT_TRUE(one.wait_for([&](const tmux_capture& c) {
                return column_on_screen(c, numbers) && numbers.size() == d.numbers;
            })) << one.screen_text();
            for (const std::string& n : numbers) {
                ASSERT_EQ(n.size(), d.digits) << one.screen_text();
                EXPECT_NE(n[0], '0');
            }
            std::vector<std::string> keys = cell_keys(numbers);
            if (problem == 1) {
                missed_top = numbers[0];
                int wrong = (std::stoi(keys[0]) + 1) % 10;
                one.send_keys({std::to_string(wrong)});
                ASSERT_TRUE(one.wait_for_text("Try 2 of 3")) << one.screen_text();
            }
            one.send_keys(keys);
        }
        ASSERT_TRUE(one.wait_for_text("Set finished")) << one.screen_text();
        tmux_capture end = one.capture();
        EXPECT_NE(end.row_text(4).find("2 of 3"), std::string::npos) << one.screen_text();
        // The missed problem named whole: its top number, every digit.
        EXPECT_NE(one.screen_text().find(d.module == 265 ? std::to_string(std::stoi(missed_top))
                                                         : missed_top),
                  std::string::npos)
            << one.screen_text();
        if (d.module != 266) {
            carried = quit_drill(one);
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(open_life_scores(one, 14));
        ASSERT_NO_FATAL_FAILURE(turn_to_score_page(one, 14));
        tmux_capture c = one.capture();
        for (const long_drill& shown : drills)
            expect_life_scores_row(c, shown.module, "     2", "     1");
        ASSERT_NO_FATAL_FAILURE(leave_life_scores(one, 14));
        carried = read_bytes(fs::path(one.folder()) / "JOHN.PRO");
    }
    for (const long_drill& d : drills)
        expect_life_counts(carried, d.module, 2.0, 1.0);
}
