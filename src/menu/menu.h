// Module catalogue and menus: module numbering, groups and names, which
// modules exist, the main menu and the score screens. (The screen themes are
// the screen kit's, screen/screen.h: the profile screens below the menus
// select them too.)
#pragma once

#include <cstdint>

// ---- catalogue.cpp: the module catalogue ----

// Module m (1..400) lies in group (m - 1) / 20 + 1 at position m - 20 * (group - 1).
constexpr int16_t group_total = 20;  // groups 1..10 beginning, 11..19 advanced, 20 utilities
constexpr int16_t group_slots = 20;  // module positions per group
constexpr int16_t name_entries = 21; // a group's names: 20 slots and the sentinel
constexpr int16_t name_size = 30;    // one name entry, no terminator
constexpr int16_t group_block_size = name_entries * name_size;    // 630
constexpr int module_names_size = group_total * group_block_size; // 12,600
constexpr int16_t group_name_size = 30;
constexpr int16_t valid_modules_size = 401; // indices 0..400
constexpr int16_t utility_mark = 9999;      // valid_modules entry of a utility 381..390

// How many modules of group g exist, at group_counts[g - 1]; they occupy the
// first positions of the group.
extern const int16_t group_counts[group_total];

// The names of every slot in code page 437: group g's block of 21 entries
// starts at 630 * (g - 1), module m's name at 630 * (g - 1) + 30 * (p - 1).
// Entries are exactly 30 characters and carry no terminator. (A reference to
// the 12,600-byte table that catalogue.cpp assembles from its list of names.)
extern const char (&module_names)[module_names_size];

// The group titles: entry g - 1 is group g's title, 28 characters terminated
// by NUL; entry 20 is all zero bytes.
extern const char group_names[group_total + 1][group_name_size];

// Fills the caller's table of 401 entries: entry m = m for a drill module that
// exists, 9999 for a utility 381..390, 0 for everything else (index 0 too).
void fill_valid_modules(int16_t valid_modules[valid_modules_size]);

// The catalogue name of module m (1..400): its 30 characters in module_names,
// not terminated; null for any other number.
const char* module_name(int16_t m);
// 1 for the help modules 384, 386, 388 and 390 (the utilities that
// hlp_q17.exe runs), else 0.
int16_t is_help_module(int16_t m);

// ---- menu_standin.cpp: the main menu ----

// The module chosen (1..400), or -1 when the student ended the menu. module is
// the one shown selected first; the attribute is not used.
int16_t main_menu(int16_t module, uint16_t attribute);

// ---- score_standin.cpp: the lifetime score screens ----

// caller 9: utility 387 (the driver repaints its own screen afterwards); any
// other value: the screen underneath comes back.
void score_screen(int16_t caller);
