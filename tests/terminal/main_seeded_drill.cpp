// elm_q17.exe as it is built, with one difference: the drill's problems come
// from the fixed seed of the key storm, so that an end-to-end test knows every
// answer before the first problem shows and can send them all at once.
#include "../support/key_storm.h"
#include "drill_program/drill_program.h"
#include "menu/menu.h"

int main(int argc, char** argv) {
    program_options options = start_program(sibling_elm, argc, argv);
    sibling_begin(sibling_elm, options.argc, options.argv);
    drill_fixed_seed = storm_seed;
    run_drill();
}
