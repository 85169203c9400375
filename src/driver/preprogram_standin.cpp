// Stand-in for the pre-program runner until it is built: every pre-program
// stops at once, with a notice, and the main menu follows.
#include "driver/driver.h"

#include "messages/messages.h"

void preprogram_step() {
    warning_box("End of Pre-Program", "Pre-programs are not available yet");
    run_code = 0;
}
