// The sound outputs behind the speaker gate. The first tone picks one, once:
// the console's tone generator (KIOCSOUND) when the terminal is a Linux
// virtual console that lets us use it; else ALSA, when libasound.so.2 can be
// loaded and its device opened; else none (the speaker rings the bell).
//
// ALSA is reached through dlopen/dlsym with our own declarations of the few
// functions used, so neither the build nor the programs need it. Its square
// wave is written by one background thread, paced by the monotonic clock:
// each tone is as long as the gate stayed on, in samples, whether the device
// consumes them in real time or not. The thread sleeps on a condition variable
// while no tone sounds, so a quiet program costs nothing.
#include "pc/linux/sound.h"
#include "pc/pc.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/kd.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

enum output_kind { output_undecided, output_console, output_alsa, output_none };
output_kind output = output_undecided;

// ---- the console ----

// Set once, before the output is marked as the console; read by
// sound_silence from signal handlers.
volatile sig_atomic_t console_fd = -1;

// A Linux virtual console answers KDGKBTYPE; KIOCSOUND 0 then tells whether
// we may sound it (the tty's owner or CAP_SYS_TTY_CONFIG) without a sound.
int find_console() {
    const int fds[] = {STDOUT_FILENO, STDIN_FILENO, STDERR_FILENO};
    for (int fd : fds) {
        if (!isatty(fd)) continue;
        char type = 0;
        if (ioctl(fd, KDGKBTYPE, &type) != 0) continue;
        if (ioctl(fd, KIOCSOUND, 0) != 0) continue;
        return fd;
    }
    return -1;
}

void console_tone(uint32_t hertz) {
    unsigned long divisor = hertz ? pit_clock_hertz / hertz : 0;
    if (divisor == 0) divisor = 1;
    ioctl(console_fd, KIOCSOUND, divisor);
}

// ---- ALSA, declared here for dlsym ----

struct snd_pcm;
struct snd_pcm_sw_params;
using snd_uframes = unsigned long;
using snd_sframes = long;

constexpr int snd_stream_playback = 0;
constexpr int snd_open_nonblock = 1;
constexpr int snd_format_s16_le = 2;
constexpr int snd_access_rw_interleaved = 3;

struct alsa_api {
    void* library;
    int (*pcm_open)(snd_pcm**, const char*, int, int);
    int (*pcm_set_params)(snd_pcm*, int, int, unsigned, unsigned, int, unsigned);
    int (*pcm_get_params)(snd_pcm*, snd_uframes*, snd_uframes*);
    int (*pcm_nonblock)(snd_pcm*, int);
    snd_sframes (*pcm_writei)(snd_pcm*, const void*, snd_uframes);
    snd_sframes (*pcm_rewindable)(snd_pcm*);
    snd_sframes (*pcm_rewind)(snd_pcm*, snd_uframes);
    int (*pcm_recover)(snd_pcm*, int, int);
    int (*pcm_prepare)(snd_pcm*);
    int (*pcm_drain)(snd_pcm*);
    int (*pcm_drop)(snd_pcm*);
    int (*pcm_close)(snd_pcm*);
    int (*sw_params_malloc)(snd_pcm_sw_params**);
    void (*sw_params_free)(snd_pcm_sw_params*);
    int (*sw_params_current)(snd_pcm*, snd_pcm_sw_params*);
    int (*sw_params_set_start_threshold)(snd_pcm*, snd_pcm_sw_params*, snd_uframes);
    int (*sw_params)(snd_pcm*, snd_pcm_sw_params*);
    int (*lib_error_set_handler)(void (*)(const char*, int, const char*, int, const char*, ...));
};
alsa_api alsa;

// ALSA reports its troubles on stderr, which is the screen: keep it quiet.
void alsa_silent(const char*, int, const char*, int, const char*, ...) {}

template <typename F> bool bind(F* slot, const char* name) {
    void* symbol = dlsym(alsa.library, name);
    if (!symbol) return false;
    *slot = reinterpret_cast<F>(symbol);
    return true;
}

