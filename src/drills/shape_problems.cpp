// The drills of shapes and solids, 281 to 289: the perimeter and area of a
// square, a rectangle and a triangle, the third angle of a triangle, the
// volume and surface of a cube and a box, and the circle, cylinder and cone,
// which use the student's own value of pi. Every value is exact: sides in
// tenths are scaled integers, pi is kept to pi_places places, and the answers
// with pi are rounded half up to hundredths, with 128-bit products.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>

namespace {

// The student's pi to pi_places places: 3.14 in a new profile.
constexpr int pi_places = 10;
int64_t pi_scaled = 31400000000;

// What a problem asks: its c.
constexpr int32_t ask_perimeter = 1, ask_area = 2, ask_volume = 3, ask_surface = 4, ask_both = 5;
// Bits of a problem's d for the round figures and the sides: the numbers are
// tenths, the diameter is given.
constexpr int32_t in_tenths = 1, diameter_given = 2;

int32_t unit_of(const drill_problem& p) { return (p.d & in_tenths) ? 10 : 1; }

// A number of the problem as shown: "7", "7.5".
struct shape_num {
    char s[16];
};
shape_num num(const drill_problem& p, int32_t n) {
    shape_num t;
    format_decimal(n, unit_of(p) == 10 ? 1 : 0, t.s, sizeof t.s);
    return t;
}

// A side of a level: whole to 20 from 2, or in tenths with a digit after the point.
int32_t side_of(drill_rng& r, bool tenths, int32_t hi) {
    if (!tenths) return rand_between(r, 2, hi);
    for (;;) {
        int32_t n = rand_between(r, 11, hi * 10 - 1);
        if (n % 10 != 0) return n;
    }
}

// n / (unit^power) as an exact answer.
drill_answer scaled(const drill_problem& p, int64_t n, int power) {
    int64_t d = 1;
    for (int i = 0; i < power; i++)
        d *= unit_of(p);
    return exact_value(n, d);
}

// ---- 281, 282: square and rectangle (a, b the sides) ----

drill_answer flat_perimeter(const drill_problem& p) { return scaled(p, 2 * (p.a + p.b), 1); }
drill_answer flat_area(const drill_problem& p) { return scaled(p, int64_t{p.a} * p.b, 2); }

void make_flat(drill_problem& p, const drill_info& d, drill_rng& r) {
    bool tenths = p.level == 4;
    p.form = form_decimal;
    p.d = tenths ? in_tenths : 0;
    p.a = side_of(r, tenths, 20);
    p.b = p.a;
    if (d.k == shape_rectangle)
        while (p.b == p.a)
            p.b = side_of(r, tenths, 20);
    p.c = p.level == 1 ? ask_perimeter : p.level == 2 ? ask_area : p.level == 3 ? ask_both
                                                                                : ask_perimeter + coin(r);
    char head[drill_line_size];
    if (d.k == shape_square)
        std::snprintf(head, sizeof head, "Square, side %s.", num(p, p.a).s);
    else
        std::snprintf(head, sizeof head, "Rectangle %s by %s.", num(p, p.a).s, num(p, p.b).s);
    if (p.c == ask_area) {
        add_line(p, "%s  Area = __", head);
        add_exact(p, flat_area(p));
        return;
    }
    add_line(p, "%s  Perimeter = __", head);
    add_exact(p, flat_perimeter(p));
    if (p.c == ask_both) {
        add_line(p, "Area = __");
        add_exact(p, flat_area(p));
    }
}

bool asks_area(const drill_problem& p, int f) { return p.c == ask_area || (p.c == ask_both && f == 1); }

void flat_mistakes(const drill_problem& p, int f, candidates& c) {
    // The other measure, or the sides only added.
    add_candidate(c, asks_area(p, f) ? flat_perimeter(p) : flat_area(p));
    add_candidate(c, scaled(p, p.a + p.b, 1));
}

// ---- 283, 284: cube and box (a, b, e the edges, e kept in p.d) ----

int64_t box_volume(const drill_problem& p) { return int64_t{p.a} * p.b * p.d; }
int64_t box_faces(const drill_problem& p) {
    return int64_t{p.a} * p.b + int64_t{p.a} * p.d + int64_t{p.b} * p.d;
}

void make_solid(drill_problem& p, const drill_info& d, drill_rng& r) {
    int32_t hi = p.level == 1 ? 5 : 10;
    p.c = p.level <= 2 ? ask_volume : p.level == 3 ? ask_surface : ask_both;
    p.a = rand_between(r, 2, hi);
    p.b = p.d = p.a;
    if (d.k == shape_box)
        while (p.a == p.b && p.b == p.d) {
            p.b = rand_between(r, 2, hi);
            p.d = rand_between(r, 2, hi);
        }
    char head[drill_line_size];
    if (d.k == shape_cube)
        std::snprintf(head, sizeof head, "Cube, edge %d.", p.a);
    else
        std::snprintf(head, sizeof head, "Box %d by %d by %d.", p.a, p.b, p.d);
    if (p.c == ask_surface) {
        add_line(p, "%s  Surface = __", head);
        add_answer(p, static_cast<int32_t>(2 * box_faces(p)));
        return;
    }
    add_line(p, "%s  Volume = __", head);
    add_answer(p, static_cast<int32_t>(box_volume(p)));
    if (p.c == ask_both) {
        add_line(p, "Surface = __");
        add_answer(p, static_cast<int32_t>(2 * box_faces(p)));
    }
}

void solid_mistakes(const drill_problem& p, int f, candidates& c) {
    if (p.c == ask_surface || (p.c == ask_both && f == 1)) {
        add_whole(c, box_faces(p));     // each face once
        add_whole(c, int64_t{p.a} * p.b); // one face
        add_whole(c, box_volume(p));
        return;
    }
    add_whole(c, p.a + p.b + p.d); // the edges added
    add_whole(c, int64_t{p.a} * p.b); // one face
    add_whole(c, int64_t{p.a} * p.d);
    add_whole(c, int64_t{p.b} * p.d);
    add_whole(c, 3 * int64_t{p.a}); // edge x 3
}

// ---- 285: the third angle (a, b the angles given; c 1 for isosceles) ----

void make_angle(drill_problem& p, drill_rng& r) {
    if (p.level == 4) {
        p.c = 1;
        p.a = 2 * rand_between(r, 10, 80); // the top angle, even
        add_line(p, "Isosceles, top angle %d degrees.  Base angle = __", p.a);
        add_answer(p, (180 - p.a) / 2);
        return;
    }
    if (p.level == 1) {
        p.a = 10 * rand_between(r, 2, 14);
        p.b = 10 * rand_between(r, 1, 16 - p.a / 10);
    } else if (p.level == 2) {
        p.a = rand_between(r, 20, 140);
        p.b = rand_between(r, 10, 170 - p.a);
    } else {
        p.a = 90;
        p.b = rand_between(r, 10, 80);
    }
    add_line(p, "Angles %d and %d degrees.  Third angle = __", p.a, p.b);
    add_answer(p, 180 - p.a - p.b);
}

void angle_mistakes(const drill_problem& p, candidates& c) {
    if (p.c == 1) {
        add_whole(c, 180 - p.a); // not shared by the two
        add_whole(c, 180 - 2 * p.a);
        return;
    }
    add_whole(c, p.a + p.b);
    add_whole(c, 360 - p.a - p.b);
}

// ---- 286: triangle area (a the base, b the height) ----

void make_triangle_area(drill_problem& p, drill_rng& r) {
    bool tenths = p.level == 3;
    p.form = form_decimal;
    p.d = tenths ? in_tenths : 0;
    if (p.level == 1)
        p.a = 2 * rand_between(r, 1, 10);
    else
        p.a = side_of(r, tenths, 20);
    p.b = side_of(r, tenths, 20);
    add_line(p, "Base %s, height %s.  Area = __", num(p, p.a).s, num(p, p.b).s);
    add_exact(p, exact_value(int64_t{p.a} * p.b, 2 * int64_t{unit_of(p)} * unit_of(p)));
}

void triangle_area_mistakes(const drill_problem& p, candidates& c) {
    add_candidate(c, scaled(p, int64_t{p.a} * p.b, 2));
    add_candidate(c, exact_value(p.a + p.b, unit_of(p)));
}

// ---- 287 to 289: with pi (a the radius or diameter, b the height) ----

// pi x top / bottom in hundredths, rounded half up (top, bottom > 0).
int64_t pi_hundredths(int64_t top, int64_t bottom) {
    __int128 n = static_cast<__int128>(pi_scaled) * top * 100;
    __int128 d = static_cast<__int128>(bottom) * pow10_of(pi_places);
    return static_cast<int64_t>((2 * n + d) / (2 * d));
}

drill_answer in_hundredths(int64_t h) { return exact_value(h, 100); }

struct round_numbers {
    int64_t r_top, r_bottom; // the radius as a fraction
    int64_t h_top, h_bottom;
};

round_numbers round_of(const drill_problem& p) {
    int64_t u = unit_of(p);
    int64_t halve = (p.d & diameter_given) ? 2 : 1;
    return {p.a, u * halve, p.b, u};
}

// The answer of a round figure: what it asks, with the radius or diameter
// and the height it is given, rounded to hundredths.
int64_t round_answer(const drill_problem& p, int16_t kind) {
    round_numbers n = round_of(p);
    if (kind == shape_circle) {
        if (p.c == ask_perimeter) return pi_hundredths(2 * n.r_top, n.r_bottom);
        return pi_hundredths(n.r_top * n.r_top, n.r_bottom * n.r_bottom);
    }
    int64_t third = kind == shape_cone ? 3 : 1;
    return pi_hundredths(n.r_top * n.r_top * n.h_top, n.r_bottom * n.r_bottom * n.h_bottom * third);
}

void pi_text(char* out, int size) {
    format_decimal(pi_scaled, pi_places, out, size);
}

void make_round(drill_problem& p, const drill_info& d, drill_rng& r) {
    p.form = form_near_hundredth;
    p.round_places = 2;
    char pi[24];
    pi_text(pi, sizeof pi);
    if (d.k == shape_circle) {
        p.a = rand_between(r, 2, 20);
        p.d = (p.level == 1 || p.level == 4) ? diameter_given : 0;
        p.c = p.level <= 2 ? ask_perimeter : ask_area;
        add_line(p, "%s %d.  %s = __   (pi = %s)", (p.d & diameter_given) ? "Diameter" : "Radius",
                 p.a, p.c == ask_perimeter ? "Circumference" : "Area", pi);
    } else {
        bool tenths = p.level == 4;
        p.c = ask_volume;
        p.d = (tenths ? in_tenths : 0) | (p.level == 3 ? diameter_given : 0);
        int32_t r_hi = p.level == 1 ? 3 : 10, h_hi = p.level == 1 ? 5 : 10;
        if (tenths) {
            p.a = side_of(r, true, 10);
            p.b = side_of(r, true, 10);
        } else {
            p.a = p.level == 3 ? rand_between(r, 2, 20) : rand_between(r, 1, r_hi);
            p.b = rand_between(r, 1, h_hi);
        }
        add_line(p, "%s %s, height %s.  Volume = __   (pi = %s)",
                 (p.d & diameter_given) ? "Diameter" : "Radius", num(p, p.a).s, num(p, p.b).s, pi);
    }
    add_exact(p, in_hundredths(round_answer(p, d.k)));
}

void round_mistakes(const drill_problem& p, const drill_info& d, candidates& c) {
    drill_problem other = p;
    other.d = p.d ^ diameter_given; // the diameter taken for the radius, or back
    add_candidate(c, in_hundredths(round_answer(other, d.k)));
    round_numbers n = round_of(p);
    if (d.k == shape_circle) {
        other = p;
        other.c = p.c == ask_perimeter ? ask_area : ask_perimeter;
        add_candidate(c, in_hundredths(round_answer(other, d.k)));
        return;
    }
    add_candidate(c, in_hundredths(pi_hundredths(n.r_top * n.h_top, n.r_bottom * n.h_bottom *
                                                 (d.k == shape_cone ? 3 : 1))));
    if (d.k == shape_cone) add_candidate(c, in_hundredths(round_answer(p, shape_cylinder)));
}

} // namespace

