// An exact value of the drills' tests, top / bottom in lowest terms with the
// bottom above 0: what a problem's answer is worked out as before it is
// compared with what the program asks for.
#pragma once

#include <numeric>

struct frac {
    long long n = 0, d = 1;
};

// n / d in lowest terms, the sign on the top; d is not 0.
inline frac frac_of(long long n, long long d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    long long g = std::gcd(n < 0 ? -n : n, d);
    return {n / g, d / g};
}
