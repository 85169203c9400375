// The drills of upr_q17.exe end to end: the real programs in tmux at 80x25.
// Coins and bills counted from their boxes, a check cashed. A set of three of Addition of decimals, of Make Change from Purchase and
// of minutes and seconds to seconds, each answered from what the screen
// shows, the first problem of each wrong at first (and an amount of money
// that cannot be read mended); then back in tv_sums, utility 387 shows each
// module's new lifetime counts on the page of its group.
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <regex>
#include <string>

namespace {

// The first match of the pattern on the work area, its groups.
bool problem_on_screen(const tmux_capture& c, const std::regex& pattern, std::smatch& m,
                       std::string& kept) {
    for (int row = 5; row <= 18; row++) {
        kept = c.row_text(row);
        if (std::regex_search(kept, m, pattern)) return true;
    }
    return false;
}

// A decimal as a whole number of hundredths: "43.7" -> 4370.
long hundredths(const std::string& text) {
    size_t point = text.find('.');
    long whole = std::stol(text.substr(0, point));
    std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
    while (decimals.size() < 2)
        decimals += '0';
    return whole * 100 + std::stol(decimals);
}

std::string as_decimal(long h) {
    std::string s = std::to_string(h / 100) + "." + std::to_string(h % 100 / 10) +
                    std::to_string(h % 10);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string as_money(long cents) {
    std::string c = std::to_string(cents % 100);
    return "$" + std::to_string(cents / 100) + "." + (c.size() < 2 ? "0" : "") + c;
}

struct upper_drill {
    int16_t module;
    int16_t level;
    std::regex problem;
    // The answer as the child types it, worked out from the problem's numbers.
    std::function<std::string(const std::smatch&)> answer;
};

const upper_drill drills[] = {
    {201, 4, std::regex(R"((\d+\.\d+) \+ (\d+\.\d+) =)"),
     [](const std::smatch& m) { return as_decimal(hundredths(m[1]) + hundredths(m[2])); }},
    {223, 2, std::regex(R"(Price \$(\d+\.\d\d)   You pay \$(\d+\.\d\d)   Change:)"),
     [](const std::smatch& m) { return as_money(hundredths(m[2]) - hundredths(m[1])); }},
    {241, 2, std::regex(R"((\d+) min (\d+) sec = )"),
     [](const std::smatch& m) {
         return std::to_string(std::stol(m[1]) * 60 + std::stol(m[2]));
     }},
};

} // namespace

// The coins and bills of How Much Money drawn as labelled boxes, counted
// from the screen; a check made out to the student, its amount read with F5
// and typed from the hint row.
TEST_F(DriverEndToEnd, CoinsCountedAndACheckCashedOnTheTerminal) {
    fs::copy_file(std::string(SIBLINGS_PATH) + "/upr_q17.exe", bin / "upr_q17.exe");
    write_bytes(profiles / "JOHN.PRO", changed_profile([](profile_record& r) {
                    set_module_mark(r, 221, 4);
                    set_module_count(r, 221, 3);
                    set_module_mark(r, 222, 3);
                    set_module_count(r, 222, 3);
                    set_student_name(r, "Ann Lee");
                }));
    ASSERT_NO_FATAL_FAILURE(start_sibling_on(screen, "upr_q17.exe", {"john", "221", "8888", "0"}));
    static const std::regex label(R"([|]\s*(\$\d+|\d+c)\s*[|])");
    for (int problem = 1; problem <= 3; problem++) {
        ASSERT_TRUE(screen.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
            << screen.screen_text();
        long cents = 0;
        int boxes = 0;
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
            cents = 0;
            boxes = 0;
            bool total = false;
            for (int row = 5; row <= 18; row++) {
                std::string text = c.row_text(row);
                total = total || text.find("Total:") != std::string::npos;
                for (std::sregex_iterator i(text.begin(), text.end(), label), end; i != end; ++i) {
                    std::string l = (*i)[1];
                    cents += l[0] == '$' ? std::stol(l.substr(1)) * 100 : std::stol(l);
                    boxes++;
                }
            }
            return boxes > 0 && total;
        })) << screen.screen_text();
        EXPECT_GE(boxes, 3);
        screen.send_text(as_money(cents));
        screen.send_keys({"Enter"});
    }
    ASSERT_TRUE(screen.wait_for_text("Set finished")) << screen.screen_text();
    EXPECT_NE(screen.capture().row_text(4).find("3 of 3"), std::string::npos)
        << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);

    tmux_screen check;
    ASSERT_NO_FATAL_FAILURE(start_upper_drill_on(check, read_bytes(profiles / "JOHN.PRO"), 222));
    ASSERT_TRUE(check.wait_for_text("Pay to the order of  Ann Lee")) << check.screen_text();
    static const std::regex dated(R"(Date \d\d/\d\d/\d{4} [|])");
    static const std::regex words(R"([|]  [A-Z][a-z -]+ and \d\d/100 -+ DOLLARS  [|])");
    std::string all = check.screen_text();
    EXPECT_TRUE(std::regex_search(all, dated)) << all;
    EXPECT_TRUE(std::regex_search(all, words)) << all;
    check.send_keys({"F5"});
    static const std::regex told(R"(The answer is (\$[\d,]+\.\d\d)\. Type it to go on\.)");
    std::smatch m;
    std::string hint;
    ASSERT_TRUE(check.wait_for([&](const tmux_capture& c) {
        hint = c.row_text(21);
        return std::regex_search(hint, m, told);
    })) << check.screen_text();
    check.send_text(m[1].str());
    check.send_keys({"Enter"});
    ASSERT_TRUE(check.wait_for_text("Problem 2 of 3")) << check.screen_text();
    EXPECT_NE(check.capture().row_text(3).find("Right 0   Missed 1"), std::string::npos)
        << check.screen_text();
    check.send_keys({"F10"});
    EXPECT_EQ(check.wait_exit(), 0);
}

