// The drills of mixed numbers end to end: the real programs in tmux at 80x25.
// A set of three of Mixed Number to (a/b) and of (a/b) to Mixed Number, each
// answered from what the screen shows, the first problem of each at first in
// the other form (no try) and then equal but not simplified (a wrong try);
// then back in tv_sums, utility 387 shows both modules' new lifetime counts
// on the page of their group.
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <numeric>
#include <regex>
#include <string>

namespace {

bool problem_on_screen(const tmux_capture& c, const std::regex& pattern, std::smatch& m,
                       std::string& kept) {
    for (int row = 5; row <= 18; row++) {
        kept = c.row_text(row);
        if (std::regex_search(kept, m, pattern)) return true;
    }
    return false;
}

struct typed_answers {
    std::string right, other_form, other_terms;
};

typed_answers to_fraction(const std::smatch& m) {
    long whole = std::stol(m[1]), top = std::stol(m[2]), bottom = std::stol(m[3]);
    long n = whole * bottom + top;
    return {std::to_string(n) + "/" + std::to_string(bottom), m[1].str() + " " + m[2].str() + "/" + m[3].str(),
            std::to_string(3 * n) + "/" + std::to_string(3 * bottom)};
}

typed_answers to_mixed(const std::smatch& m) {
    long top = std::stol(m[1]), bottom = std::stol(m[2]);
    long g = std::gcd(top, bottom);
    std::string whole = std::to_string(top / bottom) + " ";
    long left = top % bottom / g, below = bottom / g;
    return {whole + std::to_string(left) + "/" + std::to_string(below), m[0].str().substr(0, m[0].str().find(' ')),
            whole + std::to_string(2 * left) + "/" + std::to_string(2 * below)};
}

struct fraction_drill {
    int16_t module;
    int16_t level;
    std::regex problem;
    std::function<typed_answers(const std::smatch&)> answers;
    const char* form_message;
};

const fraction_drill drills[] = {
    {262, 2, std::regex(R"((\d+) (\d+)/(\d+) = )"), to_fraction, "Type a fraction"},
    {263, 4, std::regex(R"((\d+)/(\d+) = )"), to_mixed, "Type a mixed number"},
};

} // namespace

TEST_F(DriverEndToEnd, MixedNumberDrillsAnsweredThenTheirLifeScores) {
    install_real_siblings();
    bytes carried = changed_profile([](profile_record& r) {
        for (const fraction_drill& d : drills) {
            set_module_mark(r, d.module, d.level);
            set_module_count(r, d.module, 3);
        }
    });
    for (const fraction_drill& d : drills) {
        SCOPED_TRACE(d.module);
        tmux_screen one;
        ASSERT_NO_FATAL_FAILURE(start_upper_drill_on(one, carried, d.module));
        for (int problem = 1; problem <= 3; problem++) {
            ASSERT_TRUE(one.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
                << one.screen_text();
            std::smatch m;
            std::string kept;
            typed_answers typed;
            ASSERT_TRUE(one.wait_for([&](const tmux_capture& c) {
                if (!problem_on_screen(c, d.problem, m, kept)) return false;
                typed = d.answers(m);
                return true;
            })) << one.screen_text();
            if (problem == 1) {
                // The other form: no try, the text kept to mend.
                one.send_text(typed.other_form);
                one.send_keys({"Enter"});
                ASSERT_TRUE(one.wait_for_text(d.form_message)) << one.screen_text();
                EXPECT_NE(one.capture().row_text(20).find("Try 1 of 3"), std::string::npos);
                for (size_t i = 0; i < typed.other_form.size(); i++)
                    one.send_keys({"BSpace"});
                one.send_text(typed.other_terms);
                one.send_keys({"Enter"});
                ASSERT_TRUE(one.wait_for_text("Try 2 of 3")) << one.screen_text();
                EXPECT_NE(one.capture().row_text(21).find("Equal, but not in lowest terms."),
                          std::string::npos)
                    << one.screen_text();
            }
            one.send_text(typed.right);
            one.send_keys({"Enter"});
        }
        ASSERT_TRUE(one.wait_for_text("Set finished")) << one.screen_text();
        EXPECT_NE(one.capture().row_text(4).find("2 of 3"), std::string::npos)
            << one.screen_text();
        if (d.module != 263) {
            carried = quit_drill(one);
            continue;
        }
        // M: tv_sums opens its menu on group 14; utility 387 from group 20.
        ASSERT_NO_FATAL_FAILURE(open_life_scores(one, 14));
        ASSERT_NO_FATAL_FAILURE(turn_to_score_page(one, 14));
        tmux_capture c = one.capture();
        for (const fraction_drill& shown : drills)
            expect_life_scores_row(c, shown.module, "     2", "     1");
        ASSERT_NO_FATAL_FAILURE(leave_life_scores(one, 14));
        carried = read_bytes(fs::path(one.folder()) / "JOHN.PRO");
    }
    for (const fraction_drill& d : drills)
        expect_life_counts(carried, d.module, 2.0, 1.0);
}
