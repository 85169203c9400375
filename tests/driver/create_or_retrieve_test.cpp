// The create-or-retrieve screen and customize pi in the driver, driven by
// keys: both paintings of the screen, the two-minute pause, a new profile made
// through the general-information screen and written byte for byte, an
// existing profile read, the ways out that leave no file, the hot key of the
// lifetime scores, and utility 385 with the value reaching the disk only with
// the next save.
#include "driver_support.h"

#include "../support/error_line_watch.h"
#include "../support/golden_screen.h"
#include "../support/menu_keys.h"
#include "../support/scripted_keys.h"

#include "entry/entry.h"

#include <cstring>

namespace {

using namespace keys;

double stored_pi(const bytes& file) {
    double pi;
    std::memcpy(&pi, file.data() + offset_custom_pi, sizeof pi);
    return pi;
}

// Each run passes the title screen with the space bar first.
class CreateOrRetrieve : public driver_run {
  protected:
    void SetUp() override {
        driver_run::SetUp();
        pass_title();
    }
    void again() {
        reset_system();
        pass_title();
    }
    run_result start() {
        char* argv[] = {nullptr};
        return run_argv(0, argv);
    }
};

} // namespace

TEST_F(CreateOrRetrieve, FirstPainting) {
    ASSERT_EQ(start().how, waiting_for_key);
    expect_golden_screen("driver/golden/create_or_retrieve.txt",
                         "the create-or-retrieve screen, the name field being edited");
}

TEST_F(CreateOrRetrieve, SecondPaintingDuringThePause) {
    press(typed("john") + key_list{enter, f8}); // F8 holds the pause
    ASSERT_EQ(start().how, waiting_for_key);
    expect_golden_screen("driver/golden/create_or_retrieve_warning.txt",
                         "the create-or-retrieve screen after the name, in its two-minute pause");
}

// "john" typed with a mistake, Space to end the pause, the three fields, the
// confirm stage, and the new file on disk; then the main menu.
TEST_F(CreateOrRetrieve, NewProfile) {
    press(typed("jonn") + key_list{key_backspace, key_backspace} + typed("hn") +
          key_list{enter, space} + typed("John Smith") + key_list{enter} + typed("first") +
          key_list{enter} + typed("second") + key_list{enter, enter});
    run_result r = start();
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(menu_label(), group_label(1));
    EXPECT_STREQ(profile_name, "JOHN");
    ASSERT_TRUE(fs::exists("JOHN.PRO"));
    bytes expected = new_profile_image("John Smith", "first", "second");
    EXPECT_EQ(read_bytes("JOHN.PRO"), expected);
    // The next start with the name goes straight to the menu.
    again();
    ASSERT_EQ(run({"john"}).how, waiting_for_key);
    EXPECT_EQ(menu_label(), group_label(1));
    EXPECT_EQ(student_name(profile_rec).text, std::string("John Smith"));
}

// Keys other than Space do not end the pause: it ends after two minutes.
TEST_F(CreateOrRetrieve, ThePauseLastsTwoMinutes) {
    press(typed("ann") + key_list{enter});
    int64_t named = scripted::next_at;
    fake_key(static_cast<int32_t>(named + 60000), 'x');
    scripted::next_at = named + 130000;
    press({enter, enter, enter, enter});
    ASSERT_EQ(start().how, waiting_for_key);
    EXPECT_EQ(read_bytes("ANN.PRO"), new_profile_image("", "", ""));
    EXPECT_EQ(fake_keys_left(), 0);
}

TEST_F(CreateOrRetrieve, ExistingProfileIsRead) {
    write_bytes("JOHN.PRO", fixture_profile());
    press(typed("John") + key_list{enter, space});
    ASSERT_EQ(start().how, waiting_for_key);
    EXPECT_EQ(menu_label(), group_label(1));
    EXPECT_EQ(bytes(profile_rec.bytes, profile_rec.bytes + profile_size), fixture_profile());
    EXPECT_EQ(read_bytes("JOHN.PRO"), fixture_profile());
}

TEST_F(CreateOrRetrieve, UnknownNameOnTheCommandLine) {
    watch_error_line();
    press(typed("kim") + key_list{enter, space, enter, enter, enter, enter});
    ASSERT_EQ(run({"nosuch"}).how, waiting_for_key);
    EXPECT_TRUE(fs::exists("KIM.PRO"));
    EXPECT_FALSE(fs::exists("NOSUCH.PRO"));
}

