// Every hot key in every input of a drill: a settings field, a problem's
// answer field and a digit cell of column work, run through the same table as
// the fields of the entry layer, so that no input answers a hot key otherwise
// than the others. The drill's own keys differ only where it says so: F1 in
// a problem shows first what the drill asks (the key pages follow), F5
// shows the answer or the digit in a problem, Alt+F6 the primes everywhere,
// Alt+F8 the set so far in a problem.
#include "../support/hot_key_table.h"
#include "../support/sibling_run.h"

namespace {

class DrillHotKeys : public sibling_run {
  protected:
    // A fresh start of the program on module m with the run code, as each
    // row of the table needs.
    void each_row(const std::vector<hot_key_case>& rows, int16_t module, const char* code) {
        for (const hot_key_case& c : rows)
            expect_hot_key(
                c,
                [&] {
                    reset_module_programs();
                    scripted::next_at = 0;
                    drill_fixed_seed = seed;
                },
                [&] {
                    run_result r = run(sibling_elm, {"john", std::to_string(module), code, "0"});
                    if (r.how == waiting_for_key) throw fake_no_key{};
                });
    }
};

constexpr const char* scores_page = "Module   Module Name";
constexpr const char* primes_page = "Prime numbers below 4,000 - page 1 of 2";

// The rows of a problem's input: F1 opens the drill's own first page.
std::vector<hot_key_case> problem_hot_keys() {
    std::vector<hot_key_case> rows = common_hot_keys(scores_page);
    for (hot_key_case& c : rows)
        if (c.scan == scan_f1) c.shows = " What this drill asks";
    return rows;
}

TEST_F(DrillHotKeys, SettingsField) {
    std::vector<hot_key_case> rows = common_hot_keys(scores_page);
    rows.push_back({"F5", scan_f5, nullptr, "The [F5] key is not active"});
    rows.push_back({"Alt+F6", scan_alt_f6, primes_page, nullptr});
    rows.push_back({"Alt+F8", scan_alt_f8, nullptr, nullptr});
    each_row(rows, 123, "0");
}

TEST_F(DrillHotKeys, AnswerField) {
    std::vector<hot_key_case> rows = problem_hot_keys();
    rows.push_back({"F5", scan_f5, "The answer is ", nullptr});
    rows.push_back({"Alt+F6", scan_alt_f6, primes_page, nullptr});
    rows.push_back({"Alt+F8", scan_alt_f8, "Right at the first try: 0", nullptr});
    each_row(rows, 123, "8888");
}

TEST_F(DrillHotKeys, DigitCell) {
    saved_settings(153, 2, 3);
    std::vector<hot_key_case> rows = problem_hot_keys();
    rows.push_back({"F5", scan_f5, "The digit is ", nullptr});
    rows.push_back({"Alt+F6", scan_alt_f6, primes_page, nullptr});
    rows.push_back({"Alt+F8", scan_alt_f8, "Right at the first try: 0", nullptr});
    each_row(rows, 153, "8888");
}

} // namespace
