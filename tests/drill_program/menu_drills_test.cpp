// The drills of the catalogue and the modules of the main menu are the same
// modules: every drill module the menu offers has its drill, in the program
// the driver hands it to, and no number the menu does not offer has one.
#include "drills/drills.h"
#include "menu/menu.h"

#include <gtest/gtest.h>


namespace {

TEST(MenuDrills, EveryDrillModuleOfTheMenuIsADrillOfItsProgram) {
    int16_t valid[valid_modules_size];
    fill_valid_modules(valid);
    int drills = 0;
    for (int16_t m = 1; m < valid_modules_size; m++) {
        SCOPED_TRACE(m);
        bool offered = valid[m] == m;
        ASSERT_EQ(find_drill(m) != nullptr, offered);
        if (!offered) continue;
        drills++;
        const char* program = sibling_program(m);
        ASSERT_NE(program, nullptr);
        EXPECT_STREQ(program, m <= 200 ? sibling_file(sibling_elm) : sibling_file(sibling_upr));
    }
    EXPECT_EQ(drills, 173);
}

} // namespace
