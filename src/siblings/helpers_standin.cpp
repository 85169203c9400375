// Stand-in for the utilities of hlp_q17.exe until they are built: a notice,
// then back to the menu on the utility.
#include "siblings/sibling.h"

#include "messages/messages.h"

void run_utility() {
    warning_box("This utility is not ready yet:", "back to the Main Menu");
    back_to_driver(1, 0);
}
