// A stored profile for the driver's tests, in known bytes: 29,506 bytes,
// check word 351, module 5 used (mark, count and three right answers), module
// 6 never answered, and a pattern in the reserved fields so that any byte that
// moves shows. A larger size adds bytes past the record.
#pragma once

#include "profile/profile.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

inline std::vector<uint8_t> fixture_profile(size_t size = 29506) {
    std::vector<uint8_t> data(size, 0);
    for (int i = 0; i < 50; i++)
        data[i] = static_cast<uint8_t>(0xA0 + i);
    for (int i = 6352; i < 6352 + 64; i++)
        data[i] = static_cast<uint8_t>(i * 13);
    data[1902 + 2 * 5] = 1;         // module_mark[5]
    data[2792 + 2 * 5] = 4;         // module_count[5]
    data[22372 + 8 * 5 + 6] = 0x08; // life_right[5] = 3.0: 00 .. 00 08 40
    data[22372 + 8 * 5 + 7] = 0x40;
    data[29504] = 0x5F; // check word 351
    data[29505] = 0x01;
    for (size_t i = 29506; i < size; i++)
        data[i] = 0xEE;
    return data;
}

// The fixture's profile with changes made to its record.
template <class Change> std::vector<uint8_t> changed_profile(Change change) {
    profile_record r;
    std::vector<uint8_t> data = fixture_profile();
    std::memcpy(r.bytes, data.data(), profile_size);
    change(r);
    return std::vector<uint8_t>(r.bytes, r.bytes + profile_size);
}

// What a new profile holds once written with these texts: the record of
// new_profile (made in profile_rec) with the name and comments, check word 351.
inline std::vector<uint8_t> new_profile_image(const char* name, const char* comment1,
                                              const char* comment2) {
    new_profile();
    set_student_name(profile_rec, name);
    set_comment_1(profile_rec, comment1);
    set_comment_2(profile_rec, comment2);
    set_check_word(profile_rec, profile_check);
    return std::vector<uint8_t>(profile_rec.bytes, profile_rec.bytes + profile_size);
}
