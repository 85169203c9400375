// Long use end to end: the real tv_sums and elm_q17.exe in tmux at 80x25,
// round trip after round trip from the main menu to the drill "Multiply by 2"
// and back. Each trip answers a set (one or two problems, then F9), a wrong
// try now and then, and goes back to the menu with M. After every trip, at
// the menu: the profile is whole and passes its check, its lifetime counts of
// the module are the sums of the sets answered, its newest history entry is
// the trip's set, the program holds the same descriptors as before the first
// trip, no file has appeared in the folder of profiles or the temporary
// folder, and its memory has not grown. TV_SOAK_TRIPS sets the number of
// trips (30 unless set; tools/soak runs a thousand).
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// What /proc/PID/fd holds: each descriptor with what it points at.
std::set<std::string> descriptors(int pid) {
    std::set<std::string> out;
    fs::path folder = "/proc/" + std::to_string(pid) + "/fd";
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, error)) {
        std::error_code link_error;
        fs::path target = fs::read_symlink(e.path(), link_error);
        out.insert(e.path().filename().string() + " -> " + target.string());
    }
    return out;
}

// The names in a folder.
std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> out;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        out.insert(e.path().filename().string());
    return out;
}

std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += n + "\n";
    return out;
}

// A line "Name:   1234 kB" of /proc/PID/status, in kB; -1 when missing.
long status_kb(int pid, const std::string& name) {
    std::vector<std::string> lines = read_lines("/proc/" + std::to_string(pid) + "/status");
    for (const std::string& line : lines)
        if (line.compare(0, name.size() + 1, name + ":") == 0)
            return std::atol(line.c_str() + name.size() + 1);
    return -1;
}

int trips_to_soak() {
    const char* text = std::getenv("TV_SOAK_TRIPS");
    int trips = text != nullptr ? std::atoi(text) : 0;
    return trips > 0 ? trips : 30;
}

// The least of the first or the last third of the figures (at least one).
long leanest_of_first_third(const std::vector<long>& figures) {
    size_t third = std::max<size_t>(1, figures.size() / 3);
    return *std::min_element(figures.begin(), figures.begin() + static_cast<long>(third));
}
long leanest_of_last_third(const std::vector<long>& figures) {
    size_t third = std::max<size_t>(1, figures.size() / 3);
    return *std::min_element(figures.end() - static_cast<long>(third), figures.end());
}

std::string joined_numbers(const std::vector<long>& figures) {
    std::string text;
    for (long f : figures)
        text += (text.empty() ? "" : " ") + std::to_string(f);
    return text;
}

constexpr int module = 123; // Multiply by 2, in group 7

struct trip_counts {
    int right = 0, wrong = 0;
};

class Soak : public DriverEndToEnd {
  protected:
    // The menu's module list of group 7 with module 123 highlighted, from
    // the group list with group 7 highlighted.
    void open_module() {
        expect_menu(7);
        screen.send_keys({"Enter"});
        ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
            return row_text(c, 0, 62, 8) == "Module #";
        })) << screen.screen_text();
        for (int step = 0; step < 20; step++) {
            tmux_capture c = screen.capture();
            int shown = std::atoi(row_text(c, 0, 70, 7).c_str());
            if (shown == module) break;
            screen.send_keys({shown < module ? "Down" : "Up"});
            std::string before = row_text(c, 0, 62, 15);
            ASSERT_TRUE(screen.wait_for([&](const tmux_capture& now) {
                return row_text(now, 0, 62, 15) != before;
            })) << screen.screen_text();
        }
        expect_label("Module #", module);
    }

    // One trip: the module chosen, its settings taken as they are, `answered`
    // problems answered (the first one wrong once when miss is set), F9 to
    // the summary and M back to the menu. What the set scored.
    trip_counts trip(int answered, bool miss) {
        trip_counts counts;
        open_module();
        screen.send_keys({"Enter"});
        EXPECT_TRUE(screen.wait_for_text("Skill level (Up and Down to choose):"))
            << screen.screen_text();
        screen.send_keys({"Enter", "Enter"});
        for (int problem = 1; problem <= answered; problem++) {
            std::string label = "Problem " + std::to_string(problem) + " of 3";
            EXPECT_TRUE(screen.wait_for_text(label)) << screen.screen_text();
            long a = 0, b = 0;
            EXPECT_TRUE(
                screen.wait_for([&](const tmux_capture& c) { return read_product(c, &a, &b); }))
                << screen.screen_text();
            if (problem == 1 && miss) {
                screen.send_text(std::to_string(a * b + 1));
                screen.send_keys({"Enter"});
                EXPECT_TRUE(screen.wait_for_text("Try 2 of 3")) << screen.screen_text();
                counts.wrong++;
            } else {
                counts.right++;
            }
            screen.send_text(std::to_string(a * b));
            screen.send_keys({"Enter"});
        }
        // F9 waits through the praise and ends the set at the next problem;
        // M on its summary goes back to tv_sums.
        std::string next = "Problem " + std::to_string(answered + 1) + " of 3";
        EXPECT_TRUE(screen.wait_for_text(next)) << screen.screen_text();
        screen.send_keys({"F9"});
        EXPECT_TRUE(screen.wait_for_text("Set finished")) << screen.screen_text();
        screen.send_keys({"m"});
        expect_menu(7);
        return counts;
    }
};

