// The module catalogue: the 20 groups of 20 module slots, how many modules
// each group holds, the names of every slot and of every group, and the
// builder of the table that tells which module numbers exist. Constant data
// plus one small builder; it keeps no state.
#include "menu/menu.h"

namespace {

// The names are listed one slot a line, exactly as they are shown; the table
// that the rest of the system reads is assembled from this list at compile
// time, after every entry has been checked to be 30 characters long.
constexpr const char* future = " ... future module ...        ";
// Closes each group as its 21st entry, after the 20 slots. It has no module number of its own and
// module_name() never returns it, because positions stop at 20; it still takes up 30 characters in
// the table, so every offset past group 1 depends on it.
constexpr const char* sentinel = " ... should not be here ...   ";

// clang-format off
constexpr const char* name_list[group_total][name_entries] = {
    // Group 1
    {
        " How Many                     ", // 1
        " Number After          (+1)   ", // 2
        " Number Before         (-1)   ", // 3
        " Missing Number on # Line     ", // 4
        " Count Forward                ", // 5
        " Count Backwards              ", // 6
        " Watch - Count to 1,111       ", // 7
        " Ones Portion of a #          ", // 8
        " Tens Portion of a #          ", // 9
        " Hundreds Portion of a #      ", // 10
        " Number Tree - How Many       ", // 11
        future, // 12
        future, // 13
        future, // 14
        future, // 15
        future, // 16
        future, // 17
        future, // 18
        future, // 19
        future, // 20
        sentinel,
    },
    // Group 2
    {
        " Addition by Counting         ", // 21
        " Subtraction by Counting      ", // 22
        " Table - Multiplication       ", // 23
        " Table - Division             ", // 24
        " Count Forward   by 10s       ", // 25
        " Count Backwards by 10s       ", // 26
        " Count Forward   by 100s      ", // 27
        " Count Backwards by 100s      ", // 28
        future, // 29
        future, // 30
        future, // 31
        future, // 32
        future, // 33
        future, // 34
        future, // 35
        future, // 36
        future, // 37
        future, // 38
        future, // 39
        future, // 40
        sentinel,
    },
    // Group 3
    {
        " Add 2 to Even Numbers (+2)   ", // 41
        " Add 2 to Odd Numbers  (+2)   ", // 42
        " Add 3 to Numbers      (+3)   ", // 43
        " Add 4 to Numbers      (+4)   ", // 44
        " Add 5 to Numbers      (+5)   ", // 45
        " Add 5 to Numbers (0,5 end)   ", // 46
        " Add 6 to Numbers      (+6)   ", // 47
        " Add 7 to Numbers      (+7)   ", // 48
        " Add 8 to Numbers      (+8)   ", // 49
        " Add 9 to Numbers      (+9)   ", // 50
        future, // 51
        future, // 52
        future, // 53
        future, // 54
        future, // 55
        future, // 56
        future, // 57
        future, // 58
        future, // 59
        future, // 60
        sentinel,
    },
    // Group 4
    {
        " Add 10 to Numbers    (+10)   ", // 61
        " Add 20 to Numbers    (+20)   ", // 62
        " Add 30 to Numbers    (+30)   ", // 63
        " Add 40 to Numbers    (+40)   ", // 64
        " Add 50 to Numbers    (+50)   ", // 65
        " Add 60 to Number     (+60)   ", // 66
        " Add 70 to Number     (+70)   ", // 67
        " Add 80 to Number     (+80)   ", // 68
        " Add 90 to Number     (+90)   ", // 69
        " Two Step Addition            ", // 70
        future, // 71
        future, // 72
        future, // 73
        future, // 74
        future, // 75
        future, // 76
        future, // 77
        future, // 78
        future, // 79
        future, // 80
        sentinel,
    },
    // Group 5
    {
        " Sub 2 from Number     (-2)   ", // 81
        " Sub 3 from Number     (-3)   ", // 82
        " Sub 4 from Number     (-4)   ", // 83
        " Sub 5 from Number     (-5)   ", // 84
        " Sub 5 from Numb  (0,5 end)   ", // 85
        " Sub 6 from Number     (-6)   ", // 86
        " Sub 7 from Number     (-7)   ", // 87
        " Sub 8 from Number     (-8)   ", // 88
        " Sub 9 from Number     (-9)   ", // 89
        future, // 90
        future, // 91
        future, // 92
        future, // 93
        future, // 94
        future, // 95
        future, // 96
        future, // 97
        future, // 98
        future, // 99
        future, // 100
        sentinel,
    },
    // Group 6
    {
        " Sub 10 from Number   (-10)   ", // 101
        " Sub 20 from Number   (-20)   ", // 102
        " Sub 30 from Number   (-30)   ", // 103
        " Sub 40 from Number   (-40)   ", // 104
        " Sub 50 from Number   (-50)   ", // 105
        " Sub 60 from Number   (-60)   ", // 106
        " Sub 70 from Number   (-70)   ", // 107
        " Sub 80 from Number   (-80)   ", // 108
        " Sub 90 from Number   (-90)   ", // 109
        " Two Step Subtraction         ", // 110
        future, // 111
        future, // 112
        future, // 113
        future, // 114
        future, // 115
        future, // 116
        future, // 117
        future, // 118
        future, // 119
        future, // 120
        sentinel,
    },
    // Group 7
    {
        " Multiply by 0        (x 0)   ", // 121
        " Multiply by 1        (x 1)   ", // 122
        " Multiply by 2        (x 2)   ", // 123
        " Multiply by 3        (x 3)   ", // 124
        " Multiply by 4        (x 4)   ", // 125
        " Multiply by 5        (x 5)   ", // 126
        " Multiply by 6        (x 6)   ", // 127
        " Multiply by 7        (x 7)   ", // 128
        " Multiply by 8        (x 8)   ", // 129
        " Multiply by 9        (x 9)   ", // 130
        " Multiply by 10      (x 10)   ", // 131
        " Multiplication test          ", // 132
        future, // 133
        future, // 134
        future, // 135
        future, // 136
        future, // 137
        future, // 138
        future, // 139
        future, // 140
        sentinel,
    },
    // Group 8
    {
        " Multiply n by 10    (x 10)   ", // 141
        " Multiply n by 20    (x 20)   ", // 142
        " Multiply n by 30    (x 30)   ", // 143
        " Multiply n by 40    (x 40)   ", // 144
        " Multiply n by 50    (x 50)   ", // 145
        " Multiply n by 60    (x 60)   ", // 146
        " Multiply n by 70    (x 70)   ", // 147
        " Multiply n by 80    (x 80)   ", // 148
        " Multiply n by 90    (x 90)   ", // 149
        " Multiply n by 100  (x 100)   ", // 150
        " Multiply n0 by n0   (x n0)   ", // 151
        " Three Step Multiplication    ", // 152
        " Complex Multiplication       ", // 153
        future, // 154
        future, // 155
        future, // 156
        future, // 157
        future, // 158
        future, // 159
        future, // 160
        sentinel,
    },
    // Group 9
    {
        " Division by 1        (/ 1)   ", // 161
        " Division by 2        (/ 2)   ", // 162
        " Division by 3        (/ 3)   ", // 163
        " Division by 4        (/ 4)   ", // 164
        " Division by 5        (/ 5)   ", // 165
        " Division by 6        (/ 6)   ", // 166
        " Division by 7        (/ 7)   ", // 167
        " Division by 8        (/ 8)   ", // 168
        " Division by 9        (/ 9)   ", // 169
        " Division by 10       (/10)   ", // 170
        " Division Test                ", // 171
        " Division by n0       (/n0)   ", // 172
        future, // 173
        future, // 174
        future, // 175
        future, // 176
        future, // 177
        future, // 178
        future, // 179
        future, // 180
        sentinel,
    },
    // Group 10
    {
        " Addition - No Regrouping     ", // 181
        " Addition - Regrouping        ", // 182
        " Subtraction - No Regroup     ", // 183
        " Subtraction - Regrouping     ", // 184
        " Multiplication               ", // 185
        " Division                     ", // 186
        " Greater Than                 ", // 187
        " Less Than                    ", // 188
        " Order 3 Numbers              ", // 189
        " Sets - Intersection          ", // 190
        " Sets - Union                 ", // 191
        " Side-by-Side Operations      ", // 192
        " Count Forwards  - Negatives  ", // 193
        " Count Backwards - Negatives  ", // 194
        " Addition        - Negatives  ", // 195
        " Subtraction     - Negatives  ", // 196
        " Multiplication  - Negatives  ", // 197
        " Division        - Negatives  ", // 198
        " Side-by-Side    - Negatives  ", // 199
        future, // 200
        sentinel,
    },
    // Group 11
    {
        " Addition                     ", // 201
        " Subtraction                  ", // 202
        " Multiplication               ", // 203
        " Division                     ", // 204
        " Greater Than                 ", // 205
        " Less Than                    ", // 206
        " Expanded Form                ", // 207
        " Rounding                     ", // 208
        " Powers x^y                   ", // 209
        " Percent of a Number          ", // 210
        " Fraction to Percent          ", // 211
        " Percent Change in a Number   ", // 212
        future, // 213
        future, // 214
        future, // 215
        future, // 216
        future, // 217
        future, // 218
        future, // 219
        future, // 220
        sentinel,
    },
    // Group 12
    {
        " How Much Money               ", // 221
        " Cash a Check                 ", // 222
        " Make Change from Purchase    ", // 223
        " Price + Sales Tax            ", // 224
        future, // 225
        future, // 226
        future, // 227
        future, // 228
        future, // 229
        future, // 230
        future, // 231
        future, // 232
        future, // 233
        future, // 234
        future, // 235
        future, // 236
        future, // 237
        future, // 238
        future, // 239
        future, // 240
        sentinel,
    },
    // Group 13
    {
        " Time   - Min./Sec. to Sec.   ", // 241
        "        - Hr./Min.  to Min.   ", // 242
        " Weight - Lb./Oz.   to Oz.    ", // 243
        "        - Ton/Lb.   to Lb.    ", // 244
        " Volume - Cup/Oz.   to Oz.    ", // 245
        " Metric - Various to Meters   ", // 246
        future, // 247
        future, // 248
        future, // 249
        future, // 250
        future, // 251
        future, // 252
        future, // 253
        future, // 254
        future, // 255
        future, // 256
        future, // 257
        future, // 258
        future, // 259
        future, // 260
        sentinel,
    },
    // Group 14
    {
        " Substitute into Formula      ", // 261
        " Mixed Number to (a/b)        ", // 262
        " (a/b) to Mixed Number        ", // 263
        " Distributive Property        ", // 264
        " Column Addition              ", // 265
        " 30 Digit Addition & Mult.    ", // 266
        future, // 267
        future, // 268
        future, // 269
        future, // 270
        future, // 271
        future, // 272
        future, // 273
        future, // 274
        future, // 275
        future, // 276
        future, // 277
        future, // 278
        future, // 279
        future, // 280
        sentinel,
    },
    // Group 15
    {
        " Square                (2D)   ", // 281
        " Rectangle             (2D)   ", // 282
        " Cube                  (3D)   ", // 283
        " Rectangular Solid     (3D)   ", // 284
        " Triangle - 3rd Angle  (2D)   ", // 285
        " Triangle - Area       (2D)   ", // 286
        " Circle                (2D)   ", // 287
        " Cylinder              (3D)   ", // 288
        " Cone                  (3D)   ", // 289
        future, // 290
        future, // 291
        future, // 292
        future, // 293
        future, // 294
        future, // 295
        future, // 296
        future, // 297
        future, // 298
        future, // 299
        future, // 300
        sentinel,
    },
    // Group 16
    {
        " Prime Factors of a Number    ", // 301
        " Lowest Common Denominator    ", // 302
        " Greatest Common Factor       ", // 303
        " Square Root Factoring        ", // 304
        " Cube Root Factoring          ", // 305
        future, // 306
        future, // 307
        future, // 308
        future, // 309
        future, // 310
        future, // 311
        future, // 312
        future, // 313
        future, // 314
        future, // 315
        future, // 316
        future, // 317
        future, // 318
        future, // 319
        future, // 320
        sentinel,
    },
    // Group 17
    {
        " Simplify - (a/b)             ", // 321
        "            (a+b)/c           ", // 322
        "            (a-b)/c           ", // 323
        "            (a/b) + (c/d)     ", // 324
        "            (a/b) - (c/d)     ", // 325
        "            (a/b) x (c/d)     ", // 326
        "            (a/b) / (c/d)     ", // 327
        future, // 328
        future, // 329
        future, // 330
        future, // 331
        future, // 332
        future, // 333
        future, // 334
        future, // 335
        future, // 336
        future, // 337
        future, // 338
        future, // 339
        future, // 340
        sentinel,
    },
    // Group 18
    {
        " Calculate - (a/b)            ", // 341
        "             (a+b)/c          ", // 342
        "             (a-b)/c          ", // 343
        "             (a/b) + (c/d)    ", // 344
        "             (a/b) - (c/d)    ", // 345
        "             (a/b) x (c/d)    ", // 346
        "             (a/b) / (c/d)    ", // 347
        future, // 348
        future, // 349
        future, // 350
        future, // 351
        future, // 352
        future, // 353
        future, // 354
        future, // 355
        future, // 356
        future, // 357
        future, // 358
        future, // 359
        future, // 360
        sentinel,
    },
    // Group 19
    {
        " Simplify - (" "\xFB" "a/b)            ", // 361
        "            (a/" "\xFB" "b)            ", // 362
        "            (" "\xFB" "a/" "\xFB" "b)           ", // 363
        future, // 364
        future, // 365
        future, // 366
        future, // 367
        future, // 368
        future, // 369
        future, // 370
        future, // 371
        future, // 372
        future, // 373
        future, // 374
        future, // 375
        future, // 376
        future, // 377
        future, // 378
        future, // 379
        future, // 380
        sentinel,
    },
    // Group 20
    {
        " Exit to DOS - Save File      ", // 381
        " Exit to DOS - Do Not Save    ", // 382
        " Save File   - Do Not Exit    ", // 383
        " Change Music for 100% Score  ", // 384
        " Customize Value of pi        ", // 385
        " Tutorial/General Information ", // 386
        " See Life Scores - All Modules", // 387
        " Pre-program Up to 15 Modules ", // 388
        " Execute Pre-program          ", // 389
        " See Scores For Last 15 Sets  ", // 390
        future, // 391
        future, // 392
        future, // 393
        future, // 394
        future, // 395
        future, // 396
        future, // 397
        future, // 398
        future, // 399
        future, // 400
        sentinel,
    },
};
// clang-format on

constexpr int text_length(const char* text) {
    // Counts characters up to the terminating zero with a plain loop, so that the length can be
    // worked out during compilation. The terminator itself is not counted, so a correct entry
    // gives 30.
    int length = 0;
    // The adjacent literals of group 19 are joined before this runs, and "\xFB" counts as one
    // character, so those lines look longer in the source than they are. They are split because a
    // hex escape takes in every hex digit after it, and the a or b that follows would be read as
    // part of the number.
    while (text[length] != 0)
        ++length;
    return length;
}

// The module number of the first entry that is not 30 characters long (the
// sentinel counts as number 21 of its group), or 0 when every entry is.
constexpr int first_bad_entry() {
    // Walks all 21 entries of a group, not just its 20 slots, because a sentinel of the wrong
    // length would shift every later name as well. The first mismatch ends the search. For
    // example, g = 2 and e = 4 gives 2 * 20 + 4 + 1 = 45, the fifth slot of group 3. A bad
    // sentinel in group 1 gives 21, the same number as the first slot of group 2.
    for (int g = 0; g < group_total; ++g)
        for (int e = 0; e < name_entries; ++e)
            if (text_length(name_list[g][e]) != name_size) return g * group_slots + e + 1;
    // Zero cannot be mistaken for an entry, since the numbers returned above start at 1.
    return 0;
}
// Stops the build on a name that is too short or too long. An entry left out of a group's list
// stops it too: its pointer would be null, and reading through a null pointer is not allowed in a
// constant expression.
static_assert(first_bad_entry() == 0, "every module name entry is 30 characters");

// Wraps the characters in a struct because a function cannot return a bare array, and
// build_module_names() has to hand back the whole table by value.
struct name_table {
    // The names lie end to end with no zero between them and none after the last, so a reader has
    // to take exactly name_size characters and must not treat a name as a C string.
    char text[module_names_size];
};

// Copies the list into one flat block, group by group and entry by entry, sentinels included.
// Group index g and entry index e therefore start at g * 630 + e * 30, the layout that
// module_name() relies on. It reads name_size characters from every entry without looking for the
// end, which holds because the length check above has already passed.
constexpr name_table build_module_names() {
    // The empty braces set every character to zero first; before C++20 a constexpr function may
    // not leave a local variable uninitialized.
    name_table table{};
    // One running index serves all three loops and is never reset, so the loop order alone decides
    // the layout. It ends at 20 * 21 * 30 = 12600; a step past the array would be an error during
    // compilation, not a stray write at run time.
    int at = 0;
    for (int g = 0; g < group_total; ++g)
        for (int e = 0; e < name_entries; ++e)
            for (int i = 0; i < name_size; ++i)
                table.text[at++] = name_list[g][e][i];
    return table;
}

// Being constexpr, the table is built by the compiler, so no start-up code has to run before the
// names can be read.
constexpr name_table module_name_table = build_module_names();
// 12600 is 20 groups * 21 entries * 30 characters. The literal catches a change to the size
// constant that would otherwise alter the layout unnoticed.
static_assert(sizeof(module_name_table.text) == 12600);

} // namespace