TEST_F(DriverEndToEnd, UpperDrillsAnsweredRightAndWrongThenTheirLifeScores) {
    install_real_siblings();
    // The profile goes from each run's folder to the next.
    bytes carried = changed_profile([](profile_record& r) {
        for (const upper_drill& d : drills) {
            set_module_mark(r, d.module, d.level);
            set_module_count(r, d.module, 3);
        }
    });
    for (const upper_drill& d : drills) {
        SCOPED_TRACE(d.module);
        tmux_screen one;
        ASSERT_NO_FATAL_FAILURE(start_upper_drill_on(one, carried, d.module));
        for (int problem = 1; problem <= 3; problem++) {
            ASSERT_TRUE(one.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
                << one.screen_text();
            std::smatch m;
            std::string kept, answer;
            ASSERT_TRUE(one.wait_for([&](const tmux_capture& c) {
                if (!problem_on_screen(c, d.problem, m, kept)) return false;
                answer = d.answer(m);
                return true;
            })) << one.screen_text();
            if (problem == 1) {
                if (d.module == 223) {
                    // Cents of one digit: no try, and the field kept to mend.
                    one.send_text("$4.3");
                    one.send_keys({"Enter"});
                    ASSERT_TRUE(one.wait_for_text("the cents take 2 digits")) << one.screen_text();
                    EXPECT_NE(one.capture().row_text(20).find("Try 1 of 3"), std::string::npos);
                    one.send_keys({"BSpace", "BSpace", "BSpace", "BSpace"});
                }
                one.send_text("1000");
                one.send_keys({"Enter"});
                ASSERT_TRUE(one.wait_for_text("Try 2 of 3")) << one.screen_text();
            }
            one.send_text(answer);
            one.send_keys({"Enter"});
        }
        ASSERT_TRUE(one.wait_for_text("Set finished")) << one.screen_text();
        EXPECT_NE(one.capture().row_text(4).find("2 of 3"), std::string::npos)
            << one.screen_text();
        if (d.module != 241) {
            carried = quit_drill(one);
            continue;
        }
        // M: tv_sums opens its menu on group 13; utility 387 from group 20.
        open_life_scores(one, 13);
        if (HasFatalFailure()) return;
        for (int page = 2; page <= 13; page++) {
            one.send_keys({"Space"});
            ASSERT_TRUE(one.wait_for([&](const tmux_capture& c) {
                return score_page_shows(c, page);
            })) << page << "\n"
                << one.screen_text();
            for (const upper_drill& shown : drills) {
                if ((shown.module - 1) / 20 + 1 != page) continue;
                expect_life_scores_row(one.capture(), shown.module, "     2", "     1");
            }
        }
        ASSERT_NO_FATAL_FAILURE(leave_life_scores(one, 13));
        carried = read_bytes(fs::path(one.folder()) / "JOHN.PRO");
    }
    for (const upper_drill& d : drills)
        expect_life_counts(carried, d.module, 2.0, 1.0);
}

// The number over the radius of a circle drawn in the work area above its
// problem: the radius runs from the centre dot to the circle's wall, and its
// number stands between the walls on the row above it. "" while none is
// drawn.
std::string radius_on_figure(const tmux_capture& c) {
    for (int row = 6; row <= 14; row++) {
        if (c.row_text(row).find("•────────╢") == std::string::npos) continue;
        std::string above = c.row_text(row - 1);
        size_t left = above.find("║"), right = above.rfind("║");
        if (left == std::string::npos || right == left) return "";
        std::string between =
            above.substr(left + std::strlen("║"), right - left - std::strlen("║"));
        size_t first = between.find_first_not_of(' '), last = between.find_last_not_of(' ');
        if (first == std::string::npos) return "";
        std::string label = between.substr(first, last - first + 1);
        return label.find_first_not_of("0123456789") == std::string::npos ? label : "";
    }
    return "";
}

// A pi of the student's own, typed into utility 385 and saved with 383
// through tv_sums; then the areas of circles of Circle work with it on the
// screen and in the answers, each circle drawn with its radius, the first
// missed at first; M back to tv_sums, whose utility 387 shows the new
// lifetime counts of 287.
TEST_F(DriverEndToEnd, CircleAreasWithTheStudentsOwnPiThenTheirLifeScores) {
    install_real_siblings();
    write_bytes(profiles / "JOHN.PRO", changed_profile([](profile_record& r) {
                    set_module_mark(r, 287, 3);
                    set_module_count(r, 287, 3);
                }));
    start({"john", "5", "0", "1"});
    expect_menu(1);
    screen.send_keys({"End", "Enter", "Down", "Down", "Down", "Down"});
    expect_label("Module #", 385);
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Enter Your Customize pi =")) << screen.screen_text();
    screen.send_keys({"BSpace", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace"});
    screen.send_text("3.14159");
    screen.send_keys({"Enter"});
    expect_menu(1);
    screen.send_keys({"End", "Enter", "Down", "Down"});
    expect_label("Module #", 383);
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("ZERO'd Out")) << screen.screen_text();
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return c.row_text(23).find("ZERO'd Out") == std::string::npos;
    })) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);

    tmux_screen one;
    ASSERT_NO_FATAL_FAILURE(start_upper_drill_on(one, read_bytes(profiles / "JOHN.PRO"), 287));
    static const std::regex circle(R"(Radius (\d+)\.  Area = +\(pi = 3\.14159\))");
    for (int problem = 1; problem <= 3; problem++) {
        ASSERT_TRUE(one.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
            << one.screen_text();
        std::smatch m;
        std::string kept, radius;
        ASSERT_TRUE(one.wait_for([&](const tmux_capture& c) {
            return problem_on_screen(c, circle, m, kept) && (radius = radius_on_figure(c)) != "";
        })) << one.screen_text();
        // The circle drawn above the problem, its radius labelled with the
        // problem's own number.
        EXPECT_EQ(radius, m[1].str()) << one.screen_text();
        // r x r x 3.14159 in hundredths, rounded half up.
        long r = std::stol(m[1]);
        long area = (r * r * 314159 + 500) / 1000;
        if (problem == 1) {
            one.send_text(as_decimal(area + 2));
            one.send_keys({"Enter"});
            ASSERT_TRUE(one.wait_for_text("Try 2 of 3")) << one.screen_text();
        }
        // One hundredth below the answer counts.
        one.send_text(as_decimal(problem == 3 ? area - 1 : area));
        one.send_keys({"Enter"});
    }
    ASSERT_TRUE(one.wait_for_text("Set finished")) << one.screen_text();
    EXPECT_NE(one.capture().row_text(4).find("2 of 3"), std::string::npos) << one.screen_text();
    ASSERT_NO_FATAL_FAILURE(open_life_scores(one, 15));
    ASSERT_NO_FATAL_FAILURE(turn_to_score_page(one, 15));
    expect_life_scores_row(one.capture(), 287, "     2", "     1");
    ASSERT_NO_FATAL_FAILURE(leave_life_scores(one, 15));
}
