// hlp_q17.exe: the module program of the utilities 384, 386, 388 and 390, started by tv_sums
// and starting it again when done. Answers its options (the help, the version)
// first.
#include "menu/menu.h"
#include "utilities/utilities.h"

int main(int argc, char** argv) {
    program_options options = start_program(sibling_hlp, argc, argv);
    sibling_begin(sibling_hlp, options.argc, options.argv);
    run_utility();
}
