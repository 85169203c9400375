// The title screen: the opening screen with its composed picture, reveal
// effect and version page.
#pragma once

// ---- title_standin.cpp ----

// The opening screen, shown at most once a start of the driver.
void title_screen();
