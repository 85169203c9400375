// The typical mistake of each of modules 181 to 199, played over many
// problems of every level: at the first try it brings the module's own hint,
// whose numbers are checked here against the problem as the child sees it,
// and which never states the answer. Column work is played a cell at a time.
#include "drill_examples.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace {

// Column 0 is the ones. The sign is dropped first, and a column past the number's left end gives
// 0: digit(42, 2) is 0, so rows of different lengths can be added column by column.
long digit(long n, int column) {
    n = std::labs(n);
    for (int i = 0; i < column; i++)
        n /= 10;
    return n % 10;
}

// The numbers of column work as the rows show them, the top first.
std::vector<long> column_numbers(const drill_problem& p) {
    std::vector<long> out;
    for (int i = 1; i < p.lines - 2; i++) {
        std::string digits;
        for (const char* c = p.line[i]; *c; c++)
            if (*c >= '0' && *c <= '9') digits += *c;
        // std::stol throws on an empty string, so each of these rows must hold at least one digit.
        out.push_back(std::stol(digits));
    }
    return out;
}

// The length of the number as text without its minus, so 0 has one digit.
int digits_of(long n) {
    return static_cast<int>(std::to_string(std::labs(n)).size());
}

// A minus counts as a sign only when it touches the digits: "8 - 3" gives 8 and 3, but "8 -3"
// gives 8 and -3. A comma splits a number, so "1,200" would come back as 1 and 200.
std::vector<long> ints_of(const std::string& text) {
    static const std::regex number(R"(-?\d+)");
    std::vector<long> out;
    for (std::sregex_iterator i(text.begin(), text.end(), number), end; i != end; ++i)
        out.push_back(std::stol(i->str()));
    return out;
}

// One mistake and what was wrong with the hint it brought. The faults are collected here, not
// asserted, because the play functions do not know the level; the test adds it when it reports
// them. need() does not stop the caller, so code that reads regex groups has to look at faults
// first.
struct played {
    std::string hint;
    std::vector<std::string> faults;
    void need(bool ok, const std::string& what) {
        if (!ok) faults.push_back(what);
    }
};

// The hint brought by a key typed into a cell at the first try.
std::string cell_hint_of(const drill_problem& p, int cell, int digit_typed) {
    char say[hint_size];
    // A digit that is not judged wrong brings the text "(not wrong)", which matches none of the
    // expected hints. A mistake that happens to be right therefore shows up as a fault instead of
    // passing unseen.
    int16_t result = check_cell(p, 0, cell, static_cast<int16_t>(digit_typed), 1, say, sizeof say);
    return result == try_wrong ? say : "(not wrong)";
}

// The same for a whole answer typed into field f, with the same "(not wrong)" marker when the text
// is not refused as wrong.
std::string try_hint_of(const drill_problem& p, int f, const std::string& typed) {
    char say[hint_size];
    int16_t result = check_try(p, f, typed.c_str(), 1, say, sizeof say);
    return result == try_wrong ? say : "(not wrong)";
}

// ---- column work ----

// The carry into each column of a sum or a product, worked on paper.
std::vector<long> carries_of(const drill_problem& p, const std::vector<long>& n) {
    int columns = digits_of(n[0]);
    for (long x : n)
        columns = std::max(columns, digits_of(x));
    // carry[i] is what comes into column i, so carry[0] stays 0, and the one extra slot takes what
    // leaves the leftmost column. For 47 + 38 the ones make 15 and carry[1] is 1; the tens make 8
    // and carry[2] is 0.
    std::vector<long> carry(static_cast<size_t>(columns) + 1, 0);
    for (int i = 0; i < columns; i++) {
        long total = carry[static_cast<size_t>(i)];
        // In a product the second number multiplies each digit of the first and is never split
        // into columns itself. For 347 x 6 the ones give 42, carry 4, and the tens give 24 + 4 =
        // 28, carry 2.
        if (p.module == 185)
            total += digit(n[0], i) * n[1];
        else
            for (long x : n)
                total += digit(x, i);
        carry[static_cast<size_t>(i) + 1] = total / 10;
    }
    return carry;
}

