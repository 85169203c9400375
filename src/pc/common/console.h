// What the console shares between the real pc/ layer and the test double, and
// what both give it: not part of the services that the system sees.
#pragma once

// Writes the environment env (null-terminated, as environ) through the
// console as the DOS command "set" shows it, secrets masked.
void console_list_environment(char* const* env);
// 0 when command is the DOS command "set" (any case, blanks around it).
int console_is_set_command(const char* command);
