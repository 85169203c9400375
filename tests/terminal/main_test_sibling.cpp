// The sibling programs as the driver's end-to-end tests see them: installed
// beside tv_sums under the names elm_q17.exe, upr_q17.exe and hlp_q17.exe, it
// records what it was given and goes back as the test says.
//
// TV_TEST_RECORD  folder of records: run<N>.argv (one argument a line, argv[0]
//                 first) and run<N>.pro (a byte-for-byte copy of <NAME>.PRO
//                 from the current folder, when there is one), N = 1, 2, ...
// TV_TEST_NEXT    a command line for tv_sums ("john 5 0 1"); the sibling starts
//                 tv_sums from its own folder with it, once (the variable is
//                 removed first, so a later start of a sibling just ends).
//                 "*" goes back at every start with the arguments received
//                 ("tv_sums <name> <module> <run-code> <flag>"), as a sibling
//                 does during a pre-program; the variable is kept.
// TV_TEST_STATUS  the exit status otherwise (0 when unset).
#include <cctype>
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

void record(int argc, char** argv) {
    const char* folder = std::getenv("TV_TEST_RECORD");
    if (folder == nullptr) return;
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
    std::string temp = base + ".tmp";
    {
        std::ofstream out(temp);
        for (int i = 0; i < argc; i++)
            out << argv[i] << '\n';
    }
    fs::rename(temp, base + ".argv");
}

} // namespace

int main(int argc, char** argv) {
    record(argc, argv);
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
        char self[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n > 0) {
            std::string driver =
                fs::path(std::string(self, static_cast<size_t>(n))).parent_path() / "tv_sums";
            execv(driver.c_str(), args.data());
        }
        return 127;
    }
    const char* status = std::getenv("TV_TEST_STATUS");
    return status != nullptr ? std::atoi(status) : 0;
}
