// Code page 437, the character set of the PC's text mode: what glyph each of
// the 256 character codes shows, and back from Unicode for typed characters;
// and the nearest a terminal that takes only ASCII can show of each glyph,
// from its alternate (line-drawing) set or as a plain character.
#include "pc/pc_parts.h"

#include <cstring>

namespace {

// The glyph of every code as the PC's character generator draws it. Code 0 is
// drawn blank; 0x01-0x1F and 0x7F are pictures, never control codes.
const char32_t glyphs[256] = {
    // 0x00
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    // 0x10
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    // 0x30
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    // 0x40
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    // 0x50
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    // 0x60
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    // 0x70
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    // 0x90
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    // 0xA0
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    // 0xB0
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    // 0xC0
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    // 0xD0
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // 0xE0
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    // 0xF0
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// ---- a terminal that takes only ASCII ----

// The nearest plain ASCII of the codes below 0x20 and from 0x80 on: arrows
// as arrow heads, boxes as '+' '-' '|', blocks and shades as '#', letters
// without their accents, other pictures as '*' or 'o'.
const char lower_ascii[] = " oO******oo*****" // 0x00 ☺ ☻ ♥ ♦ ♣ ♠ • ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼
                           "><|!PS-|^v><L-^v"; // 0x10 ► ◄ ↕ ‼ ¶ § ▬ ↨ ↑ ↓ → ← ∟ ↔ ▲ ▼
const char upper_ascii[] = "CueaaaaceeeiiiAA" // 0x80 Ç ü é â ä à å ç ê ë è ï î ì Ä Å
                           "EaAooouuyOUcLYPf" // 0x90 É æ Æ ô ö ò û ù ÿ Ö Ü ¢ £ ¥ ₧ ƒ
                           "aiounNao?--//!<>" // 0xA0 á í ó ú ñ Ñ ª º ¿ ⌐ ¬ ½ ¼ ¡ « »
                           "###|++++++|+++++" // 0xB0 ░ ▒ ▓ │ ┤ ╡ ╢ ╖ ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐
                           "++++-++++++++-++" // 0xC0 └ ┴ ┬ ├ ─ ┼ ╞ ╟ ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧
                           "+++++++++++#####" // 0xD0 ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫ ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
                           "aBGpSsutFOOd8fen" // 0xE0 α ß Γ π Σ σ µ τ Φ Θ Ω δ ∞ φ ε ∩
                           "=+><||/~o..vn2# "; // 0xF0 ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ ° ∙ · √ ⁿ ² ■ nbsp
constexpr char house_ascii = '^'; // 0x7F ⌂

// The glyphs that the VT100's line-drawing set has, or comes near: each code
// with the characters that name them in terminfo's acsc, best first. Double
// lines are drawn as single ones; a solid block is the checkerboard where the
// terminal has no block.
struct line_drawing {
    uint8_t code;
    const char* acs;
};
const line_drawing line_drawings[] = {
    {0x04, "`"},  {0x07, "~"},  {0x9C, "}"},  {0xB0, "a"}, {0xB1, "a"},  {0xB2, "a"},  {0xB3, "x"},
    {0xB4, "u"},  {0xB5, "u"},  {0xB6, "u"},  {0xB7, "k"}, {0xB8, "k"},  {0xB9, "u"},  {0xBA, "x"},
    {0xBB, "k"},  {0xBC, "j"},  {0xBD, "j"},  {0xBE, "j"}, {0xBF, "k"},  {0xC0, "m"},  {0xC1, "v"},
    {0xC2, "w"},  {0xC3, "t"},  {0xC4, "q"},  {0xC5, "n"}, {0xC6, "t"},  {0xC7, "t"},  {0xC8, "m"},
    {0xC9, "l"},  {0xCA, "v"},  {0xCB, "w"},  {0xCC, "t"}, {0xCD, "q"},  {0xCE, "n"},  {0xCF, "v"},
    {0xD0, "v"},  {0xD1, "w"},  {0xD2, "w"},  {0xD3, "m"}, {0xD4, "m"},  {0xD5, "l"},  {0xD6, "l"},
    {0xD7, "n"},  {0xD8, "n"},  {0xD9, "j"},  {0xDA, "l"}, {0xDB, "0a"}, {0xDC, "0a"}, {0xDD, "0a"},
    {0xDE, "0a"}, {0xDF, "0a"}, {0xE3, "{"},  {0xF1, "g"}, {0xF2, "z"},  {0xF3, "y"},  {0xF8, "f"},
    {0xF9, "~"},  {0xFA, "~"},  {0xFE, "0a"},
};

char nearest_ascii(uint8_t code) {
    if (code < 0x20) return lower_ascii[code];
    if (code < 0x7F) return static_cast<char>(code);
    if (code == 0x7F) return house_ascii;
    return upper_ascii[code - 0x80];
}

// The terminal's character for the line-drawing character acs, as acsc pairs
// them; 0 when acsc has none that is printable ASCII.
char terminal_acs(const char* acsc, char acs) {
    if (acsc == nullptr) return 0;
    for (size_t i = 0; acsc[i] != '\0' && acsc[i + 1] != '\0'; i += 2) {
        unsigned char shown = static_cast<unsigned char>(acsc[i + 1]);
        if (acsc[i] == acs && shown >= 0x20 && shown < 0x7F) return static_cast<char>(shown);
    }
    return 0;
}

// A terminfo string without its padding ("$<5>", "$<2*/>"), into out of size
// bytes; empty when it is missing or does not fit.
void without_padding(const char* text, char* out, size_t size) {
    size_t n = 0;
    out[0] = '\0';
    if (text == nullptr) return;
    for (const char* p = text; *p != '\0'; p++) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end != nullptr) {
                p = end;
                continue;
            }
        }
        if (n + 1 >= size) {
            out[0] = '\0';
            return;
        }
        out[n++] = *p;
    }
    out[n] = '\0';
}

} // namespace

char32_t cp437_to_unicode(uint8_t code) { return glyphs[code]; }

int cp437_to_utf8(uint8_t code, char* out) {
    char32_t c = glyphs[code];
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
}

// Typed characters: ASCII is itself; anything else is looked up among the
// upper half of the code page. The pictures of 0x01-0x1F and 0x7F are not
// taken back, so that typing one can never turn into a control key.
int unicode_to_cp437(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (int code = 0x80; code < 0x100; code++) {
        if (glyphs[code] == c) return code;
    }
    return -1;
}

ascii_glyph cp437_to_ascii(uint8_t code, const char* acsc) {
    for (const line_drawing& d : line_drawings) {
        if (d.code != code) continue;
        for (const char* acs = d.acs; *acs != '\0'; acs++) {
            char shown = terminal_acs(acsc, *acs);
            if (shown != 0) return {shown, 1};
        }
        break;
    }
    return {nearest_ascii(code), 0};
}

void ascii_charset_init(ascii_charset* set, const char* acsc, const char* smacs, const char* rmacs,
                        const char* enacs) {
    std::memset(set, 0, sizeof *set);
    without_padding(smacs, set->enter, sizeof set->enter);
    without_padding(rmacs, set->leave, sizeof set->leave);
    without_padding(enacs, set->enable, sizeof set->enable);
    int alternate = set->enter[0] != '\0' && set->leave[0] != '\0';
    if (!alternate) set->enter[0] = set->leave[0] = set->enable[0] = '\0';
    for (int code = 0; code < 256; code++)
        set->glyph[code] = cp437_to_ascii(static_cast<uint8_t>(code), alternate ? acsc : nullptr);
}
