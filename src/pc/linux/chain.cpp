// The programs of the suite as one chain on one terminal. A program that
// replaces itself by another leaves it a hand-over record in the environment
// variable TV_SUMS_HANDOVER: the terminal modes the user had, the picture on
// the terminal and the keys typed ahead. The next program reads it once, at
// its first need, and takes it out of its environment, so that no listing
// shows it and no program it starts in turn finds it. A record is believed
// only by the same process (a replacement keeps the process id) on the same
// terminal; anything else starts a chain of its own.
#include "pc/linux/linux_parts.h"

#include "pc/pc_parts.h"

#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

extern char** environ;

namespace {

const char variable[] = "TV_SUMS_HANDOVER";

int read_once;
int have_record;
hand_over_record record;

} // namespace

uint64_t chain_terminal_id() {
    struct stat terminal;
    if (fstat(STDIN_FILENO, &terminal) != 0 || !S_ISCHR(terminal.st_mode)) return 0;
    return static_cast<uint64_t>(terminal.st_rdev);
}

const hand_over_record* chain_inherited() {
    if (!read_once) {
        read_once = 1;
        const char* text = std::getenv(variable);
        hand_over_record got;
        if (text != nullptr && hand_over_decode(text, &got) == 0 && got.process == getpid() &&
            got.terminal != 0 && got.terminal == chain_terminal_id() &&
            got.modes.size() == sizeof(termios)) {
            record = got;
            have_record = 1;
        }
        unsetenv(variable);
    }
    return have_record ? &record : nullptr;
}

void chain_environment(const hand_over_record* next, std::vector<std::string>* env) {
    env->clear();
    size_t n = std::strlen(variable);
    for (char** entry = environ; *entry != nullptr; entry++) {
        if (std::strncmp(*entry, variable, n) == 0 && (*entry)[n] == '=') continue;
        env->push_back(*entry);
    }
    if (next == nullptr) return;
    std::string text;
    hand_over_encode(next, &text);
    env->push_back(std::string(variable) + "=" + text);
}
