// The ALSA output of the speaker, for real: libasound.so.2 is pointed at a
// configuration whose default device is its file plugin writing a WAV over the
// null device, the error signal is sounded through the sound interface the way
// the system sounds it (the speaker's ports), and the samples in the WAV are measured: each
// tone's frequency from its half periods, and its length.
#include "pc/linux/linux_parts.h"
#include "pc/linux/sound.h"
#include "pc/pc.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

int64_t monotonic_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A temporary folder with an ALSA configuration whose default device writes
// out.wav there; the environment points the library at it.
struct alsa_to_wav {
    std::string folder;
    std::string wav;

    alsa_to_wav() {
        char name[] = "/tmp/tv_sound_XXXXXX";
        if (!mkdtemp(name)) abort();
        folder = name;
        wav = folder + "/out.wav";
        std::ofstream conf(folder + "/asound.conf");
        conf << "pcm.!default {\n"
                "    type file\n"
                "    slave.pcm \"quiet\"\n"
                "    file \""
             << wav
             << "\"\n"
                "    format \"wav\"\n"
                "}\n"
                "pcm.quiet { type null }\n";
        conf.close();
        setenv("ALSA_CONFIG_PATH", (folder + "/asound.conf").c_str(), 1);
        setenv("TV_SUMS_SOUND", "alsa", 1);
        unsetenv("TV_SUMS_ALSA_DEVICE");
    }
    ~alsa_to_wav() {
        unlink(wav.c_str());
        unlink((folder + "/asound.conf").c_str());
        rmdir(folder.c_str());
    }
};

int64_t monotonic_us() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// How long the gate was on, as seen from outside the port writes that opened
// and closed it: at least from just after the opening write to just before
// the closing one, at most from just before the one to just after the other.
// On a busy machine this thread may lose the processor inside a write, so the
// layer's own clock readings can fall anywhere between the two.
struct gate_time {
    double shortest_ms;
    double longest_ms;
};

// A tone as the system sounds it, through the speaker's ports: timer channel 2
// programmed with the divisor (0xB6, low byte, high byte), both gate bits of
// port 0x61 set, the clock polled in hundredths until more than the duration
// has passed, the gate bits cleared. (The clock is read here directly: the
// layer's time-of-day service would also take the terminal over to show
// video memory.)
gate_time port_tone(uint32_t hertz, int32_t hundredths) {
    uint8_t control = port_in(port_speaker);
    port_out(port_timer_command, timer_2_square_wave);
    uint32_t divisor = pit_clock_hertz / hertz;
    port_out(port_timer_2, static_cast<uint8_t>(divisor & 0xFF));
    port_out(port_timer_2, static_cast<uint8_t>(divisor >> 8));
    int64_t before_on = monotonic_us();
    port_out(port_speaker, static_cast<uint8_t>(control | speaker_gate_bits));
    int64_t after_on = monotonic_us();
    int64_t from = monotonic_ms() / 10;
    while (monotonic_ms() / 10 - from <= hundredths) {
    }
    control = port_in(port_speaker);
    int64_t before_off = monotonic_us();
    port_out(port_speaker, static_cast<uint8_t>(control & ~speaker_gate_bits));
    int64_t after_off = monotonic_us();
    return {(before_off - after_on) / 1000.0, (after_off - before_on) / 1000.0};
}

struct wav_data {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<int16_t> samples;
};

bool read_wav(const std::string& path, wav_data* out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    auto u32 = [&](size_t at) {
        return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
    };
    auto u16 = [&](size_t at) { return b[at] | b[at + 1] << 8; };
    if (b.size() < 12 || memcmp(&b[0], "RIFF", 4) != 0 || memcmp(&b[8], "WAVE", 4) != 0)
        return false;
    size_t at = 12;
    bool have_format = false;
    while (at + 8 <= b.size()) {
        uint32_t size = u32(at + 4);
        size_t body = at + 8;
        if (memcmp(&b[at], "fmt ", 4) == 0 && body + 16 <= b.size()) {
            out->channels = u16(body + 2);
            out->rate = static_cast<int>(u32(body + 4));
            out->bits = u16(body + 14);
            have_format = true;
        } else if (memcmp(&b[at], "data", 4) == 0) {
            size_t end = body + size;
            if (end > b.size()) return false;
            for (size_t i = body; i + 1 < end; i += 2)
                out->samples.push_back(static_cast<int16_t>(u16(i)));
            return have_format;
        }
        at = body + size + (size & 1);
    }
    return false;
}

