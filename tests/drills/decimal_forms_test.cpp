// The answer forms that are not whole numbers, each a table of texts a child
// may type: what every accepted text means (a fraction in lowest terms), and
// that a refused one is no try with a message to mend it, or with none for an
// empty field; the answers written back as the child types them; and a
// rounded answer typed with more places than asked.
#include "drills/drills.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Checks that decimals, percents, money and numbers as shown are read as exact fractions in lowest
// terms, or refused with a fitting message. Each reading test sends its own rows and two shared
// tables through expect_accepted and expect_refused, which call parse_answer. The later tests
// write fractions with format_answer and read them back, check how decimal places are counted and
// values scaled, and give check_try the answers of generated problems with a digit or zeros added.
struct accepted {
    const char* text;
    int32_t top, bottom; // the value meant, top / bottom in lowest terms
};

// The message is matched by a fragment, so the words around it may change without breaking the
// row.
struct refused {
    const char* text;
    const char* message; // a part of the message, "" for none at all
};

// An ASSERT that fails in here leaves only this helper, so the test goes on with its next row. The
// -77s show up any member the parser forgot to set.
void expect_accepted(int16_t form, const accepted& c) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    drill_answer v{-77, -77, -77, -77};
    const char* message = "unset";
    ASSERT_EQ(parse_answer(form, c.text, v, message), 0);
    EXPECT_EQ(message, nullptr);
    EXPECT_EQ(v.value, c.top);
    // A whole number is kept with 0 in below, not 1: "30" gives value 30 and below 0, though its
    // row says 30 over 1.
    EXPECT_EQ(v.below, c.bottom == 1 ? 0 : c.bottom);
    EXPECT_EQ(v.remainder, 0);
}

void expect_refused(int16_t form, const refused& c) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    drill_answer v{};
    const char* message = "unset";
    ASSERT_EQ(parse_answer(form, c.text, v, message), -1);
    // The empty fragment needs a branch of its own, because strstr finds "" in any text and would
    // accept any message.
    if (c.message[0] == '\0') {
        EXPECT_EQ(message, nullptr);
    } else {
        // strstr must not be given a null pointer, so a missing message ends the check here.
        ASSERT_NE(message, nullptr);
        EXPECT_NE(std::strstr(message, c.message), nullptr) << message;
    }
}

// What every form shares: outer blanks, empty, a lone minus, leading zeros,
// minus zero.
const accepted every_form_accepts[] = {
    {"  30 ", 30, 1}, {"007", 7, 1}, {"-0", 0, 1}, {"0", 0, 1},
};
// A minus alone is treated like an empty field, not like a badly formed number, so these rows
// expect a null message.
const refused every_form_refuses[] = {{"", ""}, {"   ", ""}, {"-", ""}, {" - ", ""}};

TEST(DecimalForms, Decimals) {
    // The digits become a fraction that is then reduced: 0.375 is 375/1000, which is 3/8. Zeros at
    // the end of the places do not use up room, so "0.1234567890" fits a bottom of 1000000000
    // although ten places are typed.
    const accepted yes[] = {
        {"0.375", 3, 8},    {".375", 3, 8},        {"-2.5", -5, 2},  {"30", 30, 1},
        {"2.50", 5, 2},     {"2.500000", 5, 2},    {"12.5", 25, 2},  {"1,234.5", 2469, 2},
        {"-.5", -1, 2},     {"0.05", 1, 20},       {"5.", 5, 1},     {"000.10", 1, 10},
        {"123456789", 123456789, 1},               {"-0.0", 0, 1},
        {"12345678.90000", 123456789, 10}, {"0.000000001", 1, 1000000000},
        {"0.1234567890", 123456789, 1000000000},
    };
    for (const accepted& c : yes)
        expect_accepted(form_decimal, c);
    for (const accepted& c : every_form_accepts)
        expect_accepted(form_decimal, c);
    // The fragment tells which message is due. "1,23.4" has a badly placed comma before the point
    // and gets the one about commas; in "1.23,4" the comma comes after the point and the one about
    // the point is given.
    const refused no[] = {
        {"2,5", "comma"},    {"1.2.3", "point"}, {"abc", "point"},      {".", "point"},
        {"1,23.4", "comma"}, {"3/4", "point"},   {"--2", "point"},      {"2.5%", "point"},
        {"$4", "point"},     {"1 000", "point"}, {"1234567890", "long"}, {"1.23,4", "point"},
        // More places than a bottom of ten to the ninth holds.
        {"0.0000115202825", "long"}, {"0.0000000001", "long"},
    };
    for (const refused& c : no)
        expect_refused(form_decimal, c);
    for (const refused& c : every_form_refuses)
        expect_refused(form_decimal, c);
}

