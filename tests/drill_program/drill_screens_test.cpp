// The screens of the drill program as golden files: the settings, a problem
// after a wrong try, a long product in digit cells, column work with its
// carries and a subtraction's regrouping, a set after a wrong try, numbers
// put in order box by box, four operations side by side, the end of a set,
// and the pop-ups of Alt+F6 and Alt+F8.
#include "../support/golden_screen.h"
#include "../support/sibling_run.h"

namespace {

using DrillScreens = sibling_run;

const int enter = key_enter;

TEST_F(DrillScreens, DrillSettings) {
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("drill_program/golden/settings.txt", "the settings of Multiply by 2");
}

TEST_F(DrillScreens, ProblemAfterAWrongTry) {
    std::vector<drill_problem> set = first_set(123, 2, 10);
    press({enter, enter});
    press(typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed("1000") + key_list{enter});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("drill_program/golden/problem_try_2.txt",
                         "problem 2 of Multiply by 2 after a wrong try");
}

TEST_F(DrillScreens, LongProductInDigitCells) {
    saved_settings(153, 2, 10);
    std::vector<drill_problem> set = first_set(153, 2, 10);
    // The first row typed, the second begun with its placeholder zero.
    for (int cell = 0; cell < digit_cells(set[0], 0); cell++)
        press({'0' + cell_digit(set[0], 0, cell)});
    press({'0'});
    run_result r = run(sibling_elm, {"john", "153", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("drill_program/golden/long_product.txt",
                         "Complex Multiplication: a row done, the next one begun");
}

// The keys that type the first cells of column work: digits and carries,
// a Space for no carry.
key_list column_keys(const drill_problem& p, int cells) {
    key_list keys;
    for (int cell = 0; cell < cells; cell++) {
        column_cell c = column_cell_at(p, cell);
        keys.push_back(c.carry && c.value == 0 ? ' ' : '0' + c.value);
    }
    return keys;
}

TEST_F(DrillScreens, ColumnAdditionWithItsCarries) {
    saved_settings(182, 3, 10);
    std::vector<drill_problem> set = first_set(182, 3, 10);
    // The ones and the carry for the tens typed: the tens in hand.
    press(column_keys(set[0], 2));
    run_result r = run(sibling_elm, {"john", "182", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("drill_program/golden/column_carries.txt",
                         "Addition - Regrouping: the ones and their carry typed");
}

TEST_F(DrillScreens, ColumnSubtractionShowsItsRegrouping) {
    saved_settings(184, 2, 10);
    std::vector<drill_problem> set = first_set(184, 2, 10);
    // The ones typed; the tens in hand, the regrouping written above.
    press(column_keys(set[0], 1));
    run_result r = run(sibling_elm, {"john", "184", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("drill_program/golden/column_regrouping.txt",
                         "Subtraction - Regrouping: the ones typed, the regrouping above");
}

TEST_F(DrillScreens, SetAfterANumberTypedTwice) {
    saved_settings(191, 2, 10);
    std::vector<drill_problem> set = first_set(191, 2, 10);
    int16_t twice = set[0].answer_element[0];
    std::string typed_set = "{" + std::to_string(twice) + ", " + std::to_string(twice) + "}";
    press(typed(typed_set.c_str()) + key_list{enter});
    run_result r = run(sibling_elm, {"john", "191", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("drill_program/golden/set_try_2.txt",
                         "Sets - Union after a number typed twice");
}

TEST_F(DrillScreens, OrderThreeNumbersBoxByBox) {
    saved_settings(189, 3, 10);
    std::vector<drill_problem> set = first_set(189, 3, 10);
    // The first box right; in the second the number that comes next by its
    // first digit alone.
    int32_t slip[4];
    ASSERT_EQ(typical_values(set[0], 1, slip, 4), 1);
    press(typed(answer_of(set[0], 0).c_str()) + key_list{enter});
    press(typed(std::to_string(slip[0]).c_str()) + key_list{enter});
    run_result r = run(sibling_elm, {"john", "189", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("drill_program/golden/order_second_box.txt",
                         "Order 3 Numbers: the first box right, a slip in the second");
}

TEST_F(DrillScreens, SideBySideOperationsShownWhole) {
    saved_settings(192, 2, 10);
    std::vector<drill_problem> set = first_set(192, 2, 10);
    // Every box on the screen from the start; the first answered.
    press(typed(answer_of(set[0], 0).c_str()) + key_list{enter});
    run_result r = run(sibling_elm, {"john", "192", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("drill_program/golden/side_by_side.txt",
                         "Side-by-Side Operations: four boxes, the first answered");
}

TEST_F(DrillScreens, HotKeysOfADrillPutTheScreenBack) {
    std::vector<drill_problem> set = first_set(123, 2, 10);
    press({enter, enter});
    press(typed(answer_of(set[0]).c_str()) + key_list{enter});
    press({ext(scan_alt_f8)});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("drill_program/golden/set_data.txt", "Alt+F8: the set so far");

    reset_keys();
    press({enter, enter, ext(scan_alt_f6)});
    r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("drill_program/golden/primes_1.txt", "Alt+F6: the primes, first page");
    reset_keys();
    press({enter, enter, ext(scan_alt_f6), ' '});
    r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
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
    std::vector<uint16_t> before(video_ptr, video_ptr + screen_cells);
    reset_keys();
    press({enter, enter, ext(scan_alt_f6), ' ', ' ', ext(scan_alt_f8), ' '});
    r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    for (int row = 0; row < screen_rows; row++)
        for (int col = 0; col < screen_cols; col++)
            ASSERT_EQ(video_ptr[row * screen_cols + col], before[row * screen_cols + col])
                << "row " << row << " col " << col << "\n"
                << fake_row(row);
}

TEST_F(DrillScreens, EndOfASetWithAMiss) {
    std::vector<drill_problem> set = first_set(123, 2, 3);
    press({key_escape});
    press(typed("3") + key_list{enter, enter});
    press(typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed("1000") + key_list{enter} + typed(answer_of(set[1]).c_str()) + key_list{enter});
    press(typed(answer_of(set[2]).c_str()) + key_list{enter});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    expect_golden_screen("drill_program/golden/summary.txt", "the end of a set of 3, one missed");
}

} // namespace
