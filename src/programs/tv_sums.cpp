// tv_sums: the driver program. Answers --help and --version before anything
// else, then runs the driver.
#include "driver/driver.h"
#include "pc/pc.h"

namespace {

const char help_text[] =
    "tv_sums - Tavorin Sums, a drill-and-practice arithmetic tutor for children\n"
    "\n"
    "Usage: tv_sums [file [module [run-code [flag]]]]\n"
    "       tv_sums --help | --version\n"
    "\n"
    "  file      the student's profile, FILE.PRO in the current folder\n"
    "  module    the module to start (1-390); the main menu when left out\n"
    "  run-code  how the module runs; 0 (the default) is an ordinary run\n"
    "  flag      1 opens the main menu on the module instead of starting it\n"
    "\n"
    "Profiles are kept in the current folder: start tv_sums in the folder that\n"
    "holds the students' .PRO files. The programs elm_q17.exe, upr_q17.exe and\n"
    "hlp_q17.exe that run the drills are looked for beside tv_sums, then on PATH.\n"
    "Standard input and output must be a terminal of at least 80x25; F10 ends\n"
    "the program.\n"
    "\n"
    "Environment:\n"
    "  TV_SUMS_DISPLAY=vga|cga|mono    the display to show, whatever TERM says\n"
    "  NO_COLOR                        a monochrome display\n"
    "  COLORTERM=truecolor             the exact colours of the VGA palette\n"
    "  TV_SUMS_SOUND=console|alsa|bell where the tones sound (chosen when unset)\n"
    "  TV_SUMS_ALSA_DEVICE             the ALSA device for the tones (\"default\")\n";

} // namespace

int main(int argc, char** argv) {
    dos_start(argc, argv, "tv_sums", TV_VERSION, help_text);
    return tv_main(argc, argv);
}