// How many slots of each group hold a real module, counted from the first slot without gaps; index
// 0 is group 1. No compile-time check ties these numbers to the name list, so a module added there
// must be counted here too. With a count too low, fill_valid_modules() leaves the new drill at 0;
// with one too high, it marks a "future module" slot as existing.
const int16_t group_counts[group_total] = {11, 8, 10, 10, 9, 10, 12, 13, 12, 19,
                                           12, 4, 6,  6,  9, 5,  7,  7,  3,  10};

// A reference to the array inside the struct, so other code sees a plain character array whose
// sizeof is still 12600, and nothing is copied.
const char (&module_names)[module_names_size] = module_name_table.text;

// clang-format off
const char group_names[group_total + 1][group_name_size] = {
    " Beginning Level - Group  1 ",
    " Beginning Level - Group  2 ",
    " Beginning Level - Group  3 ",
    " Beginning Level - Group  4 ",
    " Beginning Level - Group  5 ",
    " Beginning Level - Group  6 ",
    " Beginning Level - Group  7 ",
    " Beginning Level - Group  8 ",
    " Beginning Level - Group  9 ",
    " Beginning Level - Group 10 ",
    " Advanced  Level - Group 11 ",
    " Advanced  Level - Group 12 ",
    " Advanced  Level - Group 13 ",
    " Advanced  Level - Group 14 ",
    " Advanced  Level - Group 15 ",
    " Advanced  Level - Group 16 ",
    " Advanced  Level - Group 17 ",
    " Advanced  Level - Group 18 ",
    " Advanced  Level - Group 19 ",
    " Utilities       - Group 20 ",
    {},
};
// clang-format on