TEST_F(CreateOrRetrieve, WaysOutLeaveNoFile) {
    const struct {
        const char* what;
        key_list keys;
    } cases[] = {
        {"F10 on the name", typed("jo") + key_list{f10}},
        {"F9 in the general information",
         typed("jo") + key_list{enter, space} + typed("x") + key_list{f9}},
        {"F10 in the general information", typed("jo") + key_list{enter, space, enter, f10}},
        {"F9 in the confirm stage", typed("jo") + key_list{enter, space, enter, enter, enter, f9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        again();
        press(c.keys);
        run_result r = start();
        ASSERT_EQ(r.how, ended);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(bios_blink(), 1);
        // No profile is made. A name once accepted leaves its lock file,
        // which holds no lock once the program has ended.
        for (const auto& entry : fs::directory_iterator("."))
            EXPECT_EQ(entry.path().filename(), ".JO.PRO.lock");
    }
}

// The driver points Alt+F9 at the lifetime scores: in the name field it
// opens the 19 score pages, a key each, and the field comes back as it was.
TEST_F(CreateOrRetrieve, AltF9OpensTheLifetimeScores) {
    press(typed("jo"));
    ASSERT_EQ(start().how, waiting_for_key);
    ASSERT_NE(hot_key_scores, nullptr);
    std::vector<uint16_t> before(video_ptr, video_ptr + screen_cells);

    again();
    press(typed("jo") + key_list{alt_f9});
    ASSERT_EQ(start().how, waiting_for_key);
    EXPECT_EQ(fake_row(0).substr(62, 14), "Hit Any Key  :");
    EXPECT_EQ(fake_row(4).substr(1, 6), "     1"); // page 1

    again();
    press(typed("jo") + key_list{alt_f9} + key_list(18, space));
    ASSERT_EQ(start().how, waiting_for_key);
    EXPECT_EQ(fake_row(4).substr(1, 6), "   361"); // page 19

    again();
    press(typed("jo") + key_list{alt_f9} + key_list(19, space));
    ASSERT_EQ(start().how, waiting_for_key);
    EXPECT_TRUE(std::vector<uint16_t>(video_ptr, video_ptr + screen_cells) == before);
    int16_t row, col;
    bios_get_cursor(&row, &col);
    EXPECT_EQ(row, 10);
    EXPECT_EQ(col, 63);
}

// ---- customize pi ----

class CustomizePi : public driver_run {
  protected:
    void SetUp() override {
        driver_run::SetUp();
        write_bytes("JOHN.PRO", fixture_profile());
        pass_title();
    }
    void again() {
        reset_system();
        pass_title();
    }
};

TEST_F(CustomizePi, AsShown) {
    press(keys_to_choose(385));
    ASSERT_EQ(run({"john"}).how, waiting_for_key);
    expect_golden_screen("driver/golden/customize_pi.txt",
                         "customize pi (utility 385), the value being edited");
}

// pi typed as 3.1416 is kept in the record; it reaches the disk with 383.
TEST_F(CustomizePi, ReachesTheDiskWithTheNextSave) {
    press(keys_to_choose(385) + key_list{esc} + typed("3.1416") + key_list{enter} +
          keys_to_choose(383));
    ASSERT_EQ(run({"john"}).how, waiting_for_key);
    bytes file = read_bytes("JOHN.PRO");
    EXPECT_EQ(stored_pi(file), 3.1416);
    // Nothing else changed.
    bytes expected = fixture_profile();
    std::memcpy(expected.data() + offset_custom_pi, file.data() + offset_custom_pi, 8);
    EXPECT_EQ(file, expected);
}

TEST_F(CustomizePi, LostWithoutASave) {
    press(keys_to_choose(385) + key_list{esc} + typed("3.1416") + key_list{enter} +
          keys_to_choose(382));
    run_result r = run({"john"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(read_bytes("JOHN.PRO"), fixture_profile());
    EXPECT_EQ(custom_pi(profile_rec), 3.1416);
}

// Whichever key ends the entry, the value shown stays.
TEST_F(CustomizePi, AnyExitKeyKeepsTheValue) {
    for (int key : {ext(scan_up), ext(scan_pgdn), f9}) {
        again();
        write_bytes("JOHN.PRO", fixture_profile());
        press(keys_to_choose(385) + typed("2") + key_list{key});
        ASSERT_EQ(run({"john"}).how, waiting_for_key);
        EXPECT_EQ(menu_label(), group_label(1));
        // The fixture's pi is 0: "2" typed makes 2, except after F9, which
        // reads the field as it was given (empty: 0).
        EXPECT_EQ(custom_pi(profile_rec), key == f9 ? 0.0 : 2.0) << key;
    }
}
