// The check of a try: three tries, then the answer to type; a text not of the
// answer form is no try; remainders checked whole; a long product's digit
// cells checked one at a time from the right.
#include "drill_examples.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

namespace {

TEST(TryCheck, ThreeTriesThenTheAnswer) {
    drill_problem p;
    ASSERT_TRUE(find_problem(123, 2, "7 x 2 = __", p));
    char say[hint_size];
    // Not the typical mistake: the first try only asks to look again.
    EXPECT_EQ(check_try(p, 0, "20", 1, say, sizeof say), try_wrong);
    EXPECT_STREQ(say, "Not yet - look again.");
    EXPECT_EQ(check_try(p, 0, "20", 2, say, sizeof say), try_wrong);
    EXPECT_STREQ(say, "x 2 is a double: 7 + 7.");
    EXPECT_EQ(check_try(p, 0, "20", 3, say, sizeof say), try_wrong);
    EXPECT_STREQ(say, "The answer is 14. Type it to go on.");
    EXPECT_EQ(check_try(p, 0, " 14 ", 3, say, sizeof say), try_right);
    EXPECT_STREQ(say, "");
    // Not of the form: no try, and the error line says how to type it.
    EXPECT_EQ(check_try(p, 0, "1 4", 1, say, sizeof say), try_none);
    EXPECT_STREQ(say, "Type a whole number, like 1200 or 1,200.");
    EXPECT_EQ(check_try(p, 0, "", 1, say, sizeof say), try_none);
    EXPECT_STREQ(say, "");
}

TEST(TryCheck, ACommaThatGroupsNoThousandsIsNoTry) {
    drill_problem p;
    ASSERT_TRUE(find_problem(150, 1, "3 x 100 = __", p));
    char say[hint_size];
    EXPECT_EQ(check_try(p, 0, "3,00", 1, say, sizeof say), try_none);
    EXPECT_STREQ(say, "Put a comma only between thousands, like 1,200.");
    EXPECT_EQ(check_try(p, 0, "300", 1, say, sizeof say), try_right);
    ASSERT_TRUE(find_problem(150, 2, "12 x 100 = __", p));
    EXPECT_EQ(check_try(p, 0, "1,200", 1, say, sizeof say), try_right);
    EXPECT_EQ(check_try(p, 0, "12,00", 1, say, sizeof say), try_none);
}

TEST(TryCheck, DigitCellsOfALongProductFromTheRight) {
    drill_problem p;
    ASSERT_TRUE(find_problem(153, 2, "        47\nx       36", p));
    ASSERT_EQ(p.form, form_digits);
    ASSERT_EQ(p.fields, 3); // 47 x 6, 47 x 30, the total
    EXPECT_EQ(digit_cells(p, 0), 3);
    EXPECT_EQ(digit_cells(p, 1), 4);
    EXPECT_EQ(digit_cells(p, 2), 4);
    const int16_t row_30[] = {0, 1, 4, 1}; // 1410, from the right
    for (int cell = 0; cell < 4; cell++)
        EXPECT_EQ(cell_digit(p, 1, cell), row_30[cell]) << cell;
    char say[hint_size];
    // The placeholder zero left out: 141's 1 in the ones cell.
    EXPECT_EQ(check_cell(p, 1, 0, 1, 1, say, sizeof say), try_wrong);
    EXPECT_STREQ(say, "This row is 47 x 30: it ends in 0.");
    EXPECT_EQ(check_cell(p, 1, 0, 5, 1, say, sizeof say), try_wrong);
    EXPECT_STREQ(say, "Not yet - look again.");
    EXPECT_EQ(check_cell(p, 1, 0, 5, 2, say, sizeof say), try_wrong);
    EXPECT_STREQ(say, "This row is 47 x 30: it ends in 0.");
    EXPECT_EQ(check_cell(p, 1, 0, 5, 3, say, sizeof say), try_wrong);
    EXPECT_STREQ(say, "The digit is 0. Type it to go on.");
    EXPECT_EQ(check_cell(p, 1, 0, 0, 1, say, sizeof say), try_right);
    EXPECT_EQ(check_cell(p, 1, 3, 1, 1, say, sizeof say), try_right);
    EXPECT_EQ(check_cell(p, 1, 4, 0, 1, say, sizeof say), try_none); // no fifth cell
    // The total added without shifting the rows: 282 + 141 = 423.
    EXPECT_EQ(cell_digit(p, 2, 0), 2); // 1692
    EXPECT_EQ(check_cell(p, 2, 0, 3, 1, say, sizeof say), try_wrong);
    EXPECT_STREQ(say, "Add the rows, column by column, from the right.");
}

TEST(TryCheck, RemaindersAreCheckedWhole) {
    drill_problem p;
    ASSERT_TRUE(find_problem(162, 4, "15 / 2 = __", p));
    char say[hint_size];
    EXPECT_EQ(check_try(p, 0, "7 R 1", 1, say, sizeof say), try_right);
    EXPECT_EQ(check_try(p, 0, "7r1", 1, say, sizeof say), try_right);
    EXPECT_EQ(check_try(p, 0, "7", 1, say, sizeof say), try_wrong);
    EXPECT_EQ(check_try(p, 0, "7 R 2", 3, say, sizeof say), try_wrong);
    EXPECT_STREQ(say, "The answer is 7 R 1. Type it to go on.");
    EXPECT_EQ(check_try(p, 0, "7 R", 1, say, sizeof say), try_none);
    ASSERT_TRUE(find_problem(162, 4, "14 / 2 = __", p));
    EXPECT_EQ(check_try(p, 0, "7", 1, say, sizeof say), try_right);
    EXPECT_EQ(check_try(p, 0, "7 R 0", 1, say, sizeof say), try_right);
}

} // namespace
