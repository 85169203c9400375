// Fuzz target: the command line of a module program (elm_q17.exe, upr_q17.exe
// or hlp_q17.exe, picked by the first byte). The rest is cut at NUL bytes
// into up to eight arguments of any bytes and length. The options are read
// first: the operands handed on must be arguments of the line, in their order,
// at most four, with the list ended by null, and a refusal a text that ends
// within its buffer. Then the program starts as its main starts it, on the
// test double, with a profile JOHN.PRO in a folder of its own and keys that
// pass every pause, end sets with F9 and start new ones, until it ends, hands
// over to another program or runs out of keys.
#include "drill_program/drill_program.h"
#include "fuzz_arguments.h"
#include "menu/menu.h"
#include "pc/fake/pc_fake.h"
#include "profile/profile.h"
#include "screen/screen.h"
#include "utilities/utilities.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

char folder[] = "/tmp/module_command_line_fuzz.XXXXXX";

// The profile as a drill found it: rewritten before every input, since a run
// may save it.
void fresh_profile() {
    reset_profile_state();
    new_profile();
    std::strcpy(profile_name, "JOHN");
    write_profile();
}

void check_options(const program_options& o, const fuzz_command_line& line) {
    if (o.argc < 1 || o.argc > most_operands + 1) std::abort();
    if (o.argv[o.argc] != nullptr) std::abort();
    if (std::memchr(o.refusal, '\0', sizeof o.refusal) == nullptr) std::abort();
    // Each operand is one of the arguments, later than the one before.
    size_t next = 1;
    for (int i = 1; i < o.argc; i++) {
        while (next < line.args.size() && line.argv[next] != o.argv[i])
            next++;
        if (next == line.args.size()) std::abort();
        next++;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!mkdtemp(folder)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const int16_t kinds[] = {sibling_elm, sibling_upr, sibling_hlp};
    int16_t kind = kinds[data[0] % 3];
    fuzz_command_line line;
    cut_arguments(line, sibling_file(kind), data + 1, size - 1);

    char started_in[4096];
    if (!getcwd(started_in, sizeof started_in) || chdir(folder) != 0) std::abort();
    fake_reset();
    reset_screen_state();
    reset_entry_state();
    reset_menu_state();
    reset_drill_program_state();
    reset_utilities_state();
    fresh_profile();
    check_options(read_program_options(kind, line.argc(), line.argv.data()), line);

    // Keys that pass the pauses, take the settings as they are, end a set
    // with F9, start another from its summary and at last go back to the menu.
    for (int i = 0; i < 20; i++) {
        int32_t at = i * 6000;
        fake_key(at, ' ');
        fake_key(at + 1000, '\r');
        fake_key(at + 2000, '\r');
        fake_key_ext(at + 3000, scan_f9);
        fake_key(at + 4000, i < 19 ? 'n' : 'm');
    }
    fake_key_ext(130000, scan_f10);
    try {
        program_options options = start_program(kind, line.argc(), line.argv.data());
        sibling_begin(kind, options.argc, options.argv);
        if (kind == sibling_hlp) run_utility();
        run_drill();
    } catch (const fake_exit&) {
    } catch (const fake_exec&) {
    } catch (const fake_no_key&) {
    }
    if (chdir(started_in) != 0) std::abort();
    return 0;
}
