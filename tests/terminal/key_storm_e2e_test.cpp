// Ten thousand keys sent at once into a drill through the real terminal layer:
// elm_q17.exe, built with the key storm's fixed seed, in tmux at 80x25. The
// keys go in as tmux sends a person's typing, key by key, one command for
// each problem's keys and no wait between them, while the drill is still on
// its first problem; the kernel's and tmux's buffers hold what the program has
// not yet read. The set must end with exactly the counts the keys answered,
// on the summary and in the profile.
#include "driver_e2e.h"

#include "../support/key_storm.h"
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The tmux name of a key of the storm.
std::string tmux_key(char c) {
    if (c == key_backspace) return "BSpace";
    if (c == key_enter) return "Enter";
    return std::string(1, c);
}

using KeyStormEndToEnd = DriverEndToEnd;

TEST_F(KeyStormEndToEnd, TenThousandKeysAtOnceAreAnsweredInOrder) {
    fs::copy_file(SEEDED_DRILL_PATH, bin / "elm_q17.exe");
    bytes stored = changed_profile([](profile_record& r) {
        set_module_mark(r, storm_module, storm_level);
        set_module_count(r, storm_module, storm_problems);
    });
    write_bytes(profiles / "JOHN.PRO", stored);
    profile_record before;
    std::memcpy(before.bytes, stored.data(), profile_size);
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}};
    ASSERT_TRUE(screen.start({(bin / "elm_q17.exe").string(), "john",
                              std::to_string(storm_module), "8888", "0"},
                             options));
    ASSERT_TRUE(screen.wait_for_text("Problem 1 of " + std::to_string(storm_problems)))
        << screen.screen_text();
    // The seed is the storm's: the first problem is the one it answers.
    drill_problem first = storm_set()[0];
    long a = 0, b = 0;
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return read_product(c, &a, &b); }))
        << screen.screen_text();
    ASSERT_EQ(a * b, first.answer[0].value) << screen.screen_text();

    key_storm storm = make_key_storm();
    size_t sent = 0;
    for (const std::string& keys : storm.problems) {
        std::vector<std::string> names;
        for (char c : keys)
            names.push_back(tmux_key(c));
        screen.send_keys(names);
        sent += names.size();
    }
    ASSERT_EQ(sent, static_cast<size_t>(storm_keys));

    // Each right answer shows its praise for 0.6 s; the whole set takes some
    // 20 s on a quiet machine.
    ASSERT_TRUE(screen.wait_for_text("Set finished", 240000)) << screen.screen_text();
    tmux_capture c = screen.capture();
    std::string counts = std::to_string(storm.right) + " of " + std::to_string(storm_problems);
    EXPECT_NE(c.row_text(4).find(counts), std::string::npos) << c.row_text(4);
    EXPECT_NE(c.row_text(5).find(std::to_string(storm.right) + " right, " +
                                 std::to_string(storm.missed) + " wrong"),
              std::string::npos)
        << c.row_text(5);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);

    expect_storm_scored(before, read_bytes(profiles / "JOHN.PRO"), storm);
}

} // namespace
