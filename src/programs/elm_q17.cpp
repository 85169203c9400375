// elm_q17.exe: the module program of the drill modules 1 to 200, started by tv_sums
// and starting it again when done. Answers its options (the help, the version)
// first.
#include "drill_program/drill_program.h"
#include "menu/menu.h"

int main(int argc, char** argv) {
    program_options options = start_program(sibling_elm, argc, argv);
    sibling_begin(sibling_elm, options.argc, options.argv);
    run_drill();
}
