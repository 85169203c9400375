// The facts a module keeps for review: each problem made again from its seed
// as the set made it, the double that stores a kept fact, the day numbers,
// the rule that keeps and drops a fact, and the sets that mix the review
// facts in among the new problems.
#include "drill_examples.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

// Member by member: the padding after an answer's last member holds
// whatever the copy that made it left there.
bool same_answers(const drill_problem& x, const drill_problem& y) {
    for (int f = 0; f < drill_max_fields; f++) {
        const drill_answer& a = x.answer[f];
        const drill_answer& b = y.answer[f];
        if (a.value != b.value || a.remainder != b.remainder || a.below != b.below ||
            a.written != b.written)
            return false;
    }
    return true;
}

bool same_problem(const drill_problem& x, const drill_problem& y) {
    return joined(x) == joined(y) && x.fields == y.fields && x.form == y.form &&
           same_answers(x, y) && x.level == y.level;
}

// Problem `at` (0..4) of a set of five of module m at the level.
drill_problem some_problem(int16_t module, int16_t level, uint64_t seed, int at = 0) {
    drill_rng rng;
    seed_rng(rng, seed);
    drill_problem set[5];
    make_set(module, level, 5, rng, set);
    return set[at];
}

TEST(ReviewFacts, EveryProblemIsMadeAgainFromItsSeed) {
    for_every_level([](const drill_info& d, int16_t level) {
        drill_rng rng;
        seed_rng(rng, 17u * d.module + level);
        drill_problem set[12];
        ASSERT_EQ(make_set(d.module, level, 12, rng, set), 12);
        for (const drill_problem& p : set) {
            drill_problem again;
            if (!drill_keeps_facts(d.module)) {
                EXPECT_EQ(make_fact(d.module, level, p.seed, again), 0) << d.module;
                continue;
            }
            ASSERT_EQ(make_fact(d.module, level, p.seed, again), 1) << d.module;
            ASSERT_TRUE(same_problem(p, again)) << d.module << joined(p) << joined(again);
            EXPECT_EQ(again.seed, p.seed);
        }
    });
    drill_problem p;
    EXPECT_EQ(make_fact(123, 5, 1, p), 0); // a level the module does not have
    EXPECT_EQ(make_fact(23, 1, 1, p), 0);  // a table's line is no fact on its own
}

TEST(ReviewFacts, AKeptFactFitsInOneDoubleExactly) {
    const kept_fact cases[] = {
        {0, 1, 0, 0},
        {0xFFFFFFFFu, 5, 2, last_day_number},
        {123456789u, 3, 1, 9861},
        {1u, 4, 2, 1},
    };
    for (const kept_fact& f : cases) {
        double stored = encode_kept(f);
        EXPECT_LT(stored, 9007199254740992.0); // 2^53
        kept_fact back{};
        ASSERT_EQ(decode_kept(stored, back), 1) << f.seed;
        EXPECT_EQ(back.seed, f.seed);
        EXPECT_EQ(back.level, f.level);
        EXPECT_EQ(back.right_days, f.right_days);
        EXPECT_EQ(back.right_day, f.right_day);
    }
    // No fact: an empty slot, and what a damaged profile may hold.
    const double not_facts[] = {0.0, -5.0, 0.5, 4294967296.0 * 0.5 + 0.25, 9007199254740992.0,
                                1e300, std::nan(""), 4294967296.0 * 6, 4294967296.0 * 8};
    for (double value : not_facts) {
        kept_fact f;
        EXPECT_EQ(decode_kept(value, f), 0) << value;
    }
    // Three right days would have dropped it.
    kept_fact f;
    EXPECT_EQ(decode_kept(encode_kept({7, 2, 0, 0}) + 3 * 34359738368.0, f), 0);
}

