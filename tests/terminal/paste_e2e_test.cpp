// A paste of 10,000 characters end to end, the real programs in tmux at
// 80x25, once as the terminal's bracketed paste (paste-buffer -p, with the
// mode the program turns on) and once as a burst (send-keys of the whole text
// in one go): into "Your Name" of a new student, the field takes its 50
// characters with one error line, the keys typed right after the paste edit
// the field, and F10 ends the program within seconds; into a drill's answer
// field, the refusal is told once on the hint row and the answer typed after
// the paste is checked; at the main menu, it chooses nothing. Bracketed
// paste is on while the program runs and off when it has ended; a short
// paste the terminal brackets is one input too.
#include "driver_e2e.h"
#include "tmux_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum paste_way { bracketed, burst };

// A program that does not end within this after F10 is held up by the paste.
constexpr long long f10_bound_ms = 10000;

class PasteRun : public DriverEndToEnd {
  protected:
    // A new student's run of tv_sums, its bytes kept and its tones rung as
    // bells, up to the file name field.
    void to_the_file_name() {
        fs::remove(profiles / "JOHN.PRO");
        record_output = true;
        start({}, "", {{"TV_SUMS_SOUND", "bell"}});
        pass_title(screen);
        ASSERT_TRUE(screen.wait_for_text("Your File :")) << screen.screen_text();
    }
};

class PasteEndToEnd : public PasteRun, public testing::WithParamInterface<paste_way> {
  protected:
    void paste(tmux_screen& on, const std::string& text) {
        if (GetParam() == bracketed)
            on.paste_text(text);
        else
            on.send_text(text);
    }

    // F10, and the time until the program has ended with status 0.
    void f10_ends_the_program(tmux_screen& on) {
        long long sent = tmux_now_ms();
        on.send_keys({"F10"});
        EXPECT_EQ(on.wait_exit(), 0);
        EXPECT_LT(tmux_now_ms() - sent, f10_bound_ms);
    }
};

} // namespace

TEST_P(PasteEndToEnd, IntoYourName) {
    to_the_file_name();
    if (HasFatalFailure()) return;
    screen.send_text("john");
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Hit [SpaceBar] to continue ...")) << screen.screen_text();
    screen.send_keys({"Space"});
    ASSERT_TRUE(screen.wait_for_text("Enter General Information")) << screen.screen_text();

    const std::string text = repeated("abcdefghij", 10000);
    paste(screen, text);
    screen.send_keys({"BSpace"});
    screen.send_text("Z");
    const std::string want = text.substr(0, 49) + "Z";
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
        return c.row_text(6).substr(20, 50) == want &&
               c.row_text(23).find("maximum # of characters") == std::string::npos;
    })) << screen.screen_text();
    f10_ends_the_program(screen);

    const std::string output = screen.read_file("output");
    // One error line: its three tones, each a bell without a sound output.
    EXPECT_EQ(count_of(output, "\a"), 3u);
    EXPECT_EQ(count_of(output, paste_mode_on), 1u);
    EXPECT_EQ(paste_mode_at_end(output), paste_mode_off);
    EXPECT_EQ(screen.read_file("stty_after"), screen.read_file("stty_before"));
    EXPECT_FALSE(fs::exists(profiles / "JOHN.PRO")) << "F10 in the field saves nothing";
}

TEST_P(PasteEndToEnd, IntoADrillAnswerField) {
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}, {"TV_SUMS_SOUND", "bell"}};
    options.record_output = true;
    ASSERT_TRUE(screen.start({(bin / "elm_q17.exe").string(), "john", "2", "8888", "0"}, options));
    long n = wait_for_what_comes_after(screen);
    ASSERT_GE(n, 0) << screen.screen_text();

    paste(screen, repeated("1 ", 10000));
    ASSERT_TRUE(screen.wait_for_text("ERROR: maximum # of characters has been reached"))
        << screen.screen_text();
    ASSERT_TRUE(screen.wait_for_text("1 1 1 1 1")) << screen.screen_text();
    // The answer typed after the paste, in place of what it left.
    for (int i = 0; i < 9; i++)
        screen.send_keys({"BSpace"});
    screen.send_text(std::to_string(n + 1));
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Problem 2 of 10")) << screen.screen_text();
    EXPECT_NE(screen.capture().row_text(3).find("Right 1   Missed 0"), std::string::npos)
        << screen.screen_text();
    f10_ends_the_program(screen);

    const std::string output = screen.read_file("output");
    // The right answer's tone alone: the refusal costs no error line.
    EXPECT_EQ(count_of(output, "\a"), 1u);
    EXPECT_EQ(count_of(output, paste_mode_on), 1u);
    EXPECT_EQ(paste_mode_at_end(output), paste_mode_off);
    EXPECT_EQ(screen.read_file("stty_after"), screen.read_file("stty_before"));
}

// A paste at the main menu chooses nothing and costs one error line; the key
// typed after it moves the highlight. A bracketed paste's line ends are
// dropped with it; a burst's stay keys (they may have been typed ahead), so
// the burst here has none.
TEST_P(PasteEndToEnd, IntoTheMenu) {
    record_output = true;
    start({"john"}, "", {{"TV_SUMS_SOUND", "bell"}});
    pass_title(screen);
    expect_menu(1);
    paste(screen, repeated(GetParam() == bracketed ? "1 \r" : "1 ", 10000));
    screen.send_keys({"Down"});
    expect_menu(2);
    f10_ends_the_program(screen);
    const std::string output = screen.read_file("output");
    EXPECT_EQ(count_of(output, "\a"), 3u);
    EXPECT_EQ(paste_mode_at_end(output), paste_mode_off);
}

// A paste too short to be a burst is still one input when the terminal
// brackets it: ten characters into the file name field of eight cost one
// error line, and the key typed after it is read.
TEST_F(PasteRun, ShortBracketedPasteIntoTheFileName) {
    to_the_file_name();
    if (HasFatalFailure()) return;
    const std::string text = "abcdefghij";
    ASSERT_LT(text.size() + 2 * std::string("\x1b[200~").size(), size_t{key_burst_least});
    screen.paste_text(text);
    screen.send_keys({"BSpace"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return c.row_text(10).substr(61, 8) == "abcdefg ";
    })) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(count_of(screen.read_file("output"), "\a"), 3u);
}

INSTANTIATE_TEST_SUITE_P(Ways, PasteEndToEnd, testing::Values(bracketed, burst),
                         [](const testing::TestParamInfo<paste_way>& info) {
                             return std::string(info.param == bracketed ? "Bracketed" : "Burst");
                         });
