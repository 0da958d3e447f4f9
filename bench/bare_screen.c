/* A bare ncurses program that draws one screen and waits for a key: the
 * baseline of the windows' first frame (bench/start_up.py). The screen is a
 * file as `tmux capture-pane -p -e` writes it: UTF-8 text with SGR colour
 * sequences (30-37, 90-97 foreground; 40-47, 100-107 background), one line per
 * row; each colour pair becomes an ncurses pair, so the same cells in the same
 * colours go out.
 *   cc -O2 bench/bare_screen.c -lncursesw -o bare_screen && ./bare_screen SCREEN
 */
#include <curses.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int pairs[16][16];
static int pairCount;

static int pairOf(int fg, int bg) {
    if (pairs[fg][bg] == 0) {
        ++pairCount;
        init_pair((short)pairCount, (short)fg, (short)bg);
        pairs[fg][bg] = pairCount;
    }
    return pairs[fg][bg];
}

/* A colour from an SGR code: 0-15, or -1 for codes that are not colours. */
static void applySgr(int code, int* fg, int* bg) {
    if (code >= 30 && code <= 37) *fg = code - 30;
    else if (code >= 90 && code <= 97) *fg = code - 90 + 8;
    else if (code >= 40 && code <= 47) *bg = code - 40;
    else if (code >= 100 && code <= 107) *bg = code - 100 + 8;
    else if (code == 0 || code == 39 || code == 49) {
        if (code != 49) *fg = COLOR_WHITE;
        if (code != 39) *bg = COLOR_BLACK;
    }
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: bare_screen SCREEN\n");
        return 2;
    }
    FILE* in = fopen(argv[1], "r");
    if (in == NULL) {
        perror(argv[1]);
        return 2;
    }
    setlocale(LC_ALL, "");
    initscr();
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    curs_set(0);
    start_color();
    int fg = COLOR_WHITE, bg = COLOR_BLUE;
    bkgd((chtype)COLOR_PAIR(pairOf(fg, bg)));
    char line[8192];
    for (int row = 0; row < LINES && fgets(line, sizeof line, in) != NULL; ++row) {
        move(row, 0);
        char* p = line;
        while (*p != '\0' && *p != '\n') {
            if (p[0] == '\x1b' && p[1] == '[') {
                p += 2;
                while (*p != '\0' && *p != 'm') {
                    applySgr((int)strtol(p, &p, 10), &fg, &bg);
                    if (*p == ';') ++p;
                }
                if (*p == 'm') ++p;
                attrset((attr_t)COLOR_PAIR(pairOf(fg, bg)));
                continue;
            }
            char* end = p;
            while (*end != '\0' && *end != '\n' && *end != '\x1b') ++end;
            addnstr(p, (int)(end - p));
            p = end;
        }
    }
    fclose(in);
    refresh();
    getch();
    endwin();
    return 0;
}
