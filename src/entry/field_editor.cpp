// The field editor: edits one input field from left to right. It owns the
// insert/overwrite switch that every field shares.
#include "entry/entry.h"

int16_t insert_on = 1;
