// The drills of formulas and of distributing end to end: the real programs in
// tmux at 80x25. A set of three of Substitute into Formula, the first worked
// left to right at first, each answer worked out from the screen; a set of
// three products taken part by part, box after box; then in tv_sums utility
// 387 shows both modules' new lifetime counts on the page of group 14.
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

namespace {

// The problem line on the work area and its groups.
bool find_problem(const tmux_capture& c, const std::regex& pattern, std::smatch& m,
                  std::string& kept) {
    for (int row = 5; row <= 18; row++) {
        kept = c.row_text(row);
        if (std::regex_search(kept, m, pattern)) return true;
    }
    return false;
}

// a + K x b, a x K + b, a x b - K, K x a - b, a + b x K worked out with x first.
long formula_value(const std::string& formula, long a, long b) {
    std::smatch m;
    static const std::regex two(R"(^(\w+) x (\w+) ([+-]) (\w+)$|^(\w+) ([+-]) (\w+) x (\w+)$)");
    auto value = [&](const std::string& t) { return t == "a" ? a : t == "b" ? b : std::stol(t); };
    if (!std::regex_match(formula, m, two)) return 0;
    if (m[1].matched) {
        long p = value(m[1]) * value(m[2]);
        return m[3] == "+" ? p + value(m[4]) : p - value(m[4]);
    }
    long p = value(m[7]) * value(m[8]);
    return m[6] == "+" ? value(m[5]) + p : value(m[5]) - p;
}

} // namespace

TEST_F(DriverEndToEnd, FormulasAndProductsInPartsThenTheirLifeScores) {
    install_real_siblings();
    bytes carried = changed_profile([](profile_record& r) {
        set_module_mark(r, 261, 2);
        set_module_count(r, 261, 3);
        set_module_mark(r, 264, 1);
        set_module_count(r, 264, 3);
    });

    tmux_screen formulas;
    ASSERT_NO_FATAL_FAILURE(start_upper_drill_on(formulas, carried, 261));
    static const std::regex formula(R"(a = (\d+), b = (\d+):   (.+) = )");
    for (int problem = 1; problem <= 3; problem++) {
        ASSERT_TRUE(formulas.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
            << formulas.screen_text();
        std::smatch m;
        std::string kept;
        long answer = 0;
        ASSERT_TRUE(formulas.wait_for([&](const tmux_capture& c) {
            if (!find_problem(c, formula, m, kept)) return false;
            answer = formula_value(m[3], std::stol(m[1]), std::stol(m[2]));
            return true;
        })) << formulas.screen_text();
        ASSERT_NE(answer, 0) << kept;
        if (problem == 1) {
            formulas.send_text(std::to_string(answer + 1000));
            formulas.send_keys({"Enter"});
            ASSERT_TRUE(formulas.wait_for_text("Try 2 of 3")) << formulas.screen_text();
        }
        formulas.send_text(std::to_string(answer));
        formulas.send_keys({"Enter"});
    }
    ASSERT_TRUE(formulas.wait_for_text("Set finished")) << formulas.screen_text();
    EXPECT_NE(formulas.capture().row_text(4).find("2 of 3"), std::string::npos)
        << formulas.screen_text();
    carried = quit_drill(formulas);

    tmux_screen parts;
    ASSERT_NO_FATAL_FAILURE(start_upper_drill_on(parts, carried, 264));
    static const std::regex product(R"((\d) x \((\d+) \+ (\d)\) = )");
    for (int problem = 1; problem <= 3; problem++) {
        ASSERT_TRUE(parts.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
            << parts.screen_text();
        std::smatch m;
        std::string kept;
        ASSERT_TRUE(parts.wait_for([&](const tmux_capture& c) {
            return find_problem(c, product, m, kept);
        })) << parts.screen_text();
        long a = std::stol(m[1]), b = std::stol(m[2]), c = std::stol(m[3]);
        for (long box : {a * b, a * c, a * (b + c)}) {
            parts.send_text(std::to_string(box));
            parts.send_keys({"Enter"});
        }
    }
    ASSERT_TRUE(parts.wait_for_text("Set finished")) << parts.screen_text();
    EXPECT_NE(parts.capture().row_text(4).find("3 of 3"), std::string::npos)
        << parts.screen_text();
    // M: tv_sums opens its menu on group 14; utility 387 from group 20.
    ASSERT_NO_FATAL_FAILURE(open_life_scores(parts, 14));
    ASSERT_NO_FATAL_FAILURE(turn_to_score_page(parts, 14));
    const struct {
        int module;
        const char *right, *wrong;
    } scores[] = {{261, "     2", "     1"}, {264, "     3", "     0"}};
    tmux_capture shown = parts.capture();
    for (const auto& s : scores)
        expect_life_scores_row(shown, s.module, s.right, s.wrong);
    ASSERT_NO_FATAL_FAILURE(leave_life_scores(parts, 14));
    const bytes saved = read_bytes(fs::path(parts.folder()) / "JOHN.PRO");
    expect_life_counts(saved, 261, 2.0, 1.0);
    expect_life_counts(saved, 264, 3.0, 0.0);
}
