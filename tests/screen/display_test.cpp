// The colour schemes, the choice among them, the work buffers and the
// messages of an unsupported display.
#include "screen_support.h"

#include "messages/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ties one colour global to the attribute byte that each scheme must give it. The bytes are stored
// unshifted, while the globals hold them in the high byte, so 0x3E in a column stands for a role
// value of 0x3E00.
struct role_case {
    const char* name;
    uint16_t* role;
    uint8_t bright, colour, mono;
};

// A new role needs a row here, since the clearing and the checks both walk this table. No byte in
// it is 0, which lets 0 mean "not set by the scheme".
const role_case roles[] = {
    {"col_07", &col_07, 0x07, 0x07, 0x07},     {"col_7f", &col_7f, 0x7F, 0x7F, 0x07},
    {"col_7f_2", &col_7f_2, 0x7F, 0x7F, 0x07}, {"col_cf", &col_cf, 0xCF, 0xCF, 0xF8},
    {"col_e1", &col_e1, 0xE1, 0x71, 0x78},     {"col_e1_2", &col_e1_2, 0xE1, 0x71, 0x78},
    {"col_a0", &col_a0, 0xA0, 0x3E, 0x09},     {"col_8b", &col_8b, 0x8B, 0x1B, 0x0F},
    {"col_0b", &col_0b, 0x0B, 0x0B, 0x07},     {"col_0e", &col_0e, 0x0E, 0x0E, 0x0F},
    {"col_0f", &col_0f, 0x0F, 0x0F, 0x0F},     {"col_1b", &col_1b, 0x1B, 0x17, 0x07},
    {"col_5f", &col_5f, 0x5F, 0x5F, 0x07},     {"col_5e", &col_5e, 0x5E, 0x5E, 0x0F},
    {"col_5d", &col_5d, 0x5D, 0x5D, 0x07},     {"col_8d", &col_8d, 0x8D, 0x1B, 0x0F},
    {"col_1e_2", &col_1e_2, 0x1E, 0x1E, 0x0F}, {"col_1f_2", &col_1f_2, 0x1F, 0x1F, 0x07},
    {"col_1b_2", &col_1b_2, 0x1B, 0x1B, 0x07}, {"col_de", &col_de, 0xDE, 0x5E, 0x07},
    {"col_df", &col_df, 0xDF, 0x5F, 0x0F},     {"col_6f", &col_6f, 0x6F, 0x6F, 0x07},
    {"col_6e", &col_6e, 0x6E, 0x6E, 0x0F},     {"col_6b", &col_6b, 0x6B, 0x6B, 0x07},
    {"col_1e", &col_1e, 0x1E, 0x1E, 0x0F},     {"col_1f", &col_1f, 0x1F, 0x1F, 0x07},
};

// Wipes what an earlier scheme left, so that a role or buffer pointer which the next scheme fails
// to set cannot pass on its old value. Afterwards video_ptr is null, so a scheme must be chosen
// before anything reads or draws cells.
void clear_roles() {
    for (const role_case& r : roles)
        *r.role = 0;
    video_ptr = nullptr;
}

TEST(ColourSchemes, EveryRoleInEveryScheme) {
    struct scheme_case {
        const char* name;
        void (*set)();
        uint16_t* buffer;
        // A pointer to member picks the column of the role table, so one loop serves all three
        // schemes.
        uint8_t role_case::*column;
    };
    const scheme_case schemes[] = {
        {"bright", col_scheme_bright, video_colour_memory, &role_case::bright},
        {"colour", col_scheme_colour, video_colour_memory, &role_case::colour},
        {"mono", col_scheme_mono, video_mono_memory, &role_case::mono},
    };
    for (const scheme_case& s : schemes) {
        reset_system();
        clear_roles();
        s.set();
        EXPECT_EQ(video_ptr, s.buffer) << s.name;
        // For col_a0 this expects 0xA000 in the bright scheme, 0x3E00 in the colour scheme and
        // 0x0900 in the mono scheme.
        for (const role_case& r : roles)
            EXPECT_EQ(*r.role, r.*s.column << 8) << s.name << " " << r.name;
    }
}

