// The frame check of a program session: compiled into a test binary that is
// the programs themselves (their libraries and the real pc/ layer), it
// watches every frame the presenter sends to the terminal, a pseudo-terminal
// whose other side it reads into the reference terminal (libvterm), and
// after each one compares what the reference terminal shows with the video
// buffer and the BIOS cursor. It also plays the student: at each wait for
// input, once the screen shows what the next step waits for, it types that
// step's keys. At each replacement of the program it checks the hand-over
// record, the picture the next program will take the terminal to show,
// against the reference terminal; the next program, the same binary under
// another name, rebuilds the reference terminal from every byte the
// terminal has received and goes on with the steps.
//
// It works by the linker's --wrap of write, ppoll, execve and render_frame,
// so the code of the pc/ layer runs as it is.
#pragma once

#include "../pc/vterm_screen.h"

#include <string>

// One step of the session: when ready holds on the reference terminal, check
// (when there is one) says what is wrong with the screen, or returns an empty
// text; then act gives the keys to type (the bytes a terminal sends).
struct session_step {
    const char* what;
    bool (*ready)(const vterm_screen::emulator& screen);
    std::string (*check)(const vterm_screen::emulator& screen);
    std::string (*act)(const vterm_screen::emulator& screen);
};

// The folder where the watch keeps what outlives one program of the chain
// (the bytes the terminal received, the step reached) and writes its report,
// and the descriptor of the pseudo-terminal's master side, as the session's
// environment passes them.
constexpr const char* frame_watch_folder_variable = "TV_FRAME_WATCH";
constexpr const char* frame_watch_master_variable = "TV_FRAME_WATCH_MASTER";

// Files in that folder.
constexpr const char* frame_watch_report = "report.txt"; // a line an event
constexpr const char* frame_watch_bytes = "terminal.bytes";
constexpr const char* frame_watch_step = "step.txt";

// Starts watching this program (role: the name it runs under) with the steps
// of the session; false when the environment names no session, and nothing
// is watched.
bool frame_watch_begin(const char* role, const session_step* steps, int count);