bool alsa_load() {
    alsa.library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa.library) return false;
    bool ok =
        bind(&alsa.pcm_open, "snd_pcm_open") && bind(&alsa.pcm_set_params, "snd_pcm_set_params") &&
        bind(&alsa.pcm_get_params, "snd_pcm_get_params") &&
        bind(&alsa.pcm_nonblock, "snd_pcm_nonblock") && bind(&alsa.pcm_writei, "snd_pcm_writei") &&
        bind(&alsa.pcm_rewindable, "snd_pcm_rewindable") &&
        bind(&alsa.pcm_rewind, "snd_pcm_rewind") && bind(&alsa.pcm_recover, "snd_pcm_recover") &&
        bind(&alsa.pcm_prepare, "snd_pcm_prepare") && bind(&alsa.pcm_drain, "snd_pcm_drain") &&
        bind(&alsa.pcm_drop, "snd_pcm_drop") && bind(&alsa.pcm_close, "snd_pcm_close") &&
        bind(&alsa.sw_params_malloc, "snd_pcm_sw_params_malloc") &&
        bind(&alsa.sw_params_free, "snd_pcm_sw_params_free") &&
        bind(&alsa.sw_params_current, "snd_pcm_sw_params_current") &&
        bind(&alsa.sw_params_set_start_threshold, "snd_pcm_sw_params_set_start_threshold") &&
        bind(&alsa.sw_params, "snd_pcm_sw_params") &&
        bind(&alsa.lib_error_set_handler, "snd_lib_error_set_handler");
    if (!ok) {
        dlclose(alsa.library);
        alsa.library = nullptr;
    }
    return ok;
}

// ---- the ALSA player ----

constexpr unsigned sample_rate = 44100;
constexpr unsigned latency_us = 40000;
constexpr int16_t amplitude = 6000;
constexpr snd_uframes chunk_frames = 441; // 10 ms

// The tones the gate asked for, oldest first. The caller appends and ends
// them; the player consumes them. Times are monotonic nanoseconds.
struct queued_tone {
    uint32_t hertz;
    int64_t start_ns;
    int64_t end_ns; // -1 while the gate is on
};
constexpr int queue_size = 16;

pthread_mutex_t player_lock = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t player_wake;
pthread_t player_thread;
bool player_started = false;
bool player_quit = false;
bool player_done = false; // the player has returned
queued_tone queue[queue_size];
int queue_head = 0; // the tone being played
int queue_count = 0;
snd_pcm* pcm = nullptr;
snd_uframes lead_frames = chunk_frames; // how far writing runs ahead of the clock

int64_t now_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

int64_t frames_in(int64_t ns) {
    return ns * sample_rate / 1000000000;
}

// Square wave: the level flips every half period, counted exactly in
// hertz * 2 steps per second of samples.
struct square_wave {
    uint64_t half_periods_x_rate; // phase, in units of 1 / (2 * hertz * rate) s
    int16_t level;
};

void fill_square(square_wave* wave, uint32_t hertz, int16_t* out, snd_uframes count) {
    for (snd_uframes i = 0; i < count; i++) {
        out[i] = wave->level;
        wave->half_periods_x_rate += 2ull * hertz;
        if (wave->half_periods_x_rate >= sample_rate) {
            wave->half_periods_x_rate -= sample_rate;
            wave->level = static_cast<int16_t>(-wave->level);
        }
    }
}

// Writes all of buffer, recovering from underruns. False when the device
// has failed for good.
bool write_frames(const int16_t* buffer, snd_uframes count) {
    while (count > 0) {
        snd_sframes n = alsa.pcm_writei(pcm, buffer, count);
        if (n < 0) {
            if (alsa.pcm_recover(pcm, static_cast<int>(n), 1) < 0) return false;
            continue;
        }
        buffer += n;
        count -= static_cast<snd_uframes>(n);
    }
    return true;
}

