// The primes table that Alt+F6 opens from inside a drill's field: the prime
// numbers below 4,000, two pages of them.
#include "drill_program/drill_program.h"

#include "screen/screen.h"

#include <cstdio>

namespace {

// Walks the integers upward once, testing each by trial division, and sets the primes in a grid,
// with a key press between pages; the caller's screen is saved first and restored last.
constexpr int prime_limit = 4000;
constexpr int per_row = 13;
// 22 rows of 13 hold 286 primes; the 550 below 4,000 thus need two pages, the count fixed in the
// title.
constexpr int rows_per_page = 22;

bool is_prime(int n) {
    if (n < 2) return false;
    for (int d = 2; d * d <= n; d++)
        if (n % d == 0) return false;
    return true;
}

} // namespace

void prime_table() {
    scr_save();
    int n = 2;
    int page = 1;
    while (n < prime_limit) {
        fill_rect(0, 0, 24, 79, col_1f);
        char title[64];
        std::snprintf(title, sizeof title, "Prime numbers below 4,000 - page %d of 2", page);
        put_text(title, col_1e, 0, 2);
        for (int row = 0; row < rows_per_page && n < prime_limit; row++) {
            // Only a prime advances col, so other numbers leave no gap; n carries on across rows
            // and pages.
            for (int col = 0; col < per_row && n < prime_limit;) {
                if (is_prime(n)) {
                    char cell[12];
                    std::snprintf(cell, sizeof cell, "%5d", n);
                    put_text(cell, col_1f, static_cast<int16_t>(2 + row),
                             static_cast<int16_t>(2 + 6 * col));
                    col++;
                }
                n++;
            }
        }
        put_text("Hit any key", col_1e, 24, 2);
        set_cursor(24, 14);
        read_key();
        page++;
    }
    scr_restore();
}
