// One key read whole. The keyboard gives an extended key in two codes, 0 and
// then its scan code; every screen above the pc/ layer reads a key here as one
// code instead, so that no screen can forget the second half.
#include "screen/screen.h"

int read_key() {
    int16_t code = kb_read();
    if (code != key_extended) return code;
    return extended_key(kb_read());
}
