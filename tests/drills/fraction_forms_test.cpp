// The fraction forms, each a table of texts a child may type: what every
// accepted text means and whether it is in lowest terms, that a refused one
// is no try with a message to mend it (none for an empty field), and the
// answers written back as the child types them.
#include "drills/drills.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct accepted {
    const char* text;
    int32_t top, bottom; // as typed, the whole taken into the top; 1 when whole
    bool lowest;
};

struct refused {
    const char* text;
    const char* message; // a part of the message, "" for none at all
};

void expect_accepted(int16_t form, const accepted& c) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    drill_answer v{-77, -77, -77, -77};
    const char* message = "unset";
    ASSERT_EQ(parse_answer(form, c.text, v, message), 0);
    EXPECT_EQ(message, nullptr);
    EXPECT_EQ(v.value, c.top);
    if (c.lowest) {
        EXPECT_EQ(v.below, c.bottom == 1 ? 0 : c.bottom);
        EXPECT_EQ(v.remainder, 0);
    } else {
        EXPECT_EQ(v.below, c.bottom);
        EXPECT_EQ(v.remainder, 1);
    }
}

void expect_refused(int16_t form, const refused& c) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    drill_answer v{};
    const char* message = "unset";
    ASSERT_EQ(parse_answer(form, c.text, v, message), -1);
    if (c.message[0] == '\0') {
        EXPECT_EQ(message, nullptr);
    } else {
        ASSERT_NE(message, nullptr);
        EXPECT_NE(std::strstr(message, c.message), nullptr) << message;
    }
}

const int16_t fraction_forms[] = {form_fraction, form_mixed, form_fraction_or_mixed};

// What all three take and refuse alike.
const accepted every_form_accepts[] = {
    {" 3/4 ", 3, 4, true}, {"007", 7, 1, true},   {"-0", 0, 1, true},    {"-1/2", -1, 2, true},
    {"03/08", 3, 8, true}, {"5", 5, 1, true},     {"10/24", 10, 24, false}, {"0/5", 0, 5, false},
    {"-2/4", -2, 4, false}, {"1 / 2", 1, 2, true}, {"- 1/2", -1, 2, true},
};
const refused every_form_refuses[] = {
    {"", ""},           {"   ", ""},          {"-", ""},
    {" - ", ""},        {"3/0", "cannot be 0"}, {"1 3/0", "cannot be 0"},
    {"1/-2", "Type"},   {"--1/2", "Type"},  {"3/", "Type"},
    {"/4", "Type"},     {"1/2/3", "Type"},  {"1.5", "Type"},
    {"a/b", "Type"},    {"1 -1/2", "Type"}, {"1  1/2 3", "Type"},
    {"1234567890/3", "too long"},
};

TEST(FractionForms, EveryFormSharesTheseTexts) {
    for (int16_t form : fraction_forms) {
        SCOPED_TRACE(form);
        for (const accepted& c : every_form_accepts)
            expect_accepted(form, c);
        for (const refused& c : every_form_refuses)
            expect_refused(form, c);
    }
}

TEST(FractionForms, FractionTakesNoMixedNumber) {
    const accepted yes[] = {{"7/4", 7, 4, true}, {"3/1", 3, 1, false}, {"6/2", 6, 2, false},
                            {"12/5", 12, 5, true}};
    const refused no[] = {{"1 3/4", "Type a fraction"}, {"1 1/2", "Type a fraction"}};
    for (const accepted& c : yes)
        expect_accepted(form_fraction, c);
    for (const refused& c : no)
        expect_refused(form_fraction, c);
}

TEST(FractionForms, MixedTakesAProperFractionAfterItsWholes) {
    const accepted yes[] = {
        {"1 1/2", 3, 2, true},  {"-1 1/2", -3, 2, true}, {"2 2/4", 10, 4, false},
        {" 3  1/4 ", 13, 4, true}, {"3/4", 3, 4, true},  {"2 0/3", 6, 3, false},
    };
    const refused no[] = {
        {"7/4", "Type a mixed number"}, {"1 5/4", "Type a mixed number"},
        {"1 4/4", "Type a mixed number"}, {"4/4", "Type a mixed number"},
    };
    for (const accepted& c : yes)
        expect_accepted(form_mixed, c);
    for (const refused& c : no)
        expect_refused(form_mixed, c);
}

TEST(FractionForms, EitherTakesBothWays) {
    const accepted yes[] = {{"7/4", 7, 4, true}, {"1 3/4", 7, 4, true}, {"-1 3/4", -7, 4, true},
                            {"14/8", 14, 8, false}, {"1 6/8", 14, 8, false}};
    const refused no[] = {{"1 7/4", "Type a fraction like 3/5 or a mixed number"}};
    for (const accepted& c : yes)
        expect_accepted(form_fraction_or_mixed, c);
    for (const refused& c : no)
        expect_refused(form_fraction_or_mixed, c);
}

TEST(FractionForms, AnswersAreWrittenAsTheyAreTyped) {
    struct written {
        int16_t form;
        drill_answer value;
        const char* text;
    };
    const written cases[] = {
        {form_fraction, exact_value(11, 4), "11/4"},
        {form_fraction, exact_value(-1, 2), "-1/2"},
        {form_fraction, exact_value(6, 2), "3"},
        {form_mixed, exact_value(11, 4), "2 3/4"},
        {form_mixed, exact_value(-3, 2), "-1 1/2"},
        {form_mixed, exact_value(3, 4), "3/4"},
        {form_fraction_or_mixed, exact_value(7, 4), "1 3/4"},
        {form_fraction_or_mixed, exact_value(0, 4), "0"},
    };
    for (const written& c : cases) {
        char out[answer_text_size];
        format_answer(c.form, c.value, out, sizeof out);
        EXPECT_STREQ(out, c.text);
        // What is written reads back as the same value, in lowest terms.
        drill_answer back{};
        const char* message = nullptr;
        ASSERT_EQ(parse_answer(c.form, out, back, message), 0) << out;
        EXPECT_EQ(back.value, c.value.value);
        EXPECT_EQ(back.below, c.value.below);
        EXPECT_EQ(back.remainder, 0);
    }
}

// A value typed in other terms is written back as it was typed, and reads
// again as itself: 3/1 and 0/1 keep their bottom, and 6/2 stays a fraction
// where a mixed number is taken too.
TEST(FractionForms, OtherTermsAreWrittenAsTyped) {
    const struct {
        int16_t form;
        const char* text;
    } cases[] = {{form_fraction, "3/1"},          {form_fraction, "-0/1"},
                 {form_fraction_or_mixed, "6/2"}, {form_fraction_or_mixed, "10/24"},
                 {form_mixed, "2 2/4"},           {form_mixed, "3 0/4"}};
    for (const auto& c : cases) {
        drill_answer typed{};
        const char* message = nullptr;
        ASSERT_EQ(parse_answer(c.form, c.text, typed, message), 0) << c.text;
        char out[answer_text_size];
        format_answer(c.form, typed, out, sizeof out);
        drill_answer again{};
        ASSERT_EQ(parse_answer(c.form, out, again, message), 0) << out;
        EXPECT_EQ(again.value, typed.value) << c.text << " written " << out;
        EXPECT_EQ(again.below, typed.below) << c.text << " written " << out;
        EXPECT_EQ(again.remainder, typed.remainder) << c.text << " written " << out;
    }
}

} // namespace
