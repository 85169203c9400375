// The numbers of a command line, as the driver and the sibling programs read
// the module, run code and flag they hand one another.
#include "entry/entry.h"

int16_t read_arg(const char* text, int16_t* value) {
    *value = 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        p++;
    int negative = 0;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // The magnitude saturates just above the 16-bit range, so digit strings
    // of any length are read without overflow.
    int32_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > 32768) magnitude = 32769;
    }
    int32_t number = negative ? -magnitude : magnitude;
    if (number < -32768 || number > 32767) return -1;
    *value = static_cast<int16_t>(number);
    return 0;
}
