// The figures of the drills of shapes and solids, drawn above the problem in
// code page 437 line characters: the square and the rectangle, the cube and
// the box, the triangle with its angles or its base and dashed height (a
// right angle given drawn as one), the circle with its radius or diameter
// drawn across, the cylinder and the cone. Each shape has one drawing, the
// same size for every problem (a drawing, not to scale), labelled with the
// problem's own numbers. The flat faces are the screen kit's frames; the
// circle and the cylinder are pictures, the triangle and the cone their
// slanting sides.
#include "drill_program/drill_program.h"

#include "screen/screen.h"

#include <cstdio>
#include <cstring>

namespace {

// The rows a figure and its labels take, and the first row of the problem
// under it.
constexpr int16_t figure_top = 5;
constexpr int16_t figure_rows = 10; // rows 5..14
constexpr int16_t problem_under_figure = 16;

constexpr uint8_t double_across = 0xCD;     // ═
constexpr uint8_t double_down = 0xBA;       // ║
constexpr uint8_t double_down_left = 0xBB;  // ╗
constexpr uint8_t double_up_left = 0xBC;    // ╝
constexpr uint8_t double_up_right = 0xC8;   // ╚
constexpr uint8_t single_across = 0xC4;     // ─
constexpr uint8_t wall_joint_left = 0xC7;   // ╟, a single line leaving a double wall
constexpr uint8_t wall_joint_right = 0xB6;  // ╢
constexpr uint8_t centre_dot = 0x07;        // •
constexpr const char* degree_sign = "\xF8"; // °

// The pictures are written with stand-ins for the line characters: '=' a
// double line across, '|' a double line down; '/', '\' and blanks are
// themselves.
struct stand_in {
    char key;
    uint8_t code;
};
constexpr stand_in stand_ins[] = {{'=', double_across}, {'|', double_down}};

uint8_t code_of(char c) {
    for (const stand_in& s : stand_ins)
        if (s.key == c) return s.code;
    return static_cast<uint8_t>(c);
}

struct picture {
    int16_t width, height;
    const char* rows[figure_rows];
};

// clang-format off
// The circle; its centre is row 3, between columns 9 and 10.
constexpr picture circle_picture = {20, 7, {
    "   ==============   ",
    "  /              \\  ",
    " |                | ",
    " |                | ",
    " |                | ",
    "  \\              /  ",
    "   ==============   "}};

// The cylinder: its lid an oval whose widest row (2) is where the radius is
// drawn, its walls straight down to a rounded bottom.
constexpr picture cylinder_picture = {22, 9, {
    "   ================   ",
    "  /                \\  ",
    " |                  | ",
    " |\\                /| ",
    " | ================ | ",
    " |                  | ",
    " |                  | ",
    "  \\                /  ",
    "   ================   "}};
// clang-format on

// The cone and the triangle: two sides slanting down from their point over
// this many rows.
constexpr int16_t slant_rows = 8;

// The top row of a figure of the given height (labels included), centred in
// the rows of the figures.
int16_t top_for(int16_t height) {
    return static_cast<int16_t>(figure_top + (figure_rows - height) / 2);
}

int16_t left_for(int16_t width) {
    return static_cast<int16_t>((screen_cols - width) / 2);
}

void put_picture(const picture& p, int16_t top, int16_t left) {
    for (int16_t r = 0; r < p.height; r++)
        for (int16_t c = 0; c < p.width && p.rows[r][c] != '\0'; c++)
            if (p.rows[r][c] != ' ')
                put_cell(code_of(p.rows[r][c]), theme_body, static_cast<int16_t>(top + r),
                         static_cast<int16_t>(left + c));
}

// The two slanting sides down from row top, the point between the columns
// point and point + 1.
void put_slants(int16_t top, int16_t point) {
    for (int16_t k = 0; k < slant_rows; k++) {
        int16_t row = static_cast<int16_t>(top + k);
        put_cell('/', theme_body, row, static_cast<int16_t>(point - k));
        put_cell('\\', theme_body, row, static_cast<int16_t>(point + 1 + k));
    }
}

int16_t length_of(const char* text) {
    return static_cast<int16_t>(std::strlen(text));
}

// A label centred on the columns from..to.
void label_over(const char* text, int16_t row, int16_t from, int16_t to) {
    int16_t column = static_cast<int16_t>((from + to + 1 - length_of(text)) / 2);
    put_text(text, theme_body, row, column);
}

// A label that ends at column `last`.
void label_ending(const char* text, int16_t row, int16_t last) {
    put_text(text, theme_body, row, static_cast<int16_t>(last - length_of(text) + 1));
}

void label_from(const char* text, int16_t row, int16_t column) {
    put_text(text, theme_body, row, column);
}

// ---- the square and the rectangle ----

// A face of width x height cells, its length under it and its width at its
// right.
void draw_flat(int16_t width, int16_t height, const char* across, const char* down) {
    int16_t top = top_for(static_cast<int16_t>(height + 1));
    int16_t left = left_for(width);
    int16_t right = static_cast<int16_t>(left + width - 1);
    int16_t bottom = static_cast<int16_t>(top + height - 1);
    frame_box(top, left, bottom, right, theme_body);
    label_over(across, static_cast<int16_t>(bottom + 1), left, right);
    label_from(down, static_cast<int16_t>(top + height / 2), static_cast<int16_t>(right + 2));
}

// ---- the cube and the box ----

// The front face a frame, the top and the right side going back `depth`
// rows up and to the right; the length under the front, the height at its
// left, the width beside the slanted edge at the bottom right.
void draw_solid(const shape_labels& l, int16_t width, int16_t height) {
    constexpr int16_t depth = 3;
    int16_t top = static_cast<int16_t>(top_for(static_cast<int16_t>(height + depth + 1)) + depth);
    int16_t left = left_for(static_cast<int16_t>(width + depth));
    int16_t right = static_cast<int16_t>(left + width - 1);
    int16_t bottom = static_cast<int16_t>(top + height - 1);
    frame_box(top, left, bottom, right, theme_body);
    int16_t back_top = static_cast<int16_t>(top - depth);
    int16_t back_right = static_cast<int16_t>(right + depth);
    int16_t back_bottom = static_cast<int16_t>(bottom - depth);
    put_repeat(width, double_across, theme_body, back_top, static_cast<int16_t>(left + depth));
    put_cell(double_down_left, theme_body, back_top, back_right);
    for (int16_t r = static_cast<int16_t>(back_top + 1); r < back_bottom; r++)
        put_cell(double_down, theme_body, r, back_right);
    put_cell(double_up_left, theme_body, back_bottom, back_right);
    for (int16_t k = 1; k < depth; k++) {
        put_cell('/', theme_body, static_cast<int16_t>(top - k), static_cast<int16_t>(left + k));
        put_cell('/', theme_body, static_cast<int16_t>(top - k), static_cast<int16_t>(right + k));
        put_cell('/', theme_body, static_cast<int16_t>(bottom - k),
                 static_cast<int16_t>(right + k));
    }
    label_over(l.given[0], static_cast<int16_t>(bottom + 1), left, right);
    label_ending(l.given[2], static_cast<int16_t>(top + height / 2),
                 static_cast<int16_t>(left - 2));
    label_from(l.given[1], static_cast<int16_t>(bottom - 1), static_cast<int16_t>(right + 3));
}

// ---- the triangles ----

constexpr int16_t triangle_width = 20, triangle_height = slant_rows + 1;

// The triangle on its base, the point between columns 9 and 10: its top row.
int16_t draw_triangle(int16_t top, int16_t left) {
    put_slants(top, static_cast<int16_t>(left + 9));
    put_repeat(2 * slant_rows, double_across, theme_body, static_cast<int16_t>(top + slant_rows),
               static_cast<int16_t>(left + 2));
    return top;
}

// A height dashed down column `column` from the row under the point to `last`.
void put_dashes(int16_t top, int16_t last, int16_t column) {
    for (int16_t r = static_cast<int16_t>(top + 1); r <= last; r++)
        put_cell(':', theme_body, r, column);
}

// A right triangle: its upright side on the left, the right angle at its
// foot marked with the 90 given, the other angle given beside it inside the
// triangle and "?" at the top.
void draw_right_triangle(const char* right, const char* other) {
    constexpr int16_t width = slant_rows + 2;
    int16_t top = top_for(triangle_height);
    int16_t left = left_for(width);
    for (int16_t k = 0; k < slant_rows; k++) {
        int16_t row = static_cast<int16_t>(top + k);
        put_cell(double_down, theme_body, row, left);
        put_cell('\\', theme_body, row, static_cast<int16_t>(left + 1 + k));
    }
    int16_t base = static_cast<int16_t>(top + slant_rows);
    put_cell(double_up_right, theme_body, base, left);
    put_repeat(slant_rows + 1, double_across, theme_body, base, static_cast<int16_t>(left + 1));
    label_from("?", static_cast<int16_t>(top + 1), static_cast<int16_t>(left + 1));
    label_from(right, static_cast<int16_t>(base - 1), static_cast<int16_t>(left + 1));
    label_ending(other, static_cast<int16_t>(base - 1),
                 static_cast<int16_t>(left + slant_rows - 1));
}

// The two angles given inside their corners at the base and "?" at the
// point; the isosceles triangle its top angle at the point and "?" at both
// base angles, which are the same.
void draw_angles(const shape_labels& l) {
    char first[24], second[24];
    std::snprintf(first, sizeof first, "%s%s", l.given[0], degree_sign);
    std::snprintf(second, sizeof second, "%s%s", l.given[1], degree_sign);
    if (l.right_angle) {
        draw_right_triangle(first, second);
        return;
    }
    int16_t left = left_for(triangle_width);
    int16_t top = draw_triangle(top_for(triangle_height), left);
    const char* point = l.isosceles ? first : "?";
    const char* base_left = l.isosceles ? "?" : first;
    const char* base_right = l.isosceles ? "?" : second;
    int16_t base_row = static_cast<int16_t>(top + slant_rows - 1);
    label_over(point, static_cast<int16_t>(top + 2), static_cast<int16_t>(left + 9),
               static_cast<int16_t>(left + 10));
    label_from(base_left, base_row, static_cast<int16_t>(left + 4));
    label_ending(base_right, base_row, static_cast<int16_t>(left + 15));
}

// The base under the triangle, the height dashed from the point down to
// the base with its number beside it.
void draw_triangle_area(const shape_labels& l) {
    int16_t left = left_for(triangle_width);
    int16_t top = draw_triangle(top_for(static_cast<int16_t>(triangle_height + 1)), left);
    int16_t dash = static_cast<int16_t>(left + 9);
    put_dashes(top, static_cast<int16_t>(top + slant_rows - 1), dash);
    label_over(l.given[0], static_cast<int16_t>(top + triangle_height),
               static_cast<int16_t>(left + 2), static_cast<int16_t>(left + 17));
    label_from(l.given[1], static_cast<int16_t>(top + 6), static_cast<int16_t>(dash + 2));
}

// ---- the round figures ----

// Where a round figure's radius or diameter is drawn: its row, the centre
// dot, the cells of the outline at its two ends, and whether its number
// stands on the row above (-1) or under it (1). On a double wall the line
// ends in a joint; on a slanted side it stops short of it.
struct round_line {
    int16_t row, centre, left_rim, right_rim;
    int16_t label_side;
    bool on_walls;
};

void draw_round_line(const shape_labels& l, const round_line& d) {
    int16_t from =
        l.diameter ? static_cast<int16_t>(d.left_rim + 1) : static_cast<int16_t>(d.centre + 1);
    int16_t to = static_cast<int16_t>(d.right_rim - 1);
    put_repeat(static_cast<int16_t>(to - from + 1), single_across, theme_body, d.row, from);
    put_cell(centre_dot, theme_body, d.row, d.centre);
    if (d.on_walls) {
        put_cell(wall_joint_right, theme_body, d.row, d.right_rim);
        if (l.diameter) put_cell(wall_joint_left, theme_body, d.row, d.left_rim);
    }
    label_over(l.given[0], static_cast<int16_t>(d.row + d.label_side), from, to);
}

// A picture in the middle of the figure's rows: where its top left stands.
struct spot {
    int16_t top, left;
};

spot put_centred(const picture& p) {
    spot at = {top_for(p.height), left_for(p.width)};
    put_picture(p, at.top, at.left);
    return at;
}

int16_t at_column(spot at, int c) {
    return static_cast<int16_t>(at.left + c);
}

void draw_circle(const shape_labels& l) {
    spot at = put_centred(circle_picture);
    draw_round_line(l, {static_cast<int16_t>(at.top + 3), at_column(at, 9), at_column(at, 1),
                        at_column(at, 18), -1, true});
}

// The height at the right of the walls.
void draw_cylinder(const shape_labels& l) {
    spot at = put_centred(cylinder_picture);
    draw_round_line(l, {static_cast<int16_t>(at.top + 2), at_column(at, 10), at_column(at, 1),
                        at_column(at, 20), -1, true});
    label_from(l.given[1], static_cast<int16_t>(at.top + 5), at_column(at, cylinder_picture.width));
}

// The height dashed from the point down to the centre of the base, its
// number beside it; the radius or diameter across the base, its number
// under it.
void draw_cone(const shape_labels& l) {
    constexpr int16_t width = 22, height = slant_rows + 2;
    int16_t top = top_for(height);
    int16_t left = left_for(width);
    int16_t centre = static_cast<int16_t>(left + 10);
    put_slants(top, centre);
    // The front of the base, rounded under the widest row.
    int16_t front = static_cast<int16_t>(top + slant_rows);
    put_cell('\\', theme_body, front, static_cast<int16_t>(left + 4));
    put_cell('/', theme_body, front, static_cast<int16_t>(left + 17));
    put_repeat(12, double_across, theme_body, static_cast<int16_t>(front + 1),
               static_cast<int16_t>(left + 5));
    put_dashes(top, static_cast<int16_t>(top + slant_rows - 2), centre);
    draw_round_line(l, {static_cast<int16_t>(top + slant_rows - 1), centre,
                        static_cast<int16_t>(left + 3), static_cast<int16_t>(left + 18), 1, false});
    label_from(l.given[1], static_cast<int16_t>(top + 5), static_cast<int16_t>(centre + 2));
}

} // namespace

int16_t draw_shape_figure(const drill_problem& p) {
    const drill_info* d = find_drill(p.module);
    if (d == nullptr || d->family != fam_shape) return 0;
    shape_labels l = shape_labels_of(p);
    switch (l.kind) {
    case shape_square:
        draw_flat(16, 8, l.given[0], l.given[0]);
        break;
    case shape_rectangle:
        draw_flat(28, 6, l.given[0], l.given[1]);
        break;
    case shape_cube:
        draw_solid(l, 12, 6);
        break;
    case shape_box:
        draw_solid(l, 22, 5);
        break;
    case shape_angle:
        draw_angles(l);
        break;
    case shape_triangle:
        draw_triangle_area(l);
        break;
    case shape_circle:
        draw_circle(l);
        break;
    case shape_cylinder:
        draw_cylinder(l);
        break;
    default:
        draw_cone(l);
        break;
    }
    return problem_under_figure;
}
