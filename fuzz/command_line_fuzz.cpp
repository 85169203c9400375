// Fuzz target: the driver's command line. The data is cut at NUL bytes into
// up to eight arguments of any bytes and length, and the driver runs on the
// test double with a profile JOHN.PRO in a folder of its own, keys that answer
// every pause and menu, until it ends, hands over or runs out of keys. The
// number reader also sees every argument on its own.
#include "driver/driver.h"
#include "fuzz_arguments.h"
#include "entry/entry.h"
#include "pc/fake/pc_fake.h"
#include "profile/profile.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void make_folder() {
    static int made;
    if (made) return;
    char folder[] = "/tmp/command_line_fuzz.XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) std::abort();
    new_profile();
    std::strcpy(profile_name, "JOHN");
    write_profile();
    made = 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fake_reset();
    make_folder();
    fuzz_command_line line;
    cut_arguments(line, "tv_sums", data, size);

    for (const std::string& a : line.args) {
        int16_t value = 1234;
        int16_t result = read_arg(a.c_str(), &value);
        if (result != 0 && (result != -1 || value != 0)) std::abort();
    }

    for (int i = 0; i < 40; i++) {
        fake_key(i * 1000, ' ');
        fake_key(i * 1000 + 1, '\r');
    }
    fake_key_ext(60000, scan_f10);
    try {
        tv_main(line.argc(), line.argv.data());
    } catch (const fake_exit&) {
    } catch (const fake_exec&) {
    } catch (const fake_no_key&) {
    }
    return 0;
}