void set_drill_pi(double pi) {
    if (!(pi > 0.0 && pi < 10.0)) pi = 3.14;
    // Rounded half up; the scaled pi is below 2^53, so its whole part and
    // the rest after it are exact.
    double scaled = pi * static_cast<double>(pow10_of(pi_places));
    pi_scaled = static_cast<int64_t>(scaled);
    if (scaled - static_cast<double>(pi_scaled) >= 0.5) pi_scaled++;
}

bool near_hundredth(const drill_answer& typed, const drill_answer& answer) {
    if (decimal_places(typed) < 0 || decimal_places(typed) > 2) return false;
    int64_t t = scaled_value(typed, 2), a = scaled_value(answer, 2);
    return t - a >= -1 && t - a <= 1;
}

void make_shape(drill_problem& p, const drill_info& d, drill_rng& r) {
    switch (d.k) {
    case shape_square:
    case shape_rectangle:
        make_flat(p, d, r);
        return;
    case shape_cube:
    case shape_box:
        make_solid(p, d, r);
        return;
    case shape_angle:
        make_angle(p, r);
        return;
    case shape_triangle:
        make_triangle_area(p, r);
        return;
    default:
        make_round(p, d, r);
        return;
    }
}

void shape_mistakes(const drill_problem& p, int f, candidates& c) {
    const drill_info& d = *find_drill(p.module);
    switch (d.k) {
    case shape_square:
    case shape_rectangle:
        flat_mistakes(p, f, c);
        return;
    case shape_cube:
    case shape_box:
        solid_mistakes(p, f, c);
        return;
    case shape_angle:
        angle_mistakes(p, c);
        return;
    case shape_triangle:
        triangle_area_mistakes(p, c);
        return;
    default:
        round_mistakes(p, d, c);
        return;
    }
}