void wait_on_player(int64_t wait_ns) {
    if (wait_ns < 0) {
        pthread_cond_wait(&player_wake, &player_lock);
        return;
    }
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    int64_t at = static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec + wait_ns;
    t.tv_sec = at / 1000000000;
    t.tv_nsec = at % 1000000000;
    pthread_cond_timedwait(&player_wake, &player_lock, &t);
}

// Plays the queue: the samples of each tone up to the clock plus the lead
// while its gate is on, and exactly its length once it has ended. When the
// queue runs dry the device plays out what it holds and the thread sleeps.
void* player_main(void*) {
    int16_t buffer[chunk_frames];
    square_wave wave = {0, amplitude};
    int64_t written = 0;  // frames of the current tone
    bool running = false; // frames written since the last drain
    bool failed = false;
    pthread_mutex_lock(&player_lock);
    while (!player_quit) {
        if (queue_count == 0) {
            if (running) {
                pthread_mutex_unlock(&player_lock);
                alsa.pcm_drain(pcm);
                alsa.pcm_prepare(pcm);
                pthread_mutex_lock(&player_lock);
                running = false;
                continue;
            }
            wait_on_player(-1);
            continue;
        }
        queued_tone tone = queue[queue_head];
        bool ended = tone.end_ns >= 0;
        int64_t target =
            ended ? frames_in(tone.end_ns - tone.start_ns)
                  : frames_in(now_ns() - tone.start_ns) + static_cast<int64_t>(lead_frames);
        if (written < target && !failed) {
            snd_uframes count = static_cast<snd_uframes>(target - written);
            if (count > chunk_frames) count = chunk_frames;
            fill_square(&wave, tone.hertz, buffer, count);
            pthread_mutex_unlock(&player_lock);
            failed = !write_frames(buffer, count);
            pthread_mutex_lock(&player_lock);
            written += static_cast<int64_t>(count);
            running = true;
            continue;
        }
        if (ended) {
            // Ran ahead of a gate that has closed: take back what the device
            // will let us, so the tone ends when the gate did.
            if (written > target && !failed) {
                snd_sframes back = alsa.pcm_rewindable(pcm);
                snd_sframes excess = static_cast<snd_sframes>(written - target);
                if (back > excess) back = excess;
                if (back > 0) alsa.pcm_rewind(pcm, static_cast<snd_uframes>(back));
            }
            queue_head = (queue_head + 1) % queue_size;
            queue_count--;
            written = 0;
            wave = {0, amplitude};
            continue;
        }
        wait_on_player(5000000);
    }
    pthread_mutex_unlock(&player_lock);
    if (running && !failed) alsa.pcm_drain(pcm);
    pthread_mutex_lock(&player_lock);
    player_done = true;
    pthread_mutex_unlock(&player_lock);
    return nullptr;
}

bool alsa_open() {
    if (!alsa_load()) return false;
    alsa.lib_error_set_handler(alsa_silent);
    const char* device = getenv("TV_SUMS_ALSA_DEVICE");
    if (!device || !*device) device = "default";
    // Opened without blocking, so a busy device cannot hold the program up.
    if (alsa.pcm_open(&pcm, device, snd_stream_playback, snd_open_nonblock) < 0) {
        pcm = nullptr;
        return false;
    }
    if (alsa.pcm_nonblock(pcm, 0) < 0 ||
        alsa.pcm_set_params(pcm, snd_format_s16_le, snd_access_rw_interleaved, 1, sample_rate, 1,
                            latency_us) < 0) {
        alsa.pcm_close(pcm);
        pcm = nullptr;
        return false;
    }
    // Start as soon as one chunk is there rather than when the buffer is full,
    // and run ahead of the clock by about two chunks.
    snd_uframes buffer_size = 0, period_size = 0;
    if (alsa.pcm_get_params(pcm, &buffer_size, &period_size) == 0 && period_size > 0)
        lead_frames = period_size < chunk_frames ? chunk_frames : period_size;
    snd_pcm_sw_params* sw = nullptr;
    if (alsa.sw_params_malloc(&sw) == 0) {
        if (alsa.sw_params_current(pcm, sw) == 0 &&
            alsa.sw_params_set_start_threshold(pcm, sw, chunk_frames) == 0)
            alsa.sw_params(pcm, sw);
        alsa.sw_params_free(sw);
    }

    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    pthread_cond_init(&player_wake, &attr);
    pthread_condattr_destroy(&attr);
    player_quit = false;
    // The player never touches the program's signals.
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    int started = pthread_create(&player_thread, nullptr, player_main, nullptr);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    if (started != 0) {
        alsa.pcm_close(pcm);
        pcm = nullptr;
        return false;
    }
    player_started = true;
    return true;
}

