// What the console shares between the real pc/ layer and the test double, and
// what both give it: not part of the services that the system sees.
#pragma once

#include "pc/pc_parts.h"

// Writes the environment env (null-terminated, as environ) through the
// console as the DOS command "set" shows it: every name, the values of
// env_value_is_shown only (others as ********), control characters as glyphs.
void console_list_environment(char* const* env);
// 0 when command is the DOS command name (given in lower case), in any case
// with blanks around it and nothing else; else -1.
int console_command_is(const char* command, const char* name);
// The DOS command "cls": the screen blank in attribute 07, the cursor home.
void console_clear();
// The DOS command "chkdsk": its report from these figures, written through
// the console one line after another.
void console_chkdsk(const chkdsk_figures* figures);