void shape_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size) {
    (void)f;
    (void)typed;
    const drill_info& d = *find_drill(p.module);
    switch (d.k) {
    case shape_square:
        say_text(out, size, "Perimeter: all 4 sides. Area: side x side.");
        return;
    case shape_rectangle:
        say_text(out, size, "Area = length x width. Perimeter = 2 x (length + width).");
        return;
    case shape_cube:
        say_text(out, size, "Volume = edge x edge x edge. Surface = 6 faces.");
        return;
    case shape_box:
        if (p.c == ask_surface || (p.c == ask_both && f == 1))
            say_text(out, size, "Surface = 2 x (%d x %d + %d x %d + %d x %d).", p.a, p.b, p.a, p.d,
                     p.b, p.d);
        else
            say_text(out, size, "Volume = length x width x height.");
        return;
    case shape_angle:
        if (p.c == 1)
            say_text(out, size, "The three angles make 180: the two base angles share 180 - %d.",
                     p.a);
        else
            say_text(out, size, "The three angles make 180: 180 - %d - %d.", p.a, p.b);
        return;
    case shape_triangle:
        say_text(out, size, "Area = base x height / 2.");
        return;
    case shape_circle:
        say_text(out, size, "r = half of d. C = pi x d. A = pi x r x r.");
        return;
    case shape_cylinder:
        say_text(out, size, "V = pi x r x r x h.");
        return;
    default:
        say_text(out, size, "A cone is 1/3 of its cylinder: pi x r x r x h / 3.");
        return;
    }
}