// A stretch of one frequency: its half periods (runs of one sign) and its
// length in samples.
struct stretch {
    int half_periods;
    long samples;
};

// Cuts the samples into stretches of one frequency: a run of one sign belongs
// to the current stretch while its length stays within a quarter of the run
// before it. Where one tone stops inside a half period and the next begins
// with the same sign, the two pieces make one run of a length between the
// two tones'; comparing with the neighbouring run rather than with the first
// of the stretch keeps such a run from taking the next tone's runs into a
// stretch of its own. Stretches of less than 5 ms (such runs, alone) are left
// out.
std::vector<stretch> stretches(const std::vector<int16_t>& s, int rate) {
    std::vector<long> runs;
    long run = 0;
    for (size_t i = 0; i < s.size(); i++) {
        if (i > 0 && (s[i] >= 0) != (s[i - 1] >= 0)) {
            runs.push_back(run);
            run = 0;
        }
        run++;
    }
    if (run) runs.push_back(run);
    std::vector<stretch> out;
    long previous = 0;
    for (long r : runs) {
        bool same = !out.empty() && r * 4 > previous * 3 && r * 4 < previous * 5;
        if (!same) out.push_back({0, 0});
        previous = r;
        out.back().half_periods++;
        out.back().samples += r;
    }
    std::vector<stretch> kept;
    for (const stretch& t : out)
        if (t.samples * 200 >= rate) kept.push_back(t);
    return kept;
}

TEST(SoundAlsa, LibraryIsInstalled) {
    // The speaker's ALSA output needs libasound.so.2 at run time; so does
    // every test here. A machine without it cannot vouch for that output.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << "libasound.so.2 cannot be loaded (" << dlerror()
                                << "): install Debian package libasound2";
    dlclose(library);
}

TEST(SoundAlsa, ErrorSignalReachesTheDeviceWithItsFrequenciesAndLengths) {
    alsa_to_wav device;
    struct {
        uint32_t hertz;
        int hundredths;
    } const signal[] = {{250, 35}, {650, 25}, {250, 35}};
    gate_time gate[3];
    int64_t kept_ms[3];
    for (int i = 0; i < 3; i++) {
        gate[i] = port_tone(signal[i].hertz, signal[i].hundredths);
        ASSERT_STREQ(sound_output(), "alsa") << "tone " << i;
        kept_ms[i] = speaker_last_tone()->length_ms;
    }
    sound_close();

    wav_data wav;
    ASSERT_TRUE(read_wav(device.wav, &wav)) << device.wav << " is not a WAV with samples";
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bits, 16);
    ASSERT_EQ(wav.rate, 44100);
    // A square wave has no silent samples: a gap in the signal is a stutter.
    EXPECT_EQ(std::count(wav.samples.begin(), wav.samples.end(), 0), 0);

    std::vector<stretch> tones = stretches(wav.samples, wav.rate);
    ASSERT_EQ(tones.size(), 3u) << "expected three tones in " << wav.samples.size() << " samples";
    long total = 0;
    for (int i = 0; i < 3; i++) {
        double seconds = static_cast<double>(tones[i].samples) / wav.rate;
        double hertz = tones[i].half_periods / 2.0 / seconds;
        // The pitch of the divisor: pit_clock_hertz / (pit_clock_hertz / f).
        double pitch = double(pit_clock_hertz) / (pit_clock_hertz / signal[i].hertz);
        EXPECT_NEAR(hertz, pitch, pitch * 0.02) << "tone " << i;
        // As long as the gate was on, within the last half period and the
        // player's chunk.
        double ms = seconds * 1000;
        EXPECT_GE(ms, gate[i].shortest_ms - 12.0) << "tone " << i;
        EXPECT_LE(ms, gate[i].longest_ms + 12.0) << "tone " << i;
        EXPECT_GE(ms, signal[i].hundredths * 10 - 5) << "tone " << i;
        // The speaker keeps the length, in whole milliseconds.
        EXPECT_GE(static_cast<double>(kept_ms[i]), gate[i].shortest_ms - 1.0) << "tone " << i;
        EXPECT_LE(static_cast<double>(kept_ms[i]), gate[i].longest_ms + 1.0) << "tone " << i;
        printf("tone %d: %.1f Hz for %.1f ms in the WAV; gate on %.1f to %.1f ms\n", i, hertz, ms,
               gate[i].shortest_ms, gate[i].longest_ms);
        total += tones[i].samples;
    }
    // Nothing but the three tones: no sound after the gate closed.
    EXPECT_LE(static_cast<long>(wav.samples.size()) - total, wav.rate / 100);
}