TEST(DecimalForms, Percents) {
    // The value is the number as typed, not divided by 100: "75%" and "75" both give 75. One
    // percent sign may follow, with or without a blank before it.
    const accepted yes[] = {
        {"75", 75, 1},  {"75%", 75, 1},  {"75 %", 75, 1}, {"12.5", 25, 2},
        {"-20", -20, 1}, {"-20%", -20, 1}, {" 33.30 % ", 333, 10}, {".5%", 1, 2},
    };
    for (const accepted& c : yes)
        expect_accepted(form_percent, c);
    for (const accepted& c : every_form_accepts)
        expect_accepted(form_percent, c);
    // A percent sign alone brings a message, unlike a minus alone.
    const refused no[] = {
        {"%", "percent"}, {"75%%", "percent"}, {"%75", "percent"}, {"0.75.", "percent"},
        {"3/4", "percent"}, {"seventy", "percent"},
    };
    for (const refused& c : no)
        expect_refused(form_percent, c);
    for (const refused& c : every_form_refuses)
        expect_refused(form_percent, c);
}

TEST(DecimalForms, Money) {
    // Cents are typed with two digits or not at all. $4.35 is 435/100, reduced to 87/20. The minus
    // stands before the dollar sign: "-$1.50" is read, "$-5" is refused.
    const accepted yes[] = {
        {"$4.35", 87, 20},     {"4.35", 87, 20}, {"$5", 5, 1},        {"89", 89, 1},
        {"$2,005.40", 10027, 5}, {"$ 4.35", 87, 20}, {".50", 1, 2},   {"$.05", 1, 20},
        {"$0.00", 0, 1},       {"$007.10", 71, 10}, {"-5", -5, 1},   {"-$1.50", -3, 2},
    };
    for (const accepted& c : yes)
        expect_accepted(form_money, c);
    for (const accepted& c : every_form_accepts)
        expect_accepted(form_money, c);
    // A dollar sign alone counts as a badly typed amount, so it brings a message.
    const refused no[] = {
        {"$4.3", "2 digits"},  {"4.355", "2 digits"}, {"$", "2 digits"},      {"4.", "2 digits"},
        {"--5", "2 digits"},   {"$-5", "2 digits"},   {"4$", "2 digits"},     {"$4,35", "comma"},
        {"4.3x", "2 digits"},  {"$$4", "2 digits"},   {"$2,0005.40", "comma"}, {"5c", "2 digits"},
    };
    for (const refused& c : no)
        expect_refused(form_money, c);
    for (const refused& c : every_form_refuses)
        expect_refused(form_money, c);
}

TEST(DecimalForms, NumbersAsShown) {
    // Decimals and fractions give the same value when they are equal, so "0.5", "1/2" and "2/4"
    // all end as 1 over 2, and "6/3" as the whole number 2.
    const accepted yes[] = {
        {"0.5", 1, 2}, {".5", 1, 2},   {"1/2", 1, 2},  {"2/4", 1, 2}, {"-7", -7, 1},
        {"3/4", 3, 4}, {"-1/2", -1, 2}, {" 2 / 3 ", 2, 3}, {"6/3", 2, 1}, {"1,000,000", 1000000, 1},
    };
    for (const accepted& c : yes)
        expect_accepted(form_as_shown, c);
    for (const accepted& c : every_form_accepts)
        expect_accepted(form_as_shown, c);
    // A zero at the bottom has its own message. A minus may stand only before the top, and a whole
    // number with a fraction after it, as in "1 1/2", is refused.
    const refused no[] = {
        {"1/0", "0 at the bottom"}, {"1/", "shown"}, {"/2", "shown"},  {"1/-2", "shown"},
        {"1/2/3", "shown"},         {"a", "shown"},  {"0.5.", "shown"}, {"1 1/2", "shown"},
    };
    for (const refused& c : no)
        expect_refused(form_as_shown, c);
    for (const refused& c : every_form_refuses)
        expect_refused(form_as_shown, c);
}