// Goes through the cells in the order they are filled and plays at most one mistake in each,
// chosen by the module and by whether the cell is a carry. A slip that gives the right digit
// anyway is passed over, since no hint would come.
void play_column(const drill_problem& p, std::vector<played>& out) {
    std::vector<long> n = column_numbers(p);
    std::vector<long> carry = carries_of(p, n);
    long answer = p.answer[0].value;
    int columns = digits_of(n[0]);
    for (int cell = 0; cell < digit_cells(p, 0); cell++) {
        column_cell c = column_cell_at(p, cell);
        int i = c.column;
        played one;
        // The column's total as an addition, with the carry coming in. Only the digit cells of 182
        // use it; the product branches work out their own.
        long sum = carry[static_cast<size_t>(i)];
        for (long x : n)
            sum += digit(x, i);
        if (p.module == 181 && n[1] < 10 && i == 1) {
            // The 5 of 42 + 5 put under the 4.
            long slipped = digit(n[0], 1) + n[1];
            if (slipped % 10 == digit(answer, 1)) continue;
            // A cell takes one digit, so a slip such as 8 + 5 = 13 is typed as 3.
            one.hint = cell_hint_of(p, cell, static_cast<int>(slipped % 10));
            one.need(one.hint.rfind("Ones under ones: start at the right.", 0) == 0, "181's hint");
        } else if (p.module == 182 && !c.carry && i < columns && sum >= 10 &&
                   sum / 10 % 10 != sum % 10) {
            // The tens digit of the column's sum is written where its ones digit belongs: for 7 +
            // 8 = 15 the child types 1, not 5. Sums like 11 or 22 are left out, because both
            // digits are the same there.
            one.hint = cell_hint_of(p, cell, static_cast<int>(sum / 10 % 10));
            std::smatch m;
            static const std::regex over(R"(^([\d +]+) is over 9: write its ones digit, carry the (ten|tens)\.$)");
            one.need(std::regex_match(one.hint, m, over), "182's hint");
            // Without a match the groups of m are empty, so the play is kept with its fault and
            // the checks that read them are skipped.
            if (!one.faults.empty()) {
                out.push_back(one);
                continue;
            }
            long terms = 0;
            for (long t : ints_of(m[1]))
                terms += t;
            // The numbers named in the hint must include the carry that came in, or they fall
            // short of the sum.
            one.need(terms == sum, "the column's sum");
            // One ten is carried from 10 to 19 and several from 20 on, which a column of three
            // numbers can reach: 9 + 8 + 7 = 24 needs "tens".
            one.need((m[2] == "ten") == (sum < 20), "ten or tens");
        } else if ((p.module == 182 || p.module == 185) && c.carry && c.value > 0) {
            one.hint = cell_hint_of(p, cell, 0); // the carry lost
            one.need(one.hint.find("is over 9: write its ones digit, carry the") != std::string::npos,
                     "the carry's hint");
            std::vector<long> t = ints_of(one.hint.substr(0, one.hint.find(" is over")));
            // For a product the first two numbers of the hint are its factors and a third, if
            // there is one, is the carry that came in: 6, 4 and 4 make 28. For a sum all the
            // numbers are added.
            long value = p.module == 185 ? t.at(0) * t.at(1) + (t.size() > 2 ? t[2] : 0)
                                         : [&] {
                                               long s = 0;
                                               for (long x : t)
                                                   s += x;
                                               return s;
                                           }();
            // A carry cell above column i is filled from column i - 1, so the hint has to explain
            // that column: its digits and the carry that came into it.
            long before = carry[static_cast<size_t>(i) - 1];
            long want = before;
            for (long x : n)
                want += p.module == 185 ? 0 : digit(x, i - 1);
            if (p.module == 185) want += digit(n[0], i - 1) * n[1];
            one.need(value == want && value >= 10, "the column before the carry");
        } else if (p.module == 183 && !c.carry) {
            // The mistake is to add where the sign says take away. For 58 - 23 the sum is 81, so 1
            // is typed in the ones where 5 is right. A column in which both ways give the same
            // digit is skipped.
            long added = (n[0] + n[1]);
            if (digit(added, i) == c.value) continue;
            one.hint = cell_hint_of(p, cell, static_cast<int>(digit(added, i)));
            std::vector<long> t = ints_of(one.hint);
            one.need(one.hint.rfind("Take the bottom from the top", 0) == 0 ||
                         one.hint.rfind("Nothing is under", 0) == 0,
                     "183's hint");
            // Only a hint that names two numbers is compared with the column, the top digit first
            // and then the bottom one.
            if (t.size() == 2) one.need(t[0] == digit(n[0], i) && t[1] == digit(n[1], i), "digits");
        } else if (p.module == 184 && !c.carry && i < digits_of(n[1]) &&
                   digit(n[0], i) < digit(n[1], i) && i == 0) {
            long slip = digit(n[1], 0) - digit(n[0], 0); // smaller from larger
            // The slip and the right digit always add up to 10, so they agree only when the two
            // digits are 5 apart. In 52 - 38 the slip is 8 - 2 = 6 where 4 is right.
            if (slip == c.value) continue;                // 82 - 7: 7 - 2 is 12 - 7
            one.hint = cell_hint_of(p, cell, static_cast<int>(slip));
            static const std::regex regroup(
                R"(^(\d) - (\d): not enough ones[^:]*: (\d+) - (\d)\.$)");
            std::smatch m;
            // The hint has to show the problem's own ones twice, before and after regrouping: for
            // 52 - 38 that is 2 - 8 and then 12 - 8.
            one.need(std::regex_match(one.hint, m, regroup), "184's hint");
            if (one.faults.empty())
                one.need(std::stol(m[1]) == digit(n[0], 0) && std::stol(m[2]) == digit(n[1], 0) &&
                             std::stol(m[3]) == digit(n[0], 0) + 10 && m[4] == m[2],
                         "the ones regrouped");
        } else if (p.module == 185 && !c.carry && i < columns && carry[static_cast<size_t>(i)] > 0) {
            long lost = digit(n[0], i) * n[1];
            if (i + 1 < columns) lost %= 10;
            if (digit(lost, 0) == c.value) continue;
            // The product's ones digit is typed without the carry added: in the tens of 347 x 6, 6
            // x 4 = 24 gives 4 where 28 gives 8.
            one.hint = cell_hint_of(p, cell, static_cast<int>(digit(lost, 0)));
            static const std::regex times(R"(^(\d) x (\d) = (\d+), plus the carry (\d)\.$)");
            std::smatch m;
            one.need(std::regex_match(one.hint, m, times), "185's hint");
            if (one.faults.empty())
                one.need(std::stol(m[1]) == n[1] && std::stol(m[2]) == digit(n[0], i) &&
                             std::stol(m[3]) == n[1] * digit(n[0], i) &&
                             std::stol(m[4]) == carry[static_cast<size_t>(i)],
                         "the product and its carry");
        } else {
            // A cell that suits no mistake of its module adds nothing to the plays.
            continue;
        }
        // Never the answer.
        for (long x : ints_of(one.hint))
            one.need(x != answer || answer < 10, "states the answer");
        // Answers below 10 are let through by the loop above, since a single digit named in a hint
        // can equal such an answer by chance.
        out.push_back(one);
    }
}

