// The programs where an install puts them: cmake --install into a temporary
// DESTDIR (tv_sums in bin, the module programs in libexec/tv_sums, the manual
// page, the desktop entry, its metadata, the icon and the documents in
// share), a child's journey from there, and the uninstall from the install
// manifest that leaves the folder empty. And the Debian package: installed
// into this machine with apt-get, run, and removed without a file left. That
// test changes the machine: it runs only where TV_SUMS_DEB names the package
// (CI, as root) and is skipped anywhere else.
#include "install_journey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Every folder under root, deepest first, removed when empty.
void remove_empty_folders(const fs::path& root) {
    std::vector<fs::path> folders;
    for (auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_directory() && !entry.is_symlink()) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
        return a.string().size() > b.string().size();
    });
    for (const fs::path& folder : folders)
        if (fs::is_empty(folder)) fs::remove(folder);
}

} // namespace

TEST(InstallTree, InstalledIntoADestdirRunsAndUninstallsFromItsManifest) {
    char pattern[] = "/tmp/tv-install-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    fs::path destdir = pattern;
    std::string output;
    std::string install = "DESTDIR='" + destdir.string() + "' '" CMAKE_COMMAND "' --install '" +
                          std::string(TV_BUILD_ROOT) + "' --prefix /usr 2>&1";
    ASSERT_EQ(run_command(install, &output), 0) << output;
    fs::path usr = destdir / "usr";
    for (const char* file :
         {"bin/tv_sums", "libexec/tv_sums/elm_q17.exe", "libexec/tv_sums/upr_q17.exe",
          "libexec/tv_sums/hlp_q17.exe", "share/man/man6/tv_sums.6.gz",
          "share/applications/tv_sums.desktop", "share/metainfo/tv_sums.metainfo.xml",
          "share/icons/hicolor/scalable/apps/tv_sums.svg", "share/doc/tv_sums/README.md",
          "share/doc/tv_sums/profile.md", "share/doc/tv_sums/copyright"})
        EXPECT_TRUE(fs::is_regular_file(usr / file)) << file;
    // The module programs are nowhere on a PATH: not beside tv_sums.
    EXPECT_FALSE(fs::exists(usr / "bin/elm_q17.exe"));
    // The manual page is the one of the source, and man reads it.
    EXPECT_EQ(run_command("gzip -dc '" + (usr / "share/man/man6/tv_sums.6.gz").string() +
                              "' | cmp - '" TV_SOURCE_DIR "/docs/tv_sums.6' 2>&1",
                          &output),
              0)
        << output;

    drill_journey((usr / "bin/tv_sums").string());

    // The uninstall: every file the manifest lists (by its installed path,
    // under DESTDIR), then the folders left empty; nothing else is left.
    std::ifstream manifest(fs::path(TV_BUILD_ROOT) / "install_manifest.txt");
    std::string text((std::istreambuf_iterator<char>(manifest)), std::istreambuf_iterator<char>());
    std::vector<std::string> files = lines_of(text);
    EXPECT_GE(files.size(), 11u);
    for (const std::string& file : files) {
        ASSERT_EQ(file.rfind("/usr/", 0), 0u) << file;
        EXPECT_TRUE(fs::remove(destdir.string() + file)) << file;
    }
    remove_empty_folders(destdir);
    EXPECT_TRUE(fs::is_empty(destdir)) << run_command("find '" + destdir.string() + "'", &output)
                                       << output;
    fs::remove_all(destdir);
}

TEST(DebianPackage, InstalledRunAndRemovedWithoutAFileLeft) {
    const char* deb = std::getenv("TV_SUMS_DEB");
    if (deb == nullptr || *deb == '\0')
        GTEST_SKIP() << "TV_SUMS_DEB names no package: this test installs it into the machine";
    ASSERT_EQ(geteuid(), 0u) << "installing the package takes root";
    ASSERT_TRUE(fs::is_regular_file(deb)) << deb;
    std::string output;
    const std::string apt = "DEBIAN_FRONTEND=noninteractive apt-get -y -q ";
    // A package left by an earlier run would hide what this one installs.
    run_command(apt + "purge tv-sums 2>&1", &output);
    ASSERT_EQ(run_command(apt + "install '" + fs::absolute(deb).string() + "' 2>&1", &output), 0)
        << output;
    ASSERT_EQ(run_command("dpkg-query -L tv-sums 2>&1", &output), 0) << output;
    std::vector<std::string> owned = lines_of(output);
    EXPECT_NE(std::find(owned.begin(), owned.end(), "/usr/games/tv_sums"), owned.end());
    EXPECT_NE(std::find(owned.begin(), owned.end(), "/usr/libexec/tv_sums/elm_q17.exe"),
              owned.end());

    EXPECT_EQ(run_command("/usr/games/tv_sums --version", &output), 0);
    EXPECT_EQ(output, "tv_sums " TV_VERSION "\n");
    drill_journey("/usr/games/tv_sums");

    ASSERT_EQ(run_command(apt + "purge tv-sums 2>&1", &output), 0) << output;
    EXPECT_NE(run_command("dpkg-query -W tv-sums 2>&1", &output), 0) << output;
    for (const std::string& path : owned) {
        // The folders the system shares stay; the package's own go.
        if (fs::is_directory(path) && path.find("tv_sums") == std::string::npos &&
            path.find("tv-sums") == std::string::npos)
            continue;
        EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << path;
    }
}
