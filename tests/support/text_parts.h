// Small helpers of the tests for plain text: how often a part stands in a
// text (the bytes a terminal received, say), and a text repeated to a length
// (a long paste).
#pragma once

#include <cstddef>
#include <string>

inline size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        n++;
    return n;
}

// count characters: text again and again, the last time cut.
inline std::string repeated(const std::string& text, size_t count) {
    std::string s;
    while (s.size() < count)
        s += text;
    s.resize(count);
    return s;
}
