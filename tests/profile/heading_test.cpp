// The heading of the form screens: student, profile and screen id on row 0 in
// col_7f, each up to its NUL, nothing else touched.
#include "../screen/screen_support.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void prepare(const char* student, const char* profile) {
    fresh_screen();
    new_profile();
    set_student_name(profile_rec, student);
    std::strcpy(profile_name, profile);
}

TEST(ScreenHeading, WritesStudentProfileAndScreenIdInTheTitleColour) {
    prepare("Johnny Appleseed", "JOHN");
    cells before = screen_copy();
    screen_heading(screen_id_general_info);
    EXPECT_EQ(row_text(0, 2, 16), "Johnny Appleseed");
    EXPECT_EQ(row_text(0, 54, 4), "JOHN");
    EXPECT_EQ(row_text(0, 68, 11), " [ GI 01 ] ");
    for (int c : {2, 17, 54, 57, 68, 78})
        EXPECT_EQ(video_ptr[cell_index(0, c)] & 0xFF00, col_7f) << "column " << c;
    // Only the three texts changed: the cells between and after them hold
    // what was there before.
    for (int i = 0; i < screen_cells; i++) {
        bool written = (i >= 2 && i < 18) || (i >= 54 && i < 58) || (i >= 68 && i < 79);
        if (!written) {
            EXPECT_EQ(video_ptr[i], before[i]) << "cell " << i;
        }
    }
}

TEST(ScreenHeading, EmptyStudentNameStillWritesProfileAndId) {
    prepare("", "ANNA");
    cells before = screen_copy();
    screen_heading(screen_id_custom_pi);
    for (int c = 0; c < 54; c++)
        EXPECT_EQ(video_ptr[c], before[c]) << "column " << c;
    EXPECT_EQ(row_text(0, 54, 4), "ANNA");
    EXPECT_EQ(row_text(0, 68, 11), " [ PI 00 ] ");
}

TEST(ScreenHeading, LongStudentNameRunsOnAsPutTextDoes) {
    // A full 50-character name from column 2 ends at column 51, before the
    // profile name.
    std::string name(50, 'x');
    prepare(name.c_str(), "P");
    screen_heading(screen_id_general_info);
    EXPECT_EQ(row_text(0, 2, 50), name);
    EXPECT_EQ(row_text(0, 54, 1), "P");
}

} // namespace
