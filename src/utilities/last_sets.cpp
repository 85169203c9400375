// Utility 390 ([ SC 15 ]): the last 15 sets of the profile's history as a
// table, newest first, with their scores, grades, dates and times, and for
// each of their modules the level it starts at now and how many facts it
// keeps for review.
#include "utilities/utilities.h"

#include "drills/drills.h"

#include "menu/menu.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <cstdio>

namespace {

// A date yyyymmdd or a time of day hhmm as the history keeps it, a double:
// its whole number when it lies in 0..most, else -1 (a damaged profile's
// value, which is not shown).
int32_t stored_whole(double value, int32_t most) {
    if (!(value >= 0.0 && value <= most)) return -1;
    return static_cast<int32_t>(value);
}

constexpr int32_t latest_date = 99991231, latest_time = 2359;
// The most answers a column of the table shows; a damaged profile's count
// beyond it, or below 0, is left blank with the score it would give.
constexpr int16_t most_answers = 9999;

bool shown_count(int16_t n) {
    return n >= 0 && n <= most_answers;
}

// The facts module m keeps for review.
int16_t kept_count(int16_t module) {
    double stored[kept_facts_most];
    for (int slot = 0; slot < kept_facts_most; slot++)
        stored[slot] = kept_fact_value(profile_rec, module, slot);
    return read_kept(module, stored).count;
}

// Rows 22 and 23: each module of the table once, newest first, as many as a
// row holds, with the level its drill starts at now and how many facts it
// keeps for review, one above the other.
void draw_modules_now() {
    constexpr int label_width = 31;
    char levels[screen_cols + 1], kept[screen_cols + 1];
    int at = std::snprintf(levels, sizeof levels, "%-*s", label_width, "Level of each module now:");
    std::snprintf(kept, sizeof kept, "%-*s", label_width, "Facts each keeps for review:");
    int shown = 0;
    for (int k = 0; k < history_size; k++) {
        int16_t m = history_entry(profile_rec, k).module;
        if (find_drill(m) == nullptr) continue;
        bool earlier = false;
        for (int j = 0; j < k && !earlier; j++)
            earlier = history_entry(profile_rec, j).module == m;
        if (earlier) continue;
        const char* gap = shown ? "   " : "";
        char level_item[24], kept_item[24];
        int length = std::snprintf(level_item, sizeof level_item, "%s%d: %d", gap, m,
                                   drill_start_level(m, module_mark(profile_rec, m)));
        if (drill_keeps_facts(m))
            std::snprintf(kept_item, sizeof kept_item, "%s%d: %d", gap, m, kept_count(m));
        else // a table, asked line after line, keeps none
            std::snprintf(kept_item, sizeof kept_item, "%s%d: -", gap, m);
        if (at + length > screen_cols - 2) break;
        std::snprintf(levels + at, sizeof levels - static_cast<size_t>(at), "%s", level_item);
        std::snprintf(kept + at, sizeof kept - static_cast<size_t>(at), "%s", kept_item);
        at += length;
        shown++;
    }
    if (shown == 0) return;
    put_text(levels, theme_body, 22, 1);
    put_text(kept, theme_body, 23, 1);
}

} // namespace

void last_sets() {
    utility_frame(" [ SC 15 ] ");
    char heads[96];
    std::snprintf(heads, sizeof heads, "%3s %6s  %-22s %5s %5s %7s %-5s  %-10s %s", "Set", "Module",
                  "Name", "Right", "Wrong", "% Right", "Grade", "Date", "Time");
    put_text(heads, col_07, 4, 1);
    for (int k = 0; k < history_size; k++) {
        set_history e = history_entry(profile_rec, k);
        int16_t row = static_cast<int16_t>(5 + k);
        char line[160];
        if (e.module == 0) {
            std::snprintf(line, sizeof line, "%3d", k + 1);
            put_text(line, theme_body, row, 1);
            continue;
        }
        char name[32];
        module_name_text(e.module, 22, name, sizeof name);
        char counts[48] = "";
        if (shown_count(e.right) && shown_count(e.wrong)) {
            int total = e.right + e.wrong;
            double fraction = total > 0 ? static_cast<double>(e.right) / total : 0.0;
            std::snprintf(counts, sizeof counts, "%5d %5d %6.1f%% %s", e.right, e.wrong,
                          100.0 * fraction, grade_text(fraction, total));
        } else {
            std::snprintf(counts, sizeof counts, "%25s", "");
        }
        int32_t date = stored_whole(e.date, latest_date);
        int32_t hhmm = stored_whole(e.time, latest_time);
        char when[24] = "";
        if (date >= 0)
            std::snprintf(when, sizeof when, "%04d-%02d-%02d", date / 10000, date / 100 % 100,
                          date % 100);
        else
            std::snprintf(when, sizeof when, "%10s", "");
        if (hhmm >= 0)
            std::snprintf(when + 10, sizeof when - 10, " %02d:%02d", hhmm / 100, hhmm % 100);
        std::snprintf(line, sizeof line, "%3d %6d  %s %s  %s", k + 1, e.module, name, counts, when);
        // The row ends at the screen's edge rather than run on into the next.
        line[screen_cols - 1] = '\0';
        put_text(line, theme_body, row, 1);
    }
    put_text("The newest set first.", theme_body, 21, 1);
    draw_modules_now();
    utility_legend("Hit any key to go back to the menu   F10=quit");
    wait_any_key();
    back_to_driver(flag_menu, 0);
}
