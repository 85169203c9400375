// The pre-program runner: which set comes next, the hand-over of a runnable
// set with its count stored first, and the four notices that end a
// pre-program, each leaving the profile on disk as it was.
#include "driver_support.h"

namespace {

// The profile on disk is longer than the record, so its length shows whether
// the driver saved it.
constexpr size_t long_file = 29510;

struct set_entry {
    int16_t module, count;
};

// The fixture profile (module 5 used, module 6 never answered) with these
// sets from set 1 on; the rest of the 15 stay empty.
std::vector<uint8_t> profile_with_sets(const std::vector<set_entry>& sets) {
    std::vector<uint8_t> data = fixture_profile(long_file);
    for (size_t k = 1; k <= sets.size(); k++) {
        const set_entry& s = sets[k - 1];
        size_t at = 1000 + 4 * k;
        data[at] = static_cast<uint8_t>(s.module & 0xFF);
        data[at + 1] = static_cast<uint8_t>((s.module >> 8) & 0xFF);
        data[at + 2] = static_cast<uint8_t>(s.count & 0xFF);
        data[at + 3] = static_cast<uint8_t>((s.count >> 8) & 0xFF);
    }
    return data;
}

int16_t count_in_file(int module) {
    std::vector<uint8_t> data = read_bytes("JOHN.PRO");
    size_t at = 2792 + 2 * static_cast<size_t>(module);
    return static_cast<int16_t>(data[at] | data[at + 1] << 8);
}

const std::vector<set_entry> fifteen_sets(15, {5, 7});

} // namespace

class PreProgram : public driver_run {};

// A runnable set is handed over with run code 9000 + its number and the
// flag the driver holds; the profile the sibling reads holds the set's count.
TEST_F(PreProgram, RunnableSetIsHandedOverWithItsCount) {
    struct handed_case {
        std::vector<set_entry> sets;
        const char* run_code; // as the sibling handed it back
        const char* flag;
        const char* next_run_code;
        int16_t count;
    };
    const handed_case cases[] = {
        {{{5, 4}, {5, 3}, {5, 10}}, "9001", "0", "9002", 3},
        {{{5, 4}, {5, 3}, {5, 10}}, "9002", "7", "9003", 10},
        {fifteen_sets, "9014", "0", "9015", 7},
    };
    for (const handed_case& c : cases) {
        SCOPED_TRACE(c.run_code);
        write_bytes("JOHN.PRO", profile_with_sets(c.sets));
        reset_system();
        run_result r = run({"john", "5", c.run_code, c.flag});
        ASSERT_EQ(r.how, replaced);
        EXPECT_EQ(r.exec.argv,
                  (std::vector<std::string>{"elm_q17.exe", "john", "5", c.next_run_code, c.flag}));
        EXPECT_EQ(fs::file_size("JOHN.PRO"), 29506u);
        EXPECT_EQ(count_in_file(5), c.count);
    }
}

// From the main menu, utility 389 starts with set 1.
TEST_F(PreProgram, Utility389StartsWithSetOne) {
    write_bytes("JOHN.PRO", profile_with_sets({{5, 6}, {5, 3}}));
    press_keys(keys_to_choose(389));
    run_result r = run({"john", "5", "0", "1"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"elm_q17.exe", "john", "5", "9001", "1"}));
    EXPECT_EQ(count_in_file(5), 6);
}

// Each set the runner refuses ends the whole pre-program with its reason,
// changes nothing on disk or in the record, and the main menu follows on the set's module.
TEST_F(PreProgram, RefusedSetEndsThePreProgram) {
    struct stop_case {
        std::vector<set_entry> sets;
        const char* run_code;
        const char* reason;
        int16_t module_after;
    };
    // Set 1 is runnable in each; the return with 9001 judges set 2.
    const set_entry ok = {5, 4};
    const stop_case cases[] = {
        {{{5, 4}, {5, 3}, {5, 10}}, "9003", "Module = 0 is Encountered", 0},
        {{ok, {5, 2}}, "9001", "Module = 0 is Encountered", 5},
        {{ok, {-5, 4}}, "9001", "Module = 0 is Encountered", -5},
        {{ok, {390, 4}}, "9001", "Invalid Module is Encountered", 390},
        {{ok, {381, 4}}, "9001", "Invalid Module is Encountered", 381},
        {{ok, {200, 4}}, "9001", "Invalid Module is Encountered", 200}, // a reserved slot
        {{ok, {401, 4}}, "9001", "Invalid Module is Encountered", 401},
        {{ok, {6, 4}}, "9001", "Unused or Unscored Set Encountered", 6},
        {fifteen_sets, "9015", "All 15 Sets are Complete", 5},
    };
    for (const stop_case& c : cases) {
        SCOPED_TRACE(c.reason);
        SCOPED_TRACE(c.run_code);
        // The notice, frozen with F8 so that it can be read.
        write_bytes("JOHN.PRO", profile_with_sets(c.sets));
        reset_system();
        fake_key_ext(0, scan_f8);
        run_result frozen = run({"john", "5", c.run_code, "0"});
        ASSERT_EQ(frozen.how, waiting_for_key);
        EXPECT_TRUE(screen_shows("End of Pre-Program"));
        EXPECT_TRUE(screen_shows(c.reason));

        // Left to run out: the pre-program is over, nothing was saved, and
        // the main menu waits with the set's module selected.
        reset_system();
        run_result after = run({"john", "5", c.run_code, "0"});
        ASSERT_EQ(after.how, waiting_for_key);
        EXPECT_EQ(run_code, 0);
        EXPECT_EQ(current_module, c.module_after);
        EXPECT_EQ(fs::file_size("JOHN.PRO"), long_file);
        EXPECT_TRUE(fake_execs().empty());
        // Nor in memory, where the next save would take it from: the refused
        // set's count was not stored.
        std::vector<uint8_t> record = profile_with_sets(c.sets);
        record.resize(profile_size);
        EXPECT_EQ(std::vector<uint8_t>(profile_rec.bytes, profile_rec.bytes + profile_size),
                  record);
    }
}
