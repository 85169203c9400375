// The title screen: the opening screen with its composed picture, reveal
// effect and version page.
#pragma once

// ---- title_screen.cpp ----

// The opening screen: the version page, the picture revealed over it and the
// greeting, with pauses that the space bar cuts short. Leaves the greeting on
// the screen and the picture in saved_screen_2.
void title_screen();
// The version page: the product's name in large letters, drawn on the screen.
void version_screen();
// Composes the title picture in saved_screen_2 (nothing on the screen): three
// nested squares of full blocks, dark grey, light grey and dark grey on green.
void title_picture();
// Copies saved_screen_2 onto the screen in three passes (the even rows, the
// even columns, the odd rows), paced by the clock, with a pause of one second
// between passes.
void title_reveal();
