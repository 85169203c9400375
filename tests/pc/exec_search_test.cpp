// Where another program of the suite is looked for, and which environment
// variables count as secrets.
#include "pc/pc_parts.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> candidates(const char* file, const char* own, const char* path) {
    std::vector<std::string> out;
    int count = exec_candidates(file, own, path, &out);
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

TEST(EnvNames, Secrets) {
    struct {
        const char* name;
        int secret;
    } cases[] = {
        {"MY_API_KEY", 1},
        {"GITHUB_TOKEN", 1},
        {"db_password", 1},
        {"PASSWD", 1},
        {"AWS_SECRET_ACCESS_KEY", 1},
        {"GOOGLE_CREDENTIALS", 1},
        {"Authorization", 1},
        {"KEYBOARD", 1},
        {"HOME", 0},
        {"PATH", 0},
        {"TERM", 0},
        {"KE", 0},
        {"", 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(env_name_is_secret(c.name, strlen(c.name)), c.secret) << c.name;
    // Only the name counts, not what follows it.
    EXPECT_EQ(env_name_is_secret("HOME=KEY", 4), 0);
}
