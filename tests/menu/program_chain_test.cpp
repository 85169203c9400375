// The start of a module program through the test double: the command line
// tv_sums hands over read, a module of another program sent back to the
// menu, a missing profile sent to a fresh tv_sums, a damaged one ending the
// program with the driver's messages.
#include "../support/error_line_watch.h"
#include "../support/profile_fixture.h"
#include "../support/scripted_keys.h"
#include "../support/system_reset.h"
#include "../support/temp_folder.h"

#include "menu/menu.h"
#include "pc/fake/pc_fake.h"
#include "profile/profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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

} // namespace
