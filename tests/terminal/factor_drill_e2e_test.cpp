// The drills of factors end to end: the real programs in tmux at 80x25. A
// set of three of Prime Factors of a Number and of Greatest Common Factor,
// each answered from what the screen shows, the first problem of each wrong
// at first; then back in tv_sums, utility 387 shows both modules' new
// lifetime counts on the page of their group.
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

long number_of(std::string s) {
    std::string digits;
    for (char c : s)
        if (c != ',') digits += c;
    return std::stol(digits);
}

// The prime factors, the largest first, with * between them.
std::string factors_text(long n) {
    std::string s;
    for (long d = 2; n > 1; d++)
        while (n % d == 0) {
            s = std::to_string(d) + (s.empty() ? "" : " * ") + s;
            n /= d;
        }
    return s;
}

struct factor_drill {
    int16_t module;
    std::regex problem;
    std::function<std::string(const std::smatch&)> answer;
    // A wrong first try and what the hint row then says.
    std::function<std::string(const std::smatch&)> wrong;
    const char* told;
};

const factor_drill drills[] = {
    {301, std::regex(R"(^\s*([\d,]+) = )"),
     [](const std::smatch& m) { return factors_text(number_of(m[1])); },
     [](const std::smatch& m) { return std::to_string(number_of(m[1])); }, "is not prime:"},
    {303, std::regex(R"(GCF of (\d+) and (\d+) = )"),
     [](const std::smatch& m) { return std::to_string(std::gcd(std::stol(m[1]), std::stol(m[2]))); },
     [](const std::smatch& m) { return std::to_string(std::lcm(std::stol(m[1]), std::stol(m[2]))); },
     "The GCF divides both"},
};

} // namespace

TEST_F(DriverEndToEnd, FactorDrillsAnsweredRightAndWrongThenTheirLifeScores) {
    install_real_siblings();
    bytes carried = changed_profile([](profile_record& r) {
        for (const factor_drill& d : drills) {
            set_module_mark(r, d.module, 2);
            set_module_count(r, d.module, 3);
        }
    });
    for (const factor_drill& d : drills) {
        SCOPED_TRACE(d.module);
        tmux_screen one;
        ASSERT_NO_FATAL_FAILURE(start_upper_drill_on(one, carried, d.module));
        for (int problem = 1; problem <= 3; problem++) {
            ASSERT_TRUE(one.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
                << one.screen_text();
            std::smatch m;
            std::string kept, answer, wrong;
            ASSERT_TRUE(one.wait_for([&](const tmux_capture& c) {
                if (!problem_on_screen(c, d.problem, m, kept)) return false;
                answer = d.answer(m);
                wrong = d.wrong(m);
                return true;
            })) << one.screen_text();
            if (problem == 1) {
                one.send_text(wrong);
                one.send_keys({"Enter"});
                ASSERT_TRUE(one.wait_for_text("Try 2 of 3")) << one.screen_text();
                EXPECT_NE(one.capture().row_text(21).find(d.told), std::string::npos)
                    << one.screen_text();
            }
            one.send_text(answer);
            one.send_keys({"Enter"});
        }
        ASSERT_TRUE(one.wait_for_text("Set finished")) << one.screen_text();
        EXPECT_NE(one.capture().row_text(4).find("2 of 3"), std::string::npos)
            << one.screen_text();
        if (d.module != 303) {
            carried = quit_drill(one);
            continue;
        }
        // M: tv_sums opens its menu on group 16; utility 387 from group 20.
        ASSERT_NO_FATAL_FAILURE(open_life_scores(one, 16));
        ASSERT_NO_FATAL_FAILURE(turn_to_score_page(one, 16));
        for (const factor_drill& shown : drills)
            expect_life_scores_row(one.capture(), shown.module, "     2", "     1");
        ASSERT_NO_FATAL_FAILURE(leave_life_scores(one, 16));
    }
}