// ---- the other drills ----

void play_rest(const drill_problem& p, std::vector<played>& out) {
    std::string line = p.line[p.field_line[0]];
    played one;
    // A number of the problem's own, on the screen with or without its sign.
    auto shows = [&](long x) {
        // Signs are ignored on both sides, so a hint may call 4 what the screen shows as -4.
        for (int i = 0; i < p.lines; i++)
            for (long y : ints_of(p.line[i]))
                if (std::labs(y) == std::labs(x)) return true;
        return false;
    };
    // An answer can equal a number of the problem, as in 8 - 4 = 4, and a hint that repeats the
    // problem must not fail for that. It reads one.hint, so it has to be called after the hint is
    // fetched.
    auto never_the_answer = [&](int f) {
        for (long x : ints_of(one.hint))
            one.need(x != p.answer[f].value || shows(x), "states the answer");
    };
    switch (p.module) {
    case 186: {
        std::vector<long> n = ints_of(line);
        long q = n[0] / n[1], r = n[0] % n[1];
        // One fewer in the quotient, the remainder as big as the divisor.
        if (q < 1) return;
        // The typed answer still adds up, which makes it a likely mistake: for 85 / 4, "20 R 5"
        // gives 20 x 4 + 5 = 85, but 5 is not less than 4.
        one.hint = try_hint_of(p, 0, std::to_string(q - 1) + " R " + std::to_string(r + n[1]));
        one.need(one.hint == "Remainder less than " + std::to_string(n[1]) +
                                 ". Every digit brought down gives a quotient digit.",
                 "186's hint");
        never_the_answer(0);
        break;
    }
    case 187:
    case 188: {
        std::vector<long> n = numbers_in(line);
        long other = p.answer[0].value == n[0] ? n[1] : n[0];
        one.hint = try_hint_of(p, 0, std::to_string(other));
        int da = digits_of(n[0]), db = digits_of(n[1]);
        if (da != db) {
            one.need(one.hint.rfind("More digits is bigger:", 0) == 0, "more digits");
            one.need(holds_number(one.hint, da) && holds_number(one.hint, db), "digit counts");
        } else {
            // Walks from the leftmost place to the first one where the digits differ: 4,521 and
            // 4,581 part at place 1, the tens. The numbers must have equally many digits here.
            int place = da - 1;
            while (place > 0 && digit(n[0], place) == digit(n[1], place))
                place--;
            const char* names[] = {"ones", "tens", "hundreds", "thousands", "ten thousands"};
            one.need(one.hint.find("Both have " + std::to_string(da) + " digit") == 0,
                     "same digits");
            one.need(one.hint.find(std::string("differ are the ") + names[place] + ".") !=
                         std::string::npos,
                     "the place that decides");
        }
        break;
    }
    case 189: {
        std::vector<long> n = numbers_in(line);
        std::vector<std::string> texts;
        for (long x : n)
            texts.push_back(std::to_string(x));
        // Sorting the texts instead of the numbers gives the mistake: 9, 12 and 100 become "100",
        // "12", "9". Level 5 asks for the greatest first, so the order is turned round.
        std::sort(texts.begin(), texts.end());
        if (p.level == 5) std::reverse(texts.begin(), texts.end());
        // Only the first box is played, and nothing is wrong there when the text order happens to
        // start with the right number.
        if (std::stol(texts[0]) == p.answer[0].value) return;
        one.hint = try_hint_of(p, 0, texts[0]);
        one.need(one.hint ==
                     "Count the digits first: fewer digits is less. Then compare from the left.",
                 "189's hint");
        break;
    }
    case 190:
    case 191: {
        std::vector<long> all;
        for (int i = 0; i + 1 < p.lines; i++)
            for (long x : numbers_in(p.line[i]))
                all.push_back(x);
        // The union, sorted and each number once. For 190 it is typed in place of the numbers
        // common to the sets; when all the sets are equal the two are the same and there is no
        // mistake to play.
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        char answer[answer_text_size];
        format_field_answer(p, 0, answer, sizeof answer);
        std::vector<long> want = numbers_in(answer);
        if (p.module == 190) {
            std::string either;
            for (long x : all)
                either += (either.empty() ? "" : ", ") + std::to_string(x);
            if (all == want) return;
            one.hint = try_hint_of(p, 0, either);
            one.need(one.hint.rfind("Only numbers in A AND in B", 0) == 0, "190's hint");
        } else {
            // Every number of the sets as listed, those in two typed twice.
            std::string listed;
            long twice = -1;
            for (int i = 0; i + 1 < p.lines; i++)
                for (long x : numbers_in(p.line[i])) {
                    // Each number is kept with a space before it and a comma after it, so that
                    // looking for 2 does not find it inside 12.
                    if (listed.find(" " + std::to_string(x) + ",") != std::string::npos &&
                        twice < 0)
                        twice = x;
                    listed += " " + std::to_string(x) + ",";
                }
            // Sets with no number in common list nothing twice, so this mistake cannot be made.
            if (twice < 0) return;
            one.hint = try_hint_of(p, 0, listed.substr(1, listed.size() - 2));
            // The smallest number typed twice is named.
            long smallest = -1;
            // The answer is in ascending order, so the first number found twice in the list is the
            // smallest. With three sets it may differ from the first repeat met: in 2, 9 then 9
            // then 2, the 9 repeats first but 2 is named.
            for (long x : want) {
                size_t first = listed.find(" " + std::to_string(x) + ",");
                if (listed.find(" " + std::to_string(x) + ",", first + 1) != std::string::npos) {
                    smallest = x;
                    break;
                }
            }
            one.need(one.hint == "Every number once: write " + std::to_string(smallest) +
                                     " one time.",
                     "191's hint");
        }
        break;
    }
    case 192:
    case 199: {
        // The first box's sum typed into the second box.
        one.hint = try_hint_of(p, 1, std::to_string(p.answer[0].value));
        std::vector<long> n = ints_of(std::regex_replace(line, std::regex(R"([()])"), ""));
        if (p.module == 192) {
            one.need(one.hint == "Read each sign first: - takes " + std::to_string(n[1]) +
                                     " away from " + std::to_string(n[0]) + ".",
                     "192's hint");
        } else {
            // Taking b away is a move of -b: 12 - 4 goes 4 to the left and 12 - (-4) goes 4 to the
            // right.
            long step = -n[1];
            one.need(one.hint.rfind("Each box on its own; check the sign rule:", 0) == 0,
                     "199's hint");
            one.need(one.hint.find("moves " + std::to_string(std::labs(step)) + " to the " +
                                   (step > 0 ? "right" : "left")) != std::string::npos,
                     "the move of a - b");
        }
        never_the_answer(1);
        break;
    }
    case 193:
    case 194: {
        // Reading starts at the colon because the name before it can hold the step, as in "by 5s".
        std::vector<long> n = ints_of(line.substr(line.find(':')));
        long step = n[1] - n[0];
        one.hint = try_hint_of(p, 0, std::to_string(n[0] - step)); // turned the wrong way
        // Indexed by the size of the step. Only 1, 2, 5 and 10 occur as steps, so the empty
        // entries are not reached.
        const char* words[] = {"", "one", "two", "", "", "five", "", "", "", "", "ten"};
        std::string want = step > 0 ? "Forward is to the right on the number line: " +
                                          std::string(words[step]) + " more each time"
                                    : "Back is to the left on the number line: " +
                                          std::string(words[-step]) + " less each time";
        one.need(one.hint.rfind(want, 0) == 0, "the count's hint");
        // The slip is typed into the first box, but the hint must not give away any of the three.
        for (int f = 0; f < 3; f++) {
            for (long x : ints_of(one.hint))
                one.need(x != p.answer[f].value, "states an answer");
        }
        break;
    }
    default: {
        std::vector<long> n = ints_of(std::regex_replace(line, std::regex(R"([()])"), ""));
        long v = p.answer[0].value;
        if (p.module == 195) {
            long all = 0;
            for (long x : n)
                all += std::labs(x);
            if (-all == v) return; // every number negative: that is the sum
            // All the sizes are added and the sum made negative: for -7 + 3 the child types -10
            // where -4 is right.
            one.hint = try_hint_of(p, 0, std::to_string(-all));
            std::string want = "Start at " + std::to_string(n[0]) + ", move " +
                               std::to_string(std::labs(n[1])) + " to the " +
                               (n[1] > 0 ? "right" : "left");
            one.need(one.hint.rfind(want, 0) == 0, "195's hint: " + want);
        } else if (p.module == 196) {
            bool minus_negative = n[1] < 0 || (n.size() > 2 && n[2] < 0);
            // Every number is taken away by its size, as if its own sign were not there: 5 - (-3)
            // gives 2 where 8 is right.
            long slip = n[0];
            for (size_t i = 1; i < n.size(); i++)
                slip -= std::labs(n[i]);
            if (slip == v) return;
            one.hint = try_hint_of(p, 0, std::to_string(slip));
            if (minus_negative) {
                // Each subtracted negative turns into a plus and the others keep their minus, so 5
                // - (-3) must appear as 5 + 3.
                std::string rewritten = std::to_string(n[0]);
                for (size_t i = 1; i < n.size(); i++)
                    rewritten += std::string(n[i] < 0 ? " + " : " - ") + std::to_string(std::labs(n[i]));
                one.need(one.hint == "Minus a negative is plus: " + rewritten + ".", "196's hint");
            } else {
                one.need(one.hint.rfind("Taking away is a move to the left: start at " +
                                            std::to_string(n[0]),
                                        0) == 0,
                         "196's hint");
            }
        } else {
            // The right size with the wrong sign. The problems hold no 0, so -v always differs
            // from v.
            one.hint = try_hint_of(p, 0, std::to_string(-v));
            one.need(one.hint.rfind("Same signs: +. Different signs: -.", 0) == 0, "the sign rule");
            // With three numbers there is no single pair of signs to call the same or different,
            // so that wording is checked for two only.
            if (n.size() == 2)
                one.need(one.hint.find((n[0] < 0) == (n[1] < 0) ? "the same" : "different") !=
                             std::string::npos,
                         "the signs of the two");
        }
        never_the_answer(0);
        break;
    }
    }
    // The cases that returned early had no mistake to play and add nothing.
    out.push_back(one);
}

