// hlp_q17.exe: the module program of the utilities 384, 386, 388 and 390, started by tv_sums
// and starting it again when done. Answers --help and --version.
#include "menu/menu.h"
#include "pc/pc.h"
#include "utilities/utilities.h"

namespace {

const char help_text[] =
    "Usage: hlp_q17.exe file module run-code flag\n"
    "       hlp_q17.exe --help | --version\n"
    "\n"
    "A module program of Tavorin Sums: the utilities 384, 386, 388 and 390. Started by\n"
    "tv_sums with the profile FILE.PRO in the current folder and the module to\n"
    "run, it runs the module, saves the profile and starts tv_sums again.\n"
    "Standard input and output must be a terminal.\n";

} // namespace

int main(int argc, char** argv) {
    dos_start(argc, argv, "hlp_q17.exe", TV_VERSION, help_text);
    sibling_begin(sibling_hlp, argc, argv);
    run_utility();
}
