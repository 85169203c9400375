// The utilities of hlp_q17.exe through the test double: the last 15 sets as a
// table, the pre-program editor refusing what the runner would refuse, the
// tune edited and heard, the pages for a parent, and the way back to the
// menu on each.
#include "../support/error_line_watch.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

#include <cmath>
#include <cstdlib>

namespace {

using Utilities = sibling_run;

const int enter = key_enter;

TEST_F(Utilities, LastFifteenSetsAsATable) {
    profile_record p = record_of(fixture_profile());
    add_history(p, {123, 4, 1, 20261230.0, 1705.0, 80.0});
    add_history(p, {5, 10, 0, 20261231.0, 930.0, 61.0});
    write_bytes("JOHN.PRO", bytes_of(p));
    press({' '});
    run_result r = run(sibling_hlp, {"john", "390", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "390", "0", "1"}));
    EXPECT_EQ(row_text(0, 68, 11), " [ SC 15 ] ");
    EXPECT_EQ(row_text(4),
              " Set Module  Name                   Right Wrong % Right Grade  Date       Time");
    EXPECT_EQ(row_text(5),
              "   1      5  Count Forward             10     0  100.0%   A+   2026-12-31 09:30");
    EXPECT_EQ(row_text(6),
              "   2    123  Multiply by 2 (x 2)        4     1   80.0%   B    2026-12-30 17:05");
    EXPECT_EQ(row_text(7), "   3");
    // Nothing changed, nothing saved.
    EXPECT_EQ(read_bytes("JOHN.PRO"), bytes_of(p));
}

// Below the table, each module of the table once, newest first: the level it
// starts at now, and how many facts it keeps for review (a table drill keeps
// none; a slot that holds no fact of the module counts for nothing).
TEST_F(Utilities, LastFifteenSetsTellTheFactsKeptForReview) {
    profile_record p = record_of(fixture_profile());
    add_history(p, {123, 4, 1, 20261230.0, 1705.0, 80.0});
    add_history(p, {23, 10, 0, 20261230.0, 1710.0, 80.0});
    add_history(p, {5, 3, 1, 20261231.0, 900.0, 61.0});
    add_history(p, {123, 2, 1, 20261231.0, 930.0, 61.0});
    set_kept_fact_value(p, 123, 0, encode_kept({77, 2, 0, 0}));
    set_kept_fact_value(p, 123, 2, encode_kept({78, 3, 1, 9861}));
    set_kept_fact_value(p, 5, 1, encode_kept({79, 7, 0, 0})); // no level 7
    set_module_mark(p, 123, 3);
    set_module_mark(p, 23, 0); // never saved: the drill's first level
    write_bytes("JOHN.PRO", bytes_of(p));
    press({' '});
    ASSERT_EQ(run(sibling_hlp, {"john", "390", "0", "0"}).how, replaced);
    EXPECT_EQ(row_text(22), " Level of each module now:      123: 3   5: 1   23: 1");
    EXPECT_EQ(row_text(23), " Facts each keeps for review:   123: 2   5: 0   23: -");
    EXPECT_EQ(read_bytes("JOHN.PRO"), bytes_of(p));
}