TEST_F(Soak, RoundTripsFromTheDriverToADrillAndBack) {
    install_real_siblings();
    const double right_before = 7.0, wrong_before = 2.0;
    write_bytes(profiles / "JOHN.PRO", changed_profile([&](profile_record& r) {
                    set_module_mark(r, module, 2);
                    set_module_count(r, module, 3);
                    set_life_right(r, module, right_before);
                    set_life_wrong(r, module, wrong_before);
                }));
    fs::path scratch = root / "tmp";
    fs::create_directory(scratch);
    // The menu opened on the module, as after a set.
    start({"john", std::to_string(module), "0", "1"}, "", {{"TMPDIR", scratch.string()}});
    int pid = screen.program_pid();
    ASSERT_GT(pid, 0);

    // What the program holds at the menu before the first trip.
    expect_menu(7);
    const std::set<std::string> first_fds = descriptors(pid), first_names = names_in(profiles);
    const long first_rss = status_kb(pid, "VmRSS"), first_hwm = status_kb(pid, "VmHWM");
    ASSERT_GT(first_rss, 0);

    const int trips = trips_to_soak();
    double right = right_before, wrong = wrong_before;
    long most_rss = first_rss, most_hwm = first_hwm;
    std::vector<long> rss_of = {first_rss}, hwm_of = {first_hwm}; // before each trip, then after
    for (int n = 1; n <= trips; n++) {
        trip_counts counts = trip(1 + n % 2, n % 3 == 0);
        if (HasFailure()) {
            ADD_FAILURE() << "trip " << n << " of " << trips;
            return;
        }
        right += counts.right;
        wrong += counts.wrong;

        profile_record r = stored_record(profiles / "JOHN.PRO");
        ASSERT_FALSE(HasFailure()) << "trip " << n;
        ASSERT_EQ(check_word(r), profile_check) << "trip " << n;
        ASSERT_EQ(life_right(r, module), right) << "trip " << n;
        ASSERT_EQ(life_wrong(r, module), wrong) << "trip " << n;
        set_history h = history_entry(r, 0);
        ASSERT_EQ(h.module, module) << "trip " << n;
        ASSERT_EQ(h.right, counts.right) << "trip " << n;
        ASSERT_EQ(h.wrong, counts.wrong) << "trip " << n;

        std::set<std::string> fds = descriptors(pid), names = names_in(profiles);
        long rss = status_kb(pid, "VmRSS"), hwm = status_kb(pid, "VmHWM");
        ASSERT_GT(rss, 0) << "trip " << n;
        ASSERT_EQ(fds, first_fds) << "trip " << n << ": descriptors now\n" << joined(fds);
        ASSERT_EQ(names, first_names) << "trip " << n << ": files now\n" << joined(names);
        ASSERT_TRUE(names_in(scratch).empty()) << "trip " << n << "\n" << joined(names_in(scratch));
        most_rss = std::max(most_rss, rss);
        most_hwm = std::max(most_hwm, hwm);
        rss_of.push_back(rss);
        hwm_of.push_back(hwm);
    }
    // Each return starts tv_sums afresh in the same process: what it holds
    // at the menu is what one start takes, trip after trip. From one start to
    // the next the kernel maps a varying number of the libraries' pages
    // around those touched (where the loader placed them decides), so single
    // starts differ by a few hundred kB; memory that grew from trip to trip
    // raises every later start, the leanest of the last third too.
    EXPECT_LE(leanest_of_last_third(rss_of), leanest_of_first_third(rss_of) + 256)
        << "VmRSS of each start: " << joined_numbers(rss_of);
    EXPECT_LE(leanest_of_last_third(hwm_of), leanest_of_first_third(hwm_of) + 256)
        << "VmHWM of each start: " << joined_numbers(hwm_of);
    std::printf("soaked %d round trips: VmRSS %ld..%ld kB, VmHWM %ld..%ld kB\n", trips, first_rss,
                most_rss, first_hwm, most_hwm);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

} // namespace
