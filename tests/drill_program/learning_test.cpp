// What a drill learns of the child from set to set, through the test double's
// clock and the profile's bytes: a missed fact kept and brought back on a
// later day marked "Review", dropped after rights on three different days;
// the next level offered on the summary after two sets of 90% and the one
// below after two below 60%, taken with Y and saved; how the child stands at
// the level; none of it in a pre-program's summary.
#include "../support/golden_screen.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

namespace {

const int enter = key_enter;

constexpr int32_t day_1 = 20261231, day_2 = 20270101, day_3 = 20270102, day_4 = 20270105;

class Learning : public sibling_run {
  protected:
    // The set the program will ask on the date with the profile as saved:
    // the facts due that day mixed in, as the engine makes them.
    std::vector<drill_problem> set_on(int16_t m, int16_t level, int16_t count, int32_t date) {
        profile_record p = saved();
        double stored[kept_facts_most];
        for (int slot = 0; slot < kept_facts_most; slot++)
            stored[slot] = kept_fact_value(p, m, slot);
        kept_list list = read_kept(m, stored);
        drill_problem reviews[kept_facts_most];
        int16_t due = review_problems(m, list, day_number(date), reviews, kept_facts_most);
        drill_rng rng;
        seed_rng(rng, seed);
        std::vector<drill_problem> set(static_cast<size_t>(count));
        make_review_set(m, level, count, reviews, due, rng, set.data());
        return set;
    }

    // A whole set of module m on the date, answered right except the
    // problems in missed (three wrong tries, then the answer), ended with M.
    std::vector<drill_problem> work_set_on(int16_t m, int16_t level, int16_t count, int32_t date,
                                           const std::vector<int>& missed = {}) {
        std::vector<drill_problem> set = set_on(m, level, count, date);
        reset_keys();
        fake_set_date(date, 1015);
        answer_set(set, missed);
        press({'M'});
        run_result r = run(sibling_elm, {"john", std::to_string(m), "8888", "0"});
        EXPECT_EQ(r.how, replaced);
        return set;
    }

    // The keys of a set answered right at the first try, save the problems
    // in missed: three wrong tries, then the answer.
    static void answer_set(const std::vector<drill_problem>& set, const std::vector<int>& missed) {
        for (size_t i = 0; i < set.size(); i++) {
            if (std::find(missed.begin(), missed.end(), static_cast<int>(i)) != missed.end())
                press(typed("1000") + key_list{enter} + typed("1001") + key_list{enter} +
                      typed("1002") + key_list{enter});
            press(typed(answer_of(set[i]).c_str()) + key_list{enter});
        }
    }

    // Module 123 at level 2 after one set of 100%, a second set of 3 all
    // right in the keys.
    void second_set_all_right() {
        saved_settings(123, 2, 3);
        saved_record(123, {2, band_high, band_none});
        answer_set(first_set(123, 2, 3), {});
    }

    kept_list kept_of(int16_t m) {
        profile_record p = saved();
        double stored[kept_facts_most];
        for (int slot = 0; slot < kept_facts_most; slot++)
            stored[slot] = kept_fact_value(p, m, slot);
        return read_kept(m, stored);
    }

