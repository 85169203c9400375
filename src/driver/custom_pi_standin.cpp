// Stand-in for utility 385, customize pi, until typed value entry exists:
// says so on the error line and changes nothing.
#include "driver/driver.h"

#include "messages/messages.h"

void customize_pi() {
    err_line("Customize pi is not available yet");
}