TEST(DecimalForms, WrittenAsTypedAndReadBack) {
    struct written {
        int16_t form;
        int64_t top, bottom;
        int16_t as_fraction;
        const char* text;
    };
    // The third number chooses between two ways of writing one value: 1 over 2 is "0.5" with 0 and
    // "1/2" with 1. Money keeps two places even for whole dollars.
    const written cases[] = {
        {form_decimal, 3, 8, 0, "0.375"},       {form_decimal, -5, 2, 0, "-2.5"},
        {form_decimal, 30, 1, 0, "30"},         {form_decimal, 24691, 2, 0, "12,345.5"},
        {form_percent, 25, 2, 0, "12.5%"},      {form_percent, -20, 1, 0, "-20%"},
        {form_money, 87, 20, 0, "$4.35"},       {form_money, 89, 1, 0, "$89.00"},
        {form_money, 10027, 5, 0, "$2,005.40"}, {form_money, 1, 20, 0, "$0.05"},
        {form_money, -5, 1, 0, "-$5.00"},
        {form_as_shown, 2, 3, 1, "2/3"},        {form_as_shown, 1, 2, 0, "0.5"},
        {form_as_shown, 1, 2, 1, "1/2"},        {form_as_shown, -7, 1, 0, "-7"},
    };
    for (const written& c : cases) {
        drill_answer v = exact_value(c.top, c.bottom);
        v.written = c.as_fraction;
        char out[answer_text_size];
        format_answer(c.form, v, out, sizeof out);
        EXPECT_STREQ(out, c.text);
        drill_answer back{};
        const char* message = nullptr;
        ASSERT_EQ(parse_answer(c.form, out, back, message), 0) << out;
        // Only the value is compared, not whether it was written as a fraction.
        EXPECT_EQ(back.value, v.value) << out;
        EXPECT_EQ(back.below, v.below) << out;
    }
}

TEST(DecimalForms, ExactValuesAndTheirPlaces) {
    EXPECT_EQ(decimal_places(exact_value(3, 8)), 3);
    EXPECT_EQ(decimal_places(exact_value(1, 20)), 2);
    EXPECT_EQ(decimal_places(exact_value(7, 1)), 0);
    // 1/3 has no last decimal place, which is told by -1.
    EXPECT_EQ(decimal_places(exact_value(1, 3)), -1);
    // One half at 2 places is 50 hundredths.
    EXPECT_EQ(scaled_value(exact_value(1, 2), 2), 50);
}

// An answer rounded to 2 places (a quotient) and to 1 (a third as a percent):
// more places than that are no try, however right the digits, and the
// trailing zeros do not count as places.
TEST(DecimalForms, MorePlacesThanAskedIsNoTry) {
    struct rounded {
        int16_t module, level;
        int places;
        const char* say;
    };
    // The second row also holds the message to "place" in the singular.
    const rounded cases[] = {{204, 4, 2, "Round to 2 places."}, {211, 4, 1, "Round to 1 place."}};
    for (const rounded& c : cases) {
        drill_rng rng;
        seed_rng(rng, 5);
        drill_problem set[10];
        ASSERT_EQ(make_set(c.module, c.level, 10, rng, set), 10);
        for (const drill_problem& p : set) {
            ASSERT_EQ(p.round_places, c.places);
            // Four more characters are just enough for the longest addition, a point and three
            // zeros.
            char answer[answer_text_size], longer[answer_text_size + 4], zeros[answer_text_size + 4];
            format_answer(p.form, p.answer[0], answer, sizeof answer);
            std::string digits = answer;
            // The percent sign has to go before digits are added: 33.3% becomes 33.31 and 33.3000,
            // not 33.3%1.
            if (digits.back() == '%') digits.pop_back();
            if (digits.find('.') == std::string::npos) digits += ".";
            // The added 1 is a place too many only where the answer already fills the places
            // asked: 2.35 becomes 2.351, three places against 2.
            std::snprintf(longer, sizeof longer, "%s1", digits.c_str());
            std::snprintf(zeros, sizeof zeros, "%s000", digits.c_str());
            char say[hint_size];
            EXPECT_EQ(check_try(p, 0, longer, 1, say, sizeof say), try_none) << longer;
            EXPECT_STREQ(say, c.say);
            // Zeros add places but not value, so this longer text must still be right.
            EXPECT_EQ(check_try(p, 0, zeros, 1, say, sizeof say), try_right) << zeros;
            EXPECT_EQ(check_try(p, 0, answer, 1, say, sizeof say), try_right) << answer;
        }
    }
}

} // namespace
