// Fuzz target: a profile file holding any bytes at all. The bytes are stored
// as JOHN.PRO in a folder of the fuzzer's own and loaded with read_profile
// (which may end the program on a damaged file), then, whatever the load did,
// the same bytes are put into the record and every reader of it runs: each
// accessor over every index and beyond, the texts, the pre-program sets, the
// used-module test, and the drills' learning fields with the problems of the
// kept facts made again from whatever seeds and levels they hold. Nothing of this may read outside the record or trip
// the sanitizers; the results feed a sum so that no reading is optimised away.
#include "drills/drills.h"
#include "pc/fake/pc_fake.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

volatile double sink;

void load_through_the_file(const uint8_t* data, size_t size) {
    FILE* f = std::fopen("JOHN.PRO", "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    fake_reset();
    display_setup();
    fake_key(0, ' ');
    fake_key(10000000, ' ');
    std::strcpy(profile_name, "JOHN");
    try {
        if (read_profile() != 0) std::abort(); // the file is there
        if (check_word(profile_rec) != profile_check) std::abort();
    } catch (const fake_exit&) {
        // a damaged file ends the program, as it should
    }
}

void read_everything(const profile_record& r) {
    double sum = 0;
    for (int m = -2; m < module_slots + 2; m++) {
        sum += module_mark(r, m) + module_count(r, m);
        sum += life_right(r, m) + life_wrong(r, m);
        sum += module_used(r, m);
    }
    for (int w = -2; w < profile_words + 2; w++)
        sum += tune_100(r, w) + pre_program(r, w);
    for (int k = 0; k <= profile_sets + 1; k++) {
        int16_t m = pre_program_module(r, k);
        sum += pre_program_count(r, k) + module_used(r, m) + module_count(r, m);
    }
    for (auto get : {student_name, comment_1, comment_2}) {
        profile_text t = get(r);
        size_t length = std::strlen(t.text);
        if (length > static_cast<size_t>(profile_text_size)) std::abort();
        sum += static_cast<double>(length);
    }
    for (int16_t m = 1; m < module_slots; m++) {
        level_record record = decode_level_record(level_record_word(r, m));
        sum += offered_level(record, drill_max_levels) + standing_of(record);
        double stored[kept_facts_most];
        for (int slot = 0; slot < kept_facts_most; slot++)
            stored[slot] = kept_fact_value(r, m, slot);
        kept_list list = read_kept(m, stored);
        drill_problem problems[kept_facts_most];
        int16_t made = review_problems(m, list, 0, problems, kept_facts_most);
        for (int i = 0; i < made; i++)
            sum += problems[i].answer[0].value + problems[i].lines;
    }
    sum += kept_fact_value(r, 1, -1) + kept_fact_value(r, 1, kept_fact_slots);
    sum += custom_pi(r) + check_word(r);
    sink = sum;
}

// The profile lives in a folder of its own; the fuzzer's own paths (the
// corpus, new inputs) stay relative to the folder it was started in.
char folder[] = "/tmp/profile_fuzz_XXXXXX";
char profile_file[sizeof folder + 9];

void remove_folder() {
    unlink(profile_file);
    rmdir(folder);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!mkdtemp(folder)) std::abort();
    std::snprintf(profile_file, sizeof profile_file, "%s/JOHN.PRO", folder);
    std::atexit(remove_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    char started_in[4096];
    if (!getcwd(started_in, sizeof started_in) || chdir(folder) != 0) std::abort();
    load_through_the_file(data, size);
    if (chdir(started_in) != 0) std::abort();
    read_everything(profile_rec);

    // The same bytes straight into a record of the heap, exactly its size, so
    // that a read past its end is caught.
    auto* r = static_cast<profile_record*>(std::malloc(sizeof(profile_record)));
    std::memset(r->bytes, 0, profile_size);
    std::memcpy(r->bytes, data, size < sizeof r->bytes ? size : sizeof r->bytes);
    read_everything(*r);
    std::free(r);
    return 0;
}
