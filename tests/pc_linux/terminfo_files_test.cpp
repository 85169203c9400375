// The terminal's entry found on disk: the order of the folders, a damaged
// file passed over, entries no screen can use, and the real entries of this
// machine read as ncurses' own infocmp reads them.
#include "pc/linux/linux_parts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using bytes = std::vector<unsigned char>;

// A compiled entry with the names "n|<tag>", booleans gn and hc as given,
// and the number colors.
void put_short(bytes* out, int value) {
    out->push_back(static_cast<unsigned char>(value & 0xff));
    out->push_back(static_cast<unsigned char>((value >> 8) & 0xff));
}

// A compiled entry with the names "n|<tag>", booleans gn and hc as given,
// and the number colors.
bytes small_entry(const std::string& tag, int colours, int generic, int hard_copy) {
    std::string names = "n|" + tag;
    bytes out;
    for (int header : {0432, static_cast<int>(names.size() + 1), 8, 14, 0, 0})
        put_short(&out, header);
    for (char c : names)
        out.push_back(static_cast<unsigned char>(c));
    out.push_back(0);
    for (int i = 0; i < 8; i++)
        out.push_back(i == terminfo_generic_type ? generic : i == terminfo_hard_copy ? hard_copy : 0);
    if (out.size() % 2 != 0) out.push_back(0);
    for (int i = 0; i < 14; i++)
        put_short(&out, i == terminfo_colors ? colours : -1);
    return out;
}

void write_file(const std::string& path, const bytes& content) {
    std::string folder = path.substr(0, path.rfind('/'));
    std::string parent = folder.substr(0, folder.rfind('/'));
    mkdir(parent.c_str(), 0700);
    mkdir(folder.c_str(), 0700);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(content.data()),
               static_cast<std::streamsize>(content.size()));
}

// A scratch folder with the environment pointed into it; the environment as
// it was afterwards.
class TerminfoFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/terminfo_files_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        for (const char* var : {"TERMINFO", "HOME", "TERMINFO_DIRS"}) {
            const char* value = std::getenv(var);
            saved.push_back({var, value ? value : "", value != nullptr});
        }
        unsetenv("TERMINFO");
        unsetenv("TERMINFO_DIRS");
        setenv("HOME", root.c_str(), 1);
    }
    void TearDown() override {
        for (const auto& s : saved) {
            if (s.set) setenv(s.name, s.value.c_str(), 1);
            else unsetenv(s.name);
        }
        std::system(("rm -rf '" + root + "'").c_str());
    }
    struct saved_var {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<saved_var> saved;
    std::string root;
};

std::string found_names(const char* term) {
    terminfo_entry entry;
    if (!terminfo_find(term, &entry)) return "none";
    EXPECT_EQ(terminfo_number(entry, terminfo_colors), 7);
    return entry.names;
}

