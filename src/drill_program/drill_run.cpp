// One drill of elm_q17.exe (and upr_q17.exe), set after set: the settings
// the profile keeps, the problems of each set one at a time (F9 ends a set
// early), the scores and the history written after every set, the missed
// problems practised again, and the way back to tv_sums: to the menu, or on
// with a pre-program's next set, or to the menu with the pre-program ended;
// and the payee and the date of the checks a drill draws.
#include "drill_program/drill_program.h"

#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "profile/profile.h"
#include "screen/program_state.h"
#include "screen/screen.h"

#include <cstdio>
#include <cstring>

uint64_t drill_fixed_seed = 0;

drill_set drill;

void reset_drill_program_state() {
    std::memset(&drill, 0, sizeof drill); // plain data: no set in hand
    drill_fixed_seed = 0;
    // What the program gives the engine from the profile: no check's payee
    // or date yet, and the pi of a new profile.
    check_page = check_details{};
    set_drill_pi(3.14);
}

int32_t seconds_now() {
    return static_cast<int32_t>(time_of_day_ms() / 1000);
}

namespace {

void score_problem(int16_t m) {
    note_answer(drill.kept, drill.problem[drill.current], drill.first_try, drill.day);
    if (drill.first_try) {
        drill.right++;
        set_life_right(profile_rec, m, life_right(profile_rec, m) + 1.0);
    } else {
        drill.missed_index[drill.missed++] = drill.current;
        set_life_wrong(profile_rec, m, life_wrong(profile_rec, m) + 1.0);
    }
}

// The set from its first problem, until all were answered or F9 ended it.
void work_set() {
    int16_t m = drill.info->module;
    drill.done = drill.right = drill.missed = 0;
    drill.practice = 0;
    std::memset(drill.typed, 0, sizeof drill.typed);
    // The facts kept for review that are due today come back among the new
    // problems.
    int32_t date;
    int16_t hhmm;
    clock_date(&date, &hhmm);
    drill.day = day_number(date);
    double stored[kept_facts_most];
    for (int slot = 0; slot < kept_facts_most; slot++)
        stored[slot] = kept_fact_value(profile_rec, m, slot);
    drill.kept = read_kept(m, stored);
    drill_problem reviews[kept_facts_most];
    int16_t due = review_problems(m, drill.kept, drill.day, reviews, kept_facts_most);
    make_review_set(m, drill.level, drill.count, reviews, due, drill.rng, drill.problem);
    drill.start_seconds = seconds_now();
    for (drill.current = 0; drill.current < drill.count; drill.current++) {
        if (work_problem() < 0) return;
        score_problem(m);
        drill.done++;
    }
}

// The missed problems once more, for practice: nothing is scored.
void practise_missed() {
    drill_problem again[drill_max_set];
    std::memcpy(again, drill.problem, sizeof again);
    int16_t missed = drill.missed, right = drill.right;
    drill.practice = 1;
    for (int i = 0; i < missed; i++) {
        drill.problem[i] = again[drill.missed_index[i]];
        drill.current = static_cast<int16_t>(i);
        if (work_problem() < 0) break;
    }
    std::memcpy(drill.problem, again, sizeof again);
    drill.missed = missed;
    drill.right = right;
    drill.practice = 0;
}

// What the set teaches of the child: the facts kept for review, and, after a
// whole set, the record of the level with the level it offers next (none
// during a pre-program, whose sets the runner chooses).
void learn_from_set() {
    int16_t m = drill.info->module;
    double stored[kept_facts_most];
    write_kept(drill.kept, stored);
    for (int slot = 0; slot < kept_facts_most; slot++)
        set_kept_fact_value(profile_rec, m, slot, stored[slot]);
    drill.record = decode_level_record(level_record_word(profile_rec, m));
    if (drill.done == drill.count) {
        drill.record = add_set(drill.record, drill.level, band_of_set(drill.right, drill.done));
        set_level_record_word(profile_rec, m, encode_level_record(drill.record));
    }
    // A set ended early at a level that has no whole set yet says nothing of it.
    if (drill.record.level != drill.level) drill.record = {0, band_none, band_none};
    drill.offer = in_pre_program() ? 0 : offered_level(drill.record, drill.info->levels);
    drill.next_level = 0;
}

void keep_set(int32_t seconds) {
    int16_t m = drill.info->module;
    learn_from_set();
    set_module_mark(profile_rec, m, drill.level);
    if (!in_pre_program()) set_module_count(profile_rec, m, drill.count);
    set_drill_timer(profile_rec, m, drill.timer);
    if (drill.info->family == fam_watch) set_drill_speed(profile_rec, m, drill.speed);
    if (drill.done > 0) {
        int32_t date;
        int16_t hhmm;
        clock_date(&date, &hhmm);
        add_history(profile_rec, {m, drill.right, drill.missed, static_cast<double>(date),
                                  static_cast<double>(hhmm), static_cast<double>(seconds)});
    }
    bool perfect = drill.done == drill.count && drill.missed == 0;
    double best = best_time(profile_rec, m);
    if (perfect && drill.timer && (best <= 0.0 || seconds < best))
        set_best_time(profile_rec, m, seconds);
    write_profile();
}

// The checks of "Cash a Check" are made out to the student, dated today:
// to the name the profile keeps, or to the profile's own name where the
// student gave none.
void fill_check_page() {
    profile_text name = student_name(profile_rec);
    size_t n = std::strlen(name.text);
    while (n > 0 && name.text[n - 1] == ' ')
        n--;
    const char* payee = n > 0 ? name.text : profile_name;
    if (n == 0) n = std::strlen(profile_name);
    if (n >= sizeof check_page.payee) n = sizeof check_page.payee - 1;
    std::memcpy(check_page.payee, payee, n);
    check_page.payee[n] = '\0';
    int32_t date;
    int16_t hhmm;
    clock_date(&date, &hhmm);
    std::snprintf(check_page.date, sizeof check_page.date, "%02d/%02d/%04d", date / 100 % 100,
                  date % 100, date / 10000 % 10000);
}

// M on the summary of a pre-program's set: the pre-program ends here, and
// tv_sums opens its menu on the module, for a run code that is no longer a
// pre-program's.
[[noreturn]] void end_pre_program() {
    sibling_run_code = 0;
    run_code = 0;
    back_to_driver(flag_menu, 0);
}

} // namespace

