// A drill of fractions in lowest terms end to end: the real programs in tmux
// at 80x25. tv_sums, past its title, hands module 324 over to upr_q17.exe; a
// set of three sums, each read from its stacked fractions on the screen and
// worked out here: the first at first added straight across (a wrong try
// with the hint), then a text of no fraction form (no try, told at once),
// then right as an improper fraction; the others right as mixed numbers or
// fractions. The summary names the missed sum whole; M back to tv_sums, and
// utility 387 shows the module's new lifetime counts on the page of its
// group.
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <string>

namespace {

// The rows of the stacked fractions: the tops, the bars with the sign and
// the field, the bottoms.
constexpr int top_row = 9, bar_row = 10, bottom_row = 11;

struct stacked_sum {
    long top[2] = {0, 0}, bottom[2] = {0, 0};
    int numbers = 0;
    char sign = 0;
};

long number_in(const std::string& text) {
    size_t first = text.find_first_of("0123456789");
    if (first == std::string::npos) return -1;
    return std::stol(text.substr(first));
}

// Two fractions, each its top over a bar of dashes over its bottom, and the
// sign between the bars.
bool read_stacked(const tmux_capture& c, stacked_sum& s) {
    s = {};
    std::string bars = c.row_text(bar_row), tops = c.row_text(top_row),
                bottoms = c.row_text(bottom_row);
    size_t at = 0;
    while (s.numbers < 2) {
        size_t first = bars.find("---", at);
        if (first == std::string::npos) break;
        size_t last = bars.find_first_not_of('-', first);
        if (last == std::string::npos) return false;
        if (s.numbers == 1) {
            size_t sign = bars.find_first_not_of(' ', at);
            if (sign == std::string::npos || sign >= first) return false;
            s.sign = bars[sign];
        }
        s.top[s.numbers] = number_in(tops.substr(first, last - first));
        s.bottom[s.numbers] = number_in(bottoms.substr(first, last - first));
        if (s.top[s.numbers] < 0 || s.bottom[s.numbers] <= 0) return false;
        s.numbers++;
        at = last;
    }
    return s.numbers == 2;
}

// The sum in lowest terms: as a fraction ("7/4"), and as the child writes a
// mixed number ("1 3/4").
struct sum_texts {
    std::string improper, mixed, across, shown;
};

sum_texts sum_of(const stacked_sum& s) {
    long top = s.top[0] * s.bottom[1] + s.top[1] * s.bottom[0], bottom = s.bottom[0] * s.bottom[1];
    long g = std::gcd(top, bottom);
    top /= g;
    bottom /= g;
    sum_texts t;
    t.improper = std::to_string(top) + "/" + std::to_string(bottom);
    t.mixed = top < bottom ? t.improper
                           : std::to_string(top / bottom) + " " + std::to_string(top % bottom) +
                                 "/" + std::to_string(bottom);
    t.across = std::to_string(s.top[0] + s.top[1]) + "/" + std::to_string(s.bottom[0] + s.bottom[1]);
    t.shown = std::to_string(s.top[0]) + "/" + std::to_string(s.bottom[0]) + " + " +
              std::to_string(s.top[1]) + "/" + std::to_string(s.bottom[1]);
    return t;
}

} // namespace

TEST_F(DriverEndToEnd, SumsOfStackedFractionsThenTheirLifeScores) {
    install_real_siblings();
    write_bytes(profiles / "JOHN.PRO", changed_profile([](profile_record& r) {
                    set_module_mark(r, 324, 4);
                    set_module_count(r, 324, 3);
                }));
    start({"john", "324"});
    pass_title(screen);
    ASSERT_TRUE(screen.wait_for_text("Skill level (Up and Down to choose):"))
        << screen.screen_text();
    screen.send_keys({"Enter", "Enter"});
    std::string missed;
    for (int problem = 1; problem <= 3; problem++) {
        ASSERT_TRUE(screen.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
            << screen.screen_text();
        stacked_sum s;
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return read_stacked(c, s); }))
            << screen.screen_text();
        EXPECT_EQ(s.sign, '+') << screen.screen_text();
        EXPECT_NE(screen.capture().row_text(13).find(
                      "Type a fraction like 3/5 or a mixed number like 1 2/3."),
                  std::string::npos)
            << screen.screen_text();
        sum_texts t = sum_of(s);
        if (problem == 1) {
            missed = t.shown;
            screen.send_text(t.across);
            screen.send_keys({"Enter"});
            ASSERT_TRUE(screen.wait_for_text("Try 2 of 3")) << screen.screen_text();
            EXPECT_EQ(screen.capture().row_text(21).rfind(" Same bottoms first: ", 0), 0u)
                << screen.screen_text();
            screen.send_text("1.5");
            screen.send_keys({"Enter"});
            ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
                return c.row_text(21).find(
                           "Type a fraction like 3/5 or a mixed number like 1 2/3.") !=
                       std::string::npos;
            })) << screen.screen_text();
            EXPECT_NE(screen.capture().row_text(20).find("Try 2 of 3"), std::string::npos);
            for (int i = 0; i < 3; i++)
                screen.send_keys({"BSpace"});
            screen.send_text(t.improper);
        } else {
            screen.send_text(problem == 2 ? t.mixed : t.improper);
        }
        screen.send_keys({"Enter"});
    }
    ASSERT_TRUE(screen.wait_for_text("Set finished")) << screen.screen_text();
    EXPECT_NE(screen.capture().row_text(4).find("2 of 3"), std::string::npos)
        << screen.screen_text();
    EXPECT_TRUE(screen.wait_for_text(missed)) << missed << "\n" << screen.screen_text();
    // M: tv_sums opens its menu on group 17; utility 387 from group 20.
    ASSERT_NO_FATAL_FAILURE(open_life_scores(screen, 17));
    ASSERT_NO_FATAL_FAILURE(turn_to_score_page(screen, 17));
    expect_life_scores_row(screen.capture(), 324, "     2", "     1");
    ASSERT_NO_FATAL_FAILURE(leave_life_scores(screen, 17));
    expect_life_counts(read_bytes(profiles / "JOHN.PRO"), 324, 2.0, 1.0);
}
