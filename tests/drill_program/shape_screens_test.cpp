// The screens of the drills of shapes and solids as golden files: a cylinder
// with the student's own pi after its typical mistake, the radius not
// squared, and a cube whose surface opens once its volume was right.
#include "../support/golden_screen.h"
#include "../support/sibling_run.h"

#include "drills/drills.h"

namespace {

const int enter = key_enter;

class ShapeScreens : public sibling_run {
  protected:
    void TearDown() override {
        set_drill_pi(3.14);
        sibling_run::TearDown();
    }
};

TEST_F(ShapeScreens, CylinderWithTheStudentsPiAfterItsTypicalMistake) {
    saved_settings(288, 2, 10);
    profile_record own = saved();
    set_custom_pi(own, 3.14159);
    write_bytes("JOHN.PRO", bytes_of(own));
    set_drill_pi(3.14159);
    std::vector<drill_problem> set = first_set(288, 2, 10);
    // pi x r x h, the radius not squared, as the child would round it.
    drill_problem flat = set[0];
    int r = 0, h = 0;
    ASSERT_EQ(std::sscanf(flat.line[0], "Radius %d, height %d.", &r, &h), 2) << flat.line[0];
    long long hundredths = (314159LL * r * h + 500) / 1000;
    std::string wrong = std::to_string(hundredths / 100) + "." +
                        std::to_string(hundredths % 100 / 10) + std::to_string(hundredths % 10);
    press(typed(wrong.c_str()) + key_list{enter});
    run_waiting(288);
    expect_golden_screen("drill_program/golden/shape_cylinder.txt",
                         "Cylinder with pi 3.14159 after the radius was not squared");
    EXPECT_NE(fake_row(21).find("V = pi x r x r x h."), std::string::npos) << fake_row(21);
}

TEST_F(ShapeScreens, CubeSurfaceOpensOnceItsVolumeIsRight) {
    saved_settings(283, 4, 10);
    std::vector<drill_problem> set = first_set(283, 4, 10);
    press(typed(answer_of(set[0], 0).c_str()) + key_list{enter});
    run_waiting(283);
    expect_golden_screen("drill_program/golden/shape_cube_both.txt",
                         "Cube at the level of both, the volume right, the surface to type");
}

} // namespace