void run_drill() {
    int16_t m = sibling_module;
    drill.info = find_drill(m);
    if (drill.info == nullptr) refuse_module(); // a number of the program's range, no drill
    seed_rng(drill.rng,
             drill_fixed_seed != 0 ? drill_fixed_seed : static_cast<uint64_t>(time_of_day_ms()));
    hot_key_program = drill_hot_key;
    fill_check_page();
    set_drill_pi(custom_pi(profile_rec));
    drill.answering = 0;
    drill.level = drill_start_level(m, module_mark(profile_rec, m));
    // A pre-program's set takes the count its runner stored, up to the most a
    // set holds.
    int16_t stored = module_count(profile_rec, m);
    drill.count = in_pre_program() && stored > set_size_max ? set_size_max : drill_set_size(stored);
    drill.timer = drill_timer(profile_rec, m) == 1;
    drill.speed = drill_speed(profile_rec, m);
    if (drill.speed < speed_slow || drill.speed > speed_fast) drill.speed = speed_normal;
    bool ask = !in_pre_program() && sibling_run_code != run_start_used_module;
    for (;;) {
        if (ask && settings_screen() < 0) back_to_driver(flag_menu, 1);
        ask = false;
        // F9 in a problem ends the set: the problems answered so far are
        // kept and summed up as a set of their own.
        work_set();
        int32_t taken = seconds_now() - drill.start_seconds;
        keep_set(taken);
        int16_t practised = 0;
        summary_choice choice;
        while ((choice = summary_screen(taken, practised)) == choose_practice) {
            practise_missed();
            practised = 1;
        }
        // The level taken on the summary is the next set's.
        if (drill.next_level != 0) drill.level = drill.next_level;
        if (choice == choose_next) back_to_driver(sibling_flag, 0);
        if (choice == choose_menu && in_pre_program()) end_pre_program();
        if (choice == choose_menu) back_to_driver(flag_menu, 0);
        if (choice == choose_level) ask = true;
    }
}
