// A terminal whose locale is not UTF-8, end to end: the real tv_sums in tmux
// at 80x25 with LC_ALL=C. The main menu's frames come out as line drawing
// from the terminal's alternate set and every other glyph as its nearest
// ASCII, cell by cell as the test double paints the menu; the whole run
// (the title, the menu, a hand-over to the drill program and back) sends no
// byte above 127, and each program of the chain takes the picture over
// without clearing it.
#include "driver_e2e.h"
#include "terminal_golden.h"

#include "menu/menu.h"
#include "pc/fake/pc_fake.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::vector<std::pair<std::string, std::string>> c_locale = {{"LANG", "C"}, {"LC_ALL", "C"}};

// terminfo's acsc of the pane's terminal (tmux-256color), as tput reads it.
std::string pane_acsc() {
    std::string text;
    FILE* in = popen("tput -T tmux-256color acsc", "r");
    if (in == nullptr) return text;
    char buffer[256];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        text.append(buffer, n);
    pclose(in);
    return text;
}

// main_menu on the test double, waiting in its group list.
std::vector<uint16_t> fake_menu() {
    fake_reset();
    fake_set_video(3, adapter_vga, 0x20);
    display_setup();
    try {
        main_menu(0, 0);
    } catch (const fake_no_key&) {
    }
    return std::vector<uint16_t>(video_ptr, video_ptr + screen_cells);
}

// The cells of the capture that differ from the PC cells as a terminal of
// this acsc must show them in ASCII: a glyph of the alternate set as the
// picture of its line-drawing character, every other as the plain character.
std::string ascii_differences(const tmux_capture& c, const uint16_t* cells,
                              const std::string& acsc) {
    std::string out;
    for (int r = 0; r < screen_rows; r++) {
        for (int col = 0; col < screen_cols; col++) {
            uint8_t code = static_cast<uint8_t>(cells[r * screen_cols + col] & 0xFF);
            ascii_glyph g = cp437_to_ascii(code, acsc.c_str());
            std::string want = g.alternate ? alternate_picture(g.ch) : std::string(1, g.ch);
            const tmux_cell& shown = c.at(r, col);
            if (shown.glyph != want || shown.alternate != g.alternate)
                out += "(" + std::to_string(r) + "," + std::to_string(col) + ") code " +
                       std::to_string(code) + ": " + cell_name(shown) + ", want '" + want +
                       (g.alternate ? "' alternate\n" : "'\n");
        }
    }
    return out;
}

// The bytes above 127 in the pane's output, as their offsets (the first few).
std::string bytes_above_127(const std::string& output) {
    std::string out;
    int found = 0;
    for (size_t i = 0; i < output.size(); i++) {
        if (static_cast<unsigned char>(output[i]) < 0x80) continue;
        if (found++ < 5) out += "byte " + std::to_string(i) + " ";
    }
    return found ? out + "(" + std::to_string(found) + " in all)" : "";
}

// Waits until the program has ended and the pane's output holds its end:
// the main screen back.
std::string whole_output(tmux_screen& on) {
    long long end = tmux_now_ms() + tmux_timeout_ms;
    std::string output = on.read_file("output");
    while (output.find("\x1b[?1049l") == std::string::npos && tmux_now_ms() < end) {
        tmux_poll_pause();
        output = on.read_file("output");
    }
    return output;
}

} // namespace

TEST_F(DriverEndToEnd, AsciiLocaleDrawsTheMenuFramesAsLineDrawing) {
    std::string acsc = pane_acsc();
    ASSERT_NE(acsc.find("qq"), std::string::npos) << acsc;
    install_siblings();
    record_output = true;
    start({"john"}, "", c_locale);
    pass_title(screen);
    expect_menu(1);

    std::vector<uint16_t> wanted = fake_menu();
    screen.wait_for([&](const tmux_capture& shown) {
        return ascii_differences(shown, wanted.data(), acsc).empty();
    });
    tmux_capture c = screen.capture();
    EXPECT_EQ(ascii_differences(c, wanted.data(), acsc), "");
    // The frames: every line, corner and tee of them from the alternate set.
    int frame_cells = 0;
    for (int i = 0; i < screen_cells; i++) {
        uint8_t code = static_cast<uint8_t>(wanted[i] & 0xFF);
        if (code < 0xB3 || code > 0xDA) continue;
        frame_cells++;
        const tmux_cell& shown = c.at(i / screen_cols, i % screen_cols);
        EXPECT_TRUE(shown.alternate) << i / screen_cols << "," << i % screen_cols;
        EXPECT_NE(std::string("┘┐┌└┼─├┤┴┬│").find(shown.glyph), std::string::npos)
            << cell_name(shown);
    }
    EXPECT_GT(frame_cells, 2 * screen_cols);
    expect_terminal_golden(screen, "terminal/golden/main_menu_ascii.txt",
                           "the main menu with LC_ALL=C: frames from the line-drawing set");

    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    std::string output = whole_output(screen);
    EXPECT_EQ(bytes_above_127(output), "");
    // The set made ready once (tmux's enacs), then shifted in and out, and
    // out for the last time before the end.
    EXPECT_EQ(count_of(output, "\x1b(B\x1b)0"), 1u);
    ASSERT_NE(output.find('\x0e'), std::string::npos);
    EXPECT_GT(output.rfind('\x0f'), output.rfind('\x0e'));
}

TEST_F(DriverEndToEnd, AsciiLocaleThroughAHandOverAndBack) {
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    record_output = true;
    start({"john", "123"}, "", c_locale);
    pass_title(screen);
    ASSERT_TRUE(screen.wait_for_text("Skill level (Up and Down to choose):"))
        << screen.screen_text();
    screen.send_keys({"F9"});
    expect_menu(7);
    // Back in tv_sums, the menu's corner from the alternate set.
    EXPECT_EQ(cell_name(screen.capture().at(2, 2)).find("'┌'"), 0u);
    EXPECT_TRUE(screen.capture().at(2, 2).alternate);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(screen.read_file("stty_after"), screen.read_file("stty_before"));
    std::string output = whole_output(screen);
    EXPECT_EQ(bytes_above_127(output), "");
    // Only the first frame clears the screen: the drill program and tv_sums
    // again each take over the picture the other left.
    EXPECT_EQ(count_of(output, "\x1b[2J"), 1u);
    EXPECT_NE(output.find("SWAPPING FILES"), std::string::npos);
}
