// A drill of elm_q17.exe through the test double: the settings, right and
// wrong answers, three misses, F5, a 100% set with its tune, the pre-program
// and 8888 journeys, and what each leaves in the profile and on the command
// line that starts tv_sums again.
#include "../support/error_line_watch.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

namespace {

using RunDrill = sibling_run;

const int enter = key_enter;
const int esc = key_escape;

TEST_F(RunDrill, MultiplyByTwoRightWrongThreeMissesAndF5) {
    std::vector<drill_problem> set = first_set(123, 2, 5);
    // Settings: five problems, no timer.
    press({esc});
    press(typed("5") + key_list{enter, enter});
    press(typed(answer_of(set[0]).c_str()) + key_list{enter}); // right
    press(typed("1000") + key_list{enter} + typed(answer_of(set[1]).c_str()) +
          key_list{enter}); // wrong once
    press(typed("1000") + key_list{enter} + typed("1001") + key_list{enter} + typed("1002") +
          key_list{enter} + typed(answer_of(set[2]).c_str()) + key_list{enter}); // three misses
    press(key_list{ext(scan_f5)} + typed(answer_of(set[3]).c_str()) + key_list{enter}); // F5
    press(typed(answer_of(set[4]).c_str()) + key_list{enter});                          // right
    press({'M'});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "123", "0", "1"}));
    profile_record p = saved();
    EXPECT_EQ(life_right(p, 123), 2.0);
    EXPECT_EQ(life_wrong(p, 123), 3.0);
    EXPECT_EQ(module_mark(p, 123), 2);
    EXPECT_EQ(module_count(p, 123), 5);
    EXPECT_EQ(module_used(p, 123), 1);
    set_history h = history_entry(p, 0);
    EXPECT_EQ(h.module, 123);
    EXPECT_EQ(h.right, 2);
    EXPECT_EQ(h.wrong, 3);
    EXPECT_EQ(h.date, 20261231.0);
    EXPECT_EQ(h.time, 930.0);
    EXPECT_GT(h.seconds, 0.0);
    EXPECT_EQ(history_entry(p, 1).module, 0);
    // Module 5 of the fixture is untouched.
    EXPECT_EQ(life_right(p, 5), 3.0);
    // The summary lists the three misses with what was typed.
    EXPECT_NE(fake_row(4).find("2 of 5"), std::string::npos) << fake_row(4);
    EXPECT_NE(fake_row(4).find("40.000%"), std::string::npos) << fake_row(4);
    EXPECT_NE(fake_row(10).find("1000  1001  1002"), std::string::npos) << fake_row(10);
    EXPECT_NE(fake_row(20).find("R = try the 3 missed problems again"), std::string::npos);
}

TEST_F(RunDrill, AHundredPerCentSetPlaysTheTune) {
    std::vector<drill_problem> set = first_set(123, 2, 3);
    press({esc});
    press(typed("3") + key_list{enter, enter});
    for (const drill_problem& p : set)
        press(typed(answer_of(p).c_str()) + key_list{enter});
    press({'M'});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_NE(fake_row(20).find("All right at the first try!"), std::string::npos);
    // The last fifteen tones are the tune of the profile (A major, A3 to A5).
    const std::vector<fake_tone>& tones = fake_tones();
    ASSERT_EQ(tones.size(), 3u); // one bright tone a right answer
    const uint32_t tune[] = {220, 247, 277, 294, 330, 370, 415, 440,
                             494, 554, 587, 659, 740, 831, 880};
    // The fixture has no tune of its own: word 0 is 0, so none plays.
    profile_record p = saved();
    EXPECT_EQ(life_right(p, 123), 3.0);
    EXPECT_EQ(life_wrong(p, 123), 0.0);

    // With the tune of a new profile it plays, note by note.
    fake_reset();
    scripted::next_at = 0;
    bytes data = fixture_profile();
    profile_record with_tune;
    std::memcpy(with_tune.bytes, data.data(), sizeof with_tune.bytes);
    set_tune_100(with_tune, 0, 1);
    for (int k = 1; k <= 15; k++) {
        set_tune_100(with_tune, 2 * k - 1, static_cast<int16_t>(tune[k - 1]));
        set_tune_100(with_tune, 2 * k, 15);
    }
    write_bytes("JOHN.PRO", bytes(with_tune.bytes, with_tune.bytes + profile_size));
    press({esc});
    press(typed("3") + key_list{enter, enter});
    for (const drill_problem& q : set)
        press(typed(answer_of(q).c_str()) + key_list{enter});
    press({'M'});
    r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    const std::vector<fake_tone>& played = fake_tones();
    ASSERT_GE(played.size(), 15u);
    for (int k = 0; k < 15; k++) {
        const fake_tone& t = played[played.size() - 15 + k];
        EXPECT_NEAR(static_cast<double>(t.hertz), tune[k], 2.0) << k;
        EXPECT_NEAR(static_cast<double>(t.length_ms), 150.0, 15.0) << k;
    }
}

