// The program-wide switches of screen/program_state.h.
#include "screen/program_state.h"

int16_t run_code;
int16_t insert_on = 1;

void reset_program_state() {
    run_code = 0;
    insert_on = 1;
}