void shape_problem_text(const drill_problem& p, char* out, int size) {
    static const char* const names[] = {"",        "Square", "Rectangle", "Cube",     "Box",
                                        "Angles",  "Triangle", "Circle",  "Cylinder", "Cone"};
    static const char* const asks[] = {"", "perimeter", "area", "volume", "surface", ""};
    const drill_info& d = *find_drill(p.module);
    const char* name = names[d.k];
    const char* ask = p.c == ask_both ? (d.k <= shape_rectangle ? "perim., area" : "vol., surface")
                                      : asks[p.c];
    char given[48];
    bool dia = (p.d & diameter_given) != 0;
    switch (d.k) {
    case shape_square:
        say_text(out, size, "%s %s: %s", name, num(p, p.a).s, ask);
        return;
    case shape_cube:
        say_text(out, size, "Cube %d: %s", p.a, ask);
        return;
    case shape_rectangle:
        // Two sides with their tenths leave room for the short name only.
        say_text(out, size, "%s %s x %s: %s", name, num(p, p.a).s, num(p, p.b).s,
                 p.c == ask_perimeter ? "perim." : ask);
        return;
    case shape_box:
        say_text(out, size, "Box %d x %d x %d: %s", p.a, p.b, p.d, ask);
        return;
    case shape_angle:
        if (p.c == 1)
            say_text(out, size, "Isosceles, top %d: base angle", p.a);
        else
            say_text(out, size, "Angles %d, %d: third angle", p.a, p.b);
        return;
    case shape_triangle:
        say_text(out, size, "Triangle b %s, h %s: area", num(p, p.a).s, num(p, p.b).s);
        return;
    case shape_circle:
        say_text(out, size, "Circle %s %d: %s", dia ? "d" : "r", p.a,
                 p.c == ask_perimeter ? "circumference" : "area");
        return;
    default:
        std::snprintf(given, sizeof given, "%s %s, h %s", dia ? "d" : "r", num(p, p.a).s,
                      num(p, p.b).s);
        say_text(out, size, "%s %s: volume", name, given);
        return;
    }
}

shape_labels shape_labels_of(const drill_problem& p) {
    shape_labels l{};
    l.kind = find_drill(p.module)->k;
    l.diameter = (p.d & diameter_given) != 0;
    auto give = [&](int i, int32_t n) {
        std::snprintf(l.given[i], sizeof l.given[i], "%s", num(p, n).s);
    };
    switch (l.kind) {
    case shape_square:
    case shape_circle:
        give(0, p.a);
        break;
    case shape_rectangle:
    case shape_triangle:
        give(0, p.a);
        give(1, p.b);
        break;
    case shape_cube:
    case shape_box:
        // The edges are whole: their d holds the height, not the bits of tenths.
        for (int i = 0; i < 3; i++)
            std::snprintf(l.given[i], sizeof l.given[i], "%d", i == 0 ? p.a : i == 1 ? p.b : p.d);
        l.diameter = 0;
        break;
    case shape_angle:
        l.isosceles = p.c == 1;
        l.right_angle = !l.isosceles && (p.a == 90 || p.b == 90);
        std::snprintf(l.given[0], sizeof l.given[0], "%d", p.b == 90 ? p.b : p.a);
        if (!l.isosceles) std::snprintf(l.given[1], sizeof l.given[1], "%d", p.b == 90 ? p.a : p.b);
        break;
    default:
        give(0, p.a);
        give(1, p.b);
        break;
    }
    return l;
}