TEST(GroupTenHints, EachTypicalMistakeGetsItsModulesHintTrueAndWithoutTheAnswer) {
    for (int16_t m = 181; m <= 199; m++) {
        const drill_info* d = find_drill(m);
        ASSERT_NE(d, nullptr);
        // Counts the mistakes really played. Many problems are skipped because the slip would be
        // right, and without this count a module whose plays were all skipped would pass.
        int heard = 0;
        for (int16_t level = 1; level <= d->levels; level++)
            for (uint64_t seed = 1; seed <= 4; seed++) {
                drill_rng rng;
                // The seed depends on the module, the level and the round, so a failure comes back
                // with the same problems on the next run.
                seed_rng(rng, seed * 7717 + static_cast<uint64_t>(m) * 3 + level);
                drill_problem set[drill_max_set];
                ASSERT_EQ(make_set(m, level, drill_max_set, rng, set), drill_max_set);
                for (const drill_problem& p : set) {
                    std::vector<played> plays;
                    if (p.columns > 0)
                        play_column(p, plays);
                    else
                        play_rest(p, plays);
                    for (const played& one : plays) {
                        heard++;
                        for (const std::string& f : one.faults)
                            ADD_FAILURE() << "module " << m << " level " << level << joined(p)
                                          << "hint: " << one.hint << "\n"
                                          << f;
                        // All the faults of one hint are reported and then the test ends, so that
                        // one wrong hint does not repeat itself over hundreds of problems.
                        if (!one.faults.empty()) return;
                    }
                }
            }
        EXPECT_GT(heard, 20) << "module " << m;
    }
}

} // namespace
