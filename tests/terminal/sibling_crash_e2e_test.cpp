// A module program that crashes: tv_sums saves the profile and hands a
// module over to the recording test sibling, which then dies of a fault (an
// invalid write, SIGSEGV) or of abort (SIGABRT) while it runs, or of one of
// those signals sent to it during the replacement, before it has taken the
// terminal over; or it crashes after its own save. The shell that started
// tv_sums finds its terminal as it was, the profile is the one last saved,
// whole, and `tv_sums john` started again from the same shell carries on
// from it.
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

namespace {

struct crash_case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> env; // of the sibling's start
    int sig;
};

const crash_case crashes[] = {
    {"invalid write while it runs", {{"TV_TEST_CRASH", "segv"}}, SIGSEGV},
    {"abort while it runs", {{"TV_TEST_CRASH", "abort"}}, SIGABRT},
    {"SIGSEGV sent during the replacement",
     {{"TV_TEST_SIGNAL_AT_START", std::to_string(SIGSEGV)}},
     SIGSEGV},
    {"SIGABRT sent during the replacement",
     {{"TV_TEST_SIGNAL_AT_START", std::to_string(SIGABRT)}},
     SIGABRT},
    {"crash after its own save",
     {{"TV_TEST_CRASH", "segv"}, {"TV_TEST_SET", "life_right 5 9"}},
     SIGSEGV},
};

// The changes of TV_TEST_SET made by hand: what the sibling saved.
bytes saved_by_sibling(const crash_case& c, const bytes& found) {
    for (const auto& [name, value] : c.env) {
        if (name != "TV_TEST_SET") continue;
        profile_record r;
        std::memcpy(r.bytes, found.data(), profile_size);
        set_life_right(r, 5, 9.0);
        return bytes(r.bytes, r.bytes + profile_size);
    }
    return found;
}

} // namespace

TEST_F(DriverEndToEnd, CrashingSiblingLeavesTheProfileAndTheTerminalForTheNextStart) {
    install_siblings();
    for (const crash_case& c : crashes) {
        SCOPED_TRACE(c.what);
        tmux_screen one;
        fs::path folder = one.folder();
        fs::remove_all(records);
        fs::create_directory(records);
        write_bytes(folder / "JOHN.PRO", fixture_profile());
        // One shell: tv_sums hands module 5 over and the sibling crashes; the
        // shell notes the sibling's end and the terminal's modes, and starts
        // tv_sums again on the same profile, at its menu, without the crash.
        const std::string script =
            "\"$0\" john 5; status=$?; stty -a > stty_between; echo $status > crash.status; "
            "exec env -u TV_TEST_CRASH -u TV_TEST_SIGNAL_AT_START -u TV_TEST_SET \"$0\" john 5 0 1";
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}, {"TV_TEST_RECORD", records.string()}};
        options.env.insert(options.env.end(), c.env.begin(), c.env.end());
        ASSERT_TRUE(one.start({"sh", "-c", script, (bin / "tv_sums").string()}, options));
        ASSERT_NO_FATAL_FAILURE(pass_title(one));
        ASSERT_TRUE(wait_until([&] { return !one.read_file("crash.status").empty(); }))
            << one.screen_text();
        EXPECT_EQ(one.read_file("crash.status"), std::to_string(128 + c.sig) + "\n");
        // What the driver saved before the hand-over, as the sibling found it
        // when it got as far as its record.
        if (fs::exists(records / "run1.pro")) {
            EXPECT_EQ(read_bytes(records / "run1.pro"), fixture_profile());
        }
        EXPECT_EQ(one.read_file("stty_between"), one.read_file("stty_before"));

        // tv_sums carries on from the last save: its menu, then F10.
        ASSERT_NO_FATAL_FAILURE(expect_menu_on(one, 1));
        EXPECT_EQ(read_bytes(folder / "JOHN.PRO"), saved_by_sibling(c, fixture_profile()));
        one.send_keys({"F10"});
        EXPECT_EQ(one.wait_exit(), 0);
        EXPECT_EQ(one.read_file("stty_after"), one.read_file("stty_before"));
        EXPECT_EQ(one.format("#{alternate_on}"), "0");
        expect_no_save_temporary(folder);
    }
}