// Ends the open tone at when_ns. Called with the lock held.
void end_open_tone(int64_t when_ns) {
    if (queue_count == 0) return;
    queued_tone* last = &queue[(queue_head + queue_count - 1) % queue_size];
    if (last->end_ns < 0) last->end_ns = when_ns;
}

// Queues a tone whose gate opened at gate_ns.
int alsa_tone_on(uint32_t hertz, int64_t gate_ns) {
    pthread_mutex_lock(&player_lock);
    end_open_tone(gate_ns);
    int sounded = 0;
    if (queue_count < queue_size) {
        queue[(queue_head + queue_count) % queue_size] = {hertz, gate_ns, -1};
        queue_count++;
        sounded = 1;
    }
    pthread_cond_signal(&player_wake);
    pthread_mutex_unlock(&player_lock);
    return sounded;
}

void alsa_tone_off() {
    int64_t now = now_ns();
    pthread_mutex_lock(&player_lock);
    end_open_tone(now);
    pthread_cond_signal(&player_wake);
    pthread_mutex_unlock(&player_lock);
}

// Lets the player finish the tones it was given, then closes the device. A
// device that stops taking samples is left to the end of the process rather
// than hold the program up: after half a second the player is abandoned.
void alsa_stop_player() {
    if (!player_started) return;
    alsa_tone_off();
    int64_t give_up = now_ns() + 500000000;
    pthread_mutex_lock(&player_lock);
    while (queue_count > 0 && now_ns() < give_up) {
        pthread_mutex_unlock(&player_lock);
        usleep(1000);
        pthread_mutex_lock(&player_lock);
    }
    player_quit = true;
    pthread_cond_signal(&player_wake);
    while (!player_done && now_ns() < give_up) {
        pthread_mutex_unlock(&player_lock);
        usleep(1000);
        pthread_mutex_lock(&player_lock);
    }
    bool done = player_done;
    pthread_mutex_unlock(&player_lock);
    player_started = false;
    if (!done) return;
    pthread_join(player_thread, nullptr);
    alsa.pcm_close(pcm);
    pcm = nullptr;
}

void close_at_exit() {
    sound_close();
}

// ---- descriptors ----

// The descriptors open now, from /proc/self/fd (none when it cannot be read).
std::vector<int> open_descriptors() {
    std::vector<int> fds;
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) return fds;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        int fd = atoi(entry->d_name);
        if (fd != dirfd(dir)) fds.push_back(fd);
    }
    closedir(dir);
    return fds;
}

// ALSA opens some of its descriptors without close-on-exec (its file plugin's
// output, the null device), and the sibling programs this one is replaced by
// must not inherit them: every descriptor opened since `before` is marked
// close-on-exec. (The rest of the program opens its own with O_CLOEXEC.)
void close_on_exec_since(const std::vector<int>& before) {
    for (int fd : open_descriptors()) {
        if (std::find(before.begin(), before.end(), fd) != before.end()) continue;
        int flags = fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC)) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

