// The heading on row 0 of the form screens (the title bar that scr_2ptr
// paints): the student, the profile and the screen's id, all in col_7f.
#include "profile/profile.h"

#include "screen/screen.h"

namespace {

constexpr int16_t heading_row = 0;
constexpr int16_t student_col = 2;
constexpr int16_t profile_col = 54;
constexpr int16_t screen_id_col = 68;

} // namespace

void screen_heading(const char* screen_id) {
    profile_text student = student_name(profile_rec);
    put_text(student.text, col_7f, heading_row, student_col);
    put_text(profile_name, col_7f, heading_row, profile_col);
    put_text(screen_id, col_7f, heading_row, screen_id_col);
}
