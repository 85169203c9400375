// The figures of the drills of shapes and solids: one problem of each shape as
// a golden screen, its figure above the problem; every problem's figure
// labelled with the numbers of its own line and none other, kept to its rows
// above the problem; and the labels of two sets of different seeds.
#include "../support/golden_screen.h"
#include "../support/sibling_run.h"

#include "drills/drills.h"

#include <set>

namespace {

class ShapeFigures : public sibling_run {
  protected:
    void TearDown() override {
        set_drill_pi(3.14);
        sibling_run::TearDown();
    }
};

struct figure_screen {
    int16_t module, level;
    const char* golden;
    const char* title;
    uint64_t seed_of = seed; // the box's: a first problem of three different edges
};

const figure_screen figure_screens[] = {
    {281, 3, "shape_square_both.txt", "Square at the level of both, its side on two sides"},
    {282, 2, "shape_rectangle.txt", "Rectangle, its length under it, its width at its right"},
    {284, 3, "shape_box.txt", "Box, its three edges, length under, height left, width back", 5},
    {285, 2, "shape_angles.txt", "Third angle: the two angles given, ? at the point"},
    {285, 3, "shape_right_angle.txt", "Right triangle: 90 at its foot, the other angle beside it"},
    {285, 4, "shape_isosceles.txt", "Isosceles: the top angle given, ? at the base angles"},
    {286, 3, "shape_triangle_area.txt", "Triangle area in tenths: the base and the dashed height"},
    {287, 1, "shape_circle_diameter.txt", "Circle: the diameter across"},
    {287, 3, "shape_circle_radius.txt", "Circle: the radius from the centre"},
    {288, 4, "shape_cylinder_tenths.txt", "Cylinder in tenths: the longest problem line"},
    {289, 2, "shape_cone.txt", "Cone: the dashed height and the radius of the base"},
    {289, 3, "shape_cone_diameter.txt", "Cone: the diameter across the base"},
};

TEST_F(ShapeFigures, EachShapeDrawnAboveItsProblem) {
    for (const figure_screen& s : figure_screens) {
        SCOPED_TRACE(s.golden);
        reset_module_programs();
        reset_keys();
        drill_fixed_seed = s.seed_of;
        write_bytes("JOHN.PRO", fixture_profile());
        saved_settings(s.module, s.level, 10);
        run_waiting(s.module);
        expect_golden_screen(std::string("drill_program/golden/") + s.golden, s.title);
    }
}

// The numbers of a text, as written: "Radius 2.5, height 4." -> {"2.5", "4"}.
std::set<std::string> numbers_in(const std::string& text) {
    auto digit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    std::set<std::string> found;
    for (size_t i = 0; i < text.size();) {
        if (!digit(i)) {
            i++;
            continue;
        }
        size_t end = i;
        while (digit(end))
            end++;
        if (end < text.size() && text[end] == '.' && digit(end + 1))
            for (end++; digit(end);)
                end++;
        found.insert(text.substr(i, end - i));
        i = end;
    }
    return found;
}

// Every problem of every level: the figure shows the numbers its line gives
// (pi left out), no other, and a "?" at the angle asked; nothing is drawn
// outside rows 5..14, and the problem's lines under it end above row 19.
TEST_F(ShapeFigures, EveryFigureIsLabelledWithItsOwnProblemsNumbers) {
    for (int16_t m = 281; m <= 289; m++) {
        const drill_info* d = find_drill(m);
        ASSERT_NE(d, nullptr) << m;
        for (int16_t level = 1; level <= d->levels; level++)
            for (uint64_t s = 1; s <= 6; s++) {
                drill_rng rng;
                seed_rng(rng, s);
                drill_problem set[10];
                ASSERT_EQ(make_set(m, level, 10, rng, set), 10);
                for (const drill_problem& p : set) {
                    SCOPED_TRACE(p.line[0]);
                    fake_reset();
                    display_setup();
                    int16_t top = draw_shape_figure(p);
                    ASSERT_GE(top, 15);
                    EXPECT_LE(top + p.lines - 1, 18);
                    std::string figure;
                    for (int row = 0; row < screen_rows; row++) {
                        std::string text = fake_row(row);
                        if (row >= 5 && row <= 14) {
                            figure += text + "\n";
                            continue;
                        }
                        EXPECT_EQ(text.find_first_not_of(std::string(1, '\0') + " "),
                                  std::string::npos)
                            << "row " << row << ": " << text;
                    }
                    std::string line = p.line[0];
                    line = line.substr(0, line.find("(pi"));
                    EXPECT_EQ(numbers_in(figure), numbers_in(line)) << figure;
                    if (d->k == shape_angle) {
                        EXPECT_NE(figure.find('?'), std::string::npos) << figure;
                        // A right angle given beside another is drawn as one,
                        // at the foot of the upright side.
                        bool right =
                            line.rfind("Angles ", 0) == 0 && line.find(" 90 ") != std::string::npos;
                        EXPECT_EQ(figure.find("\xBA"
                                              "90\xF8") != std::string::npos,
                                  right)
                            << figure;
                    }
                }
            }
    }
}

// The labels are the problem's: two seeds whose first cylinders differ in
// radius and in height, each figure with its own numbers on the screen.
TEST_F(ShapeFigures, LabelsFollowTheProblem) {
    uint64_t seeds[2] = {seed, 0};
    std::string radius[2], height[2];
    for (uint64_t s = seed; s < seed + 200; s++) {
        drill_rng rng;
        seed_rng(rng, s);
        drill_problem set[10];
        ASSERT_EQ(make_set(288, 2, 10, rng, set), 10);
        const drill_problem& first = set[0];
        int r = 0, h = 0;
        ASSERT_EQ(std::sscanf(first.line[0], "Radius %d, height %d.", &r, &h), 2);
        int i = s == seed ? 0 : 1;
        radius[i] = std::to_string(r);
        height[i] = std::to_string(h);
        seeds[i] = s;
        if (i == 1 && radius[1] != radius[0] && height[1] != height[0] && radius[1] != height[0] &&
            height[1] != radius[0])
            break;
    }
    ASSERT_NE(radius[0], radius[1]);
    for (int i = 0; i < 2; i++) {
        reset_module_programs();
        reset_keys();
        drill_fixed_seed = seeds[i];
        saved_settings(288, 2, 10);
        run_waiting(288);
        // The radius above its line in the lid, the height at the right of the walls.
        std::string lid = fake_row(6), side = fake_row(10);
        EXPECT_EQ(numbers_in(lid), std::set<std::string>{radius[i]}) << lid;
        EXPECT_EQ(numbers_in(side), std::set<std::string>{height[i]}) << side;
    }
}

} // namespace
