// upr_q17.exe: the module program of the drill modules 201 to 379, started by tv_sums
// and starting it again when done. Answers its options (the help, the version)
// first.
#include "drill_program/drill_program.h"
#include "menu/menu.h"

int main(int argc, char** argv) {
    program_options options = start_program(sibling_upr, argc, argv);
    sibling_begin(sibling_upr, options.argc, options.argv);
    run_drill();
}
