// Field entry: the field editor, typed value entry and number display.
#pragma once

#include <cstdint>

// ---- field_editor.cpp ----

// The insert/overwrite switch shared by all fields: 1 insert, 0 overwrite.
extern int16_t insert_on;
