// reset_system, the fresh start of every test, through each layer's own
// reset: every global of every layer, dirtied, is back to the value it had
// when this test program started. ctest runs each test in a process of its
// own, so a global left out of a reset shows only when a test binary runs
// whole; this catches it in any run.
#include "driver/driver.h"
#include "entry/entry.h"
#include "messages/messages.h"
#include "pc/fake/pc_fake.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include "../support/system_reset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// One global as bytes: its name, where it lies, how long it is.
struct global_bytes {
    std::string name;
    void* at;
    size_t size;
};

#define GLOBAL(name) global_bytes{#name, &name, sizeof name}

// The globals that reset_system puts back to their values at program start:
// the colour roles through the screen kit's one table of them, then the rest
// of the layers' globals. (The reports are left out: reset_system attaches the
// messages layer to them, checked below.)
std::vector<global_bytes> every_global() {
    std::vector<global_bytes> globals;
    for (const colour_role& row : colour_role_table)
        globals.push_back({row.name, row.role, sizeof *row.role});
    std::vector<global_bytes> rest = {
        // screen
        GLOBAL(saved_screen), GLOBAL(saved_screen_2), GLOBAL(work_str), GLOBAL(theme_body),
        GLOBAL(theme_field), GLOBAL(theme_note), GLOBAL(run_code), GLOBAL(insert_on),
        // entry
        GLOBAL(hot_key_scores), GLOBAL(hot_key_program), GLOBAL(field_waiting),
        // profile
        GLOBAL(profile_rec), GLOBAL(work_rec), GLOBAL(profile_name), GLOBAL(profile_path),
        GLOBAL(day_scores),
        // menu: the program chain
        GLOBAL(sibling_module), GLOBAL(sibling_run_code), GLOBAL(sibling_flag),
        // driver
        GLOBAL(current_module), GLOBAL(menu_flag), GLOBAL(module_given), GLOBAL(file_loaded),
        GLOBAL(valid_modules), GLOBAL(arg_vector)};
    globals.insert(globals.end(), rest.begin(), rest.end());
    return globals;
}

using bytes = std::vector<unsigned char>;

std::vector<bytes> read_globals() {
    std::vector<bytes> values;
    for (const global_bytes& g : every_global()) {
        const unsigned char* p = static_cast<const unsigned char*>(g.at);
        values.emplace_back(p, p + g.size);
    }
    return values;
}

// Read before main, while every global still holds the value the program
// started with (all of them are initialised before any code runs).
const std::vector<bytes> at_program_start = read_globals();

} // namespace

TEST(StateReset, EveryGlobalOfEveryLayerIsBackAsAtProgramStart) {
    reset_system();
    display_setup();
    select_theme(6);
    for (const global_bytes& g : every_global())
        std::memset(g.at, 0xA5, g.size);

    reset_system();

    std::vector<global_bytes> globals = every_global();
    std::vector<bytes> now = read_globals();
    ASSERT_EQ(now.size(), at_program_start.size());
    for (size_t i = 0; i < now.size(); i++)
        EXPECT_TRUE(now[i] == at_program_start[i]) << globals[i].name << " is not reset";
    EXPECT_EQ(error_line_report, err_line);
    EXPECT_EQ(terminal_error_report, terminal_error);
}

// The state no test reaches by name: the interval timer and the three work
// buffers behind work_str.
TEST(StateReset, NoIntervalRunsAndTheWorkBuffersAreEmpty) {
    reset_system();
    display_setup();
    timer_start(1000000); // 10,000 seconds
    for (char* text : work_str)
        std::memset(text, 'x', work_str_size);

    reset_system();

    EXPECT_EQ(timer_done(), 1);
    display_setup();
    for (int i = 0; i < 3; i++)
        for (int b = 0; b < work_str_size; b++)
            EXPECT_EQ(work_str[i][b], 0) << i << "," << b;
}
