// tv_sums --report: the lifetime scores of one profile, or of every profile in
// the folder, printed on standard output for a parent or a teacher, as a
// plain table or as comma-separated values. It never shows a screen and never
// writes a file: each profile is only read, and a damaged one is told on
// standard error while the others are still reported.
#include "driver/driver.h"

#include "entry/entry.h"
#include "menu/menu.h"
#include "pc/pc.h"
#include "profile/profile.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int16_t last_drill_module = 379;

// One row of the report: a module's scores, every value as its text.
struct report_row {
    char module[number_text_size];
    char name[name_size + 1];
    char right[number_text_size];
    char wrong[number_text_size];
    char percent[number_text_size];
    std::string grade;
    char level[number_text_size];
    char last_played[32];
};

// The one layout of the plain table, for its heading and its rows.
const char plain_format[] = "%6s  %-30s %6s %6s %8s  %-5s %5s  %s";
const char csv_heading[] = "profile,student,module,name,right,wrong,per cent,grade,level,last played\n";

std::string trimmed(const char* text) {
    std::string s = text;
    size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The date of the newest set of module m in the history, as yyyy-mm-dd;
// empty when the history holds no set of it (or no date that is one).
void last_played(const profile_record& r, int16_t m, char (&out)[32]) {
    out[0] = '\0';
    for (int k = 0; k < history_size; k++) {
        set_history entry = history_entry(r, k);
        if (entry.module != m) continue;
        double date = entry.date;
        if (!(date >= 10000101.0 && date <= 99991231.0) || date != std::floor(date)) return;
        long day = static_cast<long>(date);
        int month = static_cast<int>(day / 100 % 100), mday = static_cast<int>(day % 100);
        if (month < 1 || month > 12 || mday < 1 || mday > 31) return;
        std::snprintf(out, sizeof out, "%04ld-%02d-%02d", day / 10000, month, mday);
        return;
    }
}

void fill_row(const profile_record& r, int16_t m, report_row* row) {
    double right = life_right(r, m), wrong = life_wrong(r, m);
    double fraction = score_fraction(right, wrong);
    std::snprintf(row->module, sizeof row->module, "%d", m);
    module_name_text(m, name_size, row->name, sizeof row->name);
    std::snprintf(row->name, sizeof row->name, "%s", trimmed(row->name).c_str());
    std::snprintf(row->right, sizeof row->right, "%u", count_to_unsign(right));
    std::snprintf(row->wrong, sizeof row->wrong, "%u", count_to_unsign(wrong));
    char percent[number_text_size + 8];
    if (percent_text(fraction, percent) != 0) percent[0] = '\0';
    std::snprintf(row->percent, sizeof row->percent, "%s", trimmed(percent).c_str());
    row->grade = trimmed(grade_text(fraction, right + wrong));
    int16_t level = module_mark(r, m);
    row->level[0] = '\0';
    if (level >= 1 && level <= 5) std::snprintf(row->level, sizeof row->level, "%d", level);
    last_played(r, m, row->last_played);
}

// The student's name as one line: control codes become blanks.
std::string student_of(const profile_record& r) {
    std::string name = student_name(r).text;
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return name;
}

// A field of the CSV: quoted when it holds a comma, a quote or a blank at its
// ends, its quotes doubled; a text that a spreadsheet would take for a formula
// (=, +, -, @ first) gets a leading apostrophe.
std::string csv_field(const std::string& text) {
    std::string s = text;
    if (!s.empty() && std::strchr("=+-@", s[0]) != nullptr) s = "'" + s;
    if (s.find_first_of(",\"") == std::string::npos && trimmed(s.c_str()) == s) return s;
    std::string quoted = "\"";
    for (char c : s)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A row of the plain table, without the blanks at its end.
std::string plain_line(const report_row& row) {
    char line[256];
    std::snprintf(line, sizeof line, plain_format, row.module, row.name, row.right, row.wrong,
                  row.percent, row.grade.c_str(), row.level, row.last_played);
    std::string text = line;
    return text.erase(text.find_last_not_of(' ') + 1);
}

// The report of one profile read into r, the profile named name (its DOS name
// without .PRO).
std::string profile_report(const char* name, const profile_record& r, int csv) {
    int16_t valid[valid_modules_size];
    fill_valid_modules(valid);
    std::string student = student_of(r), out;
    if (!csv) {
        out = std::string(name) + ": " + student + "\n";
        report_row heading = {"Module", "Name", "Right", "Wrong", "Per cent", "Grade", "Level",
                              "Last played"};
        out += plain_line(heading) + "\n";
    }
    for (int16_t m = 1; m <= last_drill_module; m++) {
        if (valid[m] != m || !(life_right(r, m) + life_wrong(r, m) > 0.0)) continue;
        report_row row;
        fill_row(r, m, &row);
        if (!csv) {
            out += plain_line(row) + "\n";
            continue;
        }
        out += csv_field(name) + "," + csv_field(student) + "," + row.module + "," +
               csv_field(row.name) + "," + row.right + "," + row.wrong + "," + row.percent + "," +
               csv_field(row.grade) + "," + row.level + "," + row.last_played + "\n";
    }
    return out;
}

// The report of the profile NAME.PRO of the current folder added to out, or
// what keeps it from being read said on standard error: 0 or 1.
int report_one(const char* name, int csv, std::string* out) {
    // The profile as DOS names it: in upper case.
    std::string shown = name;
    for (char& c : shown)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    std::string file = shown + ".PRO";
    if (std::strchr(name, '/') != nullptr) {
        console_error_line(("'" + std::string(name) +
                            "' is a path: a profile is named without its folder (-C DIR names "
                            "the folder)")
                               .c_str());
        return 1;
    }
    static profile_record r;
    switch (peek_profile(name, &r)) {
    case profile_readable:
        break;
    case profile_missing:
        console_error_line((file + ": no such profile in this folder").c_str());
        return 1;
    case profile_unreadable:
        console_error_line((file + ": the profile cannot be read").c_str());
        return 1;
    default:
        console_error_line((file + ": the profile is damaged (not a whole profile, or its check "
                                   "word is wrong), so it is not reported")
                               .c_str());
        return 1;
    }
    if (!out->empty() && !csv) *out += "\n";
    *out += profile_report(shown.c_str(), r, csv);
    return 0;
}

} // namespace

int print_report(const program_options& options) {
    std::string out = options.csv ? csv_heading : "";
    int status = 0;
    if (options.report_all) {
        std::vector<std::string> files;
        if (dos_find_files("PRO", &files) != 0) {
            console_error_line("the folder of the profiles cannot be read");
            return 1;
        }
        for (const std::string& file : files)
            status |= report_one(file.substr(0, file.rfind('.')).c_str(), options.csv, &out);
    } else {
        status = report_one(options.report_name, options.csv, &out);
    }
    console_output(out.c_str());
    return status;
}
