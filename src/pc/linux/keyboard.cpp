// The keyboard: terminal input decoded into DOS key codes (an ordinary key is
// its character, an extended key 0 and its scan code) and kept in a queue, as
// the BIOS keeps its keyboard buffer. Waiting for input blocks in poll, so a
// program that polls the keyboard sleeps between its polls, and a wait for a
// key sleeps until a key, a signal or a resize, with no wake-up between. Each
// code in the queue carries whether it came from a paste; the queue is read
// only while it has room for everything a read can bring, and the terminal
// holds the rest meanwhile, so no key typed after a paste is lost however long
// the paste.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A lone Esc is told from the start of a sequence by this silence.
constexpr int escape_timeout_ms = 50;
// How long a program that polls (kb_hit, or the clock read again at once)
// waits for input before it looks again, at most, when it announced no end
// to its wait: a key ends the wait at once. A program that has polled for a
// while without a key waits longer, so that a long loop costs next to
// nothing. A wait whose end was announced (a pause, a tone) sleeps straight
// to that end while no key waits in the queue (the program may be about to
// take it) and none was taken since (it may have ended the wait early).
constexpr int busy_wait_ms = 20;
constexpr int idle_wait_ms = 50;
constexpr int64_t idle_after_ms = 500;
int64_t idle_since_ms = -1; // when the polling without a key began; -1 not polling

constexpr int queue_size = 256;
static_assert(queue_size <= hand_over_most_keys, "a hand-over carries the whole queue");
// Input is read only while the queue has room for everything that many bytes
// and a full pending sequence can make.
constexpr int read_chunk = 16;
constexpr int read_room = 2 * (read_chunk + 32);

key_decoder decoder;
int decoder_ready;
uint8_t queue[queue_size];
uint8_t queue_pasted[queue_size]; // 1: the code at the same place came from a paste
int queue_head, queue_count;
int last_pasted; // the mark of the code kb_read gave last

// pasted: null when no code is pasted.
void queue_add(const uint8_t* codes, const uint8_t* pasted, int count) {
    for (int i = 0; i < count; i++) {
        int at = (queue_head + queue_count) % queue_size;
        queue[at] = codes[i];
        queue_pasted[at] = pasted != nullptr ? pasted[i] : 0;
        queue_count++;
    }
}

// waiting: the bytes that arrived with these and are still to be read.
void decode(const unsigned char* bytes, int count, int waiting) {
    uint8_t codes[read_room], pasted[read_room];
    int room = queue_size - queue_count;
    if (room > read_room) room = read_room;
    int n = key_decode_read(&decoder, bytes, count, waiting, static_cast<int32_t>(clock_ms()),
                            codes, pasted, room);
    queue_add(codes, pasted, n);
    if (n > 0) idle_since_ms = -1;
}

// The bytes the terminal has sent and no read has taken yet; 0 when it
// cannot tell.
int input_waiting() {
    int waiting = 0;
    if (ioctl(terminal_input_fd(), FIONREAD, &waiting) != 0 || waiting < 0) return 0;
    return waiting;
}

// Nanoseconds from now to the monotonic millisecond until_ms; 0 when past.
timespec time_left(int64_t until_ms) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    int64_t left = until_ms * 1000000 - (static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec);
    if (left < 0) left = 0;
    return {static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
}

// The decoder, and what the program this one replaced had read from the
// terminal and not used: its keys come before anything still to be read.
void start_decoder() {
    key_decoder_init(&decoder, std::getenv("TERM"), escape_timeout_ms);
    decoder_ready = 1;
    const hand_over_record* inherited = chain_inherited();
    if (inherited == nullptr) return;
    queue_add(reinterpret_cast<const uint8_t*>(inherited->keys.data()), nullptr,
              static_cast<int>(inherited->keys.size()));
    std::memcpy(decoder.pending, inherited->pending, sizeof decoder.pending);
    decoder.pending_count = inherited->pending_count;
    decoder.pending_since_ms = inherited->pending_since_ms;
    decoder.skipping = inherited->skipping;
}

// The terminal taken over and the decoder started, with the keys the
// replaced program handed on already in the queue, before anything looks at
// the queue or waits for input.
void keyboard_start() {
    terminal_take();
    if (!decoder_ready) start_decoder();
}

// The input has ended (the terminal is gone): the program ends as on F10.
[[noreturn]] void input_gone() {
    dos_exit(0);
}

// ---- the wait ----

