// A missed fact comes back on a later day, end to end: the real elm_q17.exe
// in tmux at 80x25, dated by TV_SUMS_DATE. On day 1 a child misses 8 x 7 in
// "Multiply by 8"; on day 2 the same 8 x 7 is asked again, marked "Review",
// and no other problem is; the two sets at 90% or more earn the offer of
// the next level, taken with Y.
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Every fact of level 2 (0-10) in a set: eleven problems.
constexpr int set_size = 11;

// The set of the day, answered right at the first try save 8 x 7 (either
// way round), which is missed three times and then typed as shown. On each
// problem, whether row 3 marks it "Review", and how 8 x 7 stood on the work
// area.
struct day_result {
    std::string seven_eights; // the row of 8 x 7, as shown
    bool seven_eights_marked = false;
    int others_marked = 0;
    int asked = 0;
};

bool work_day(tmux_screen& screen, const fs::path& elm, const std::string& date, bool miss_it,
              day_result& out) {
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}, {"TV_SUMS_DATE", date}};
    if (!screen.start({elm.string(), "john", "129", "8888", "0"}, options)) return false;
    for (int problem = 1; problem <= set_size; problem++) {
        std::string label = "Problem " + std::to_string(problem) + " of " + std::to_string(set_size);
        EXPECT_TRUE(screen.wait_for_text(label)) << screen.screen_text();
        long a = 0, b = 0;
        tmux_capture c;
        EXPECT_TRUE(screen.wait_for([&](const tmux_capture& now) {
            c = now;
            return row_text(now, 2, 63, 16).find(label) != std::string::npos &&
                   read_product(now, &a, &b);
        })) << screen.screen_text();
        if (testing::Test::HasFailure()) return false;
        out.asked++;
        bool marked = row_text(c, 3, 1, 6) == "Review";
        bool seven_eights = a * b == 56 && (a == 8 || b == 8);
        if (seven_eights) {
            out.seven_eights = trim_right(c.row_text(11));
            out.seven_eights_marked = marked;
        } else if (marked) {
            out.others_marked++;
        }
        if (seven_eights && miss_it) {
            for (int t = 2; t <= 3; t++) {
                screen.send_text("1000");
                screen.send_keys({"Enter"});
                EXPECT_TRUE(screen.wait_for_text("Try " + std::to_string(t) + " of 3"))
                    << screen.screen_text();
            }
            screen.send_text("1000");
            screen.send_keys({"Enter"});
            EXPECT_TRUE(screen.wait_for_text("The answer is")) << screen.screen_text();
        }
        screen.send_text(std::to_string(a * b));
        screen.send_keys({"Enter"});
    }
    EXPECT_TRUE(screen.wait_for_text("Set finished")) << screen.screen_text();
    return !testing::Test::HasFailure();
}

// The summary's count of the facts kept, F10, and the profile the day left.
bool end_day(tmux_screen& screen, profile_record& saved) {
    EXPECT_NE(screen.capture().row_text(7).find("Facts kept for review: 1"), std::string::npos)
        << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    bytes data = read_bytes(fs::path(screen.folder()) / "JOHN.PRO");
    EXPECT_EQ(data.size(), static_cast<size_t>(profile_size));
    if (data.size() != static_cast<size_t>(profile_size)) return false;
    std::memcpy(saved.bytes, data.data(), profile_size);
    return !testing::Test::HasFailure();
}

} // namespace

TEST_F(DriverEndToEnd, AFactMissedOnDayOneComesBackOnDayTwoMarkedReview) {
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    write_bytes(profiles / "JOHN.PRO", changed_profile([](profile_record& r) {
                    set_module_mark(r, 129, 2);
                    set_module_count(r, 129, set_size);
                }));
    day_result first;
    ASSERT_TRUE(work_day(screen, bin / "elm_q17.exe", "20261231", true, first));
    ASSERT_FALSE(first.seven_eights.empty()) << "8 x 7 was not asked";
    EXPECT_FALSE(first.seven_eights_marked);
    EXPECT_EQ(first.others_marked, 0);
    EXPECT_EQ(trim_right(screen.capture().row_text(19)), ""); // one set at the level so far
    profile_record saved;
    ASSERT_TRUE(end_day(screen, saved));
    EXPECT_NE(kept_fact_value(saved, 129, 0), 0.0);
    EXPECT_EQ(kept_fact_value(saved, 129, 1), 0.0);

    // The next day, in a pane of its own, on the profile as day 1 left it.
    tmux_screen next_day;
    write_bytes(fs::path(next_day.folder()) / "JOHN.PRO",
                bytes(saved.bytes, saved.bytes + profile_size));
    day_result second;
    ASSERT_TRUE(work_day(next_day, bin / "elm_q17.exe", "20270101", false, second));
    EXPECT_EQ(second.seven_eights, first.seven_eights);
    EXPECT_TRUE(second.seven_eights_marked);
    EXPECT_EQ(second.others_marked, 0);
    // Day 1 had 10 of 11 right, day 2 all: two sets of 90% or more, and
    // the summary offers the next level, which Y takes.
    EXPECT_EQ(trim_right(next_day.capture().row_text(19)),
              "     Ready for level 3? Y = yes, N = stay");
    next_day.send_keys({"y"});
    EXPECT_TRUE(next_day.wait_for_text("The next set is at level 3.")) << next_day.screen_text();
    // Right on one day: kept until it is right on two more. In the profile,
    // as its documentation lays a kept fact out: right at the first try on
    // one day, day 9862 (2027-01-01, days since 2000-01-01).
    ASSERT_TRUE(end_day(next_day, saved));
    EXPECT_EQ(module_mark(saved, 129), 3);
    uint64_t fact = static_cast<uint64_t>(kept_fact_value(saved, 129, 0));
    EXPECT_EQ(fact >> 35 & 3, 1u);
    EXPECT_EQ(fact >> 37, 9862u);
}
