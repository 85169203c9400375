// The screens of the module programs as golden files: the drill's settings,
// a problem after a wrong try, the end of a set, the pop-ups of Alt+F6 and
// Alt+F8, and the four utilities of hlp_q17.exe.
#include "sibling_support.h"

#include "../support/golden_screen.h"

namespace {

using SiblingScreens = sibling_run;

// Stands in the key lists beside characters and ext() codes.
const int enter = key_enter;

// With no keys scripted, the run stops at the first key wait, which is the settings screen.
TEST_F(SiblingScreens, DrillSettings) {
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("siblings/golden/settings.txt", "the settings of Multiply by 2");
}

// The keys are queued before the run, which takes them in order and stops when none is left.
// first_set works out the same problems as the program will, so the test can type a right answer
// to the first; 1000 is the wrong try at the second.
TEST_F(SiblingScreens, ProblemAfterAWrongTry) {
    std::vector<drill_problem> set = first_set(123, 2, 10);
    press({enter, enter});
    press(typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed("1000") + key_list{enter});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("siblings/golden/problem_try_2.txt",
                         "problem 2 of Multiply by 2 after a wrong try");
}

TEST_F(SiblingScreens, LongProductInDigitCells) {
    // The 2 and 10 saved here must match those given to first_set, or the digits typed would
    // belong to another problem. No Enter goes before the digits, unlike in the tests that start
    // at the settings.
    saved_settings(153, 2, 10);
    std::vector<drill_problem> set = first_set(153, 2, 10);
    // The first row typed, the second begun with its placeholder zero.
    for (int cell = 0; cell < digit_cells(set[0], 0); cell++)
        press({'0' + cell_digit(set[0], 0, cell)});
    press({'0'});
    run_result r = run(sibling_elm, {"john", "153", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("siblings/golden/long_product.txt",
                         "Complex Multiplication: a row done, the next one begun");
}

TEST_F(SiblingScreens, HotKeysOfADrillPutTheScreenBack) {
    std::vector<drill_problem> set = first_set(123, 2, 10);
    press({enter, enter});
    // One problem is answered first so that the set has something to show.
    press(typed(answer_of(set[0]).c_str()) + key_list{enter});
    press({ext(scan_alt_f8)});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("siblings/golden/set_data.txt", "Alt+F8: the set so far");

    // Each run below starts the program anew with its own keys, so the script is cleared each
    // time. A golden screen that differs fails the test without ending it, and the later runs
    // still take place.
    reset_keys();
    press({enter, enter, ext(scan_alt_f6)});
    r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("siblings/golden/primes_1.txt", "Alt+F6: the primes, first page");
    reset_keys();
    press({enter, enter, ext(scan_alt_f6), ' '});
    r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    // The one space after Alt+F6 has turned to the second page.
    EXPECT_NE(fake_row(0).find("page 2 of 2"), std::string::npos) << fake_row(0);
    // The last prime below 4,000 is on the last page.
    bool last = false;
    for (int row = 2; row < 24; row++)
        last = last || fake_row(row).find(" 3989") != std::string::npos;
    EXPECT_TRUE(last);

    // After the pop-ups the problem is back as it was, and answered.
    reset_keys();
    press({enter, enter});
    run(sibling_elm, {"john", "123", "0", "0"});
    // A copy is needed because the next run paints over the same video memory.
    std::vector<uint16_t> before(video_ptr, video_ptr + screen_cells);
    reset_keys();
    // The first space turns the page of primes and the second closes them; the last one closes the
    // set's data. The run then waits at the same problem as the run before.
    press({enter, enter, ext(scan_alt_f6), ' ', ' ', ext(scan_alt_f8), ' '});
    r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    // A cell holds both character and colour, so a wrong colour left by a pop-up fails as well.
    for (int row = 0; row < screen_rows; row++)
        for (int col = 0; col < screen_cols; col++)
            ASSERT_EQ(video_ptr[row * screen_cols + col], before[row * screen_cols + col])
                << "row " << row << " col " << col << "\n"
                << fake_row(row);
}

TEST_F(SiblingScreens, EndOfASetWithAMiss) {
    std::vector<drill_problem> set = first_set(123, 2, 3);
    // The 3 typed here sets the length of the set and must agree with the 3 given to first_set.
    press({key_escape});
    press(typed("3") + key_list{enter, enter});
    press(typed(answer_of(set[0]).c_str()) + key_list{enter});
    // The second problem gets a wrong try and then its right answer, and still counts as missed in
    // the summary.
    press(typed("1000") + key_list{enter} + typed(answer_of(set[1]).c_str()) + key_list{enter});
    press(typed(answer_of(set[2]).c_str()) + key_list{enter});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("siblings/golden/summary.txt", "the end of a set of 3, one missed");
}

// One profile serves all four utilities, so it must be complete and written to JOHN.PRO before the
// first run.
TEST_F(SiblingScreens, Utilities) {
    profile_record p = record_of(fixture_profile());
    add_history(p, {123, 4, 1, 20261230.0, 1705.0, 80.0});
    set_tune_100(p, 0, 1);
    // Fills entries 1 to 30 in pairs: k = 1 puts 220 in entry 1 and 15 in entry 2, k = 15 puts 500
    // in entry 29 and 15 in entry 30.
    for (int k = 1; k <= 15; k++) {
        set_tune_100(p, 2 * k - 1, static_cast<int16_t>(200 + 20 * k));
        set_tune_100(p, 2 * k, 15);
    }
    set_pre_program(p, 1, 5);
    set_pre_program(p, 2, 4);
    write_bytes("JOHN.PRO", bytes_of(p));
    const struct {
        const char* module;
        const char* file;
        const char* what;
    } screens[] = {
        {"384", "siblings/golden/tune.txt", "384: the tune"},
        {"386", "siblings/golden/tutorial.txt", "386: the first page for a parent"},
        {"388", "siblings/golden/pre_program.txt", "388: the pre-program, one set"},
        {"390", "siblings/golden/last_sets.txt", "390: the last 15 sets, one of them"},
    };
    for (const auto& s : screens) {
        // No keys are scripted, so each utility is caught at its first key wait.
        reset_keys();
        run_result r = run(sibling_hlp, {"john", s.module, "0", "0"});
        ASSERT_EQ(r.how, waiting_for_key) << s.module;
        expect_golden_screen(s.file, s.what);
    }
}

} // namespace
