// The sibling programs as the driver's end-to-end tests see them: installed
// beside tv_sums under the names elm_q17.exe, upr_q17.exe and hlp_q17.exe, it
// records what it was given, changes the profile as the test says, saves it
// the way every sibling must, and goes back as the test says. It is a program
// of the suite on the real pc/ layer: it takes the terminal over from the
// driver, reads keys from it, and hands it back or puts it back as any
// sibling does.
//
// TV_TEST_RECORD  folder of records: run<N>.argv (one argument a line, argv[0]
//                 first), run<N>.pro (a byte-for-byte copy of <NAME>.PRO
//                 from the current folder as the sibling found it, when there
//                 is one) and run<N>.keys (the key codes read, as bytes),
//                 N = 1, 2, ...
// TV_TEST_KEYS    how many key codes to read (kb_read) before going on; the
//                 variable is removed first, so only the first start reads.
// TV_TEST_SET     changes to the profile, applied at every start after the
//                 record: "field module value" items separated by ';', with
//                 field one of module_mark, module_count (16-bit integers),
//                 life_right, life_wrong (doubles), for example
//                 "life_right 123 7; life_wrong 123 2; module_count 123 10".
//                 The record is read whole (29,506 bytes, check word 351; any
//                 other file is left alone and the sibling ends with status
//                 3), changed, and saved as a whole into a new file in the
//                 same folder that then replaces <NAME>.PRO, so a reader finds
//                 the old profile or the new one, never a part.
// TV_TEST_NEXT    a command line for tv_sums ("john 5 0 1"); the sibling starts
//                 tv_sums from its own folder with it, once (the variable is
//                 removed first, so a later start of a sibling just ends).
//                 "*" goes back at every start with the arguments received
//                 ("tv_sums <name> <module> <run-code> <flag>"), as a sibling
//                 does during a pre-program; the variable is kept.
// TV_TEST_STATUS  the exit status otherwise (0 when unset).
// TV_TEST_SIGNAL_AT_START  a signal number: the sibling sends itself that
//                 signal as its very first act, as a signal that arrives
//                 while the driver replaces itself by it.
// TV_TEST_CRASH   "segv": once it has taken the terminal over, made its
//                 changes and read its keys, the sibling writes to memory it
//                 may not touch and dies of SIGSEGV; "abort": it calls abort
//                 there and dies of SIGABRT.
//
// Like every sibling it works on the profile under the session's lock: it
// records in run<N>.lock whether the lock's descriptor came open across the
// replacement ("open" or "closed": a descriptor of .<NAME>.PRO.lock among its
// own before it asks for the lock), then takes the lock, which is the one
// handed on; when another session holds it, it records "in use" there too
// and ends with status 4, changing nothing.
#include "pc/pc.h"
#include "profile/profile.h"

#include <cctype>
#include <csignal>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int status_bad_profile = 3;
constexpr int status_in_use = 4;

// <NAME>.PRO for the profile name of argument 1, as the driver names it.
std::string profile_file(const char* name) {
    std::string file = name;
    for (char& c : file)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return file + ".PRO";
}

// Writes a record file whole: once it exists, it is complete.
void write_whole(const std::string& path, const std::string& bytes) {
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary);
        out << bytes;
    }
    fs::rename(temp, path);
}

// Records what the sibling was given; returns the run's base path ("" when
// there is no record folder).
std::string record(int argc, char** argv) {
    const char* folder = std::getenv("TV_TEST_RECORD");
    if (folder == nullptr) return "";
    int n = 1;
    while (fs::exists(fs::path(folder) / ("run" + std::to_string(n) + ".argv")))
        n++;
    std::string base = (fs::path(folder) / ("run" + std::to_string(n))).string();
    if (argc > 1) {
        std::ifstream in(profile_file(argv[1]), std::ios::binary);
        if (in) {
            std::ofstream out(base + ".pro", std::ios::binary);
            out << in.rdbuf();
        }
    }
    // The argument file is written last: once it exists, the record is whole.
    std::string lines;
    for (int i = 0; i < argc; i++)
        lines += std::string(argv[i]) + '\n';
    write_whole(base + ".argv", lines);
    return base;
}

// Whether one of this process's descriptors has the lock file of the profile
// open: "open" or "closed".
std::string lock_descriptor(const std::string& profile) {
    std::error_code error;
    fs::path lock = fs::absolute("." + profile + ".lock", error);
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", error))
        if (fs::read_symlink(entry.path(), error) == lock) return "open";
    return "closed";
}