void fill_valid_modules(int16_t valid_modules[valid_modules_size]) {
    // Clears the whole array first, so whatever the caller had in it does not matter and the
    // unused slots end up as 0, as does index 0, which is no module. The array is indexed by
    // module number and arrives as a pointer, so the caller must supply all valid_modules_size
    // elements.
    for (int m = 0; m < valid_modules_size; ++m)
        valid_modules[m] = 0;
    // Groups 1..19 hold the drill modules, from the first position on.
    for (int g = 1; g < group_total; ++g) {
        // Module numbers run on across the groups, 20 to a group, whether or not the slots are
        // filled: group 3 starts at 20 * 2 + 1 = 41 and group 19 at 361.
        int first = group_slots * (g - 1) + 1;
        // Each existing drill gets its own number as its mark. Group 3 has 10 modules, so 41 to 50
        // are set and 51 to 60 stay 0; group 19 has 3, so 361 to 363 are set. A count above 20
        // would run on into the next group's numbers.
        for (int m = first; m < first + group_counts[g - 1]; ++m)
            valid_modules[m] = static_cast<int16_t>(m);
    }
    // The utilities of group 20 get utility_mark instead of their own number, which is why the
    // loop above stops at group 19. The range is written out here and not taken from group_counts,
    // so a change in the number of utilities has to be made in both places.
    for (int m = 381; m <= 390; ++m)
        valid_modules[m] = utility_mark;
}