// Turning blink off first makes the second check prove a change from 0 to 1, whatever state the
// reset left.
TEST(ColourSchemes, BlinkCallsAreTheBiosBlinkBit) {
    reset_system();
    blink_off();
    EXPECT_EQ(bios_blink(), 0);
    blink_on();
    EXPECT_EQ(bios_blink(), 1);
}

// The order matters: the values 0, 1 and 2 index the expected_e1 and expected_cf arrays in the
// setup test.
enum chosen { bright, colour, mono };

struct setup_case {
    const char* name;
    int16_t mode, adapter;
    uint16_t equipment;
    chosen scheme;
};

// Mono wins over the adapter: mode 2, mode 7, or both bits of 0x0030 set in the equipment word
// give it. Otherwise VGA, EGA and HGC get the bright scheme and the CGA and MCGA kinds the colour
// scheme. In the last row 0xFFEF & 0x0030 is 0x0020, so the display still counts as colour.
const setup_case setup_cases[] = {
    {"VGA mode 3", 3, adapter_vga, 0x0020, bright},
    {"EGA mode 3", 3, adapter_ega, 0x0020, bright},
    {"HGC mode 3", 3, adapter_hgc, 0x0020, bright},
    {"CGA mode 3", 3, adapter_cga, 0x0020, colour},
    {"MCGA mode 3", 3, adapter_mcga, 0x0020, colour},
    {"Olivetti CGA mode 3", 3, adapter_ocga, 0x0020, colour},
    {"MDA mode 7", 7, adapter_mda, 0x0030, mono},
    {"VGA mode 7", 7, adapter_vga, 0x0020, mono},
    {"VGA mode 2", 2, adapter_vga, 0x0020, mono},
    {"CGA mode 2", 2, adapter_cga, 0x0020, mono},
    {"VGA mode 3 on a mono display", 3, adapter_vga, 0x0030, mono},
    {"CGA mode 3 on a mono display", 3, adapter_cga, 0x0030, mono},
    {"other equipment bits ignored", 3, adapter_vga, 0xFFEF, bright},
};

TEST(DisplaySetup, ChoosesTheSchemeFromModeAdapterAndEquipment) {
    for (const setup_case& sc : setup_cases) {
        // Run from both blink states: a scheme that makes no blink call
        // leaves either one as it was.
        for (int16_t blink_before : {0, 1}) {
            SCOPED_TRACE(testing::Message() << sc.name << ", blink before " << blink_before);
            reset_system();
            clear_roles();
            bios_set_blink(blink_before);
            fake_set_video(sc.mode, sc.adapter, sc.equipment);
            display_setup();
            // Two roles are enough to tell the schemes apart: col_e1 differs in all three and
            // col_cf sets mono apart from the other two.
            const uint8_t expected_e1[] = {0xE1, 0x71, 0x78};
            const uint8_t expected_cf[] = {0xCF, 0xCF, 0xF8};
            EXPECT_EQ(col_e1, expected_e1[sc.scheme] << 8);
            EXPECT_EQ(col_cf, expected_cf[sc.scheme] << 8);
            EXPECT_EQ(col_07, 0x0700);
            EXPECT_EQ(video_ptr, sc.scheme == mono ? video_mono_memory : video_colour_memory);
            // Bright must end with blink off from either start. The other two must keep the state
            // they found, which a run from a single state could not show.
            EXPECT_EQ(bios_blink(), sc.scheme == bright ? 0 : blink_before);
        }
    }
}

TEST(DisplaySetup, WorkBuffersAreThreeClearedBuffers) {
    reset_system();
    display_setup();
    // Dirties the buffers of the first setup, so that the zeros found later come from the second
    // setup and not from memory that happened to be clear.
    for (int i = 0; i < 3; i++)
        for (int b = 0; b < work_str_size; b++)
            work_str[i][b] = 'x';
    display_setup();
    ASSERT_NE(work_str[0], nullptr);
    EXPECT_NE(work_str[0], work_str[1]);
    EXPECT_NE(work_str[1], work_str[2]);
    EXPECT_NE(work_str[0], work_str[2]);
    // The check stops one byte short of the end, so the last byte of each buffer is not covered.
    for (int i = 0; i < 3; i++)
        for (int b = 0; b < work_str_size - 1; b++)
            EXPECT_EQ(work_str[i][b], 0) << i << "," << b;
}

