// elm_q17.exe: the module program of the drill modules 1 to 200, started by tv_sums
// and starting it again when done. Answers --help and --version.
#include "drill_program/drill_program.h"
#include "menu/menu.h"
#include "pc/pc.h"

namespace {

const char help_text[] =
    "Usage: elm_q17.exe file module run-code flag\n"
    "       elm_q17.exe --help | --version\n"
    "\n"
    "A module program of Tavorin Sums: the drill modules 1 to 200. Started by\n"
    "tv_sums with the profile FILE.PRO in the current folder and the module to\n"
    "run, it runs the module, saves the profile and starts tv_sums again.\n"
    "Standard input and output must be a terminal.\n";

} // namespace

int main(int argc, char** argv) {
    dos_start(argc, argv, "elm_q17.exe", TV_VERSION, help_text);
    sibling_begin(sibling_elm, argc, argv);
    run_drill();
}
