// Where another program of the suite is looked for, and which environment
// variables count as secrets.
#include "pc/pc_parts.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> candidates(const char* file, const char* own, const char* path,
                                    const char* partners = nullptr) {
    std::vector<std::string> out;
    int count = exec_candidates(file, own, partners, path, &out);
    EXPECT_EQ(count, static_cast<int>(out.size()));
    return out;
}

using list = std::vector<std::string>;

} // namespace

TEST(ExecSearch, OwnFolderFirstThenPath) {
    EXPECT_EQ(
        candidates("elm_q17.exe", "/opt/tv/bin", "/usr/local/bin:/usr/bin"),
        (list{"/opt/tv/bin/elm_q17.exe", "/usr/local/bin/elm_q17.exe", "/usr/bin/elm_q17.exe"}));
}

// Installed, tv_sums in <prefix>/games looks in <prefix>/libexec/tv_sums
// first, and a module program there looks in <prefix>/games: the folder of
// the others relative to the program's own, whatever the prefix.
TEST(ExecSearch, ThePartnersFolderFirst) {
    struct {
        const char* own;
        const char* partners;
        list expected;
    } cases[] = {
        {"/usr/games", "../libexec/tv_sums",
         {"/usr/games/../libexec/tv_sums/x", "/usr/games/x", "/a/x"}},
        {"/tmp/dest/usr/libexec/tv_sums", "../../games",
         {"/tmp/dest/usr/libexec/tv_sums/../../games/x", "/tmp/dest/usr/libexec/tv_sums/x",
          "/a/x"}},
        {"/", "libexec/tv_sums", {"/libexec/tv_sums/x", "/x", "/a/x"}},
        // None given: the own folder, then the PATH.
        {"/own", "", {"/own/x", "/a/x"}},
        // Only ever inside the own folder: an absolute one is no partners'
        // folder, and without a known own folder there is none.
        {"/own", "/elsewhere", {"/own/x", "/a/x"}},
        {"", "../libexec/tv_sums", {"/a/x"}},
        {"relative/dir", "../libexec/tv_sums", {"/a/x"}},
    };
    for (auto& c : cases)
        EXPECT_EQ(candidates("x", c.own, "/a", c.partners), c.expected) << c.own << " " << c.partners;
    EXPECT_EQ(candidates("/usr/bin/true", "/own", "/a", "../p"), (list{"/usr/bin/true"}));
}

TEST(ExecSearch, NeverTheCurrentDirectory) {
    struct {
        const char* path;
        list expected;
    } cases[] = {
        {"", {"/own/x"}},
        {":", {"/own/x"}},
        {"/a::/b", {"/own/x", "/a/x", "/b/x"}},
        {":/a", {"/own/x", "/a/x"}},
        {"/a:", {"/own/x", "/a/x"}},
        {".:/a", {"/own/x", "/a/x"}},
        {"/a:.:/b", {"/own/x", "/a/x", "/b/x"}},
        {"./bin:bin:../bin:/a", {"/own/x", "/a/x"}},
        {"/a/", {"/own/x", "/a/x"}},
    };
    for (auto& c : cases)
        EXPECT_EQ(candidates("x", "/own", c.path), c.expected) << c.path;
}

TEST(ExecSearch, UnknownOwnFolderAndUnsetPath) {
    EXPECT_EQ(candidates("x", nullptr, nullptr), (list{"/bin/x", "/usr/bin/x"}));
    EXPECT_EQ(candidates("x", "", "/a"), (list{"/a/x"}));
    EXPECT_EQ(candidates("x", "relative/dir", "/a"), (list{"/a/x"}));
}

TEST(ExecSearch, NamesWithASlash) {
    EXPECT_EQ(candidates("/usr/bin/true", "/own", "/a"), (list{"/usr/bin/true"}));
    EXPECT_EQ(candidates("./elm_q17.exe", "/own", "/a"), list{});
    EXPECT_EQ(candidates("sub/elm_q17.exe", "/own", "/a"), list{});
    EXPECT_EQ(candidates("", "/own", "/a"), list{});
}

TEST(EnvNames, OnlyTheAllowListShowsItsValues) {
    struct {
        const char* name;
        int shown;
    } cases[] = {
        {"PATH", 1},
        {"HOME", 1},
        {"TERM", 1},
        {"LANG", 1},
        {"LC_ALL", 1},
        {"LC_CTYPE", 1},
        {"SHELL", 1},
        {"USER", 1},
        {"LOGNAME", 1},
        {"PWD", 1},
        {"TZ", 1},
        {"TV_SUMS_DISPLAY", 1},
        {"TV_SUMS_SOUND", 1},
        // Everything else, whatever it looks like.
        {"PGPASS", 0},
        {"PASS", 0},
        {"SESSION_COOKIE", 0},
        {"DATABASE_URL", 0},
        {"my_token", 0},
        {"GITHUB_TOKEN", 0},
        {"path", 0},
        {"PATHX", 0},
        {"XPATH", 0},
        {"PAT", 0},
        {"LC_", 0},
        {"LC", 0},
        {"TV_SUMS_", 0},
        {"TV_SUMS", 0},
        {"TERMINFO_SECRET", 0},
        {"", 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(env_value_is_shown(c.name, strlen(c.name)), c.shown) << c.name;
    // Only the name counts, not what follows it.
    EXPECT_EQ(env_value_is_shown("HOME=x", 4), 1);
    EXPECT_EQ(env_value_is_shown("PATHOLOGY", 4), 1);
    EXPECT_EQ(env_value_is_shown("PGPASS=PATH", 6), 0);
}