// Finds a name by arithmetic alone and returns a pointer into the constant table, so there is
// nothing to free. The text has no terminating zero: the caller must take name_size characters, or
// it reads on into the next entry.
const char* module_name(int16_t m) {
    // Accepts 1 to 400 and tests only the range, not whether the module exists: 12 gives the
    // "future module" text. Without the lower bound, 0 would come out as group 1, position 0, and
    // point 30 characters before the table.
    if (m < 1 || m > group_total * group_slots) return nullptr;
    // Subtracting 1 first keeps the last slot in its own group: 20 gives 19 / 20 + 1 = 1 and 21
    // gives 20 / 20 + 1 = 2.
    int group = (m - 1) / group_slots + 1;
    // The position runs from 1 to 20, so the sentinel in place 21 is never reached. Module 40 is
    // in group 2 and gives 40 - 20 = 20.
    int position = m - group_slots * (group - 1);
    // Module 45 is group 3, position 5: two blocks of 630 characters and four names of 30 give
    // offset 1380. The block size has to cover all 21 entries; with only the 20 slots counted,
    // each group after the first would be read 30 characters further off than the one before.
    return module_names + group_block_size * (group - 1) + name_size * (position - 1);
}

// Answers 1 for four of the utilities in group 20 and 0 for any other number, including numbers
// outside the catalogue, so the caller need not check the range first.
int16_t is_help_module(int16_t m) {
    // In the name list these are the music change, the tutorial, the pre-programming of modules
    // and the scores of the last 15 sets. The numbers are fixed here, so moving one of those
    // entries to another slot means changing this line as well.
    return m == 384 || m == 386 || m == 388 || m == 390;
}
