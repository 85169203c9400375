// The title screen end to end: the real tv_sums in tmux at 80x25 with a
// profile made here. The version page, the picture revealed over it in steps
// that the terminal shows as they happen, in the order of the three passes,
// the greeting, the space bar cutting the pauses short, and the main menu
// after it. What the terminal must show is painted against the test double.
#include "tmux_screen.h"

#include "../support/profile_fixture.h"
#include "../support/temp_folder.h"

#include "pc/fake/pc_fake.h"
#include "pc/pc_parts.h"
#include "screen/screen.h"
#include "title/title.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The screens of the title on a VGA, from the test double: the version page,
// and the last picture (the greeting's pause, frozen with F8).
struct title_screens {
    std::vector<uint16_t> version, finished;
};

title_screens paint_expected() {
    title_screens s;
    fake_reset();
    fake_set_video(3, adapter_vga, 0x20);
    display_setup();
    version_screen();
    s.version.assign(video_ptr, video_ptr + screen_cells);
    for (int i = 0; i < 3; i++)
        fake_key(0, key_space);
    fake_key_ext(0, scan_f8);
    try {
        title_screen();
    } catch (const fake_no_key&) {
    }
    s.finished.assign(video_ptr, video_ptr + screen_cells);
    return s;
}

int terminal_colour(int pc) {
    static const int order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return order[pc & 7] + (pc & 8);
}

// The cells of a capture that differ from a PC screen in the bright scheme
// (glyph, foreground, background), as text; empty when it shows that screen.
std::string differences(const tmux_capture& c, const std::vector<uint16_t>& cells) {
    std::string out;
    int shown = 0;
    for (int i = 0; i < screen_cells && shown < 10; i++) {
        char utf8[4];
        int n = cp437_to_utf8(static_cast<uint8_t>(cells[i] & 0xFF), utf8);
        int attr = cells[i] >> 8;
        const tmux_cell& t = c.at(i / screen_cols, i % screen_cols);
        if (t.glyph == std::string(utf8, static_cast<size_t>(n)) &&
            t.fg == tmux_colour{colour_index, terminal_colour(attr & 15)} &&
            t.bg == tmux_colour{colour_index, terminal_colour(attr >> 4)})
            continue;
        out += std::to_string(i / screen_cols) + "," + std::to_string(i % screen_cols) + ": " +
               cell_name(t) + "\n";
        shown++;
    }
    return out;
}

// The cells in the order the reveal first uncovers them: the even rows, then
// the even columns of the odd rows, then the odd rows.
std::vector<int> reveal_order() {
    std::vector<int> order;
    for (int row = 0; row < screen_rows; row += 2)
        for (int col = 0; col < screen_cols; col++)
            order.push_back(row * screen_cols + col);
    for (int col = 0; col < screen_cols; col += 2)
        for (int row = 1; row < screen_rows; row += 2)
            order.push_back(row * screen_cols + col);
    for (int row = 1; row < screen_rows; row += 2)
        for (int col = 1; col < screen_cols; col += 2)
            order.push_back(row * screen_cols + col);
    return order;
}

const std::string full_block = "\u2588";

bool is_version_page(const tmux_capture& c) {
    return c.row_text(21).find("Tavorin Sums  - tm      Version 2.2") != std::string::npos;
}

// The greeting's top line is up: the reveal is over.
bool greeting_shown(const tmux_capture& c) {
    return c.at(7, 22).glyph == "\u2554" && c.at(7, 52).glyph == "\u2554";
}

// The main menu after the title.
bool menu_shown(const tmux_capture& c) {
    return c.row_text(0).find("M A I N    M E N U") != std::string::npos;
}

class TitleEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        write_bytes(fs::path(screen.folder()) / "JOHN.PRO", fixture_profile());
        expected = paint_expected();
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}};
        ASSERT_TRUE(screen.start({TV_SUMS_PATH, "john"}, options));
    }
    tmux_screen screen;
    title_screens expected;
};

} // namespace