// A damaged profile's tune: a note the tune editor would refuse (a pitch
// outside 20..20,000 hertz, a length outside 1..300 hundredths) is left out,
// so that no note holds the child for minutes; the others play.
TEST_F(RunDrill, TuneOfADamagedProfilePlaysOnlyTheNotesTheEditorAccepts) {
    bytes data = fixture_profile();
    profile_record p;
    std::memcpy(p.bytes, data.data(), sizeof p.bytes);
    set_tune_100(p, 0, 1);
    const int16_t notes[][2] = {{440, 32767}, {19, 15},     {32767, 15}, {330, 301},
                                {20, 1},      {20000, 300}, {-440, 15},  {494, -15}};
    for (int k = 1; k <= 15; k++) {
        int16_t hertz = k <= 8 ? notes[k - 1][0] : 0, length = k <= 8 ? notes[k - 1][1] : 0;
        set_tune_100(p, 2 * k - 1, hertz);
        set_tune_100(p, 2 * k, length);
    }
    write_bytes("JOHN.PRO", bytes(p.bytes, p.bytes + profile_size));
    std::vector<drill_problem> set = first_set(123, 2, 3);
    press({esc});
    press(typed("3") + key_list{enter, enter});
    for (const drill_problem& q : set)
        press(typed(answer_of(q).c_str()) + key_list{enter});
    press({'M'});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    const std::vector<fake_tone>& played = fake_tones();
    ASSERT_EQ(played.size(), 3u + 2u); // a bright tone a right answer, then the tune
    // (The speaker's divisor makes 20,000 hertz 20,223; a timed interval
    // lasts at least 0.12 s.)
    EXPECT_NEAR(static_cast<double>(played[3].hertz), 20.0, 1.0);
    EXPECT_LE(played[3].length_ms, 200);
    EXPECT_NEAR(static_cast<double>(played[4].hertz), 20000.0, 300.0);
    EXPECT_NEAR(static_cast<double>(played[4].length_ms), 3000.0, 15.0);
}

