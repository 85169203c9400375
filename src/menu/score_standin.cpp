// Stand-in for the lifetime score screens until they are built: says so on
// the error line and leaves the screen as it was.
#include "menu/menu.h"

#include "messages/messages.h"

void score_screen(int16_t) {
    err_line("Life scores are not available yet");
}