// tv_sums john: the version page, the reveal and the greeting, each cut short
// by the space bar, then the main menu.
TEST_F(TitleEndToEnd, VersionPageRevealAndGreeting) {
    ASSERT_TRUE(screen.wait_for(is_version_page)) << screen.screen_text();
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
        return differences(c, expected.version).empty();
    })) << differences(screen.capture(), expected.version);

    // Space ends the four-second pause: the reveal starts, then its two
    // pauses and the greeting's take a space each.
    long long space_at = tmux_now_ms();
    screen.send_keys({"Space"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return c.at(0, 0).glyph == full_block;
    })) << screen.screen_text();
    // At once, not after the rest of the four seconds.
    EXPECT_LT(tmux_now_ms() - space_at, 2500);
    screen.send_keys({"Space", "Space"});
    ASSERT_TRUE(screen.wait_for(greeting_shown)) << screen.screen_text();
    EXPECT_EQ(differences(screen.capture(), expected.finished), "");
    screen.send_keys({"Space"});
    ASSERT_TRUE(screen.wait_for(menu_shown)) << screen.screen_text();
    // Without the spaces the title would have lasted another 8 seconds and
    // more from the first space on: 3.5 of the version page, 2 of the
    // reveal's pauses, 1.5 of the greeting's, besides the reveal itself.
    EXPECT_LT(tmux_now_ms() - space_at, 6000);

    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// The terminal shows the reveal as it happens: captures taken while it runs
// find the picture partly uncovered, in the middle of a pass and not only at
// the pauses between passes, and every one of them a stage of the reveal's
// order (what has been uncovered is what comes first in that order).
TEST_F(TitleEndToEnd, RevealSeenInSteps) {
    ASSERT_TRUE(screen.wait_for(is_version_page)) << screen.screen_text();
    screen.send_keys({"Space"});
    const std::vector<int> order = reveal_order();
    std::vector<int> place(screen_cells);
    for (size_t k = 0; k < order.size(); k++)
        place[order[k]] = static_cast<int>(k);
    // A capture may catch the terminal in the middle of one frame of the
    // presenter, which brings in fewer than this many cells.
    const int one_frame = 250;
    const std::set<int> pass_ends = {1040, 1040 + 480};

    std::set<int> stages;
    int mid_pass = 0;
    long long end = tmux_now_ms() + tmux_timeout_ms;
    for (;;) {
        tmux_capture c = screen.capture();
        if (greeting_shown(c)) break;
        ASSERT_LT(tmux_now_ms(), end) << "the reveal did not end";
        int uncovered = 0, last = -1;
        std::vector<bool> shown(screen_cells);
        for (int i = 0; i < screen_cells; i++) {
            shown[i] = c.at(i / screen_cols, i % screen_cols).glyph == full_block;
            if (shown[i]) {
                uncovered++;
                last = std::max(last, place[i]);
            }
        }
        if (uncovered == 0 || uncovered == screen_cells) continue;
        int prefix = 0;
        while (prefix < screen_cells && shown[order[prefix]])
            prefix++;
        EXPECT_LE(last + 1 - prefix, one_frame) << "uncovered out of order: the first " << prefix
                                                << " in order, the last at " << last << "\n"
                                                << screen.screen_text();
        if (stages.insert(uncovered).second && pass_ends.count(uncovered) == 0) mid_pass++;
    }
    EXPECT_GE(mid_pass, 3) << "partly uncovered pictures seen in the middle of a pass";
    // Both pauses between the passes were seen (each lasts a second).
    EXPECT_EQ(stages.count(1040), 1u);
    EXPECT_EQ(stages.count(1040 + 480), 1u);
    EXPECT_EQ(differences(screen.capture(), expected.finished), "");
    screen.send_keys({"Space"});
    ASSERT_TRUE(screen.wait_for(menu_shown)) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}
