// The DOS commands of the command processor on Linux, without a shell: "set"
// lists this process's environment through the console, secrets masked.
#include "pc/common/console.h"
#include "pc/pc.h"

extern char** environ;

int16_t dos_system(const char* command) {
    if (console_is_set_command(command) != 0) return -1;
    console_list_environment(environ);
    return 0;
}
