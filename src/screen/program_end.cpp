// The end of the program: attribute bit 7 back to blinking, the video mode
// back to the one the program started in, and the exit. Every layer ends the
// program through here (a termination key, the terminal-error screen, the
// driver's utilities).
#include "screen/screen.h"

void end_program(int status) {
    blink_on();
    video_reset_mode();
    dos_exit(status);
}

void exit_program() {
    end_program(0);
}