TEST(ReviewFacts, DayNumbersCountFromTheFirstOf2000) {
    const struct {
        int32_t date, day;
    } cases[] = {
        {20000101, 0},       {20000102, 1},       {20000301, 60},    {20010101, 366},
        {20261231, 9861},    {20270101, 9862},    {20280229, 10286}, {20280301, 10287},
        {19991231, 0},       {99991231, last_day_number},
    };
    for (const auto& c : cases)
        EXPECT_EQ(day_number(c.date), c.day) << c.date;
}

// The list after a run of answers: "m" a miss, "r" a right at the first try,
// each of the fact f on the day.
struct answer {
    int fact;
    char what;
    int32_t day;
};

TEST(ReviewFacts, MissedFactsAreKeptUntilRightOnThreeDifferentDays) {
    drill_problem facts[5];
    for (int i = 0; i < 5; i++)
        facts[i] = some_problem(129, 2, 3, i);
    for (int i = 1; i < 5; i++)
        ASSERT_FALSE(same_drill_fact(facts[0], facts[i]));
    const struct {
        const char* name;
        std::vector<answer> answers;
        std::vector<int> kept;    // the facts kept, most recent miss first
        std::vector<int> due_day; // due on day 12?
    } cases[] = {
        {"a miss is kept", {{0, 'm', 10}}, {0}, {1}},
        {"a right of a fact not kept keeps nothing", {{0, 'r', 10}}, {}, {}},
        {"the most recent miss first", {{0, 'm', 10}, {1, 'm', 10}, {2, 'm', 11}}, {2, 1, 0},
         {1, 1, 1}},
        {"a fourth miss drops the oldest",
         {{0, 'm', 10}, {1, 'm', 10}, {2, 'm', 10}, {3, 'm', 10}},
         {3, 2, 1},
         {1, 1, 1}},
        {"a miss again moves it to the front", {{0, 'm', 10}, {1, 'm', 10}, {0, 'm', 11}}, {0, 1},
         {1, 1}},
        {"right on three different days drops it",
         {{0, 'm', 1}, {0, 'r', 2}, {0, 'r', 3}, {0, 'r', 5}},
         {},
         {}},
        {"three rights on one day count once",
         {{0, 'm', 1}, {0, 'r', 12}, {0, 'r', 12}, {0, 'r', 12}},
         {0},
         {0}},
        {"two right days keep it, due on a third",
         {{0, 'm', 1}, {0, 'r', 2}, {0, 'r', 3}},
         {0},
         {1}},
        {"a miss starts the count over",
         {{0, 'm', 1}, {0, 'r', 2}, {0, 'r', 3}, {0, 'm', 4}, {0, 'r', 5}, {0, 'r', 6}},
         {0},
         {1}},
        {"the same day as the miss counts a right",
         {{0, 'm', 1}, {0, 'r', 1}, {0, 'r', 2}, {0, 'r', 3}},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kept_list list{};
        for (const answer& a : c.answers)
            note_answer(list, facts[a.fact], a.what == 'r', a.day);
        // Through the profile's doubles, as the program keeps the list.
        double stored[kept_facts_most];
        write_kept(list, stored);
        list = read_kept(129, stored);
        ASSERT_EQ(list.count, static_cast<int16_t>(c.kept.size()));
        for (size_t i = 0; i < c.kept.size(); i++) {
            drill_problem p;
            ASSERT_EQ(make_fact(129, list.fact[i].level, list.fact[i].seed, p), 1);
            EXPECT_TRUE(same_problem(p, facts[c.kept[i]])) << i << joined(p);
            EXPECT_EQ(review_due(list.fact[i], 12), c.due_day[i]) << i;
        }
    }
}

TEST(ReviewFacts, DueFactsComeBackInTheListsOrder) {
    drill_problem facts[3];
    for (int i = 0; i < 3; i++)
        facts[i] = some_problem(43, 3, 8, i);
    kept_list list{};
    note_answer(list, facts[0], 0, 1);
    note_answer(list, facts[1], 0, 1);
    note_answer(list, facts[2], 0, 1);
    note_answer(list, facts[1], 1, 2); // right today: not again today
    drill_problem out[kept_facts_most];
    ASSERT_EQ(review_problems(43, list, 2, out, kept_facts_most), 2);
    EXPECT_TRUE(same_problem(out[0], facts[2]));
    EXPECT_TRUE(same_problem(out[1], facts[0]));
    ASSERT_EQ(review_problems(43, list, 3, out, kept_facts_most), 3);
    EXPECT_TRUE(same_problem(out[1], facts[1]));
    EXPECT_EQ(review_problems(43, list, 3, out, 1), 1);
    // A fact stored for another module, or at a level it does not have, is none.
    double stored[kept_facts_most];
    write_kept(list, stored);
    EXPECT_EQ(read_kept(43, stored).count, 3);
    stored[1] = encode_kept({facts[1].seed, 6, 0, 0});
    EXPECT_EQ(read_kept(43, stored).count, 2);
    EXPECT_EQ(read_kept(23, stored).count, 0);
    // A profile from before the kept facts: nothing kept.
    const double old[kept_facts_most] = {0.0, 0.0, 0.0};
    EXPECT_EQ(read_kept(43, old).count, 0);
}

TEST(ReviewFacts, ReviewFactsAreMixedInAmongTheNewProblems) {
    const struct {
        int16_t module, level, count, reviews, mixed;
    } cases[] = {
        {129, 2, 10, 3, 3}, {129, 2, 10, 1, 1}, {129, 2, 5, 3, 1}, {129, 2, 3, 3, 1},
        {43, 3, 12, 2, 2},  {162, 4, 12, 3, 3}, {7, 2, 10, 2, 2},  {23, 1, 10, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.module) + " of " + std::to_string(c.count));
        std::set<int> places;
        for (uint64_t seed = 1; seed <= 100; seed++) {
            drill_problem reviews[3];
            for (int i = 0; i < 3; i++)
                reviews[i] = some_problem(c.module, c.level == 1 ? 1 : c.level - 1, seed + 100, i);
            drill_rng rng;
            seed_rng(rng, seed);
            drill_problem set[drill_max_set];
            ASSERT_EQ(make_review_set(c.module, c.level, c.count, reviews, c.reviews, rng, set),
                      c.count);
            int mixed = 0;
            for (int i = 0; i < c.count; i++) {
                if (!set[i].review) continue;
                mixed++;
                places.insert(i);
                bool one_of_them = false;
                for (int r = 0; r < c.reviews && r < c.mixed; r++)
                    one_of_them |= same_problem(set[i], reviews[r]);
                EXPECT_TRUE(one_of_them) << joined(set[i]);
                // No fact twice: no new problem asks a review fact again.
                for (int j = 0; j < c.count; j++) {
                    if (j != i) {
                        EXPECT_FALSE(same_drill_fact(set[i], set[j])) << joined(set[j]);
                    }
                }
            }
            ASSERT_EQ(mixed, c.mixed);
        }
        // Over many sets the review facts stand anywhere, first and last too.
        if (c.mixed > 0 && c.module != 7) {
            EXPECT_TRUE(places.count(0));
            EXPECT_TRUE(places.count(c.count - 1));
            EXPECT_GE(places.size(), static_cast<size_t>(c.count - 1));
        }
    }
}

TEST(ReviewFacts, TheNewFactsOfALevelComeInNoFixedOrder) {
    // Division by 2 at level 4: the remainder facts are the level's own and
    // the exact divisions fill the rest of a set of 12; across sets both come
    // anywhere.
    std::set<int> exact_places;
    for (uint64_t seed = 1; seed <= 30; seed++) {
        drill_rng rng;
        seed_rng(rng, seed);
        drill_problem set[12];
        ASSERT_EQ(make_set(162, 4, 12, rng, set), 12);
        for (int i = 0; i < 12; i++)
            if (set[i].answer[0].remainder == 0) exact_places.insert(i);
    }
    EXPECT_TRUE(exact_places.count(0));
    EXPECT_GE(exact_places.size(), 8u);
}

} // namespace
