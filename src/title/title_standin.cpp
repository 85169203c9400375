// Stand-in for the title screen until it is built: shows nothing, so every
// start goes straight on to the screen after it.
#include "title/title.h"

void title_screen() {}