// The longest level text stands whole on the title row, a blank on each side,
// between the module's title and "Problem 1 of 10" on the problem screen, and
// "Set finished" on the summary.
TEST_F(RunDrill, LongLevelTextStaysClearOfTheTitleRowsOtherTexts) {
    const char* level = "Level 1: 2 - 2 digits, no regrouping";
    saved_settings(110, 1, 10);
    press({enter, enter});
    run_result r = run(sibling_elm, {"john", "110", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    std::string row = fake_row(2);
    size_t at = row.find(level);
    ASSERT_NE(at, std::string::npos) << row;
    EXPECT_EQ(row.substr(0, at),
              std::string(" 110 Two Step Subtraction ") + std::string(at - 26, ' '));
    EXPECT_EQ(trim_right(row.substr(at + std::strlen(level))), " Problem 1 of 10") << row;

    reset_keys();
    saved_settings(110, 1, 3);
    std::vector<drill_problem> set = first_set(110, 1, 3);
    key_list keys = {enter, enter};
    for (const drill_problem& q : set)
        for (int f = 0; f < q.fields; f++)
            keys = keys + typed(answer_of(q, f).c_str()) + key_list{enter};
    press(keys);
    r = run(sibling_elm, {"john", "110", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    row = fake_row(2);
    at = row.find(level);
    ASSERT_NE(at, std::string::npos) << row;
    EXPECT_EQ(row.substr(at + std::strlen(level), 1), " ") << row;
    EXPECT_NE(row.find("Set finished"), std::string::npos) << row;
}

TEST_F(RunDrill, PreProgramTakesTheStoredCountAndGoesBackAtOnce) {
    saved_settings(123, 1, 3);
    std::vector<drill_problem> set = first_set(123, 1, 3);
    for (const drill_problem& q : set)
        press(typed(answer_of(q).c_str()) + key_list{enter});
    press({'N', 'L', 'R', enter}); // a new set, the level, the misses: not here
    run_result r = run(sibling_elm, {"john", "123", "9002", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "123", "9002", "0"}));
    profile_record after = saved();
    EXPECT_EQ(module_count(after, 123), 3);
    EXPECT_EQ(life_right(after, 123), 3.0);
    EXPECT_EQ(history_entry(after, 0).right, 3);
}

// The summary of a pre-program's set offers the next set and the menu; the
// menu (M, or F9 as its legend says) ends the pre-program: tv_sums gets a
// run code that is no pre-program's and the flag that opens its menu on the
// module. The set is kept either way.
TEST_F(RunDrill, PreProgramEndedFromItsSummaryOpensTheMenuOnTheModule) {
    for (int key : {int{'m'}, int{'M'}, ext(scan_f9)}) {
        SCOPED_TRACE(key);
        reset_keys();
        write_bytes("JOHN.PRO", fixture_profile());
        saved_settings(123, 1, 3);
        std::vector<drill_problem> set = first_set(123, 1, 3);
        for (const drill_problem& q : set)
            press(typed(answer_of(q).c_str()) + key_list{enter});
        press({key});
        run_result r = run(sibling_elm, {"john", "123", "9002", "0"});
        ASSERT_EQ(r.how, replaced);
        EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "123", "0", "1"}));
        EXPECT_EQ(life_right(saved(), 123), 3.0);
        EXPECT_EQ(history_entry(saved(), 0).right, 3);
    }
    // What the summary says of its keys.
    reset_keys();
    write_bytes("JOHN.PRO", fixture_profile());
    saved_settings(123, 1, 3);
    for (const drill_problem& q : first_set(123, 1, 3))
        press(typed(answer_of(q).c_str()) + key_list{enter});
    ASSERT_EQ(run(sibling_elm, {"john", "123", "9002", "0"}).how, waiting_for_key);
    EXPECT_EQ(trim_right(fake_row(21)),
              "     Enter = next set      M = end the pre-program, back to the menu");
    EXPECT_EQ(trim_right(fake_row(24)), " F1=help  F9=menu  F10=quit");
}

TEST_F(RunDrill, RunCode8888SkipsTheSettingsAndGoesBackAsZero) {
    saved_settings(123, 3, 4);
    std::vector<drill_problem> set = first_set(123, 3, 4);
    for (const drill_problem& q : set)
        press(typed(answer_of(q).c_str()) + key_list{enter});
    press({'m'});
    run_result r = run(sibling_elm, {"john", "123", "8888", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "123", "0", "1"}));
    EXPECT_EQ(life_right(saved(), 123), 4.0);
}

