// One key read whole: an ordinary key is its character, an extended key one
// code above 255 that names its scan code, and each read takes exactly the
// codes of one key, so that the next read starts at the next key.
#include "screen_support.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadKey, EachKeyIsOneCode) {
    reset_system();
    fake_key(0, 'a');
    fake_key_ext(0, scan_f8);
    fake_key(0, key_enter);
    fake_key_ext(0, scan_alt_f10);
    fake_key_ext(0, scan_f12);
    EXPECT_EQ(read_key(), 'a');
    EXPECT_EQ(read_key(), extended_key(scan_f8));
    EXPECT_EQ(read_key(), key_enter);
    int key = read_key();
    EXPECT_TRUE(is_extended_key(key));
    EXPECT_EQ(scan_of(key), scan_alt_f10);
    EXPECT_EQ(scan_of(read_key()), scan_f12);
    EXPECT_EQ(fake_keys_left(), 0);
}

TEST(ReadKey, NoOrdinaryKeyLooksExtended) {
    reset_system();
    for (int code = 1; code < 256; code++)
        fake_key(0, static_cast<uint8_t>(code));
    for (int code = 1; code < 256; code++) {
        int key = read_key();
        EXPECT_EQ(key, code);
        EXPECT_FALSE(is_extended_key(key));
    }
}

} // namespace
