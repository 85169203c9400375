// The first page of F1 in a problem, for every drill of the catalogue: what
// the drill asks and how its answer is typed stay inside the page's frame,
// with a blank column before its right side, and in their own rows,
// whatever the module's task lines and answer form are.
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

#include <string>

namespace {

using DrillHelpPage = sibling_run;

TEST_F(DrillHelpPage, EveryModulesPageStaysInsideItsFrame) {
    int pages = 0;
    for (int16_t m = 1; m <= 363; m++) {
        const drill_info* info = find_drill(m);
        if (info == nullptr || info->family == fam_watch) continue; // Watch counts first
        SCOPED_TRACE(m);
        reset_keys();
        reset_module_programs();
        drill_fixed_seed = seed;
        press({ext(scan_f1)});
        int16_t program = m <= 200 ? sibling_elm : sibling_upr;
        ASSERT_EQ(run(program, {"john", std::to_string(m), "8888", "0"}).how, waiting_for_key);
        ASSERT_NE(row_text(4).find("What this drill asks"), std::string::npos) << row_text(4);
        // The task takes rows 5 and 6 at most and the answer's lines end
        // before the tries.
        EXPECT_NE(row_text(8).find("How to type the answer"), std::string::npos) << row_text(8);
        EXPECT_NE(row_text(15).find("Tries"), std::string::npos) << row_text(15);
        const auto side = fake_char(12, 0);
        for (int16_t row = 1; row <= 23; row++) {
            EXPECT_EQ(fake_char(row, 0), side) << "left side, row " << row;
            EXPECT_EQ(fake_char(row, 79), side) << "right side, row " << row;
            const auto margin = fake_char(row, 78); // a blank of the page: 0 or a space
            EXPECT_TRUE(margin == 0 || margin == ' ') << "margin, row " << row << ": " << row_text(row);
        }
        pages++;
    }
    EXPECT_GT(pages, 150);
}

} // namespace