// The outputs that cannot sound end in the bell (sound_on answers 0), at
// once and quietly. Each case runs in a child process of its own, because the
// output is chosen once per process.
struct no_output_case {
    const char* sound;
    const char* device;
};

TEST(SoundAlsa, UnusableOutputsFallBackToTheBellQuickly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const no_output_case cases[] = {
        {"alsa", "no_such_device"}, // ALSA cannot open the device named
        {"bell", nullptr},          // the bell asked for
        {"console", nullptr},       // no virtual console here
    };
    for (const no_output_case& c : cases) {
        EXPECT_EXIT(
            {
                alsa_to_wav device;
                setenv("TV_SUMS_SOUND", c.sound, 1);
                if (c.device) setenv("TV_SUMS_ALSA_DEVICE", c.device, 1);
                int null_fd = open("/dev/null", O_RDWR);
                dup2(null_fd, 0);
                dup2(null_fd, 1);
                int64_t start = monotonic_ms();
                int sounded = sound_on(440);
                sound_off();
                sound_close();
                bool quick = monotonic_ms() - start < 1000;
                bool quiet = strcmp(sound_output(), "none") == 0;
                fprintf(stderr, "sounded %d output %s quick %d\n", sounded, sound_output(), quick);
                _exit(sounded == 0 && quiet && quick ? 0 : 1);
            },
            testing::ExitedWithCode(0), "sounded 0 output none quick 1")
            << "TV_SUMS_SOUND=" << c.sound;
    }
}

// The descriptors open in this process, from /proc/self/fd.
std::vector<int> open_descriptors() {
    std::vector<int> fds;
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) return fds;
    while (dirent* entry = readdir(dir)) {
        int fd = atoi(entry->d_name);
        if (entry->d_name[0] != '.' && fd != dirfd(dir)) fds.push_back(fd);
    }
    closedir(dir);
    return fds;
}

// A sibling program started after a tone must not inherit the output's
// descriptors: every one that the ALSA output opened is closed on exec.
// (The file plugin of the test's configuration opens its WAV and the null
// device without it.) In a child process, as the output is chosen once.
TEST(SoundAlsa, OutputDescriptorsAreClosedOnExec) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alsa_to_wav device;
            std::vector<int> before = open_descriptors();
            int sounded = sound_on(440);
            sound_off();
            std::string inherited;
            for (int fd : open_descriptors()) {
                if (std::find(before.begin(), before.end(), fd) != before.end()) continue;
                int flags = fcntl(fd, F_GETFD);
                if (flags >= 0 && !(flags & FD_CLOEXEC)) inherited += " " + std::to_string(fd);
            }
            fprintf(stderr, "sounded %d output %s inherited:%s.\n", sounded, sound_output(),
                    inherited.c_str());
            _exit(sounded == 1 && inherited.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "sounded 1 output alsa inherited:\\.");
}

} // namespace
