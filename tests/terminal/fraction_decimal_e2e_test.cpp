// A drill of fractions answered as decimals end to end: the real programs in
// tmux at 80x25. A set of three sums of two fractions, each answered from
// the fractions the screen shows, the first wrong at first, the first that
// rounds typed with too many places (no try); then back in tv_sums, utility
// 387 shows the module's new lifetime counts on the page of its group.
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <regex>
#include <string>

namespace {

// n / d (both above 0) as a child types it: the exact decimal where it ends
// within 3 places, else rounded half up to 3.
std::string typed_decimal(long long n, long long d) {
    long long g = std::gcd(n, d);
    n /= g;
    d /= g;
    long long scaled = n * 1000 / d;
    if (1000 % d != 0 && 2 * (n * 1000 % d) >= d) scaled++;
    std::string s = std::to_string(scaled / 1000) + ".";
    std::string decimals = std::to_string(scaled % 1000);
    s += std::string(3 - decimals.size(), '0') + decimals;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

} // namespace

TEST_F(DriverEndToEnd, FractionSumsAnsweredAsDecimalsThenTheirLifeScores) {
    install_real_siblings();
    tmux_screen one;
    write_bytes(fs::path(one.folder()) / "JOHN.PRO", changed_profile([](profile_record& r) {
                    set_module_mark(r, 344, 3);
                    set_module_count(r, 344, 3);
                }));
    ASSERT_NO_FATAL_FAILURE(start_sibling_on(one, "upr_q17.exe", {"john", "344", "8888", "0"}));
    static const std::regex sum(R"((\d+)/(\d+) \+ (\d+)/(\d+) = )");
    bool round_told = false;
    for (int problem = 1; problem <= 3; problem++) {
        ASSERT_TRUE(one.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
            << one.screen_text();
        std::string answer;
        bool rounds = false, to_round = false;
        ASSERT_TRUE(one.wait_for([&](const tmux_capture& c) {
            for (int row = 5; row <= 18; row++) {
                std::string text = c.row_text(row);
                rounds = rounds || text.find("Round the answer to 3 places.") != std::string::npos;
                std::smatch m;
                if (!std::regex_search(text, m, sum)) continue;
                long long a = std::stoll(m[1]), b = std::stoll(m[2]);
                long long x = std::stoll(m[3]), y = std::stoll(m[4]);
                answer = typed_decimal(a * y + x * b, b * y);
                to_round = 1000 % (b * y / std::gcd(a * y + x * b, b * y)) != 0;
                return true;
            }
            return false;
        })) << one.screen_text();
        EXPECT_EQ(rounds, to_round) << one.screen_text();
        if (problem == 1) {
            one.send_text("0.001");
            one.send_keys({"Enter"});
            ASSERT_TRUE(one.wait_for_text("Try 2 of 3")) << one.screen_text();
        }
        // More places than the 3 a rounded answer takes are no try; an
        // answer that ends within 3 places names none, so only the first
        // problem that rounds is asked so.
        if (to_round && !round_told) {
            const std::string try_now = problem == 1 ? "Try 2 of 3" : "Try 1 of 3";
            one.send_text("0.0001");
            one.send_keys({"Enter"});
            ASSERT_TRUE(one.wait_for_text("Round to 3 places.")) << one.screen_text();
            EXPECT_NE(one.capture().row_text(20).find(try_now), std::string::npos);
            for (int i = 0; i < 6; i++)
                one.send_keys({"BSpace"});
            round_told = true;
        }
        one.send_text(answer);
        one.send_keys({"Enter"});
    }
    ASSERT_TRUE(one.wait_for_text("Set finished")) << one.screen_text();
    EXPECT_NE(one.capture().row_text(4).find("2 of 3"), std::string::npos) << one.screen_text();
    // M: tv_sums opens its menu on group 18; utility 387 from group 20.
    ASSERT_NO_FATAL_FAILURE(open_life_scores(one, 18));
    ASSERT_NO_FATAL_FAILURE(turn_to_score_page(one, 18));
    expect_life_scores_row(one.capture(), 344, "     2", "     1");
    ASSERT_NO_FATAL_FAILURE(leave_life_scores(one, 18));
    expect_life_counts(read_bytes(fs::path(one.folder()) / "JOHN.PRO"), 344, 2.0, 1.0);
}
