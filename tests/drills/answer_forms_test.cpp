// The answer forms of the drills as tables: what is read as which value, what
// is no try (with or without a message), and how an answer is written.
#include "drills/drills.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs tables of typed texts through parse_answer and parse_set and checks the result code, the
// value read and whether a refusal brings a message. Whole numbers and quotients with a remainder
// share one row type and one runner; sets have a row type of their own, since they yield a list,
// and go through both parsers, which must agree on the result. The remaining tests go the other
// way: a value is written with format_answer or format_set, compared with the exact text, and
// parsed again to the same value.
struct form_case {
    const char* text;
    int16_t result; // 0 read, -1 no try
    int32_t value;
    int32_t remainder;
    bool message; // no try with a message on the error line
};

// The outputs start at -77 and "unset", which no row expects, so a parser that returns 0 without
// writing the value, the remainder and a null message fails. After a refusal the value is not
// looked at. The checks are EXPECTs, so one bad row does not hide the rows after it.
void expect_cases(int16_t form, const form_case* cases, size_t count) {
    for (size_t i = 0; i < count; i++) {
        const form_case& c = cases[i];
        drill_answer value{-77, -77, 0, 0};
        const char* message = "unset";
        int16_t result = parse_answer(form, c.text, value, message);
        EXPECT_EQ(result, c.result) << '"' << c.text << '"';
        if (c.result == 0) {
            EXPECT_EQ(value.value, c.value) << '"' << c.text << '"';
            EXPECT_EQ(value.remainder, c.remainder) << '"' << c.text << '"';
            EXPECT_EQ(message, nullptr) << '"' << c.text << '"';
        } else {
            // A blank text or a lone minus must set the message to null; the other refusals must
            // leave one to show. The wording is not compared here.
            EXPECT_EQ(message != nullptr, c.message) << '"' << c.text << '"';
        }
    }
}

TEST(AnswerForms, WholeNumbers) {
    // Nine digits are the limit: 999,999,999 is read and 1000000000 is refused. Leading zeros do
    // not count towards it, so the twelve characters of "000000001000" still read as 1000. A comma
    // needs one to three digits before the first group and exactly three after each comma, which
    // is why "1,2000" and "1234,567" are refused.
    const form_case cases[] = {
        {"1200", 0, 1200, 0, false},
        {"1,200", 0, 1200, 0, false},
        {"  1,200 ", 0, 1200, 0, false},
        {"-5", 0, -5, 0, false},
        {"007", 0, 7, 0, false},
        {"-0", 0, 0, 0, false},
        {"0", 0, 0, 0, false},
        {"999,999,999", 0, 999999999, 0, false},
        {"12,000", 0, 12000, 0, false},
        {"1,000,000", 0, 1000000, 0, false},
        {"-2,005", 0, -2005, 0, false},
        {"000000001000", 0, 1000, 0, false},
        {"", -1, 0, 0, false},
        {"   ", -1, 0, 0, false},
        {"-", -1, 0, 0, false},
        {" - ", -1, 0, 0, false},
        {"1 200", -1, 0, 0, true},
        {"12a", -1, 0, 0, true},
        {"--5", -1, 0, 0, true},
        {"5-", -1, 0, 0, true},
        {"1.5", -1, 0, 0, true},
        {",", -1, 0, 0, true},
        {"1000000000", -1, 0, 0, true},
        {"39 R 1", -1, 0, 0, true},
        // A comma only where it groups thousands.
        {"3,00", -1, 0, 0, true},
        {"30,0", -1, 0, 0, true},
        {"1,2000", -1, 0, 0, true},
        {"1234,567", -1, 0, 0, true},
        {"1,000,00", -1, 0, 0, true},
        {",300", -1, 0, 0, true},
        {"300,", -1, 0, 0, true},
        {"1,,200", -1, 0, 0, true},
    };
    // The count has to be taken here, where cases is still an array; inside the helper it is only
    // a pointer.
    expect_cases(form_whole, cases, std::size(cases));
}

