// Stand-ins for the profile entry screens until they are built: no name is
// ever entered (profile_name stays as the driver left it, empty), and the
// general-information screen leaves the new record as it is.
#include "profile/profile.h"

void enter_file_name() {}

int16_t enter_general_info() {
    return 0;
}
