// The toolkit's per-keystroke cost: drawing every visible window into the cell
// buffer and presenting it (the in-memory terminal copies the frame).
#include <benchmark/benchmark.h>

#include <string>

#include "tui/app.h"
#include "tui/controls.h"
#include "tui/memory_terminal.h"
#include "tui/menu.h"
#include "tui/window.h"

namespace {
using namespace brambleton::tui;

std::string reportText(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += "  " + std::to_string(i + 1) + "  Golfer number " + std::to_string(i) +
                "                   12    85    73    -2\r\n";
        if (i % 50 == 49) text += "\f\r\n";
    }
    return text;
}

// A full-screen main window with a menu bar under a report window holding a
// 200-golfer report, the largest screen the program shows.
struct Screen {
    MemoryTerminal term;
    App app{term};
    Window main{app};
    MenuBar bar;
    MenuItem file{"&File"}, help{"&Help"};
    Label status;
    Window report{app};
    TextBox text;
    CommandButton print, exit;
    Screen() {
        main.menuBar = &bar;
        bar.add(file);
        bar.add(help);
        status.caption = "  Press Alt to choose commands";
        status.rect = {21, 0, 1, 78};
        main.add(status);
        app.setMainWindow(main);
        main.show();
        report.rect = {0, 0, 24, 80};
        text.multiLine = true;
        text.rect = {0, 0, 19, 78};
        text.setText(reportText(200));
        print.caption = "&Print";
        print.rect = {19, 54, 3, 9};
        exit.caption = "E&xit";
        exit.rect = {19, 64, 3, 9};
        report.add(text);
        report.add(print);
        report.add(exit);
        report.show();
    }
};

void BM_RenderReportScreen(benchmark::State& state) {
    Screen s;
    for (auto _ : state) s.app.render();
}
BENCHMARK(BM_RenderReportScreen);

// One arrow key in the report: dispatch (caret move, scrolling) plus a frame.
void BM_ArrowKeyInReport(benchmark::State& state) {
    Screen s;
    int n = 0;
    for (auto _ : state) {
        s.term.press(++n % 400 < 200 ? key::Down : key::Up);
        s.app.step();
    }
}
BENCHMARK(BM_ArrowKeyInReport);

// One typed character into a one-line box: events, insertion and a frame.
void BM_TypeIntoBox(benchmark::State& state) {
    MemoryTerminal term;
    App app(term);
    Window w(app);
    TextBox box;
    box.rect = {0, 0, 3, 33};
    w.add(box);
    w.show();
    for (auto _ : state) {
        if (box.text().size() > 25) box.setText("");
        term.type("x");
        app.step();
    }
}
BENCHMARK(BM_TypeIntoBox);

}  // namespace