// Sleeps until the terminal has input, a signal arrives or the monotonic
// millisecond until_ms (-1: no end); > 0 when there is input to read. A
// resize or a continue that arrives before the sleep begins is not lost: its
// signals are held from the check of the terminal's news until ppoll lets
// them through, and news already in makes this no sleep at all.
int wait_for_input(int64_t until_ms) {
    sigset_t change, old;
    terminal_change_signals(&change);
    pthread_sigmask(SIG_BLOCK, &change, &old);
    int ready = 0;
    if (!terminal_change_pending()) {
        pollfd input = {terminal_input_fd(), POLLIN, 0};
        timespec left = time_left(until_ms);
        ready = ppoll(&input, 1, until_ms < 0 ? nullptr : &left, &old);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return ready;
}

// The end of a sleep until until_ms (-1: none), brought forward to the next
// frame when one is due first; a frame due already is sent now.
int64_t until_next_frame(int64_t now, int64_t until_ms) {
    int64_t due = presenter_due_ms();
    if (due < 0) return until_ms;
    if (due <= now) {
        presenter_tick();
        return until_ms;
    }
    return until_ms < 0 || due < until_ms ? due : until_ms;
}

} // namespace

void keyboard_pump(int64_t until_ms) {
    keyboard_start();
    int64_t now = clock_ms();
    int settle = key_decoder_wait_ms(&decoder, static_cast<int32_t>(now));
    if (settle >= 0 && (until_ms < 0 || now + settle < until_ms)) until_ms = now + settle;
    until_ms = until_next_frame(now, until_ms);
    wait_record_sleep(until_ms);

    if (queue_size - queue_count < read_room) {
        // No room to read: leave the input where it is.
        if (until_ms < 0) return;
        timespec left = time_left(until_ms);
        nanosleep(&left, nullptr);
    } else {
        int ready = wait_for_input(until_ms);
        if (ready > 0) {
            const int arrived = input_waiting(); // to tell a burst from typing
            unsigned char bytes[read_chunk];
            ssize_t n = read(terminal_input_fd(), bytes, sizeof bytes);
            if (n > 0) {
                decode(bytes, static_cast<int>(n), arrived > n ? arrived - static_cast<int>(n) : 0);
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                input_gone();
            }
        }
    }
    // Let time pass for a pending sequence, or a paste gone silent.
    if (key_decoder_wait_ms(&decoder, static_cast<int32_t>(clock_ms())) >= 0 &&
        queue_size - queue_count >= read_room)
        decode(nullptr, 0, 0);
}

int64_t polling_until_ms() {
    keyboard_start();
    int64_t now = clock_ms();
    int64_t wait_end = clock_wait_end_ms(now);
    if (wait_end >= 0 && clock_wait_sure() && queue_count == 0) return wait_end;
    if (idle_since_ms < 0) idle_since_ms = now;
    int64_t step = now + (now - idle_since_ms > idle_after_ms ? idle_wait_ms : busy_wait_ms);
    return wait_end >= 0 && wait_end < step ? wait_end : step;
}

void keyboard_hand_over(hand_over_record* record) {
    record->keys.clear();
    for (int i = 0; i < queue_count; i++)
        record->keys += static_cast<char>(queue[(queue_head + i) % queue_size]);
    record->pending_count = 0;
    record->skipping = 0;
    if (!decoder_ready) return;
    std::memcpy(record->pending, decoder.pending, sizeof record->pending);
    record->pending_count = decoder.pending_count;
    record->pending_since_ms = decoder.pending_since_ms;
    record->skipping = decoder.skipping;
}

int16_t kb_hit() {
    keyboard_start();
    presenter_tick();
    if (queue_count == 0) keyboard_pump(polling_until_ms());
    return queue_count > 0;
}

int16_t kb_last_pasted() {
    return last_pasted;
}

int16_t kb_pasted() {
    presenter_tick();
    if (queue_count == 0) keyboard_pump(clock_ms()); // what has arrived already
    // A paste still arriving: its next code is on its way. The wait is
    // bounded, as the paste itself is.
    int64_t give_up = clock_ms() + key_paste_silence_ms;
    while (queue_count == 0 && key_decoder_pasting(&decoder) && clock_ms() < give_up)
        keyboard_pump(clock_ms() + busy_wait_ms);
    return queue_count > 0 && queue_pasted[queue_head] != 0;
}

int16_t kb_read() {
    keyboard_start();
    presenter_show();
    while (queue_count == 0) {
        keyboard_pump(-1);
        presenter_show();
    }
    uint8_t code = queue[queue_head];
    last_pasted = queue_pasted[queue_head];
    queue_head = (queue_head + 1) % queue_size;
    queue_count--;
    clock_key_taken();
    presenter_key_taken();
    return code;
}
