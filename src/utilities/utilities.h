// The utilities of hlp_q17.exe: 384 the tune of a 100% set, 386 the pages for
// a parent or teacher, 388 the pre-program editor, 390 the last 15 sets.
#pragma once

// ---- utility_form.cpp: the utilities of hlp_q17.exe ----

// Utility 384, 386, 388 or 390 (sibling_module). Never returns.
[[noreturn]] void run_utility();