// A damaged profile's history: a date or a time that is no number, or none
// that fits, is left blank, and no row runs on into the next one.
TEST_F(Utilities, LastFifteenSetsWithDamagedTimesStayInTheirRows) {
    const double nan = std::nan("");
    profile_record p = record_of(fixture_profile());
    add_history(p, {5, 3, 0, 20261229.0, 800.0, 30.0});
    add_history(p, {123, -32768, -32768, nan, nan, nan});
    add_history(p, {123, 4, 1, 1e300, -1e300, 1.0});
    add_history(p, {5, 10, 0, -20261231.0, 123456.0, 61.0});
    add_history(p, {-32768, -32768, -32768, 20261228.0, 1200.0, 5.0});
    write_bytes("JOHN.PRO", bytes_of(p));
    press({' '});
    run_result r = run(sibling_hlp, {"john", "390", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    // Counts no set can have are left blank with their score, and the date
    // keeps its column.
    EXPECT_EQ(row_text(5), "   1 -32768  " + std::string(50, ' ') + "2026-12-28 12:00");
    EXPECT_EQ(trim_right(row_text(6)),
              "   2      5  Count Forward             10     0  100.0%   A+");
    EXPECT_EQ(trim_right(row_text(7)),
              "   3    123  Multiply by 2 (x 2)        4     1   80.0%   B");
    EXPECT_EQ(row_text(8), "   4    123  Multiply by 2 (x 2)");
    EXPECT_EQ(row_text(9),
              "   5      5  Count Forward              3     0  100.0%   A+   2026-12-29 08:00");
    EXPECT_EQ(row_text(10), "   6");
}

TEST_F(Utilities, PreProgramEditorRefusesWhatTheRunnerRefuses) {
    watch_error_line();
    // Set 1: module 5 (used in the fixture), 4 problems. Set 2: module 6, never
    // answered; then module 12, no drill; then module 5 with 2 problems; then
    // module 5 with 3 problems, and PgDn saves.
    press(typed("5") + key_list{enter} + typed("4") + key_list{enter});
    press(typed("6") + key_list{enter});
    press({key_escape});
    press(typed("12") + key_list{enter});
    press({key_escape});
    press(typed("5") + key_list{enter} + typed("2") + key_list{enter});
    press({key_escape});
    press(typed("3") + key_list{ext(scan_pgdn)});
    run_result r = run(sibling_hlp, {"john", "388", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "388", "0", "1"}));
    EXPECT_EQ(
        error_line_watch::seen,
        (std::vector<std::string>{"Unused or Unscored Set Encountered",
                                  "Invalid Module is Encountered", "Module = 0 is Encountered"}));
    profile_record p = record_of(read_bytes("JOHN.PRO"));
    EXPECT_EQ(pre_program_module(p, 1), 5);
    EXPECT_EQ(pre_program_count(p, 1), 4);
    EXPECT_EQ(pre_program_module(p, 2), 5);
    EXPECT_EQ(pre_program_count(p, 2), 3);
    EXPECT_EQ(pre_program_module(p, 3), 0);
    // Every other byte as it was.
    bytes before = fixture_profile(), after = read_bytes("JOHN.PRO");
    for (int i = 0; i < profile_size; i++)
        if (i < 1004 || i >= 1004 + 8) {
            ASSERT_EQ(after[i], before[i]) << "offset " << i;
        }
}

// A count typed beside an empty set is stored as no count, and so it is shown.
TEST_F(Utilities, PreProgramEditorShowsNoCountBesideAnEmptySet) {
    press({enter});
    press(typed("42") + key_list{enter, ext(scan_pgdn)});
    run_result r = run(sibling_hlp, {"john", "388", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    // The screen as the editor left it.
    EXPECT_EQ(row_text(4, 53, 2), "  ");
    profile_record p = record_of(read_bytes("JOHN.PRO"));
    EXPECT_EQ(pre_program_module(p, 1), 0);
    EXPECT_EQ(pre_program_count(p, 1), 0);
}

TEST_F(Utilities, PreProgramEditorLeftWithF9KeepsNothing) {
    press(typed("5") + key_list{enter} + typed("4") + key_list{enter, ext(scan_f9)});
    run_result r = run(sibling_hlp, {"john", "388", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv[4], "1");
    EXPECT_EQ(read_bytes("JOHN.PRO"), fixture_profile());
}

TEST_F(Utilities, TuneEditedHeardAndSaved) {
    profile_record p = record_of(fixture_profile());
    set_tune_100(p, 0, 1);
    for (int k = 1; k <= 15; k++) {
        set_tune_100(p, 2 * k - 1, static_cast<int16_t>(200 + 10 * k));
        set_tune_100(p, 2 * k, 15);
    }
    write_bytes("JOHN.PRO", bytes_of(p));
    // On or off stays 1; note 1 becomes 440 Hz for 30 hundredths; F5 plays.
    press({enter});
    press({key_escape});
    press(typed("440") + key_list{enter, key_escape});
    press(typed("30") + key_list{enter, ext(scan_f5), ext(scan_pgdn)});
    run_result r = run(sibling_hlp, {"john", "384", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "384", "0", "1"}));
    const std::vector<fake_tone>& tones = fake_tones();
    ASSERT_EQ(tones.size(), 15u);
    EXPECT_NEAR(static_cast<double>(tones[0].hertz), 440.0, 2.0);
    EXPECT_NEAR(static_cast<double>(tones[0].length_ms), 300.0, 15.0);
    EXPECT_NEAR(static_cast<double>(tones[1].hertz), 220.0, 2.0);
    profile_record after = record_of(read_bytes("JOHN.PRO"));
    EXPECT_EQ(tune_100(after, 0), 1);
    EXPECT_EQ(tune_100(after, 1), 440);
    EXPECT_EQ(tune_100(after, 2), 30);
    EXPECT_EQ(tune_100(after, 3), 220);
}

TEST_F(Utilities, TuneRefusesAPitchOutOfRange) {
    watch_error_line();
    press({enter, key_escape});
    press(typed("5") + key_list{enter, ext(scan_f9)});
    run_result r = run(sibling_hlp, {"john", "384", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(
        error_line_watch::seen,
        (std::vector<std::string>{"A pitch is 20 to 20,000 hertz: see Alt+F5 for the notes."}));
    EXPECT_EQ(read_bytes("JOHN.PRO"), fixture_profile());
}

// A note's length at each end of its range and just past it: 1 and 300
// hundredths are saved with PgDn, 0 and 301 refused with what a length takes
// (and F9 then leaves with nothing saved).
TEST_F(Utilities, TuneTakesLengthsOneTo300Hundredths) {
    const struct {
        const char* length;
        bool taken;
    } cases[] = {{"1", true}, {"300", true}, {"0", false}, {"301", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        reset_keys();
        // A tune of 15 notes that the editor takes, so that PgDn saves.
        profile_record before = record_of(fixture_profile());
        set_tune_100(before, 0, 1);
        for (int k = 1; k <= 15; k++) {
            set_tune_100(before, 2 * k - 1, static_cast<int16_t>(200 + 10 * k));
            set_tune_100(before, 2 * k, 15);
        }
        write_bytes("JOHN.PRO", bytes_of(before));
        watch_error_line();
        // On or off stays; note 1 is 440 hertz, its length typed.
        press({enter, key_escape});
        press(typed("440") + key_list{enter, key_escape});
        press(typed(c.length) + key_list{ext(scan_pgdn), ext(scan_f9)});
        run_result r = run(sibling_hlp, {"john", "384", "0", "0"});
        ASSERT_EQ(r.how, replaced);
        profile_record after = record_of(read_bytes("JOHN.PRO"));
        if (c.taken) {
            EXPECT_EQ(error_messages(), std::vector<std::string>{});
            EXPECT_EQ(tune_100(after, 1), 440);
            EXPECT_EQ(tune_100(after, 2), std::atoi(c.length));
            EXPECT_EQ(fake_keys_left(), 2) << "F9 was not needed"; // 0 and the scan code
        } else {
            EXPECT_EQ(error_messages(),
                      (std::vector<std::string>{"A length is 1 to 300 hundredths of a second."}));
            EXPECT_EQ(read_bytes("JOHN.PRO"), bytes_of(before));
        }
    }
}

TEST_F(Utilities, PagesForAParentOneAfterAnother) {
    press({ext(scan_pgdn)});
    run_result r = run(sibling_hlp, {"john", "386", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(row_text(2, 66, 11), "Page 2 of 5");
    EXPECT_EQ(row_text(4), "     A drill");
    reset_keys();
    press({ext(scan_pgdn), ext(scan_pgdn), ext(scan_pgdn), ext(scan_pgdn), ext(scan_pgdn)});
    r = run(sibling_hlp, {"john", "386", "0", "0"});
    ASSERT_EQ(r.how, replaced); // past the last page: the menu
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "386", "0", "1"}));
}

} // namespace
