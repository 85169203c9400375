// Which environment variables hold secrets: the DOS command "set" lists the
// environment on screen, where anyone standing by can read it.
#include "pc/pc_parts.h"

#include <cctype>
#include <cstring>

namespace {

const char* const secret_words[] = {"TOKEN", "SECRET",     "PASSWORD", "PASSWD",
                                    "KEY",   "CREDENTIAL", "AUTH"};

int contains_word(const char* name, size_t length, const char* word) {
    size_t word_length = std::strlen(word);
    for (size_t i = 0; i + word_length <= length; i++) {
        size_t k = 0;
        while (k < word_length && std::toupper(static_cast<unsigned char>(name[i + k])) == word[k])
            k++;
        if (k == word_length) return 1;
    }
    return 0;
}

} // namespace

int env_name_is_secret(const char* name, size_t length) {
    for (const char* word : secret_words)
        if (contains_word(name, length, word)) return 1;
    return 0;
}
