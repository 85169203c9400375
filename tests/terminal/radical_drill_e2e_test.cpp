// The drills of roots end to end: the real programs in tmux at 80x25. A set
// of three of Square Root Factoring and of Simplify - (root a / b), each
// answered into the radical boxes with Tab between them, worked out from
// what the screen shows; the first problem of each wrong at first, the boxes
// then cleared; then back in tv_sums, utility 387 shows both modules' new
// lifetime counts on the pages of their groups.
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <numeric>
#include <regex>
#include <string>

namespace {

// outside root(under) / bottom for root(top / bottom), simplest, found by
// trying every square.
struct radical {
    long outside, under, bottom;
};

radical simplest(long top, long bottom) {
    long g = std::gcd(top, bottom);
    top /= g;
    bottom /= g;
    long under = top * bottom, k = 1;
    for (long j = 1; j * j <= under; j++)
        if (under % (j * j) == 0) k = j;
    under /= k * k;
    long h = std::gcd(k, bottom);
    return {k / h, under, bottom / h};
}

std::string blank_for_one(long n) { return n == 1 ? "" : std::to_string(n); }

struct root_drill {
    int16_t module;
    int group;
    std::regex problem;
    // The value of the problem squared, from what the line shows.
    radical (*answer)(const std::smatch&);
    int boxes;
};

const root_drill drills[] = {
    {304, 16, std::regex(R"(√\((\d+)\) = )"),
     [](const std::smatch& m) { return simplest(std::stol(m[1]), 1); }, 2},
    {361, 19, std::regex(R"((?:(\d+) )?√\((\d+)\) / (\d+) = )"),
     [](const std::smatch& m) {
         long c = m[1].matched ? std::stol(m[1]) : 1, a = std::stol(m[2]), b = std::stol(m[3]);
         return simplest(c * c * a, b * b);
     },
     3},
};

// The boxes typed, Tab between them.
void type_boxes(tmux_screen& one, const radical& r, int boxes) {
    const long parts[3] = {r.outside, r.under, r.bottom};
    for (int b = 0; b < boxes; b++) {
        if (b > 0) one.send_keys({"Tab"});
        std::string text = blank_for_one(parts[b]);
        if (!text.empty()) one.send_text(text);
    }
    one.send_keys({"Enter"});
}

} // namespace

TEST_F(DriverEndToEnd, RootDrillsAnsweredInTheBoxesThenTheirLifeScores) {
    install_real_siblings();
    bytes carried = changed_profile([](profile_record& r) {
        for (const root_drill& d : drills) {
            set_module_mark(r, d.module, 2);
            set_module_count(r, d.module, 3);
        }
    });
    for (const root_drill& d : drills) {
        SCOPED_TRACE(d.module);
        tmux_screen one;
        ASSERT_NO_FATAL_FAILURE(start_upper_drill_on(one, carried, d.module));
        for (int problem = 1; problem <= 3; problem++) {
            ASSERT_TRUE(one.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
                << one.screen_text();
            radical answer{};
            ASSERT_TRUE(one.wait_for([&](const tmux_capture& c) {
                for (int row = 5; row <= 18; row++) {
                    std::string line = c.row_text(row);
                    std::smatch m;
                    if (std::regex_search(line, m, d.problem)) {
                        answer = d.answer(m);
                        return true;
                    }
                }
                return false;
            })) << one.screen_text();
            if (problem == 1) {
                // One more outside: a wrong try, the boxes cleared.
                type_boxes(one, {answer.outside + 1, answer.under, answer.bottom}, d.boxes);
                ASSERT_TRUE(one.wait_for_text("Try 2 of 3")) << one.screen_text();
                EXPECT_NE(one.capture().row_text(21).find("Not yet - look again."),
                          std::string::npos)
                    << one.screen_text();
            }
            type_boxes(one, answer, d.boxes);
        }
        ASSERT_TRUE(one.wait_for_text("Set finished")) << one.screen_text();
        EXPECT_NE(one.capture().row_text(4).find("2 of 3"), std::string::npos)
            << one.screen_text();
        if (d.module != 361) {
            carried = quit_drill(one);
            continue;
        }
        // M: tv_sums opens its menu on group 19; utility 387 from group 20,
        // its pages turned to 304's and then to 361's.
        ASSERT_NO_FATAL_FAILURE(open_life_scores(one, 19));
        ASSERT_NO_FATAL_FAILURE(turn_to_score_page(one, 16));
        for (const root_drill& shown : drills) {
            int page = (shown.module - 1) / 20 + 1;
            for (int next = 17; next <= page; next++) {
                one.send_keys({"Space"});
                ASSERT_TRUE(one.wait_for(
                    [&](const tmux_capture& c) { return score_page_shows(c, next); }))
                    << one.screen_text();
            }
            expect_life_scores_row(one.capture(), shown.module, "     2", "     1");
        }
        ASSERT_NO_FATAL_FAILURE(leave_life_scores(one, 19));
    }
}
