// Module catalogue and menus: module numbering, groups and names, which
// modules exist, the main menu, the score screens, and the chain of programs
// (which program runs a module, the command line that starts the next one,
// the start-up they share, and the options each program reads before its
// screen). The screen themes are the screen kit's,
// screen/screen.h, and the heading of the form screens is the profile
// layer's, profile/profile.h: the profile screens below the menus use both.
#pragma once

#include "entry/entry.h"

#include <cstdint>
#include <string>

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

// ---- set_rules.cpp: what a pre-program may hold ----

// Why the pre-program runner stops at a set of module m and count problems,
// in the words of its notice, or null when the set runs: its module must be
// at least 1 and its count at least 3 ("Module = 0 is Encountered"), the
// module a drill that exists ("Invalid Module is Encountered"), and one the
// student has used (module_used of the profile record: "Unused or Unscored
// Set Encountered").
const char* set_refusal(int16_t m, int16_t count);

// ---- main_menu.cpp: the main menu ----

// The module chosen: 20 * (group - 1) + position, 1..400; -1 when F9 is
// pressed in the group list. F10 in either list ends the program. module (a
// number outside 1..400 is taken as 1) gives the group highlighted first and
// the position its list opens on; the attribute is not used: the menu draws
// in its own colour roles.
int16_t main_menu(int16_t module, uint16_t attribute);

// Fills and frames rows 2..count + 3, columns 2..34, and writes title i at
// row 3 + i, column 4, all in the attribute.
void draw_group_box(const char (*titles)[group_name_size], int16_t count, uint16_t attribute);
// Fills and frames rows 2..count + 3, columns 45..77, and writes name i of the
// group's block (its first 29 characters) at row 3 + i, column 47.
void draw_module_box(const char* names, int16_t count, uint16_t attribute);
// The arrow line from the title of highlighted group n (1..20) on row n + 2
// to the top of the module list, in columns 35..44.
void draw_connector(int16_t n);
// The key loop inside a group's module list, opening on position start (1
// when outside 1..count): the position chosen, or -1 back to the group list.
// group_index (0..19) only serves to show the module number.
int16_t module_list(const char* names, int16_t count, int16_t group_index, int16_t start);

// The two steps of the group loop that draw or run the list of a group index
// (0..19); any other index ends the program with a terminal error. The
// preview: the area right of the group list cleared, the module list and the
// arrow line drawn. open_group runs module_list for the group.
void group_preview(int16_t group_index);
int16_t open_group(int16_t group_index, int16_t start);

// ---- score_screen.cpp: the lifetime score screens ----

// 19 pages of lifetime results, one a group of drill modules, each waiting
// for a key. caller 9: utility 387, the last page stays (the driver repaints
// its own screen); any other value: the screen underneath comes back, and
// the cursor with it.
void score_screen(int16_t caller);
constexpr int16_t caller_hot_key = 1; // Alt+F9 from inside a field
constexpr int16_t caller_utility = 9; // utility 387

// Writes the 30 characters of module's name from (row, column) in the
// attribute, advancing as put_text does. Module 0 writes nothing; a module
// outside 1..400 ends the program with a terminal error.
void show_module(int16_t module, int16_t row, int16_t column, uint16_t attribute);

// The share of a module's answers that were right, as the score pages show
// and grade it: right / (right + wrong) rounded to 5 decimals; 0 for no
// answers.
double score_fraction(double right, double wrong);
// The grade text (5 characters) of a rounded fraction right; total is the
// number of answers ever given, a never-tried module (total 0) has none.
const char* grade_text(double fraction, double total);

// ---- program_chain.cpp: the chain of programs, a module program's start and end ----

// Which modules a program runs.
enum sibling_kind : int16_t {
    sibling_elm = 0, // drill modules 1..200
    sibling_upr = 1, // drill modules 201..379
    sibling_hlp = 2, // utilities 384, 386, 388, 390
};

// The program chain's state as at program start (the menu layer keeps no
// other): no command line read.
void reset_menu_state();

// 1 when the program of this kind runs module m.
int16_t sibling_runs(int16_t kind, int16_t module);
// The file name of the module program that runs module m ("elm_q17.exe",
// "upr_q17.exe" or "hlp_q17.exe"), or null when none does.
const char* sibling_program(int16_t m);
// The file name of the module program of this kind, or null for no kind.
const char* sibling_file(int16_t kind);
// The modules it runs, as its help tells them ("the drill modules 1 to 200").
const char* sibling_runs_text(int16_t kind);

