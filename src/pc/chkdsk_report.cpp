// The report of the DOS command "chkdsk", built from figures alone: the folder
// of the profiles, the file system it is on, and the memory. Laid out as the
// DOS report is (a volume line, then right-aligned figures with thousands
// commas and their words), with one column wide enough for today's sizes and
// every line inside 80 columns.
#include "pc/pc_parts.h"

#include <cstring>

namespace {

// DOS gives the figures 12 columns; a wider figure widens the column for all.
constexpr size_t dos_figure_width = 12;
constexpr size_t figure_margin = 3; // blanks left of the widest figure

const char volume_words[] = "Volume of folder ";

// The UTF-8 character at text (at most `left` bytes) as one CP437 code, '?'
// when the code page has none or the bytes are not UTF-8; *used is its length.
unsigned char cp437_of_utf8(const unsigned char* text, size_t left, size_t* used) {
    unsigned char first = text[0];
    *used = 1;
    if (first < 0x80) return (first < 0x20 || first == 0x7F) ? '?' : first;
    size_t length = (first & 0xE0) == 0xC0   ? 2
                    : (first & 0xF0) == 0xE0 ? 3
                    : (first & 0xF8) == 0xF0 ? 4
                                             : 0;
    if (length == 0 || length > left) return '?';
    char32_t c = first & (0x7F >> length);
    for (size_t i = 1; i < length; i++) {
        if ((text[i] & 0xC0) != 0x80) return '?';
        c = (c << 6) | (text[i] & 0x3F);
    }
    *used = length;
    int code = unicode_to_cp437(c);
    return code < 0x20 || code == 0x7F ? '?' : static_cast<unsigned char>(code);
}

// The folder as the screen can show it: CP437, no control codes, and cut at
// the front ("...") to fit room cells, since its end names it best.
std::string shown_folder(const char* folder, size_t room) {
    std::string shown;
    const unsigned char* text = reinterpret_cast<const unsigned char*>(folder);
    size_t left = std::strlen(folder);
    while (left > 0) {
        size_t used;
        shown += static_cast<char>(cp437_of_utf8(text, left, &used));
        text += used;
        left -= used;
    }
    if (shown.size() > room) shown = "..." + shown.substr(shown.size() - (room - 3));
    return shown;
}

void add_figure(std::vector<std::string>* lines, uint64_t figure, size_t width, const char* words) {
    std::string number = thousands_text(figure);
    lines->push_back(std::string(width - number.size(), ' ') + number + " " + words);
}

} // namespace

std::string thousands_text(uint64_t n) {
    std::string digits = std::to_string(n);
    std::string text;
    for (size_t i = 0; i < digits.size(); i++) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

void chkdsk_report(const chkdsk_figures* f, std::vector<std::string>* lines) {
    uint64_t disk_bytes = f->unit_bytes * f->total_units;
    uint64_t free_bytes = f->unit_bytes * f->free_units;

    size_t widest = 0;
    for (uint64_t figure : {disk_bytes, free_bytes, f->unit_bytes, f->total_units, f->free_units,
                            f->memory_bytes, f->memory_free}) {
        size_t n = thousands_text(figure).size();
        if (n > widest) widest = n;
    }
    size_t width = widest + figure_margin;
    if (width < dos_figure_width) width = dos_figure_width;

    lines->push_back("");
    size_t room = chkdsk_width - (sizeof volume_words - 1);
    lines->push_back(volume_words + shown_folder(f->folder ? f->folder : ".", room));
    lines->push_back("");
    if (f->disk_known) {
        add_figure(lines, disk_bytes, width, "bytes total disk space");
        add_figure(lines, free_bytes, width, "bytes available on disk");
        lines->push_back("");
        add_figure(lines, f->unit_bytes, width, "bytes in each allocation unit");
        add_figure(lines, f->total_units, width, "total allocation units on disk");
        add_figure(lines, f->free_units, width, "available allocation units on disk");
    } else {
        lines->push_back("   The disk of this folder could not be checked.");
    }
    lines->push_back("");
    if (f->memory_known) {
        add_figure(lines, f->memory_bytes, width, "total bytes memory");
        add_figure(lines, f->memory_free, width, "bytes free");
    } else {
        lines->push_back("   The memory could not be checked.");
    }
}
