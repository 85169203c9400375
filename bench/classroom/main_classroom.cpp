// classroom: a school's server with a class at work. Each student is a tmux
// session of its own at 80x25 (as a terminal over SSH), driven by its own
// script, on its own profile in one shared folder: tv_sums kidNN 123 8888 0
// starts Multiply by 2 at once, past the title screen; the script answers
// sets of five, some problems wrong at the first try (its own pattern, so
// that no two students answer alike), N after each summary for the next set
// while its time lasts, then M back to the menu and F10.
//
// For each class size it prints what the tutor's programs cost together:
// processor time (user + system, from the kernel's count of each chain of
// programs, run under bench's measure) and memory (the sum of the resident
// sets of all the sessions' programs, read from /proc every half second: its
// peak and its mean), beside what the tmux servers of the harness cost. Then
// it checks every profile against its script: the lifetime counts of module
// 123 and the history of the last 15 sets are exactly what the script
// answered, the student's name is its own, and the folder holds every
// profile, no other and no temporary file of a save. A wrong score, a profile lost or mixed, or a
// session that did not get through ends it with status 1; the figures never
// do.
//   classroom [--sessions 1,10,30] [--seconds 600] [--bin FOLDER] [--measure PROGRAM]
#include "../../tests/support/profile_fixture.h"
#include "../../tests/terminal/driver_e2e.h"

#include "profile/profile.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

constexpr int drill_module = 123; // Multiply by 2, level 2: 0-10
constexpr int set_size = 5;

struct options {
    std::vector<int> sizes = {1, 10, 30};
    int seconds = 600;
    std::string bin = TV_BIN_DIR;
    std::string measure = MEASURE_PATH;
};

// One set as the script answered it.
struct set_answered {
    int right = 0, wrong = 0;
};

struct session {
    int index = 0;
    std::string name;                  // "kid07"
    std::unique_ptr<tmux_screen> pane; // made before the threads start
    std::vector<set_answered> sets;
    std::string failure; // empty when the script got through
    std::atomic<int> measure_pid{0};
    uint64_t pattern = 0; // which problems it answers wrong
};

// ---- the profiles ----

// A student's profile: the fixture's record with the student's name, and
// module 123 used once before (one right answer) at level 2 in sets of five,
// so that run code 8888 starts it at once.
bytes class_profile(const std::string& name) {
    return changed_profile([&](profile_record& r) {
        set_student_name(r, name.c_str());
        set_module_mark(r, drill_module, 2);
        set_module_count(r, drill_module, set_size);
        set_life_right(r, drill_module, 1.0);
    });
}

std::string file_of(const std::string& name) {
    std::string file = name;
    for (char& c : file)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return file + ".PRO";
}

profile_record record_of(const bytes& data) {
    profile_record r;
    std::memcpy(r.bytes, data.data(), profile_size);
    return r;
}

// What is wrong with a student's profile after the run; empty when it holds
// exactly what the script answered.
std::string profile_differences(const session& s, const fs::path& folder) {
    fs::path file = folder / file_of(s.name);
    if (!fs::exists(file)) return "profile lost";
    bytes data = read_bytes(file);
    if (data.size() != static_cast<size_t>(profile_size)) return "profile of the wrong size";
    profile_record r = record_of(data);
    profile_record start = record_of(class_profile(s.name));
    std::ostringstream out;
    if (std::string(student_name(r).text) != s.name)
        out << "the name is " << student_name(r).text << "; ";
    double right = life_right(start, drill_module), wrong = life_wrong(start, drill_module);
    for (const set_answered& set : s.sets) {
        right += set.right;
        wrong += set.wrong;
    }
    if (life_right(r, drill_module) != right || life_wrong(r, drill_module) != wrong)
        out << "lifetime " << life_right(r, drill_module) << " right, "
            << life_wrong(r, drill_module) << " wrong, answered " << right << " and " << wrong
            << "; ";
    // The history, newest first: the script's sets, then the fixture's.
    int n = static_cast<int>(s.sets.size());
    for (int k = 0; k < history_size; k++) {
        set_history got = history_entry(r, k);
        set_history want = k < n ? set_history{drill_module,
                                               static_cast<int16_t>(s.sets[n - 1 - k].right),
                                               static_cast<int16_t>(s.sets[n - 1 - k].wrong),
                                               0,
                                               0,
                                               0}
                                 : history_entry(start, k - n);
        if (got.module != want.module || got.right != want.right || got.wrong != want.wrong)
            out << "history entry " << k << " is " << got.module << " " << got.right << "/"
                << got.wrong << ", answered " << want.module << " " << want.right << "/"
                << want.wrong << "; ";
    }
    return out.str();
}