// The trailing blanks count: the reported lines are compared whole, and this text and the next are
// both padded to 50 characters.
const char* const adapter_message = "TERMINAL ERROR: Adapter/Monitor NOT supported  OR ";
const char* const mode_message = "TERMINAL ERROR: Default Mode MUST Be TEXT Mode    ";
const char* const final_message = "TERMINAL ERROR: Try This Software on Another Computer";

TEST(DisplaySetup, UnsupportedModeShowsThreeMessagesAndEnds) {
    // The adapter and equipment word are those of a supported colour VGA, so the mode alone causes
    // the refusal.
    for (int16_t mode : {video_mode_unknown, int16_t{0}, int16_t{1}, int16_t{4}, int16_t{13}}) {
        SCOPED_TRACE(mode);
        reset_system();
        fake_set_video(mode, adapter_vga, 0x0020);
        // The key is set late because the two error lines before the terminal error pause for
        // about 11.5 s each, and an earlier key could fall into one of those pauses.
        fake_key(60000, 'x'); // the key that the terminal error waits for
        // Stays -1 if display_setup returns instead of ending the program, which then fails the
        // status check.
        int status = -1;
        try {
            display_setup();
        } catch (const fake_exit& e) {
            status = e.status;
        }
        EXPECT_EQ(status, 1);
        EXPECT_EQ(fake_error_lines(),
                  (std::vector<std::string>{adapter_message, mode_message, final_message}));
        // Drawn in the colour buffer, readable: no blink bit, not black on black.
        EXPECT_EQ(video_ptr, video_colour_memory);
        EXPECT_EQ(row_text(19, 2, 53), final_message);
        EXPECT_EQ(row_text(15, 10, 48), "  There Has Been a TERMINAL ERROR: Hit Any Key  ");
        // Bit 7 is blink, bits 4 to 6 are the background and the low four bits the foreground. An
        // attribute of 0x4F would pass, with 15 on 4, while 0x00 would not.
        uint8_t a = fake_attr(19, 2);
        EXPECT_EQ(a & 0x80, 0);
        EXPECT_NE(a & 0x0F, (a >> 4) & 0x07);
        // An empty queue shows that the terminal error did take the key before it ended the
        // program.
        EXPECT_EQ(fake_keys_left(), 0);

        // Three tones for each error line, four for the terminal error; the
        // error lines restore the screen after their pause, and each is
        // followed by a further pause of 5 s.
        const std::vector<fake_tone>& t = fake_tones();
        // Must be an ASSERT, because the indexes below rely on the count of 3 + 3 + 4. Tones 2 and
        // 5 are the last of each error line, and tones 3 and 6 the first of the message after it.
        ASSERT_EQ(t.size(), 10u);
        int64_t first_end = t[2].start_ms + t[2].length_ms;
        int64_t gap = t[3].start_ms - first_end;
        // The silence is the error line's own 6500 ms plus the further 5000 ms, so 11500 to 11560
        // ms passes.
        EXPECT_GE(gap, 6500 + 5000);
        EXPECT_LE(gap, 6500 + 5000 + 60);
        int64_t second_end = t[5].start_ms + t[5].length_ms;
        gap = t[6].start_ms - second_end;
        EXPECT_GE(gap, 6500 + 5000);
        EXPECT_LE(gap, 6500 + 5000 + 60);
    }
}

TEST(DisplaySetup, UnsupportedModeErrorLineIsReadable) {
    reset_system();
    fake_set_video(4, adapter_vga, 0x0020);
    fake_key_ext(0, scan_f8); // F8 freezes the first error line; no key ends it
    EXPECT_THROW(display_setup(), fake_no_key);
    // The message takes 50 of the 76 columns, and the other 26 must be blank.
    EXPECT_EQ(row_text(23, 2, 76), std::string(adapter_message) + std::string(26, ' '));
    uint8_t a = fake_attr(23, 2);
    EXPECT_EQ(a & 0x80, 0);
    EXPECT_NE(a & 0x0F, (a >> 4) & 0x07);
    // The exception leaves display_setup inside the first pause, so the later messages are not
    // reported.
    EXPECT_EQ(fake_error_lines(), std::vector<std::string>{adapter_message});
}

} // namespace