// Unescapes a string capability as infocmp writes it (term(5)).
std::string unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (c == '^' && i + 1 < text.size()) {
            char n = text[++i];
            out += n == '?' ? '\177' : static_cast<char>(n & 0x1f);
        } else if (c == '\\' && i + 1 < text.size()) {
            char n = text[++i];
            const char* from = "Eeabfnrtsl";
            const char* to = "\033\033\a\b\f\n\r\t \n";
            if (const char* p = std::strchr(from, n); p && *p) {
                out += to[p - from];
            } else if (n >= '0' && n <= '7') {
                int value = 0;
                int digits = 0;
                while (digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7') {
                    value = value * 8 + (text[i++] - '0');
                    digits++;
                }
                i--;
                out += static_cast<char>(value == 0 ? 0200 : value);
            } else {
                out += n;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// What infocmp -1 prints of one capability: "" for none.
std::string infocmp_value(const std::string& listing, const std::string& name, char kind) {
    std::string key = "\t" + name + kind;
    size_t at = listing.find(key);
    if (at == std::string::npos) return "";
    size_t start = at + key.size();
    size_t end = start;
    while (end < listing.size() && !(listing[end] == ',' && listing[end - 1] != '\\'))
        end++;
    return listing.substr(start, end - start);
}

} // namespace

// TERMINFO, then ~/.terminfo, then each of TERMINFO_DIRS; in each folder the
// letter layout and the hex one.
TEST_F(TerminfoFiles, TheFirstFolderHoldingTheEntryWins) {
    setenv("TERMINFO", (root + "/env").c_str(), 1);
    setenv("TERMINFO_DIRS", (root + "/dirs1:" + root + "/dirs2").c_str(), 1);
    const char* term = "zz-test";
    EXPECT_EQ(found_names(term), "none");
    write_file(root + "/dirs2/z/zz-test", small_entry("dirs2", 7, 0, 0));
    EXPECT_EQ(found_names(term), "n|dirs2");
    write_file(root + "/dirs1/7a/zz-test", small_entry("dirs1", 7, 0, 0));
    EXPECT_EQ(found_names(term), "n|dirs1");
    write_file(root + "/.terminfo/z/zz-test", small_entry("home", 7, 0, 0));
    EXPECT_EQ(found_names(term), "n|home");
    write_file(root + "/env/7a/zz-test", small_entry("env-hex", 7, 0, 0));
    EXPECT_EQ(found_names(term), "n|env-hex");
    write_file(root + "/env/z/zz-test", small_entry("env", 7, 0, 0));
    EXPECT_EQ(found_names(term), "n|env");
}

// A damaged file is passed over for the next place; when it is the only one
// the terminal has no entry. An entry of a generic or paper terminal is none
// either.
TEST_F(TerminfoFiles, ADamagedOrUnusableEntryIsNone) {
    setenv("TERMINFO", (root + "/env").c_str(), 1);
    bytes cut = small_entry("cut", 7, 0, 0);
    cut.resize(cut.size() - 1);
    write_file(root + "/env/z/zz-test", cut);
    EXPECT_EQ(found_names("zz-test"), "none");
    write_file(root + "/.terminfo/z/zz-test", small_entry("home", 7, 0, 0));
    EXPECT_EQ(found_names("zz-test"), "n|home");

    write_file(root + "/env/z/zz-generic", small_entry("generic", 7, 1, 0));
    write_file(root + "/env/z/zz-paper", small_entry("paper", 7, 0, 1));
    write_file(root + "/env/z/zz-plain", small_entry("plain", 7, 0, 0));
    EXPECT_EQ(found_names("zz-generic"), "none");
    EXPECT_EQ(found_names("zz-paper"), "none");
    EXPECT_EQ(found_names("zz-plain"), "n|plain");
}

// A file is read whole however it is cut into reads: an entry of several
// blocks (a long names field) is found; a file larger than any entry is
// passed over for the next place.
TEST_F(TerminfoFiles, AnEntryOfManyBlocksIsReadWholeAndAnOversizedFileIsNone) {
    setenv("TERMINFO", (root + "/env").c_str(), 1);
    const std::string long_tag(9000, 'x');
    write_file(root + "/env/z/zz-long", small_entry(long_tag, 7, 0, 0));
    EXPECT_EQ(found_names("zz-long"), "n|" + long_tag);

    bytes oversized = small_entry("big", 7, 0, 0);
    oversized.resize(terminfo_largest_entry + 1, 0);
    write_file(root + "/env/z/zz-big", oversized);
    EXPECT_EQ(found_names("zz-big"), "none");
    write_file(root + "/.terminfo/z/zz-big", small_entry("home", 7, 0, 0));
    EXPECT_EQ(found_names("zz-big"), "n|home");
}

// The entries of this machine's database, both kinds among them, give the
// colours and every sequence the programs use as infocmp lists them.
TEST_F(TerminfoFiles, TheMachinesEntriesAsInfocmpReadsThem) {
    struct {
        const char* name;
        int place;
        char kind;
    } caps[] = {
        {"colors", terminfo_colors, '#'}, {"smcup", terminfo_smcup, '='},
        {"rmcup", terminfo_rmcup, '='},   {"acsc", terminfo_acsc, '='},
        {"smacs", terminfo_smacs, '='},   {"rmacs", terminfo_rmacs, '='},
        {"enacs", terminfo_enacs, '='},
    };
    int compared = 0;
    for (const char* term :
         {"xterm-256color", "tmux-256color", "xterm", "screen", "vt100", "linux", "dumb"}) {
        terminfo_entry entry;
        if (!terminfo_find(term, &entry)) continue; // not installed here
        std::string listing;
        FILE* pipe = popen(("infocmp -1 " + std::string(term) + " 2>/dev/null").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            listing.append(buffer, n);
        ASSERT_EQ(pclose(pipe), 0) << "infocmp " << term;
        for (const auto& cap : caps) {
            std::string listed = infocmp_value(listing, cap.name, cap.kind);
            if (cap.kind == '#') {
                long colours = listed.empty() ? -1 : std::strtol(listed.c_str(), nullptr, 0);
                EXPECT_EQ(terminfo_number(entry, cap.place), colours) << term << " " << cap.name;
            } else {
                EXPECT_EQ(terminfo_text(entry, cap.place), unescape(listed))
                    << term << " " << cap.name;
            }
        }
        compared++;
    }
    EXPECT_GE(compared, 2) << "neither xterm-256color nor tmux-256color is installed";
}