// Takes the session's lock on the profile of argument 1, writing what it
// found into run<N>.lock; false when another session holds it.
bool lock_profile(int argc, char** argv, const std::string& base) {
    if (argc < 2) return true;
    std::string profile = profile_file(argv[1]);
    std::string found = lock_descriptor(profile);
    bool locked = dos_lock_file(profile.c_str()) != dos_locked_elsewhere;
    if (!locked) found += "\nin use";
    if (!base.empty()) write_whole(base + ".lock", found + "\n");
    return locked;
}

// Reads the key codes TV_TEST_KEYS asks for into run<N>.keys.
void read_keys(const std::string& base) {
    const char* wanted = std::getenv("TV_TEST_KEYS");
    if (wanted == nullptr) return;
    int count = std::atoi(wanted);
    unsetenv("TV_TEST_KEYS");
    std::string codes;
    for (int i = 0; i < count; i++)
        codes += static_cast<char>(kb_read());
    if (!base.empty()) write_whole(base + ".keys", codes);
}

// One change of TV_TEST_SET applied to the record; false for an item that
// names no field or a module outside the per-module arrays.
bool apply_change(uint8_t* record, const std::string& item) {
    std::istringstream words(item);
    std::string field;
    int module;
    double value;
    if (!(words >> field >> module >> value) || module < 0 || module >= module_slots) return false;
    if (field == "module_mark" || field == "module_count") {
        int offset = field == "module_mark" ? offset_module_mark : offset_module_count;
        int16_t word = static_cast<int16_t>(value);
        uint8_t bytes[2] = {static_cast<uint8_t>(word & 0xFF),
                            static_cast<uint8_t>((word >> 8) & 0xFF)};
        std::memcpy(record + offset + 2 * module, bytes, 2);
        return true;
    }
    if (field == "life_right" || field == "life_wrong") {
        int offset = field == "life_right" ? offset_life_right : offset_life_wrong;
        // The record's doubles are little-endian, as this machine's are.
        std::memcpy(record + offset + 8 * module, &value, sizeof value);
        return true;
    }
    return false;
}

// Writes all of data to a new file beside path, flushes it to the disk and
// puts it in the place of path.
bool replace_file(const std::string& path, const std::vector<uint8_t>& data) {
    std::string temporary = "." + path + "." + std::to_string(getpid()) + ".tmp";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == data.size() && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

// TV_TEST_SET on the profile of argument 1: 0, or status_bad_profile when the
// profile is not a whole record with its check word, or a change or the save
// fails.
int change_profile(int argc, char** argv) {
    const char* changes = std::getenv("TV_TEST_SET");
    if (changes == nullptr || *changes == '\0' || argc < 2) return 0;
    std::string path = profile_file(argv[1]);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    if (data.size() != static_cast<size_t>(profile_size) ||
        (data[offset_check_word] | data[offset_check_word + 1] << 8) != profile_check)
        return status_bad_profile;
    std::istringstream items(changes);
    for (std::string item; std::getline(items, item, ';');) {
        if (item.find_first_not_of(" \t") == std::string::npos) continue;
        if (!apply_change(data.data(), item)) return status_bad_profile;
    }
    return replace_file(path, data) ? 0 : status_bad_profile;
}

// TV_TEST_CRASH: a crash as a faulty program has one.
void crash_as_asked() {
    const char* how = std::getenv("TV_TEST_CRASH");
    if (how == nullptr) return;
    if (std::strcmp(how, "abort") == 0) std::abort();
    if (std::strcmp(how, "segv") == 0) {
        // A page that may not be written: a true fault, not a signal sent.
        void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (page != MAP_FAILED) *static_cast<volatile char*>(page) = 1;
        raise(SIGSEGV);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (const char* sig = std::getenv("TV_TEST_SIGNAL_AT_START")) raise(std::atoi(sig));
    dos_start("test_sibling", "");
    dos_take_over();
    std::string base = record(argc, argv);
    if (!lock_profile(argc, argv, base)) dos_exit(status_in_use);
    if (int status = change_profile(argc, argv); status != 0) return status;
    read_keys(base);
    crash_as_asked();
    const char* next = std::getenv("TV_TEST_NEXT");
    if (next != nullptr && *next != '\0') {
        std::string line = next;
        std::vector<std::string> words = {"tv_sums"};
        if (line == "*") {
            for (int i = 1; i < argc && i <= 4; i++)
                words.push_back(argv[i]);
        } else {
            unsetenv("TV_TEST_NEXT");
            std::istringstream split(line);
            for (std::string w; split >> w;)
                words.push_back(w);
        }
        std::vector<char*> args;
        for (std::string& w : words)
            args.push_back(w.data());
        args.push_back(nullptr);
        dos_execvp("tv_sums", args.data());
        dos_exit(127);
    }
    const char* status = std::getenv("TV_TEST_STATUS");
    dos_exit(status != nullptr ? std::atoi(status) : 0);
}
