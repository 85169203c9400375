// The sibling programs as the driver's end-to-end tests see them: installed
// beside tv_sums under the names elm_q17.exe, upr_q17.exe and hlp_q17.exe, it
// records what it was given and goes back as the test says. It is a program
// of the suite on the real pc/ layer: it takes the terminal over from the
// driver, reads keys from it, and hands it back or puts it back as any
// sibling does.
//
// TV_TEST_RECORD  folder of records: run<N>.argv (one argument a line, argv[0]
//                 first), run<N>.pro (a byte-for-byte copy of <NAME>.PRO
//                 from the current folder, when there is one) and run<N>.keys
//                 (the key codes read, as bytes), N = 1, 2, ...
// TV_TEST_KEYS    how many key codes to read (kb_read) before going on; the
//                 variable is removed first, so only the first start reads.
// TV_TEST_NEXT    a command line for tv_sums ("john 5 0 1"); the sibling starts
//                 tv_sums from its own folder with it, once (the variable is
//                 removed first, so a later start of a sibling just ends).
//                 "*" goes back at every start with the arguments received
//                 ("tv_sums <name> <module> <run-code> <flag>"), as a sibling
//                 does during a pre-program; the variable is kept.
// TV_TEST_STATUS  the exit status otherwise (0 when unset).
// TV_TEST_TERM_AT_START  when set, the sibling sends itself SIGTERM as its
//                 very first act, as a signal that arrives while the driver
//                 replaces itself by it.
#include "pc/pc.h"

#include <cctype>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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
        std::string name = argv[1];
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::ifstream in(name + ".PRO", std::ios::binary);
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

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("TV_TEST_TERM_AT_START") != nullptr) raise(SIGTERM);
    dos_start(argc, argv, "test_sibling", "0", "test_sibling: see the source\n");
    std::string base = record(argc, argv);
    read_keys(base);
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