TEST_F(RunDrill, WatchCountsUpToTheStopAndAsksWhatComesNext) {
    saved_settings(7, 3, 3);
    std::vector<drill_problem> set = first_set(7, 3, 3);
    // Seen while the count runs: the last number before the question.
    press(typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed(answer_of(set[1]).c_str()) + key_list{enter});
    run_result r = run(sibling_elm, {"john", "7", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    // The third problem waits: its counter stands on the stop, _99.
    int32_t stop = set[2].a;
    EXPECT_EQ(stop % 100, 99);
    char digits[24];
    std::snprintf(digits, sizeof digits, "%d    %d   %d   %d", stop / 1000 % 10, stop / 100 % 10,
                  stop / 10 % 10, stop % 10);
    EXPECT_EQ(fake_row(8).substr(34, std::strlen(digits)), digits);
    EXPECT_EQ(fake_row(7).substr(33, 14), "TH   H   T   O");
    EXPECT_NE(fake_row(2).find("Problem 3 of 3"), std::string::npos);
}

// The moments at which the counter of Watch showed a new number.
namespace counter_watch {
std::vector<int64_t> at;
std::string last;
void look() {
    std::string digits = fake_row(8).substr(34, 14);
    if (fake_row(7).find("TH   H   T   O") == std::string::npos || digits == last) return;
    last = digits;
    at.push_back(fake_now_ms());
}
} // namespace counter_watch

TEST_F(RunDrill, WatchCountsAtTheSpeedOfTheSettings) {
    // Speed 1, 2 and 3: one, two and four numbers a second; none saved yet is 2.
    const struct {
        int16_t saved;
        int64_t step_ms;
    } speeds[] = {{1, 1000}, {2, 500}, {3, 250}, {0, 500}};
    for (const auto& speed : speeds) {
        SCOPED_TRACE(speed.saved);
        reset_keys();
        write_bytes("JOHN.PRO", fixture_profile());
        profile_record p = saved();
        set_module_mark(p, 7, 2);
        set_module_count(p, 7, 3);
        set_drill_speed(p, 7, speed.saved);
        write_bytes("JOHN.PRO", bytes_of(p));
        counter_watch::at.clear();
        counter_watch::last.clear();
        fake_set_wait_hook(counter_watch::look);
        ASSERT_EQ(run(sibling_elm, {"john", "7", "8888", "0"}).how, waiting_for_key);
        // Ten numbers up to the stop, each shown for the step (the clock is
        // read a few times a step).
        ASSERT_EQ(counter_watch::at.size(), 10u);
        for (size_t i = 1; i < counter_watch::at.size(); i++) {
            int64_t shown = counter_watch::at[i] - counter_watch::at[i - 1];
            EXPECT_GE(shown, speed.step_ms) << i;
            EXPECT_LE(shown, speed.step_ms + 30) << i;
        }
    }
}

TEST_F(RunDrill, WatchSpeedChosenOnTheSettingsAndKept) {
    std::vector<drill_problem> set = first_set(7, 2, 3);
    watch_error_line();
    press({esc});
    press(typed("3") + key_list{enter, enter}); // three problems, no timer
    press({esc});
    press(typed("4") + key_list{enter}); // no such speed
    press({esc});
    press(typed("3") + key_list{enter});
    for (const drill_problem& q : set)
        press(typed(answer_of(q).c_str()) + key_list{enter});
    press({'M'});
    run_result r = run(sibling_elm, {"john", "7", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(
        error_line_watch::seen,
        (std::vector<std::string>{"Type 1, 2 or 3: the count runs slow, in between or fast."}));
    profile_record p = saved();
    EXPECT_EQ(drill_speed(p, 7), 3);
    EXPECT_EQ(life_right(p, 7), 3.0);
    // Other drills have no speed to ask for, and keep none.
    EXPECT_EQ(drill_speed(p, 123), 0);
    reset_keys();
    ASSERT_EQ(run(sibling_elm, {"john", "123", "0", "0"}).how, waiting_for_key);
    EXPECT_EQ(trim_right(fake_row(18)), "");
    EXPECT_NE(fake_row(16).find("Show the time"), std::string::npos);
}

TEST_F(RunDrill, WatchCountLeftWithF10OrF9WhileItRuns) {
    // The count of the first problem takes five seconds; the key comes after
    // one.
    saved_settings(7, 2, 3);
    bytes before = read_bytes("JOHN.PRO");
    fake_key_ext(1000, scan_f10);
    run_result r = run(sibling_elm, {"john", "7", "8888", "0"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_bytes("JOHN.PRO"), before);

    // F8 freezes the count; F10 still ends it.
    reset_keys();
    fake_key_ext(1000, scan_f8);
    fake_key_ext(60000, scan_f10);
    r = run(sibling_elm, {"john", "7", "8888", "0"});
    ASSERT_EQ(r.how, ended);
    EXPECT_GE(fake_now_ms(), 60000);

    // F9: the set ends with no problem answered, its summary, and M the
    // menu; nothing scored.
    reset_keys();
    fake_key_ext(1000, scan_f9);
    r = run(sibling_elm, {"john", "7", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_NE(fake_row(2).find("Set finished"), std::string::npos) << fake_row(2);
    EXPECT_NE(fake_row(4).find("0 of 0"), std::string::npos) << fake_row(4);
    EXPECT_EQ(trim_right(fake_row(20)), ""); // no praise for no answer
    reset_keys();
    fake_key_ext(1000, scan_f9);
    fake_key(1100, 'M');
    r = run(sibling_elm, {"john", "7", "8888", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "7", "0", "1"}));
    EXPECT_EQ(life_right(saved(), 7) + life_wrong(saved(), 7), 0.0);
    EXPECT_EQ(history_entry(saved(), 0).module, 0);
}

TEST_F(RunDrill, MissedProblemsPractisedAgainNotScored) {
    std::vector<drill_problem> set = first_set(123, 2, 3);
    press({esc});
    press(typed("3") + key_list{enter, enter});
    press(typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed("1000") + key_list{enter} + typed(answer_of(set[1]).c_str()) + key_list{enter});
    press(typed(answer_of(set[2]).c_str()) + key_list{enter});
    // R: the missed problem once more, a wrong try and the right answer.
    press({'r'});
    press(typed("1001") + key_list{enter} + typed(answer_of(set[1]).c_str()) + key_list{enter});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    // The summary again, without the offer, and the scores as after the set.
    EXPECT_NE(fake_row(2).find("Set finished"), std::string::npos);
    EXPECT_EQ(fake_row(20).find("R = try"), std::string::npos) << fake_row(20);
    EXPECT_NE(fake_row(4).find("2 of 3"), std::string::npos) << fake_row(4);
    profile_record p = saved();
    EXPECT_EQ(life_right(p, 123), 2.0);
    EXPECT_EQ(life_wrong(p, 123), 1.0);
    EXPECT_EQ(history_entry(p, 0).wrong, 1);
    EXPECT_EQ(history_entry(p, 1).module, 0);
}

TEST_F(RunDrill, TimerKeepsTheBestTimeOfAHundredPerCentSet) {
    std::vector<drill_problem> set = first_set(123, 2, 3);
    press({esc});
    press(typed("3") + key_list{enter, esc});
    press(typed("1") + key_list{enter});
    for (const drill_problem& q : set)
        press(typed(answer_of(q).c_str()) + key_list{enter});
    press({'L'});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    // L: the settings again, with the timer as it was set.
    EXPECT_NE(fake_row(5).find("Skill level"), std::string::npos) << fake_row(5);
    EXPECT_EQ(fake_row(16).substr(40, 1), "1");
    profile_record p = saved();
    EXPECT_EQ(drill_timer(p, 123), 1);
    double best = best_time(p, 123);
    EXPECT_GT(best, 0.0);
    EXPECT_EQ(best, history_entry(p, 0).seconds);
}

// A best time already stored: a faster 100% set takes its place, a slower
// one leaves it. The set's keys are pressed so that its last answer comes
// at the set's second, with the praise after it.
TEST_F(RunDrill, BestTimeKeepsTheFasterSet) {
    const struct {
        int32_t last_answer_ms;
        double seconds, best;
    } cases[] = {{40000, 40.0, 40.0}, {200000, 200.0, 100.0}, {100000, 100.0, 100.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        reset_keys();
        profile_record p = record_of(fixture_profile());
        set_module_mark(p, 123, 2);
        set_module_count(p, 123, 3);
        set_drill_timer(p, 123, 1);
        set_best_time(p, 123, 100.0);
        write_bytes("JOHN.PRO", bytes_of(p));
        key_list keys;
        for (const drill_problem& q : first_set(123, 2, 3))
            keys = keys + typed(answer_of(q).c_str()) + key_list{enter};
        for (size_t i = 0; i + 1 < keys.size(); i++)
            fake_key(static_cast<int32_t>(1000 * (i + 1)), static_cast<uint8_t>(keys[i]));
        fake_key(c.last_answer_ms, static_cast<uint8_t>(keys.back()));
        // The summary waits for its key once the set is kept.
        ASSERT_EQ(run(sibling_elm, {"john", "123", "8888", "0"}).how, waiting_for_key);
        profile_record after = saved();
        ASSERT_EQ(history_entry(after, 0).seconds, c.seconds);
        EXPECT_EQ(history_entry(after, 0).right, 3);
        EXPECT_EQ(best_time(after, 123), c.best);
    }
}

// The clock at the right of row 20 of the first problem, each time it
// changes, read while the program waits for a key.
namespace clock_watch {
std::vector<std::string> seen;
void look() {
    if (fake_row(2).find("Problem 1 of") == std::string::npos) return;
    std::string text = fake_row(20).substr(58);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
}
} // namespace clock_watch

// "Time 0 min 00 s", "Time 0 min 01 s", ... up to the given second.
std::vector<std::string> every_second_to(int last) {
    std::vector<std::string> out;
    for (int s = 0; s <= last; s++) {
        char text[32];
        std::snprintf(text, sizeof text, "Time %d min %02d s", s / 60, s % 60);
        out.push_back(text);
    }
    return out;
}

TEST_F(RunDrill, ClockOfATimedSetGoesOnWhileAProblemWaits) {
    // A field (123) and digit cells (153): each key is pressed 10 seconds
    // after the one before, and the clock shows every second meanwhile, from
    // the problem's first moment on.
    struct timed_case {
        int16_t module;
        key_list first_keys;
    };
    std::vector<drill_problem> facts = first_set(123, 2, 3);
    std::vector<drill_problem> products = first_set(153, 2, 3);
    const timed_case cases[] = {
        {123, typed(answer_of(facts[0]).c_str()) + key_list{enter}},
        {153, {'0' + cell_digit(products[0], 0, 0), '0' + cell_digit(products[0], 0, 1)}},
    };
    for (const timed_case& t : cases) {
        SCOPED_TRACE(t.module);
        reset_keys();
        write_bytes("JOHN.PRO", fixture_profile());
        profile_record p = saved();
        set_module_mark(p, t.module, 2);
        set_module_count(p, t.module, 3);
        set_drill_timer(p, t.module, 1);
        write_bytes("JOHN.PRO", bytes_of(p));
        clock_watch::seen.clear();
        fake_set_wait_hook(clock_watch::look);
        // A timed problem waits for its key however long it takes: F10 ends
        // the run.
        press(t.first_keys + key_list{ext(scan_f10)});
        run_result r = run(sibling_elm, {"john", std::to_string(t.module), "8888", "0"});
        ASSERT_EQ(r.how, ended);
        int last = static_cast<int>(10 * t.first_keys.size()) - 1;
        ASSERT_GE(clock_watch::seen.size(), static_cast<size_t>(last + 1));
        std::vector<std::string> first(clock_watch::seen.begin(),
                                       clock_watch::seen.begin() + last + 1);
        EXPECT_EQ(first, every_second_to(last));
    }
    // Without the timer nothing is timed on the screen.
    reset_keys();
    write_bytes("JOHN.PRO", fixture_profile());
    saved_settings(123, 2, 3);
    clock_watch::seen.clear();
    fake_set_wait_hook(clock_watch::look);
    press(typed(answer_of(facts[0]).c_str()) + key_list{enter});
    ASSERT_EQ(run(sibling_elm, {"john", "123", "8888", "0"}).how, waiting_for_key);
    EXPECT_TRUE(clock_watch::seen.empty()) << clock_watch::seen.front();
    EXPECT_EQ(fake_row(2).find("Problem 2 of 3"), 65u) << fake_row(2);
}

TEST_F(RunDrill, MissedProblemsPractisedAgainAreNotTimed) {
    saved_settings(123, 2, 3);
    profile_record p = saved();
    set_drill_timer(p, 123, 1);
    write_bytes("JOHN.PRO", bytes_of(p));
    std::vector<drill_problem> set = first_set(123, 2, 3);
    press(typed("1000") + key_list{enter} + typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed(answer_of(set[1]).c_str()) + key_list{enter});
    press(typed(answer_of(set[2]).c_str()) + key_list{enter});
    press({'r', ext(scan_f10)});
    run_result r = run(sibling_elm, {"john", "123", "8888", "0"});
    ASSERT_EQ(r.how, ended);
    EXPECT_NE(fake_row(2).find("Practice 1 of 1"), std::string::npos) << fake_row(2);
    EXPECT_EQ(trim_right(fake_row(20)), " Try 1 of 3");
}

TEST_F(RunDrill, AgainStartsANewSetInTheSameProgram) {
    press({esc});
    press(typed("3") + key_list{enter, enter});
    std::vector<drill_problem> set = first_set(123, 2, 3);
    for (const drill_problem& q : set)
        press(typed(answer_of(q).c_str()) + key_list{enter});
    press({'N'});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    // The first set is saved before the second begins.
    EXPECT_EQ(life_right(saved(), 123), 3.0);
    EXPECT_NE(fake_row(2).find("Problem 1 of 3"), std::string::npos) << fake_row(2);
}

// F9 in a problem ends the set: the summary of the problems answered so far
// (the one in hand not among them), kept as a set of their own, and M the
// menu.
TEST_F(RunDrill, F9EndsTheSetWithItsSummaryAndF10EndsTheProgramUnsaved) {
    std::vector<drill_problem> set = first_set(123, 2, 10);
    press(key_list{enter, enter});
    press(typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed("1000") + key_list{enter} + typed(answer_of(set[1]).c_str()) + key_list{enter});
    press(typed("1000") + key_list{enter, ext(scan_f9)});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_NE(fake_row(2).find("Set finished"), std::string::npos) << fake_row(2);
    EXPECT_NE(fake_row(4).find("1 of 2      50.000%"), std::string::npos) << fake_row(4);
    EXPECT_NE(fake_row(9).find("1000"), std::string::npos) << fake_row(9);
    EXPECT_EQ(trim_right(fake_row(10)), "") << fake_row(10);
    EXPECT_NE(fake_row(20).find("R = try the 1 missed problem again"), std::string::npos);
    // Kept as a set of two before the summary shows.
    EXPECT_EQ(life_right(saved(), 123), 1.0);
    EXPECT_EQ(life_wrong(saved(), 123), 1.0);
    EXPECT_EQ(history_entry(saved(), 0).right, 1);
    EXPECT_EQ(history_entry(saved(), 0).wrong, 1);
    // No miss among the problems answered: the praise, but not the tune of
    // a whole set (the profile has one); M the menu.
    reset_keys();
    profile_record with_tune = record_of(fixture_profile());
    set_tune_100(with_tune, 0, 1);
    for (int k = 1; k <= 15; k++) {
        set_tune_100(with_tune, 2 * k - 1, 440);
        set_tune_100(with_tune, 2 * k, 15);
    }
    write_bytes("JOHN.PRO", bytes_of(with_tune));
    press(key_list{enter, enter});
    press(typed(answer_of(set[0]).c_str()) + key_list{enter, ext(scan_f9)});
    r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(trim_right(fake_row(20)), "     All right at the first try!");
    EXPECT_EQ(fake_tones().size(), 1u); // the bright tone of the right answer
    reset_keys();
    write_bytes("JOHN.PRO", fixture_profile());
    press(key_list{enter, enter});
    press(typed(answer_of(set[0]).c_str()) + key_list{enter, ext(scan_f9), 'M'});
    r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "123", "0", "1"}));
    EXPECT_EQ(life_right(saved(), 123), 1.0);
    EXPECT_EQ(history_entry(saved(), 0).right, 1);
    EXPECT_EQ(history_entry(saved(), 0).wrong, 0);

    // During a pre-program F9 shows the summary too, where Enter goes on
    // with the runner's next set; with 8888 M goes back as 0.
    const struct {
        const char* code;
        int key;
        const char* back;
        const char* flag;
    } after_f9[] = {{"9004", enter, "9004", "0"}, {"8888", 'M', "0", "1"}};
    for (const auto& c : after_f9) {
        SCOPED_TRACE(c.code);
        reset_keys();
        saved_settings(123, 2, 5);
        press({ext(scan_f9), c.key});
        r = run(sibling_elm, {"john", "123", c.code, "0"});
        ASSERT_EQ(r.how, replaced);
        EXPECT_EQ(r.exec.argv,
                  (std::vector<std::string>{"tv_sums", "john", "123", c.back, c.flag}));
    }

    fake_reset();
    scripted::next_at = 0;
    bytes before = read_bytes("JOHN.PRO");
    press(key_list{enter, enter});
    press(typed(answer_of(set[0]).c_str()) + key_list{enter});
    press({ext(scan_f10)});
    r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_bytes("JOHN.PRO"), before);
}

TEST_F(RunDrill, SummaryNamesAMissedCountWithAllItsAnswers) {
    saved_settings(5, 2, 3);
    std::vector<drill_problem> set = first_set(5, 2, 3);
    // The first field of the first count missed once.
    press(typed("1000") + key_list{enter});
    for (const drill_problem& q : set)
        for (int f = 0; f < q.fields; f++)
            press(typed(answer_of(q, f).c_str()) + key_list{enter});
    run_result r = run(sibling_elm, {"john", "5", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    // The count named by its two numbers shown, the three answers after it.
    const drill_problem& q = set[0];
    std::string shown = std::string(q.line[0]);
    std::string label = shown.substr(0, shown.find(", __")) + ", __";
    std::string answers = answer_of(q, 0) + ", " + answer_of(q, 1) + ", " + answer_of(q, 2);
    EXPECT_EQ(trim_right(fake_row(9).substr(5, 33)), label) << fake_row(9);
    EXPECT_EQ(trim_right(fake_row(9).substr(38, 22)), "1000") << fake_row(9);
    EXPECT_EQ(trim_right(fake_row(9).substr(60)), answers) << fake_row(9);
}

TEST_F(RunDrill, LongProductTypedDigitByDigitFromTheRight) {
    saved_settings(153, 2, 3);
    std::vector<drill_problem> set = first_set(153, 2, 3);
    // Problem 1: the second row's placeholder zero first left out (a 1 typed
    // in the ones cell), then right; F5 on the first cell of the total.
    const drill_problem& q = set[0];
    for (int f = 0; f < q.fields; f++)
        for (int cell = 0; cell < digit_cells(q, f); cell++) {
            if (f == 1 && cell == 0)
                press({'0' + (cell_digit(q, 1, 1) == 0 ? 1 : cell_digit(q, 1, 1))});
            if (f == 2 && cell == 0) press({ext(scan_f5)});
            press({'0' + cell_digit(q, f, cell)});
        }
    // Problems 2 and 3 right at once; letters are no try.
    press({'x'});
    for (int i = 1; i < 3; i++)
        for (int f = 0; f < set[i].fields; f++)
            for (int cell = 0; cell < digit_cells(set[i], f); cell++)
                press({'0' + cell_digit(set[i], f, cell)});
    press({'M'});
    run_result r = run(sibling_elm, {"john", "153", "8888", "0"});
    ASSERT_EQ(r.how, replaced);
    profile_record p = saved();
    EXPECT_EQ(life_right(p, 153), 2.0);
    EXPECT_EQ(life_wrong(p, 153), 1.0);
}

TEST_F(RunDrill, F5OnTheSettingsScreenIsNotActive) {
    watch_error_line();
    press({ext(scan_f5)});
    run_result r = run(sibling_elm, {"john", "123", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(error_line_watch::seen, (std::vector<std::string>{"The [F5] key is not active"}));
    EXPECT_EQ(fake_row(21).find("The answer is"), std::string::npos);
}

// A number of the program's range that is no drill (250 is no module) goes
// back to the menu, saving nothing.
TEST_F(RunDrill, NumberThatIsNoDrillGoesBackToTheMenu) {
    bytes before = read_bytes("JOHN.PRO");
    run_result r = run(sibling_upr, {"john", "250", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "250", "0", "1"}));
    EXPECT_EQ(read_bytes("JOHN.PRO"), before);
}

} // namespace