// ---- a student's script ----

bool wait_text(session& s, const std::string& text) {
    if (s.pane->wait_for_text(text)) return true;
    s.failure = "no \"" + text + "\":\n" + s.pane->screen_text();
    return false;
}

// Problem k of the set, read back as its answer; -1 when it did not come.
long answer_of(session& s, int k) {
    long a = 0, b = 0;
    std::string label = "Problem " + std::to_string(k) + " of " + std::to_string(set_size);
    bool shown = s.pane->wait_for([&](const tmux_capture& c) {
        return c.row_text(2).find(label) != std::string::npos && read_product(c, &a, &b);
    });
    if (!shown) s.failure = "no " + label + ":\n" + s.pane->screen_text();
    return shown ? a * b : -1;
}

// Whether the script answers this problem wrong at the first try: about one
// in four, from the student's own sequence.
bool answers_wrong(session& s) {
    s.pattern = s.pattern * 6364136223846793005ULL + 1442695040888963407ULL;
    return (s.pattern >> 33) % 4 == 0;
}

bool one_set(session& s) {
    set_answered set;
    for (int k = 1; k <= set_size; k++) {
        long answer = answer_of(s, k);
        if (answer < 0) return false;
        if (answers_wrong(s)) {
            s.pane->send_text(std::to_string(answer + 1));
            s.pane->send_keys({"Enter"});
            if (!wait_text(s, "Try 2 of 3")) return false;
            set.wrong++;
        } else {
            set.right++;
        }
        s.pane->send_text(std::to_string(answer));
        s.pane->send_keys({"Enter"});
    }
    if (!wait_text(s, "Set finished")) return false;
    s.sets.push_back(set);
    return true;
}

void run_script(session& s, const fs::path& folder, const options& o, long long end_ms) {
    tmux_options t;
    t.env = {{"PATH", "/usr/bin:/bin"}};
    std::string report = (folder.parent_path() / ("measure-" + s.name)).string();
    if (!s.pane->start({o.measure, report, "sh", "-c", "cd \"$1\" && exec \"$0\" \"$2\" 123 8888 0",
                        o.bin + "/tv_sums", folder.string(), s.name},
                       t)) {
        s.failure = "tmux did not start";
        return;
    }
    s.measure_pid = s.pane->program_pid();
    if (!wait_text(s, "Tavorin Sums  - tm      Version 2.2")) return;
    // The version page, the reveal's two pauses and the greeting.
    s.pane->send_keys({"Space", "Space", "Space", "Space"});
    for (;;) {
        if (!one_set(s)) return;
        if (tmux_now_ms() >= end_ms) break;
        s.pane->send_keys({"n"});
    }
    s.pane->send_keys({"m"});
    if (!s.pane->wait_for([](const tmux_capture& c) { return menu_shows(c, 7); })) {
        s.failure = "no menu after the sets:\n" + s.pane->screen_text();
        return;
    }
    s.pane->send_keys({"F10"});
    if (s.pane->wait_exit() != 0) s.failure = "tv_sums did not end with status 0";
}

// ---- what the programs cost ----

// The first child of a process (the chain of programs under measure); 0 if none.
int child_of(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    int child = 0;
    in >> child;
    return child;
}

