// What a set asks, for every module and level over many seeds and set sizes,
// each problem read back from the lines the child sees:
// - no fact twice, reversed included (3 + 4 and 4 + 3, 7 x 2 and 2 x 7,
//   6 x __ = 30 and __ x 6 = 30, 5 and __ make 8 and __ and 5 make 8), until
//   every fact of the level that is not trivial was asked;
// - trivial answers (0, or one of the problem's own numbers typed back) at
//   most a fifth of a set, where the drill is not about them (x 0, x 1, / 1);
// - the ones digits of the adding and taking away of 2 to 9 spread;
// - each level mostly what is new at it: at most a quarter of a set that the
//   level below asks too, unless the new part of the level has too few facts
//   to fill the set.
// The tables of 23 and 24 go line by line and are left to their own test.
#include "drill_examples.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// "A op B = C" on the line of the first field, one of them "__".
struct sum_line {
    bool ok = false;
    long a = -1, b = -1, c = -1;
    char op = 0;
};

sum_line read_sum(const std::string& line) {
    static const std::regex form(R"((__|[0-9,]+) ([-+x/]) (__|[0-9,]+) = (__|[0-9,]+))");
    std::smatch m;
    sum_line s;
    if (!std::regex_search(line, m, form)) return s;
    auto value = [](const std::string& t) { return t == "__" ? -1L : numbers_in(t).at(0); };
    s.ok = true;
    s.a = value(m[1]);
    s.op = m[2].str()[0];
    s.b = value(m[3]);
    s.c = value(m[4]);
    return s;
}

std::string pair_key(char op, long x, long y) {
    return std::string(1, op) + std::to_string(std::min(x, y)) + "," +
           std::to_string(std::max(x, y));
}

// The fact a problem asks, the same for its reversed forms. From group 10
// on, where a sign or a set makes the fact, the problem as it is shown.
std::string fact_of(const drill_problem& p) {
    std::string first = p.line[0];
    if (p.module > 180) return joined(p);
    if (p.module == 70 || p.module == 152 || p.module == 153) {
        std::vector<long> n = numbers_in(first);
        if (p.module == 153) n.push_back(numbers_in(p.line[1]).at(0));
        return pair_key(p.module == 70 ? '+' : 'x', n.at(0), n.at(1));
    }
    if (p.module == 11) {
        // The top, and the parts shown: a blank top, or a blank branch.
        std::string top = p.line[0], branches = p.line[2];
        std::vector<long> parts = numbers_in(branches);
        if (top.find("__") != std::string::npos) return pair_key('t', parts.at(0), parts.at(1));
        return "b" + std::to_string(numbers_in(top).at(0)) + ":" + std::to_string(parts.at(0));
    }
    sum_line s = read_sum(p.line[p.field_line[0]]);
    if (s.ok && (s.op == '+' || s.op == 'x')) {
        if (s.c < 0) return pair_key(s.op, s.a, s.b);
        long known = s.a < 0 ? s.b : s.a;
        return pair_key(s.op, known, known == 0 ? 0 : s.c / known);
    }
    return joined(p);
}

// x 0, x 1 and / 1; and the comparing of 187 and 188, whose answer is
// always one of the two numbers shown.
bool about_trivial_facts(int16_t module) {
    return module == 121 || module == 122 || module == 161 || module == 187 || module == 188;
}

// A set answered by none, or by one of the sets shown, as the lines show
// them ("A = {1, 3}").
bool trivial_set(const drill_problem& p) {
    char answer[answer_text_size];
    format_field_answer(p, 0, answer, sizeof answer);
    if (std::string(answer) == "{}") return true;
    for (int i = 0; i < p.lines; i++) {
        std::string line = p.line[i];
        if (line.size() > 4 && line.substr(1, 3) == " = " && line.substr(4) == answer) return true;
    }
    return false;
}

// 0, or one of the numbers of the question typed back.
bool trivial(const drill_problem& p) {
    if (p.fields != 1 || p.answer[0].remainder != 0 || p.module == 1) return false;
    if (p.form == form_set) return trivial_set(p);
    long v = std::labs(p.answer[0].value); // a negative's number typed back, its sign slipped
    if (v == 0) return true;
    std::vector<long> shown;
    if (p.module == 11) {
        shown = numbers_in(p.line[0]);
        for (long n : numbers_in(p.line[2]))
            shown.push_back(n);
    } else {
        shown = numbers_in(p.line[p.field_line[0]]);
    }
    return std::find(shown.begin(), shown.end(), v) != shown.end();
}

bool is_table(int16_t module) {
    return module == 23 || module == 24;
}

std::vector<drill_problem> a_set(int16_t module, int16_t level, int16_t count, uint64_t seed) {
    drill_rng rng;
    seed_rng(rng, seed);
    std::vector<drill_problem> set(static_cast<size_t>(count));
    EXPECT_EQ(make_set(module, level, count, rng, set.data()), count);
    return set;
}

// The facts a level asks, as found in many sets of it.
struct level_facts {
    std::set<std::string> all, plain; // plain: not trivial
    std::map<int, int> ones;          // how many plain facts have each ones digit
};

int ones_of(const drill_problem& p) {
    return static_cast<int>(numbers_in(p.line[p.field_line[0]]).at(0) % 10);
}

bool spreads_ones(int16_t module) {
    return (module >= 41 && module <= 50) || (module >= 81 && module <= 89);
}