TEST(AnswerForms, Remainders) {
    // The part after R may be left out and then counts as 0, so "39" and "39 R 0" read alike.
    // Blanks around the R and its case make no difference, but an R with nothing on one side is
    // refused with a message. The limit of nine digits holds for the remainder too.
    const form_case cases[] = {
        {"39 R 1", 0, 39, 1, false},      {"39R1", 0, 39, 1, false},
        {"39 r 1", 0, 39, 1, false},      {" 39  R  12 ", 0, 39, 12, false},
        {"39", 0, 39, 0, false},          {"39 R 0", 0, 39, 0, false},
        {"1,039 R 7", 0, 1039, 7, false}, {"", -1, 0, 0, false},
        {"-", -1, 0, 0, false},           {"39 R", -1, 0, 0, true},
        {"R 1", -1, 0, 0, true},          {"39 R 1 R 2", -1, 0, 0, true},
        {"39 x 1", -1, 0, 0, true},       {"39 R 1000000000", -1, 0, 0, true},
        {"1,03 R 7", -1, 0, 0, true},     {"39 R 1,0", -1, 0, 0, true},
    };
    expect_cases(form_remainder, cases, std::size(cases));
}

// Both forms must give this sentence letter for letter, so a change of its wording has to be made
// here as well.
TEST(AnswerForms, AMisplacedCommaSaysWhereCommasGo) {
    for (int16_t form : {form_whole, form_remainder}) {
        drill_answer value{};
        const char* message = nullptr;
        EXPECT_EQ(parse_answer(form, "3,00", value, message), -1);
        EXPECT_STREQ(message, "Put a comma only between thousands, like 1,200.");
    }
}

TEST(AnswerForms, WrittenAsTyped) {
    struct written {
        int16_t form;
        drill_answer value;
        const char* text;
    };
    // The first two numbers of each value are the value and the remainder. A remainder of 0 drops
    // the R part, and thousands get commas in the value but not in the remainder.
    const written cases[] = {
        {form_whole, {0, 0, 0, 0}, "0"},          {form_whole, {999, 0, 0, 0}, "999"},
        {form_whole, {1205, 0, 0, 0}, "1,205"},   {form_whole, {810000, 0, 0, 0}, "810,000"},
        {form_whole, {-1205, 0, 0, 0}, "-1,205"}, {form_remainder, {7, 1, 0, 0}, "7 R 1"},
        {form_remainder, {7, 0, 0, 0}, "7"},      {form_remainder, {1039, 12, 0, 0}, "1,039 R 12"},
        // The widest values the readers take fit the answer's text whole.
        {form_whole, {-999999999, 0, 0, 0}, "-999,999,999"},
        {form_remainder, {400000012, -345617890, 0, 0}, "400,000,012 R -345617890"},
        {form_remainder, {-999999999, -999999999, 0, 0}, "-999,999,999 R -999999999"},
    };
    for (const written& c : cases) {
        // The longest row, "-999,999,999 R -999999999", has 25 characters, so answer_text_size
        // must be at least 26 with the closing zero.
        char out[answer_text_size];
        format_answer(c.form, c.value, out, sizeof out);
        EXPECT_STREQ(out, c.text);
        // What is written reads back as the same value.
        drill_answer back{};
        const char* message = nullptr;
        // ASSERT stops the test here, since back holds nothing worth comparing when the text was
        // not read.
        ASSERT_EQ(parse_answer(c.form, out, back, message), 0) << out;
        EXPECT_EQ(back.value, c.value.value);
        EXPECT_EQ(back.remainder, c.value.remainder);
    }
}

// An empty list with result 0 is the empty set, a real answer; with result -1 it only means that
// nothing was read.
struct set_case {
    const char* text;
    int16_t result; // 0 read, -1 no try
    std::vector<int16_t> elements; // in rising order, a number typed twice kept twice
    bool message;
};