    // JOHN.PRO with a record of module m's last whole sets.
    void saved_record(int16_t m, const level_record& record) {
        profile_record p = saved();
        set_level_record_word(p, m, encode_level_record(record));
        write_bytes("JOHN.PRO", bytes_of(p));
    }
};

int review_index(const std::vector<drill_problem>& set) {
    for (size_t i = 0; i < set.size(); i++)
        if (set[i].review) return static_cast<int>(i);
    return -1;
}

std::string text_of(const drill_problem& p) {
    char text[drill_line_size];
    problem_text(p, text, sizeof text);
    return text;
}

TEST_F(Learning, AFactMissedOnDayOneComesBackOnDayTwoMarkedReview) {
    saved_settings(129, 2, 4);
    ASSERT_EQ(kept_of(129).count, 0); // the fixture is a profile from before
    std::vector<drill_problem> first = work_set_on(129, 2, 4, day_1, {1});
    ASSERT_EQ(review_index(first), -1);
    kept_list kept = kept_of(129);
    ASSERT_EQ(kept.count, 1);
    EXPECT_EQ(kept.fact[0].seed, first[1].seed);
    EXPECT_EQ(kept.fact[0].level, 2);
    EXPECT_EQ(kept.fact[0].right_days, 0);
    EXPECT_NE(fake_row(7).find("Facts kept for review: 1"), std::string::npos) << fake_row(7);

    // Day 2: the set holds the fact again, marked, and the screen says so
    // on that problem and on no other.
    std::vector<drill_problem> second = set_on(129, 2, 4, day_2);
    int at = review_index(second);
    ASSERT_GE(at, 0);
    EXPECT_EQ(text_of(second[static_cast<size_t>(at)]), text_of(first[1]));
    for (int stop = 0; stop < 4; stop++) {
        SCOPED_TRACE(stop);
        reset_keys();
        fake_set_date(day_2, 1015);
        for (int i = 0; i < stop; i++)
            press(typed(answer_of(second[static_cast<size_t>(i)]).c_str()) + key_list{enter});
        ASSERT_EQ(run(sibling_elm, {"john", "129", "8888", "0"}).how, waiting_for_key);
        EXPECT_EQ(row_text(3, 1, 6), stop == at ? "Review" : "      ") << fake_row(3);
        std::string line = second[static_cast<size_t>(stop)].line[0];
        line = line.substr(0, line.find(" __"));
        EXPECT_NE(fake_row(11).find(line), std::string::npos) << fake_row(11);
    }
}

TEST_F(Learning, AKeptFactGoesAfterRightsOnThreeDifferentDaysNotOnOne) {
    saved_settings(129, 2, 4);
    std::vector<drill_problem> first = work_set_on(129, 2, 4, day_1, {2});
    ASSERT_EQ(kept_of(129).count, 1);
    // Three sets on day 2, all right: the fact is asked in the first of them
    // and counts that day once.
    for (int set = 0; set < 3; set++) {
        std::vector<drill_problem> asked = work_set_on(129, 2, 4, day_2);
        EXPECT_EQ(review_index(asked) >= 0, set == 0) << set;
    }
    kept_list kept = kept_of(129);
    ASSERT_EQ(kept.count, 1);
    EXPECT_EQ(kept.fact[0].right_days, 1);
    EXPECT_EQ(kept.fact[0].right_day, day_number(day_2));
    work_set_on(129, 2, 4, day_3);
    ASSERT_EQ(kept_of(129).count, 1);
    EXPECT_EQ(kept_of(129).fact[0].right_days, 2);
    std::vector<drill_problem> last = work_set_on(129, 2, 4, day_4);
    ASSERT_GE(review_index(last), 0);
    EXPECT_EQ(kept_of(129).count, 0);
    for (int slot = 0; slot < kept_facts_most; slot++)
        EXPECT_EQ(kept_fact_value(saved(), 129, slot), 0.0);
    EXPECT_NE(fake_row(7).find("Facts kept for review: 0"), std::string::npos) << fake_row(7);
}

TEST_F(Learning, TheSummaryOffersALevelAfterTwoSetsAndYSavesIt) {
    const struct {
        const char* name;
        int16_t module, level;
        level_record before;
        std::vector<int> missed; // of a set of 3
        const char* offer;       // row 19
        const char* standing;
        int16_t level_after_y;
    } cases[] = {
        {"a second set of 100%", 123, 2, {2, band_high, band_none}, {}, "Ready for level 3? Y = yes, N = stay",
         "Mastered", 3},
        {"a second set below 60%", 123, 2, {2, band_low, band_none}, {0, 1},
         "Back to level 1 for now? Y = yes, N = stay", "Needs practice", 1},
        {"a first set of 100% at the level", 123, 2, {1, band_high, band_high}, {}, "",
         "Nearly there", 2},
        {"after a set of 85%", 123, 2, {2, band_mid, band_none}, {}, "", "Nearly there", 2},
        {"the top level", 123, 4, {4, band_high, band_none}, {}, "", "Mastered", 4},
        {"a set with a miss", 123, 2, {2, band_high, band_none}, {0}, "", "Nearly there", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_keys();
        write_bytes("JOHN.PRO", fixture_profile());
        saved_settings(c.module, c.level, 3);
        saved_record(c.module, c.before);
        std::vector<drill_problem> set = first_set(c.module, c.level, 3);
        answer_set(set, c.missed);
        ASSERT_EQ(run(sibling_elm, {"john", "123", "8888", "0"}).how, waiting_for_key);
        EXPECT_EQ(row_text(19), std::string(c.offer).empty() ? "" : "     " + std::string(c.offer));
        EXPECT_EQ(row_text(7, 5, 41), std::string("At this level:             ") + c.standing +
                                          std::string(14 - std::strlen(c.standing), ' '));
        EXPECT_EQ(module_mark(saved(), 123), c.level);

        // Y takes the offer, saved at once for the next set; with no offer it
        // does nothing.
        reset_keys();
        write_bytes("JOHN.PRO", fixture_profile());
        saved_settings(c.module, c.level, 3);
        saved_record(c.module, c.before);
        answer_set(set, c.missed);
        press({'y'});
        ASSERT_EQ(run(sibling_elm, {"john", "123", "8888", "0"}).how, waiting_for_key);
        EXPECT_EQ(module_mark(saved(), 123), c.level_after_y);
        if (c.level_after_y != c.level) {
            EXPECT_EQ(row_text(19), "     The next set is at level " +
                                        std::to_string(c.level_after_y) + ".");
        }
    }
}

TEST_F(Learning, NStaysAtTheLevelForANewSet) {
    second_set_all_right();
    press({'n'});
    ASSERT_EQ(run(sibling_elm, {"john", "123", "8888", "0"}).how, waiting_for_key);
    EXPECT_EQ(row_text(0, 68, 11), " [ DR 01 ] ");
    EXPECT_NE(fake_row(2).find("Level 2: 0-10"), std::string::npos) << fake_row(2);
    EXPECT_NE(fake_row(2).find("Problem 1 of 3"), std::string::npos) << fake_row(2);
    EXPECT_EQ(module_mark(saved(), 123), 2);
}

// Y, then the missed problem practised again: the summary is still the
// set's, at its own level, and the next set is at the level taken.
TEST_F(Learning, TheLevelTakenIsTheNextSetsAfterPractice) {
    saved_settings(123, 2, 10);
    saved_record(123, {2, band_high, band_none});
    std::vector<drill_problem> set = first_set(123, 2, 10); // 9 of 10: 90%
    for (int back_to : {0, 1}) {
        SCOPED_TRACE(back_to);
        reset_keys();
        answer_set(set, {4});
        press({'y', 'r'});
        press(typed(answer_of(set[4]).c_str()) + key_list{enter});
        if (back_to) press({'n'});
        ASSERT_EQ(run(sibling_elm, {"john", "123", "8888", "0"}).how, waiting_for_key);
        EXPECT_EQ(module_mark(saved(), 123), 3);
        if (!back_to) {
            EXPECT_EQ(row_text(0, 68, 11), " [ DR 02 ] ");
            EXPECT_NE(fake_row(2).find("Level 2: 0-10"), std::string::npos) << fake_row(2);
            EXPECT_EQ(row_text(19), "     The next set is at level 3.");
        } else {
            EXPECT_EQ(row_text(0, 68, 11), " [ DR 01 ] ");
            EXPECT_NE(fake_row(2).find("Level 3: 0-12"), std::string::npos) << fake_row(2);
        }
        // Back where the set began, for the next round.
        write_bytes("JOHN.PRO", fixture_profile());
        saved_settings(123, 2, 10);
        saved_record(123, {2, band_high, band_none});
    }
}

TEST_F(Learning, APreProgramsSummaryOffersNoLevel) {
    second_set_all_right();
    press({'y'});
    ASSERT_EQ(run(sibling_elm, {"john", "123", "9002", "0"}).how, waiting_for_key);
    EXPECT_EQ(row_text(19), "");
    EXPECT_EQ(module_mark(saved(), 123), 2);
    // The set counts all the same, and the parent reads where it stands.
    EXPECT_EQ(decode_level_record(level_record_word(saved(), 123)).before, band_high);
    EXPECT_NE(fake_row(7).find("Mastered"), std::string::npos) << fake_row(7);
}

TEST_F(Learning, ASetEndedEarlyIsNoWholeSet) {
    saved_settings(123, 2, 3);
    saved_record(123, {2, band_high, band_none});
    std::vector<drill_problem> set = first_set(123, 2, 3);
    press(typed(answer_of(set[0]).c_str()) + key_list{enter});
    press({ext(scan_f9)});
    ASSERT_EQ(run(sibling_elm, {"john", "123", "8888", "0"}).how, waiting_for_key);
    EXPECT_EQ(row_text(19), "");
    level_record r = decode_level_record(level_record_word(saved(), 123));
    EXPECT_EQ(r.last, band_high);
    EXPECT_EQ(r.before, band_none);
}

TEST_F(Learning, SummaryWithTheOfferAndTheStanding) {
    second_set_all_right();
    ASSERT_EQ(run(sibling_elm, {"john", "123", "8888", "0"}).how, waiting_for_key);
    expect_golden_screen("drill_program/golden/summary_offer.txt",
                         "the end of a second set of 100% at level 2, the next level offered");
}

TEST_F(Learning, ProblemMarkedReview) {
    saved_settings(129, 2, 4);
    std::vector<drill_problem> first = work_set_on(129, 2, 4, day_1, {0});
    std::vector<drill_problem> second = set_on(129, 2, 4, day_2);
    int at = review_index(second);
    ASSERT_GE(at, 0);
    reset_keys();
    fake_set_date(day_2, 1015);
    for (int i = 0; i < at; i++)
        press(typed(answer_of(second[static_cast<size_t>(i)]).c_str()) + key_list{enter});
    ASSERT_EQ(run(sibling_elm, {"john", "129", "8888", "0"}).how, waiting_for_key);
    expect_golden_screen("drill_program/golden/problem_review.txt",
                         "a fact of Multiply by 8 missed the day before, back for review");
}

} // namespace