const level_facts& facts_of(int16_t module, int16_t level) {
    static std::map<std::pair<int16_t, int16_t>, level_facts> known;
    auto at = known.find({module, level});
    if (at != known.end()) return at->second;
    level_facts& f = known[{module, level}];
    for (uint64_t seed = 1; seed <= 16; seed++)
        for (const drill_problem& p : a_set(module, level, drill_max_set, 900000 + seed)) {
            std::string fact = fact_of(p);
            f.all.insert(fact);
            if (trivial(p) && !about_trivial_facts(module)) continue;
            if (f.plain.insert(fact).second && spreads_ones(module)) f.ones[ones_of(p)]++;
        }
    return f;
}

const int16_t set_sizes[] = {5, 10, 50};

template <typename F> void for_every_set(F check) {
    for_every_level([&](const drill_info& d, int16_t level) {
        if (is_table(d.module)) return;
        for (int16_t n : set_sizes)
            for (uint64_t seed = 1; seed <= 6; seed++) {
                std::vector<drill_problem> set = a_set(d.module, level, n, seed * 7 + n);
                SCOPED_TRACE("module " + std::to_string(d.module) + " level " +
                             std::to_string(level) + ", a set of " + std::to_string(n) + ", seed " +
                             std::to_string(seed));
                check(d, level, set);
            }
    });
}

std::string listed(const std::vector<drill_problem>& set) {
    std::string out;
    for (const drill_problem& p : set)
        out += joined(p).substr(1);
    return out;
}

TEST(DrillSets, NoFactTwiceUntilEveryFactOfTheLevelWasAsked) {
    for_every_set([](const drill_info& d, int16_t level, const std::vector<drill_problem>& set) {
        const level_facts& facts = facts_of(d.module, level);
        // Asked in turn: every plain fact of the level before any again. (The
        // stops of Watch are put in rising order after they are drawn.)
        std::set<std::string> asked;
        for (size_t i = 0; i < set.size() && d.family != fam_watch; i++) {
            std::string fact = fact_of(set[i]);
            if (asked.count(fact)) {
                for (const std::string& f : facts.plain)
                    ASSERT_TRUE(asked.count(f))
                        << "problem " << i + 1 << " asks " << fact << " again before " << f << "\n"
                        << listed(set);
                asked.clear();
            }
            asked.insert(fact);
        }
        // So each plain fact is asked as often as any other, or once less.
        std::map<std::string, int> times;
        for (const drill_problem& p : set)
            times[fact_of(p)]++;
        int most = 0, fewest = 1000;
        for (const std::string& f : facts.plain) {
            most = std::max(most, times[f]);
            fewest = std::min(fewest, times[f]);
        }
        for (const auto& [f, n] : times)
            most = std::max(most, n);
        ASSERT_LE(most, fewest + 1) << listed(set);
    });
}

TEST(DrillSets, TrivialAnswersAtMostAFifthOfASet) {
    for_every_set([](const drill_info& d, int16_t, const std::vector<drill_problem>& set) {
        if (about_trivial_facts(d.module)) return;
        long count = std::count_if(set.begin(), set.end(), trivial);
        ASSERT_LE(count, static_cast<long>(set.size()) / 5) << listed(set);
    });
}

TEST(DrillSets, OnesDigitsOfTheAddingAndTakingAwaySpread) {
    for_every_set([](const drill_info& d, int16_t level, const std::vector<drill_problem>& set) {
        if (!spreads_ones(d.module)) return;
        const level_facts& facts = facts_of(d.module, level);
        int n = static_cast<int>(set.size()), kinds = static_cast<int>(facts.plain.size());
        int digits = static_cast<int>(facts.ones.size()), most_facts = 0;
        for (const auto& [digit, count] : facts.ones)
            most_facts = std::max(most_facts, count);
        int most = 0, used[10] = {};
        for (const drill_problem& p : set)
            most = std::max(most, ++used[ones_of(p)]);
        // While the level has new facts to ask: an even share of the digits
        // they have, or one more than a tenth of the set where ten can be
        // asked. A set longer than the level's facts asks them round after
        // round, and a digit as often as its facts come round.
        int share = n <= kinds ? std::max(1 + n / 10, (n + digits - 1) / digits)
                               : most_facts * ((n + kinds - 1) / kinds);
        ASSERT_LE(most, share) << listed(set);
    });
}

// Levels that drill a part of the level below: new by what they choose.
bool drills_a_part(int16_t module, int16_t level) {
    return (module == 7 && level == 3) || (module == 132 && level == 4) ||
           (module == 171 && level == 4);
}

TEST(DrillSets, EachLevelAsksMostlyWhatIsNewAtIt) {
    for_every_set([](const drill_info& d, int16_t level, const std::vector<drill_problem>& set) {
        if (level == 1 || drills_a_part(d.module, level)) return;
        // What the levels below ask, each found at its own level.
        std::set<std::string> below;
        for (int16_t l = 1; l < level; l++)
            for (const std::string& f : facts_of(d.module, l).all)
                below.insert(f);
        const level_facts& here = facts_of(d.module, level);
        long new_facts = 0;
        for (const std::string& f : here.plain)
            new_facts += below.count(f) == 0;
        // Trivial problems, a fifth of a set at most, are left aside.
        long n = static_cast<long>(set.size()), plain = 0, old = 0;
        for (const drill_problem& p : set) {
            if (trivial(p) && !about_trivial_facts(d.module)) continue;
            plain++;
            old += below.count(fact_of(p)) > 0;
        }
        ASSERT_LE(old, std::max(n / 4, plain - new_facts)) << listed(set);
    });
}

} // namespace
