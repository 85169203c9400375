// The keyboard: terminal input decoded into DOS key codes (an ordinary key is
// its character, an extended key 0 and its scan code) and kept in a queue, as
// the BIOS keeps its keyboard buffer. Waiting for input blocks in poll, so a
// program that polls the keyboard sleeps between its polls. Each code in the
// queue carries whether it came from a paste; the queue is read only while it
// has room for everything a read can bring, and the terminal holds the rest
// meanwhile, so no key typed after a paste is lost however long the paste.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A lone Esc is told from the start of a sequence by this silence.
constexpr int escape_timeout_ms = 50;
// How long a program that polls (kb_hit, or the clock read again at once)
// waits for input before it looks again, at most: a key ends the wait at
// once, and so does the end of the wait the program announced to the clock,
// so a pause or a tone ends on time whatever the step. A program that has
// polled for a while without a key is in a long pause and waits longer, so
// that a pause of minutes costs next to nothing.
constexpr int busy_wait_ms = 20;
constexpr int idle_wait_ms = 50;
constexpr int64_t idle_after_ms = 500;
int64_t idle_since_ms = -1; // when the polling without a key began; -1 not polling
// How long kb_read sleeps at a time (a resize wakes it earlier).
constexpr int read_wait_ms = 100;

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

// The input has ended (the terminal is gone): the program ends as on F10.
[[noreturn]] void input_gone() {
    dos_exit(0);
}

} // namespace

void keyboard_pump(int64_t until_ms) {
    terminal_take();
    if (!decoder_ready) start_decoder();
    int64_t now = clock_ms();
    int settle = key_decoder_wait_ms(&decoder, static_cast<int32_t>(now));
    if (settle >= 0 && now + settle < until_ms) until_ms = now + settle;
    wait_record_sleep(until_ms);

    if (queue_size - queue_count < read_room) {
        // No room to read: leave the input where it is.
        timespec left = time_left(until_ms);
        nanosleep(&left, nullptr);
    } else {
        pollfd input = {terminal_input_fd(), POLLIN, 0};
        timespec left = time_left(until_ms);
        int ready = ppoll(&input, 1, &left, nullptr);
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
    int64_t now = clock_ms();
    if (idle_since_ms < 0) idle_since_ms = now;
    int64_t until = now + (now - idle_since_ms > idle_after_ms ? idle_wait_ms : busy_wait_ms);
    return clock_wait_until_ms(now, until);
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
        keyboard_pump(clock_ms() + read_wait_ms);
    return queue_count > 0 && queue_pasted[queue_head] != 0;
}

int16_t kb_read() {
    presenter_show();
    while (queue_count == 0) {
        keyboard_pump(clock_ms() + read_wait_ms);
        presenter_show();
    }
    uint8_t code = queue[queue_head];
    last_pasted = queue_pasted[queue_head];
    queue_head = (queue_head + 1) % queue_size;
    queue_count--;
    return code;
}
