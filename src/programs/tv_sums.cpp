// tv_sums: the driver program. Answers its options before anything else (the
// help, the version, -C DIR), prints the report of the lifetime scores when
// asked for one, else runs the driver.
#include "driver/driver.h"
#include "menu/menu.h"

int main(int argc, char** argv) {
    program_options options = start_program(program_tv_sums, argc, argv);
    if (options.report) return print_report(options);
    return tv_main(options.argc, options.argv);
}
