// The chain of programs: which program runs each module, as tv_sums picks
// the program to start and as a module program checks that the module is
// its own; a command line built and read back; and the start of a module
// program through the test double: the command line tv_sums hands over
// read, a module of another program sent back to the menu, a missing
// profile sent to a fresh tv_sums, a damaged one ending the program with the
// driver's messages.
#include "../support/error_line_watch.h"
#include "../support/in_use_watch.h"
#include "../support/other_session.h"
#include "../support/profile_fixture.h"
#include "../support/scripted_keys.h"
#include "../support/system_reset.h"
#include "../support/temp_folder.h"

#include "menu/menu.h"
#include "pc/fake/pc_fake.h"
#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Every boundary of the three programs' modules, and the numbers around
// them that no program runs. Each row is checked against both questions:
// the program tv_sums starts for the module, and whether a program of each
// kind takes the module it is handed.
TEST(ProgramTable, EachModuleHasOneProgramOrNone) {
    constexpr int16_t none = -1;
    struct {
        int16_t m;
        int16_t kind; // the program that runs m, or none
        const char* file;
    } cases[] = {
        {-32768, none, nullptr},
        {-1, none, nullptr},
        {0, none, nullptr},
        {1, sibling_elm, "elm_q17.exe"},
        {200, sibling_elm, "elm_q17.exe"},
        {201, sibling_upr, "upr_q17.exe"},
        {379, sibling_upr, "upr_q17.exe"},
        {380, none, nullptr},
        {381, none, nullptr},
        {382, none, nullptr},
        {383, none, nullptr},
        {384, sibling_hlp, "hlp_q17.exe"},
        {385, none, nullptr},
        {386, sibling_hlp, "hlp_q17.exe"},
        {387, none, nullptr},
        {388, sibling_hlp, "hlp_q17.exe"},
        {389, none, nullptr},
        {390, sibling_hlp, "hlp_q17.exe"},
        {391, none, nullptr},
        {400, none, nullptr},
        {32767, none, nullptr},
    };
    for (auto& c : cases) {
        const char* file = sibling_program(c.m);
        if (c.file == nullptr)
            EXPECT_EQ(file, nullptr) << c.m;
        else
            EXPECT_STREQ(file, c.file) << c.m;
        for (int16_t kind : {sibling_elm, sibling_upr, sibling_hlp})
            EXPECT_EQ(sibling_runs(kind, c.m), c.kind == kind ? 1 : 0) << c.m << " kind " << kind;
    }
    // A kind that names no program runs nothing.
    for (int16_t m : {1, 201, 384})
        for (int16_t kind : {-1, 3})
            EXPECT_EQ(sibling_runs(kind, m), 0) << m << " kind " << kind;
}

// A command line built for a set of numbers reads back as those numbers,
// each in its own place, with the program and the name where the caller put
// them and the null at the end.
TEST(ChainLine, BuiltAndReadBack) {
    const chain_numbers cases[] = {
        {123, 0, 1},        {5, 9003, 0},    {250, 8888, 2}, {-32768, 32767, -1},
        {32767, -32768, 0}, {-1, -7, 32767}, {0, 0, -32768}, {390, 5353, 1},
    };
    char program[] = "elm_q17.exe";
    char name[] = "ABCDEFGHIJKLMNOPQ";
    for (const chain_numbers& n : cases) {
        char* line[chain_line_size] = {program, nullptr, nullptr, nullptr, nullptr, program};
        chain_number_texts texts;
        std::memset(&texts, 'x', sizeof texts);
        fill_chain_line(line, texts, name, n);
        std::string label = std::to_string(n.module) + " " + std::to_string(n.run_code) + " " +
                            std::to_string(n.flag);
        EXPECT_EQ(line[0], program) << label;
        EXPECT_EQ(line[1], name) << label;
        EXPECT_STREQ(line[2], std::to_string(n.module).c_str()) << label;
        EXPECT_STREQ(line[3], std::to_string(n.run_code).c_str()) << label;
        EXPECT_STREQ(line[4], std::to_string(n.flag).c_str()) << label;
        EXPECT_EQ(line[5], nullptr) << label;
        // The numbers lie in the caller's buffers, emptied past the text.
        EXPECT_EQ(line[2], texts.module) << label;
        EXPECT_EQ(line[3], texts.run_code) << label;
        EXPECT_EQ(line[4], texts.flag) << label;
        for (const char* text : {texts.module, texts.run_code, texts.flag})
            for (size_t i = std::strlen(text); i < number_text_size; i++)
                EXPECT_EQ(text[i], '\0') << label << " byte " << i;

        chain_numbers back = read_chain_numbers(chain_line_size - 1, line);
        EXPECT_EQ(back.module, n.module) << label;
        EXPECT_EQ(back.run_code, n.run_code) << label;
        EXPECT_EQ(back.flag, n.flag) << label;
    }
}