// TV_SUMS_SOUND may name one output ("console", "alsa" or "bell"); by default
// the first that works, in that order.
output_kind probe_output() {
    const char* wanted = getenv("TV_SUMS_SOUND");
    bool any = !wanted || !*wanted;
    bool console_ok = any || strcmp(wanted, "console") == 0;
    bool alsa_ok = any || strcmp(wanted, "alsa") == 0;
    if (console_ok) console_fd = find_console();
    if (console_fd >= 0) return output_console;
    if (!alsa_ok) return output_none;
    std::vector<int> before = open_descriptors();
    bool opened = alsa_open();
    close_on_exec_since(before);
    return opened ? output_alsa : output_none;
}

// The choice is made by a thread of its own, started by the first tone, not
// at the program's start: loading ALSA and reading its configuration costs a
// few milliseconds of processor time and most of a megabyte of memory, and
// most runs of a program (a return to the menu) sound no tone at all. The
// first tone waits for the choice (at most tone_wait_ms) and still sounds
// its whole length, starting that much later.
pthread_mutex_t choice_lock = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t choice_made = PTHREAD_COND_INITIALIZER;
bool probe_started = false;

void* probe_main(void*) {
    output_kind chosen = probe_output();
    if (chosen != output_none) atexit(close_at_exit);
    pthread_mutex_lock(&choice_lock);
    output = chosen;
    pthread_cond_broadcast(&choice_made);
    pthread_mutex_unlock(&choice_lock);
    return nullptr;
}

// Called with choice_lock held.
void start_probe() {
    if (probe_started) return;
    probe_started = true;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    pthread_t probe;
    if (pthread_create(&probe, &attr, probe_main, nullptr) != 0) output = output_none;
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    pthread_attr_destroy(&attr);
}

// The output, once chosen: waits for the choice at most wait_ms, and answers
// "undecided" after that.
output_kind chosen_output(int wait_ms) {
    pthread_mutex_lock(&choice_lock);
    start_probe();
    if (output == output_undecided && wait_ms > 0) {
        timespec until;
        clock_gettime(CLOCK_REALTIME, &until);
        int64_t at = static_cast<int64_t>(until.tv_sec) * 1000000000 + until.tv_nsec +
                     static_cast<int64_t>(wait_ms) * 1000000;
        until.tv_sec = at / 1000000000;
        until.tv_nsec = at % 1000000000;
        while (output == output_undecided) {
            if (pthread_cond_timedwait(&choice_made, &choice_lock, &until) != 0) break;
        }
    }
    output_kind now = output;
    pthread_mutex_unlock(&choice_lock);
    return now;
}

// How long a tone waits for the choice before it rings the bell instead.
constexpr int tone_wait_ms = 200;

} // namespace

int sound_on(uint32_t hertz) {
    if (hertz == 0) {
        sound_off();
        return 0;
    }
    // The tone lasts from now, also when the first tone has to wait for the
    // output to be chosen: the player catches up on the samples it missed.
    int64_t gate_ns = now_ns();
    switch (chosen_output(tone_wait_ms)) {
    case output_console:
        console_tone(hertz);
        return 1;
    case output_alsa:
        return alsa_tone_on(hertz, gate_ns);
    default:
        return 0;
    }
}

void sound_off() {
    output_kind now = chosen_output(0);
    if (now == output_console) ioctl(console_fd, KIOCSOUND, 0);
    if (now == output_alsa) alsa_tone_off();
}

void sound_silence() {
    if (console_fd >= 0) ioctl(console_fd, KIOCSOUND, 0);
}

void sound_close() {
    output_kind now = chosen_output(tone_wait_ms);
    if (now == output_console) ioctl(console_fd, KIOCSOUND, 0);
    if (now == output_alsa) {
        alsa_stop_player();
        pthread_mutex_lock(&choice_lock);
        output = output_none;
        pthread_mutex_unlock(&choice_lock);
    }
}

const char* sound_output() {
    pthread_mutex_lock(&choice_lock);
    output_kind now = output;
    pthread_mutex_unlock(&choice_lock);
    switch (now) {
    case output_console:
        return "console";
    case output_alsa:
        return "alsa";
    case output_none:
        return "none";
    default:
        return "undecided";
    }
}
