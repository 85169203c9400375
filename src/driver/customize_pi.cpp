// Utility 385, customize pi: the student's own value of pi, edited with six
// decimals on the screen " [ PI 00 ] " and kept in the record until the next
// save.
#include "driver/driver.h"

#include "entry/entry.h"
#include "profile/profile.h"
#include "screen/screen.h"

void customize_pi() {
    scr_2ptr(theme_body);
    screen_heading(screen_id_custom_pi);
    put_text("Customize pi ", col_07, 2, 2);
    put_text("Enter Your Customize pi = ", theme_body, 8, 5);
    put_text("Remember to SAVE the file, or your ", theme_body, 11, 5);
    put_text("   Customized pi will be LOST.     ", theme_body, 12, 5);
    // The value stays in the record; it reaches the disk with the next save.
    double pi = custom_pi(profile_rec);
    go_double(&pi, 8, 31, 6, theme_body);
    set_custom_pi(profile_rec, pi);
    set_cursor(23, 77);
}