// What the reader makes of a line that tv_sums or a module program did not
// build: numbers left out, a null entry, numbers beyond 16 bits, text.
TEST(ChainLine, ReadingAnyLine) {
    struct {
        std::vector<const char*> args; // after the program
        chain_numbers numbers;
    } cases[] = {
        {{}, {0, 0, 0}},
        {{"john"}, {0, 0, 0}},
        {{"john", "123"}, {123, 0, 0}},
        {{"john", "123", "9003"}, {123, 9003, 0}},
        {{"john", "123", "9003", "1", "77"}, {123, 9003, 1}},
        {{"john", nullptr, "9003", "1"}, {0, 9003, 1}},
        {{"john", "32768", "-32769", "99999"}, {0, 0, 0}},
        {{"john", " -32768", "\t+32767", "5x"}, {-32768, 32767, 5}},
        {{"john", "abc", "", "-"}, {0, 0, 0}},
    };
    for (auto& c : cases) {
        std::vector<std::string> texts = {"upr_q17.exe"};
        std::vector<char*> argv;
        std::string label;
        for (const char* a : c.args)
            texts.push_back(a == nullptr ? "" : a);
        for (size_t i = 0; i < texts.size(); i++) {
            bool null = i > 0 && c.args[i - 1] == nullptr;
            argv.push_back(null ? nullptr : texts[i].data());
            label += "[" + (null ? std::string("null") : texts[i]) + "]";
        }
        argv.push_back(nullptr);
        chain_numbers n = read_chain_numbers(static_cast<int>(texts.size()), argv.data());
        EXPECT_EQ(n.module, c.numbers.module) << label;
        EXPECT_EQ(n.run_code, c.numbers.run_code) << label;
        EXPECT_EQ(n.flag, c.numbers.flag) << label;
    }
}

enum start_end { returned, ended, replaced };

struct start_result {
    start_end how;
    int status;     // when ended
    fake_exec exec; // when replaced
};

class ProgramChain : public temp_folder_test {
  protected:
    void SetUp() override {
        enter_temp_folder("chain_test_", "profiles");
        reset_system();
        scripted::next_at = 0;
        write_bytes("JOHN.PRO", fixture_profile());
    }
    void TearDown() override { leave_temp_folder(); }

    // sibling_begin as a program of this kind calls it after dos_start.
    start_result begin(int16_t kind, std::vector<std::string> args) {
        args.insert(args.begin(), "elm_q17.exe");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        try {
            sibling_begin(kind, static_cast<int>(args.size()), argv.data());
        } catch (const fake_exit& e) {
            return {ended, e.status, {}};
        } catch (const fake_exec& e) {
            return {replaced, 0, e};
        }
        return {returned, 0, {}};
    }
};

TEST_F(ProgramChain, TheProgramsOwnModuleStartsWithItsCommandLine) {
    start_result r = begin(sibling_upr, {"john", "250", "9003", "1"});
    ASSERT_EQ(r.how, returned);
    EXPECT_EQ(sibling_module, 250);
    EXPECT_EQ(sibling_run_code, 9003);
    EXPECT_EQ(sibling_flag, 1);
    EXPECT_EQ(in_pre_program(), 1);
    EXPECT_EQ(life_right(profile_rec, 5), 3.0); // JOHN.PRO read
}

TEST_F(ProgramChain, ModulesOfAnotherProgramAndMissingProfiles) {
    bytes before = read_bytes("JOHN.PRO");
    start_result r = begin(sibling_elm, {"john", "250", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "250", "0", "1"}));
    EXPECT_EQ(read_bytes("JOHN.PRO"), before);

    r = begin(sibling_hlp, {"john", "123", "9003", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "123", "9003", "1"}));

    r = begin(sibling_elm, {"mary", "123", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums"}));
}

TEST_F(ProgramChain, DamagedProfileGetsTheDriversMessagesAndEnds) {
    bytes damaged = fixture_profile();
    damaged[29504] = 0x60; // the check word is no longer 351
    write_bytes("JOHN.PRO", damaged);
    for (int16_t kind : {sibling_elm, sibling_hlp}) {
        reset_system();
        scripted::next_at = 0;
        watch_error_line();
        press({' ', ' '});
        start_result r = begin(kind, {"john", kind == sibling_elm ? "123" : "390", "0", "0"});
        ASSERT_EQ(r.how, ended);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(error_line_watch::seen,
                  (std::vector<std::string>{
                      "TERMINAL ERROR - File DAMAGED - Probably by FREE Memory ERROR!"}));
        EXPECT_EQ(read_bytes("JOHN.PRO"), damaged);
    }
}

// A module program started on a profile that another session holds says so
// and ends with status 1: nothing is read, saved or started.
TEST_F(ProgramChain, ProfileInUseEndsTheModuleProgram) {
    other_session other("JOHN.PRO");
    ASSERT_TRUE(other.locked);
    bytes before = read_bytes("JOHN.PRO");
    for (int16_t kind : {sibling_elm, sibling_upr, sibling_hlp}) {
        reset_system();
        in_use_watch::start();
        const char* module = kind == sibling_elm ? "123" : kind == sibling_upr ? "250" : "390";
        start_result r = begin(kind, {"john", module, "0", "1"});
        ASSERT_EQ(r.how, ended) << kind;
        EXPECT_EQ(r.status, 1) << kind;
        EXPECT_GT(in_use_watch::seen, 0) << kind;
        EXPECT_TRUE(fake_execs().empty()) << kind;
        EXPECT_EQ(life_right(profile_rec, 5), 0.0) << kind; // not read
        EXPECT_EQ(read_bytes("JOHN.PRO"), before) << kind;
    }
}

// Handed the lock by tv_sums, a module program keeps it and hands it back.
TEST_F(ProgramChain, LockHandedOverIsKeptAndHandedBack) {
    ASSERT_EQ(dos_lock_file("JOHN.PRO"), dos_ok); // as tv_sums took it
    hand_over_lock handed = fake_lock_handed_over();
    fake_replaced_with_lock(handed);
    start_result r = begin(sibling_elm, {"john", "250", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"tv_sums", "john", "250", "0", "1"}));
    EXPECT_EQ(fake_lock_handed_over().fd, handed.fd);
    EXPECT_FALSE(other_session::free_now("JOHN.PRO"));
}

} // namespace
