// A command line made of fuzz data: the program's name, then the data cut at
// NUL bytes into up to seven arguments of any bytes and length, and the
// argument vector pointing into them, ended by null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct fuzz_command_line {
    std::vector<std::string> args;
    std::vector<char*> argv;
    int argc() const { return static_cast<int>(args.size()); }
};

inline void cut_arguments(fuzz_command_line& line, const char* program, const uint8_t* data,
                          size_t size) {
    constexpr size_t most = 8;
    line.args = {program};
    std::string current;
    for (size_t i = 0; i < size && line.args.size() < most; i++) {
        if (data[i] == 0) {
            line.args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (line.args.size() < most) line.args.push_back(current);
    line.argv.clear();
    for (std::string& a : line.args)
        line.argv.push_back(a.data());
    line.argv.push_back(nullptr);
}
