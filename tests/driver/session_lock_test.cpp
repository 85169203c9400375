// One session on a profile in the driver: a profile that another session
// holds is refused with the warning, whether it is named on the command line
// or typed on the create-or-retrieve screen, existing or about to be made,
// and the screen asks for a name again; nothing of it is read, written or
// handed over. The lock is the driver's from before the profile is read
// until its end, and goes with the hand-over to the module program.
#include "driver_support.h"

#include "../support/in_use_watch.h"
#include "../support/other_session.h"
#include "../support/scripted_keys.h"

#include <cctype>

namespace {

using namespace keys;

class SessionLock : public driver_run {
  protected:
    void SetUp() override {
        driver_run::SetUp();
        write_bytes("JOHN.PRO", fixture_profile());
        in_use_watch::start();
    }
    void again() {
        reset_system();
        scripted::next_at = 0;
        in_use_watch::start();
    }
    run_result start_without_arguments() {
        char* argv[] = {nullptr};
        return run_argv(0, argv);
    }
    // The create-or-retrieve screen waits in its name field, empty.
    static void expect_name_asked() {
        EXPECT_EQ(fake_row(0).substr(68, 11), " [ CF 01 ] ");
        EXPECT_EQ(fake_row(10).substr(48, 21), "Your File :          ");
    }
};

} // namespace

TEST_F(SessionLock, CommandLineNameInUseIsRefusedThenTheNameIsAskedFor) {
    other_session other("JOHN.PRO");
    ASSERT_TRUE(other.locked);
    pass_title(); // the warning's pause ends on its own
    run_result r = run({"john", "5", "0", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_GT(in_use_watch::seen, 0);
    EXPECT_EQ(fake_keys_left(), 0);
    EXPECT_TRUE(title_was_shown());
    expect_name_asked();
    EXPECT_EQ(profile_name[0], '\0');
    EXPECT_EQ(life_right(profile_rec, 5), 0.0); // nothing of it was read
    EXPECT_TRUE(fake_execs().empty());
    EXPECT_EQ(read_bytes("JOHN.PRO"), fixture_profile());

    // Once the other session has ended, the same command line starts the
    // module, and the lock goes with the hand-over.
    other.end();
    again();
    pass_title();
    r = run({"john", "5", "0", "0"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"elm_q17.exe", "john", "5", "0", "0"}));
    EXPECT_EQ(in_use_watch::seen, 0);
    EXPECT_GE(fake_lock_handed_over().fd, 0);
    EXPECT_FALSE(other_session::free_now("JOHN.PRO"));
}

// A name typed on the screen that another session holds, an existing profile
// or one that would be made now, is refused before the pause; the screen asks
// again, and a free name then goes on as usual.
TEST_F(SessionLock, NameTypedOnTheScreenInUseIsAskedAgain) {
    for (const char* name : {"john", "kim"}) {
        SCOPED_TRACE(name);
        again();
        std::string disk = std::string(name) + ".PRO";
        for (char& c : disk)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        other_session other(disk);
        ASSERT_TRUE(other.locked);
        pass_title();
        press(typed(name) + key_list{enter});
        run_result r = start_without_arguments();
        ASSERT_EQ(r.how, waiting_for_key);
        EXPECT_GT(in_use_watch::seen, 0);
        expect_name_asked();

        EXPECT_EQ(fake_keys_left(), 0);

        // The screen goes on with another name, typed once the warning's
        // pause is over: a new profile.
        again();
        pass_title();
        press(typed(name) + key_list{enter} + typed("mary") +
              key_list{enter, space, enter, enter, enter, enter});
        r = start_without_arguments();
        ASSERT_EQ(r.how, waiting_for_key);
        EXPECT_EQ(menu_label(), group_label(1));
        EXPECT_STREQ(profile_name, "MARY");
        EXPECT_TRUE(fs::exists("MARY.PRO"));
        EXPECT_FALSE(fs::exists("KIM.PRO"));
        EXPECT_EQ(read_bytes("JOHN.PRO"), fixture_profile());
        EXPECT_FALSE(other_session::free_now("MARY.PRO"));
        fs::remove("MARY.PRO");
    }
}

// A new profile is made under its lock: from the moment its name is taken,
// through the general-information screen, another session is kept out.
TEST_F(SessionLock, NewProfileIsLockedFromItsName) {
    pass_title();
    press(typed("kim") + key_list{enter, space});
    run_result r = start_without_arguments();
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(fake_row(0).substr(68, 11), " [ GI 01 ] ");
    EXPECT_FALSE(fs::exists("KIM.PRO"));
    EXPECT_FALSE(other_session::free_now("KIM.PRO"));
    EXPECT_EQ(in_use_watch::seen, 0);
}