// Resident memory of a process in KiB (VmRSS), 0 when it is gone.
long resident_kib(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// User + system time of a process so far, in seconds.
double cpu_seconds(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t paren = text.rfind(')');
    if (paren == std::string::npos) return 0;
    std::istringstream fields(text.substr(paren + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; i++)
        if (i == 14 || i == 15) ticks += std::atol(field.c_str());
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct memory_figures {
    long peak_kib = 0;
    double mean_kib = 0;
    long samples = 0;
    long peak_one_kib = 0; // the largest program seen
};

void sample_memory(std::vector<session>& sessions, std::atomic<bool>& done, memory_figures& m) {
    double total = 0;
    while (!done) {
        long sum = 0;
        int running = 0;
        for (session& s : sessions) {
            int chain = s.measure_pid > 0 ? child_of(s.measure_pid) : 0;
            if (chain <= 0) continue;
            long kib = resident_kib(chain);
            sum += kib;
            running += kib > 0;
            if (kib > m.peak_one_kib) m.peak_one_kib = kib;
        }
        if (running == static_cast<int>(sessions.size())) {
            total += static_cast<double>(sum);
            m.samples++;
            if (sum > m.peak_kib) m.peak_kib = sum;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    if (m.samples > 0) m.mean_kib = total / static_cast<double>(m.samples);
}

// measure's report: "wall <s> user <s> sys <s> maxrss_kib <n> status <n>".
bool read_measure(const fs::path& file, double* user, double* sys) {
    std::ifstream in(file);
    std::string word;
    double wall = 0;
    return static_cast<bool>(in >> word >> wall >> word >> *user >> word >> *sys);
}

struct class_figures {
    int sessions = 0;
    int sets = 0, problems = 0, wrong = 0;
    double user = 0, sys = 0, wall = 0;
    memory_figures memory;
    double tmux_cpu = 0;
    long tmux_kib = 0;
    bool exact = true;
};

class_figures run_class(int size, const options& o) {
    class_figures f;
    f.sessions = size;
    char pattern[] = "/tmp/tv-classroom-XXXXXX";
    fs::path root = mkdtemp(pattern);
    fs::path folder = root / "profiles";
    fs::create_directory(folder);

    std::vector<session> sessions(static_cast<size_t>(size));
    for (int i = 0; i < size; i++) {
        session& s = sessions[static_cast<size_t>(i)];
        s.index = i + 1;
        char name[16];
        std::snprintf(name, sizeof name, "kid%02d", i + 1);
        s.name = name;
        s.pattern = 0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(i + 1);
        s.pane = std::make_unique<tmux_screen>();
        write_bytes(folder / file_of(s.name), class_profile(s.name));
    }

    long long start_ms = tmux_now_ms();
    long long end_ms = start_ms + 1000LL * o.seconds;
    std::atomic<bool> done{false};
    std::thread sampler(sample_memory, std::ref(sessions), std::ref(done), std::ref(f.memory));
    std::vector<std::thread> scripts;
    for (session& s : sessions)
        scripts.emplace_back(run_script, std::ref(s), folder, std::cref(o), end_ms);
    for (std::thread& t : scripts)
        t.join();
    f.wall = static_cast<double>(tmux_now_ms() - start_ms) / 1000.0;
    done = true;
    sampler.join();

    for (session& s : sessions) {
        int server = std::atoi(s.pane->format("#{pid}").c_str());
        if (server > 0) {
            f.tmux_cpu += cpu_seconds(server);
            f.tmux_kib += resident_kib(server);
        }
        double user = 0, sys = 0;
        if (s.failure.empty() && !read_measure(root / ("measure-" + s.name), &user, &sys))
            s.failure = "no report from measure";
        f.user += user;
        f.sys += sys;
        for (const set_answered& set : s.sets) {
            f.sets++;
            f.problems += set.right + set.wrong;
            f.wrong += set.wrong;
        }
        std::string wrong = s.failure.empty() ? profile_differences(s, folder) : s.failure;
        if (!wrong.empty()) {
            std::printf("  %s: %s\n", s.name.c_str(), wrong.c_str());
            f.exact = false;
        }
    }
    // No profile that no student has, and no temporary file of a save left.
    for (auto& entry : fs::directory_iterator(folder)) {
        std::string file = entry.path().filename().string();
        bool known = false;
        for (const session& s : sessions)
            known = known || file == file_of(s.name);
        bool temporary = file.size() > 4 && file.compare(file.size() - 4, 4, ".tmp") == 0;
        bool profile = file.size() > 4 && file.compare(file.size() - 4, 4, ".PRO") == 0;
        if (temporary || (profile && !known)) {
            std::printf("  the folder holds %s\n", file.c_str());
            f.exact = false;
        }
    }
    sessions.clear(); // the tmux servers end
    fs::remove_all(root);
    return f;
}

void print_class(const class_figures& f) {
    double cpu = f.user + f.sys;
    std::printf("%3d session%s: %5d sets, %6d problems (%d wrong at the first try) in %.0f s; "
                "scores %s\n",
                f.sessions, f.sessions == 1 ? " " : "s", f.sets, f.problems, f.wrong, f.wall,
                f.exact ? "exact" : "WRONG");
    std::printf("    tutor: cpu %.2f s (user %.2f, sys %.2f), %.3f s a session, %.2f%% of a core "
                "a session\n",
                cpu, f.user, f.sys, cpu / f.sessions, 100.0 * cpu / f.sessions / f.wall);
    std::printf("           memory (sum of RSS) peak %.1f MiB, mean %.1f MiB, %.2f MiB a session; "
                "largest program %.1f MiB\n",
                f.memory.peak_kib / 1024.0, f.memory.mean_kib / 1024.0,
                f.memory.mean_kib / 1024.0 / f.sessions, f.memory.peak_one_kib / 1024.0);
    std::printf("    harness (tmux servers): cpu %.2f s, memory %.1f MiB\n", f.tmux_cpu,
                f.tmux_kib / 1024.0);
}

options read_options(int argc, char** argv) {
    options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i], value = argv[i + 1];
        if (name == "--seconds") {
            o.seconds = std::atoi(value.c_str());
        } else if (name == "--bin") {
            o.bin = fs::absolute(value).string(); // each session starts in its own folder
        } else if (name == "--measure") {
            o.measure = fs::absolute(value).string();
        } else if (name == "--sessions") {
            o.sizes.clear();
            std::istringstream list(value);
            for (std::string n; std::getline(list, n, ',');)
                o.sizes.push_back(std::atoi(n.c_str()));
        }
    }
    return o;
}

} // namespace

int main(int argc, char** argv) {
    options o = read_options(argc, argv);
    // A tmux started from inside another one would refuse to nest; unset
    // once, before any thread runs.
    unsetenv("TMUX");
    std::printf("classroom: module %d in sets of %d, %d s of sets a session\n", drill_module,
                set_size, o.seconds);
    std::fflush(stdout);
    bool exact = true;
    std::vector<class_figures> all;
    for (int size : o.sizes) {
        class_figures f = run_class(size, o);
        print_class(f);
        std::fflush(stdout);
        exact = exact && f.exact;
        all.push_back(f);
    }
    if (all.size() > 1) {
        // A busier machine answers fewer sets a minute, so the processor time
        // of a set shows the cost of the work itself.
        std::printf("growth from %d session%s (cpu a session-minute, cpu a set, mean memory a "
                    "session):\n",
                    all[0].sessions, all[0].sessions == 1 ? "" : "s");
        for (const class_figures& f : all) {
            double cpu = f.user + f.sys;
            double per_minute = cpu / f.sessions / (f.wall / 60.0);
            double per_set = f.sets > 0 ? 1000.0 * cpu / f.sets : 0.0;
            std::printf("  %3d: %.3f s, %.1f ms, %.2f MiB\n", f.sessions, per_minute, per_set,
                        f.memory.mean_kib / 1024.0 / f.sessions);
        }
    }
    std::printf("every score exact and no profile lost or mixed: %s\n", exact ? "yes" : "NO");
    return exact ? 0 : 1;
}
