// The test double's program replacement and DOS commands: replacements are
// recorded and thrown (or fail on request), "set" lists a scripted
// environment, "cls" clears the console and "chkdsk" reports scripted
// figures, all through the shared console.
#include "pc/common/console.h"
#include "pc/fake/pc_fake.h"

// Stands in for program replacement and the DOS command line, keeping what was asked in file-wide
// lists that a test reads back. A test scripts the outcome through the setters first and then runs
// the program; the script is not used up by a call but holds until it is set again or
// fake_dos_reset clears it.
extern char** environ;

namespace {

std::vector<fake_exec> execs;
int exec_fails;
int environment_set;
std::vector<std::string> environment;
std::vector<std::string> commands;
// Owns the folder's text, since chkdsk_figures carries only a pointer; dos_system points a copy of
// the figures at this string for each chkdsk.
std::string disk_folder;
chkdsk_figures disk_figures;

} // namespace

void fake_dos_reset() {
    execs.clear();
    exec_fails = 0;
    environment_set = 0;
    environment.clear();
    commands.clear();
    disk_folder.clear();
    disk_figures = {};
}

const std::vector<fake_exec>& fake_execs() {
    return execs;
}
void fake_exec_fails(int fails) {
    exec_fails = fails;
}

void fake_set_environment(const std::vector<std::string>& entries) {
    environment = entries;
    environment_set = 1;
}

const std::vector<std::string>& fake_commands() {
    return commands;
}

void fake_set_disk(const chkdsk_figures& figures) {
    disk_figures = figures;
    disk_folder = std::string(figures.folder != nullptr ? figures.folder : "");
}

int16_t dos_execvp(const char* file, char* const argv[]) {
    fake_exec exec{file != nullptr ? file : "", {}};
    for (int i = 0; argv != nullptr && argv[i] != nullptr; i++)
        exec.argv.push_back(argv[i]);
    // Recorded before the outcome is decided, so a replacement that fails is listed too. A null
    // file is kept as an empty name.
    execs.push_back(exec);
    if (exec_fails) return -1;
    throw exec;
}

namespace {

void list_environment() {
    // The flag, not an empty list, tells whether a test has set an environment, so a scripted one
    // may have no entries at all.
    if (!environment_set) {
        console_list_environment(environ);
        return;
    }
    // These pointers lead into the stored strings and hold only while environment is unchanged;
    // the closing null ends the list, as in environ.
    std::vector<char*> env;
    for (std::string& entry : environment)
        env.push_back(entry.data());
    env.push_back(nullptr);
    console_list_environment(env.data());
}

} // namespace

int16_t dos_system(const char* command) {
    commands.push_back(command != nullptr ? command : "");
    if (console_command_is(command, "set") == 0) {
        list_environment();
    } else if (console_command_is(command, "cls") == 0) {
        console_clear();
    } else if (console_command_is(command, "chkdsk") == 0) {
        chkdsk_figures figures = disk_figures;
        figures.folder = disk_folder.empty() ? nullptr : disk_folder.c_str();
        console_chkdsk(&figures);
    } else {
        // A command that is none of the three still stands in the recorded list.
        return -1;
    }
    return 0;
}
