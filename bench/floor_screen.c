/* floor_screen: the least a full-screen terminal program does, as the yardstick
 * of the starts: raw input, the alternate screen, one 80x25 screen framed
 * with box characters in one write, then the terminal put back and the end.
 * It links nothing but the C library. The start benchmark runs it beside the
 * programs of the suite, on the same terminal, in the same loop. */
#include <string.h>
#include <termios.h>
#include <unistd.h>

enum { rows = 25, cols = 80 };

static char screen[rows * cols * 3 + 256];
static size_t length;

static void put(const char* text) {
    size_t n = strlen(text);
    memcpy(screen + length, text, n);
    length += n;
}

int main(void) {
    struct termios saved, raw;
    int terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        raw = saved;
        cfmakeraw(&raw);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
    }
    put("\033[?1049h\033[0;37;44m\033[H\033[2J");
    for (int r = 0; r < rows; r++) {
        int top = r == 0, bottom = r == rows - 1;
        put(top ? "\xe2\x95\x94" : bottom ? "\xe2\x95\x9a" : "\xe2\x95\x91");
        for (int c = 1; c < cols - 1; c++)
            put(top || bottom ? "\xe2\x95\x90" : " ");
        put(top ? "\xe2\x95\x97" : bottom ? "\xe2\x95\x9d" : "\xe2\x95\x91");
        if (!bottom) put("\r\n");
    }
    static const char leave[] = "\033[0m\033[?1049l";
    int written = write(STDOUT_FILENO, screen, length) == (ssize_t)length &&
                  write(STDOUT_FILENO, leave, sizeof leave - 1) == (ssize_t)(sizeof leave - 1);
    if (terminal) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved);
    return written ? 0 : 1;
}