// A command line of the chain, as one program starts the next:
// <program> <name> <module> <run-code> <flag>, then null.
constexpr int chain_line_size = 6;
// Its three numbers.
struct chain_numbers {
    int16_t module;
    int16_t run_code;
    int16_t flag;
};
// The buffers that hold the three numbers of a command line in decimal.
struct chain_number_texts {
    char module[number_text_size];
    char run_code[number_text_size];
    char flag[number_text_size];
};

// Fills entries 1..5 of line: name, then the three numbers as signed decimal
// text in the caller's buffers (emptied first), then null. Entry 0, the
// program, is the caller's.
void fill_chain_line(char* (&line)[chain_line_size], chain_number_texts& texts, char* name,
                     chain_numbers numbers);
// The three numbers of a command line (arguments 2, 3 and 4), each read by
// read_arg: a number that is absent, or does not fit 16 bits, reads as 0.
chain_numbers read_chain_numbers(int argc, char** argv);

// The start of every program of the chain, in this order: the messages
// attached to the screen kit, Alt+F9 of every field pointed at the lifetime
// scores of all modules, the display set up and theme 6 selected.
void chain_start();

// A module program's three numbers, as tv_sums handed them over
// (read_chain_numbers in sibling_begin).
extern int16_t sibling_module;
extern int16_t sibling_run_code;
extern int16_t sibling_flag;

// The flag of a command line to tv_sums that opens the main menu on the
// module rather than start it again.
constexpr int16_t flag_menu = 1;

// 1 while a pre-program runs (run code 9001..9015).
int16_t in_pre_program();

// The start of a module program: chain_start, then the command line and the
// profile it names. A missing profile gets the driver's warning and tv_sums
// starts afresh; a damaged one ends the program with the driver's messages. A
// module this program does not run goes back to the menu with a warning.
// Returns only when the module is this program's.
void sibling_begin(int16_t kind, int argc, char** argv);

// A module this program has no drill or utility for: the warning, then back
// to the menu without saving.
[[noreturn]] void refuse_module();

// Starts tv_sums <name> <module> <run-code> <flag>, after saving the profile
// when save is 1. A run code of 8888 goes back as 0, so that the menu can open.
[[noreturn]] void back_to_driver(int16_t flag, int16_t save);

// "123 Multiply by 2 (x 2)": module m's number and catalogue name, the
// blanks that align the name in the menu made one.
void module_title(int16_t module, char* out, int size);
// The name alone, the same way, cut or filled with blanks to width.
void module_name_text(int16_t module, int width, char* out, int size);

// ---- program_options.cpp: the programs' own options, before any screen ----

// tv_sums, among the programs whose command lines are read here; the three
// module programs are their sibling_kind.
constexpr int16_t program_tv_sums = sibling_hlp + 1;

// What a command line asks for besides the run itself, and its operands (the
// arguments that are no options: file, module, run code, flag), which follow
// argv[0] in argv as the program's own command line. An argument that begins
// with '-' is an option, unless it is a number ("-7", a run code) or follows
// "--"; a profile name never begins with '-'.
constexpr int most_operands = 4;
struct program_options {
    int help;                // -h, --help
    int version;             // -V, --version
    const char* folder;      // -C DIR (tv_sums): the folder to run in; null: the current one
    int report;              // --report (tv_sums)
    const char* report_name; // --report NAME: the profile to report
    int report_all;          // --all: every profile of the folder
    int csv;                 // --csv: the report as comma-separated values
    char refusal[200];       // why the command line is refused; empty when it is not
    int argc;                // argv[0] and the operands
    char* argv[most_operands + 2];
};

// The command line of program (program_tv_sums or a sibling_kind) read: an
// unknown option, an option without its argument, options that do not fit
// together (--all or --csv without --report, a report with operands), an
// operand that begins with '-' in the place of the profile name, or more than
// four operands give a refusal; the first reason found is the one kept.
program_options read_program_options(int16_t program, int argc, char** argv);
// The help text of a program (--help), and its usage line for a refusal.
std::string program_help(int16_t program);
const char* program_usage(int16_t program);
// The start of each program's main, before any screen: dos_start with the
// program's name and the folder of its partners; a refused command line says
// why and gives the usage line on standard error ("tv_sums: unknown option
// '-x'") and ends the program with status 2; help and version are written on
// standard output and end it with status 0; -C moves into its folder, or says
// why it cannot and ends with status 1; then dos_take_over. Returns the
// options: the program's own command line, and what tv_sums's report asks for.
program_options start_program(int16_t program, int argc, char** argv);