TEST(AnswerForms, Sets) {
    // Braces may be left out but must come as a pair. A set holds up to 16 numbers, and the 17 of
    // the last row are refused; 9999 is read and 10000 is not. "{}" is the empty set, while an
    // empty field is no try.
    const set_case cases[] = {
        {"{2, 4}", 0, {2, 4}, false},
        {"2, 4", 0, {2, 4}, false},
        {"{4,2}", 0, {2, 4}, false},
        {"  { 4 , 2 }  ", 0, {2, 4}, false},
        {"{7}", 0, {7}, false},
        {"7", 0, {7}, false},
        {"{}", 0, {}, false},
        {"{ }", 0, {}, false},
        {"{3, 3}", 0, {3, 3}, false},
        {"5, 3, 5, 1", 0, {1, 3, 5, 5}, false},
        {"{007, 10}", 0, {7, 10}, false},
        {"-0, 2", 0, {0, 2}, false},
        {"-3, 2", 0, {-3, 2}, false},
        {"{9999}", 0, {9999}, false},
        {"1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16", 0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, false},
        {"", -1, {}, false},
        {"   ", -1, {}, false},
        {"-", -1, {}, false},
        {"{2, 4", -1, {}, true},
        {"2, 4}", -1, {}, true},
        {"{", -1, {}, true},
        {"}", -1, {}, true},
        {"2 4", -1, {}, true},
        {"{2; 4}", -1, {}, true},
        {"2,,4", -1, {}, true},
        {"2, 4,", -1, {}, true},
        {", 2", -1, {}, true},
        {"{,}", -1, {}, true},
        {"{a, b}", -1, {}, true},
        {"1.5, 2", -1, {}, true},
        {"{10000}", -1, {}, true},
        {"--2", -1, {}, true},
        {"{{2}}", -1, {}, true},
        {"1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17", -1, {}, true},
    };
    for (const set_case& c : cases) {
        typed_set set{};
        const char* message = "unset";
        int16_t result = parse_set(c.text, set, message);
        EXPECT_EQ(result, c.result) << '"' << c.text << '"';
        if (c.result == 0) {
            // Only the first count entries are compared, and in order, so a parser that left
            // "{4,2}" unsorted would fail.
            EXPECT_EQ(std::vector<int16_t>(set.element, set.element + set.count), c.elements)
                << '"' << c.text << '"';
            EXPECT_EQ(message, nullptr) << '"' << c.text << '"';
        } else {
            EXPECT_EQ(message != nullptr, c.message) << '"' << c.text << '"';
        }
        // The answer form of a set reads the same: as many numbers.
        drill_answer value{};
        const char* also = nullptr;
        EXPECT_EQ(parse_answer(form_set, c.text, value, also), c.result) << '"' << c.text << '"';
        if (c.result == 0) {
            // Through parse_answer the value is how many numbers were typed, doubles included:
            // "{3, 3}" gives 2.
            EXPECT_EQ(value.value, static_cast<int32_t>(c.elements.size()));
        }
    }
}

TEST(AnswerForms, SetsWrittenAsTypedAndReadBack) {
    // The two arrays are matched by index, so a new set needs its text at the same place. The
    // numbers stand in rising order because parse_set returns them so.
    const std::vector<int16_t> sets[] = {{}, {7}, {3, 5}, {1, 12, 25, 40, 47}};
    const char* const texts[] = {"{}", "{7}", "{3, 5}", "{1, 12, 25, 40, 47}"};
    for (size_t i = 0; i < std::size(sets); i++) {
        char out[answer_text_size];
        // For the empty set data() may be null, so the count of 0 has to be enough to write "{}".
        format_set(sets[i].data(), static_cast<int>(sets[i].size()), out, sizeof out);
        EXPECT_STREQ(out, texts[i]);
        typed_set back{};
        const char* message = nullptr;
        ASSERT_EQ(parse_set(out, back, message), 0) << out;
        EXPECT_EQ(std::vector<int16_t>(back.element, back.element + back.count), sets[i]);
        int16_t twice = 0;
        EXPECT_FALSE(repeated_element(back, twice)) << out;
    }
    typed_set doubled{};
    const char* message = nullptr;
    ASSERT_EQ(parse_set("{8, 3, 8, 3}", doubled, message), 0);
    int16_t twice = 0;
    ASSERT_TRUE(repeated_element(doubled, twice));
    // The typed text is kept as 3, 3, 8, 8. Both numbers are doubled, and the smaller one is
    // reported although 8 was typed first.
    EXPECT_EQ(twice, 3);
}

} // namespace
