// The command line: what each form of it asks for, the usage errors, and the
// exit statuses of the real program.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../test_files.h"
#include "app/command_line.h"
#include "app/print_command.h"
#include "app/report_command.h"
#include "reports/kinds.h"

namespace brambleton::app {
namespace {

using brambleton::test::readBytes;
using Action = CommandLine::Action;

// Checks the command line at two levels. The CommandLine tests call the parser or the command
// functions in process and compare fields and texts; the PrintSays... test and the Program tests
// start the built binary through a shell and judge its exit status and its two output streams.
// Parsing here goes through a small wrapper, so a test can write its words as a braced list. Tests
// that need a busy or refusing address hold a loopback socket of their own open while the program
// runs.
CommandLine parse(std::vector<std::string_view> args) { return parseCommandLine(args); }

struct ParseCase {
    // Views of string literals, which live as long as the process, so copying a case or the parsed
    // words never leaves a dangling view.
    std::vector<std::string_view> args;
    Action action;
    // Absent and empty are different results: no --printer gives nullopt, while --printer "" gives
    // an empty string.
    std::optional<std::string> printer;
    std::optional<std::string> file;
};

TEST(CommandLine, Forms) {
    const std::vector<ParseCase> cases = {
        {{}, Action::Windows, std::nullopt, std::nullopt},
        {{"OPEN.GLF"}, Action::Windows, std::nullopt, "OPEN.GLF"},
        {{"--printer", "/dev/lp0"}, Action::Windows, "/dev/lp0", std::nullopt},
        {{"--printer", "out.prn", "club/OPEN.GLF"}, Action::Windows, "out.prn", "club/OPEN.GLF"},
        {{"OPEN.GLF", "--printer", "out.prn"}, Action::Windows, "out.prn", "OPEN.GLF"},
        {{"--printer=out.prn"}, Action::Windows, "out.prn", std::nullopt},
        {{"--printer", ""}, Action::Windows, "", std::nullopt},
        {{"--", "--odd-name.GLF"}, Action::Windows, std::nullopt, "--odd-name.GLF"},
        {{"-"}, Action::Windows, std::nullopt, "-"},
        {{"--help"}, Action::Help, std::nullopt, std::nullopt},
        {{"-h"}, Action::Help, std::nullopt, std::nullopt},
        {{"OPEN.GLF", "--help"}, Action::Help, std::nullopt, "OPEN.GLF"},
        {{"--version"}, Action::Version, std::nullopt, std::nullopt},
    };
    // Each row is parsed afresh, and all three fields are compared, so a row also proves that the
    // fields it leaves at nullopt were not set.
    for (const ParseCase& c : cases) {
        const CommandLine line = parse(c.args);
        std::string joined;
        // The words are glued together only to name the failing row in the message, as in
        // "--printer out.prn ".
        for (auto a : c.args) joined += std::string(a) + " ";
        EXPECT_EQ(line.action, c.action) << joined;
        EXPECT_EQ(line.printer, c.printer) << joined;
        EXPECT_EQ(line.file, c.file) << joined;
    }
}

// The first word picks the command and is dropped; what follows is passed on in order, without the
// parser judging it. Here --flight reaches commandArgs, although an option the parser doesn't know
// is a usage error when no command comes first.
TEST(CommandLine, ReportHandsOnTheRestUntouched) {
    const CommandLine line = parse({"report", "low-net", "OPEN.GLF", "--flight", "2"});
    EXPECT_EQ(line.action, Action::Report);
    EXPECT_EQ(line.commandArgs, (std::vector<std::string_view>{"low-net", "OPEN.GLF", "--flight", "2"}));
    // "report" counts only as the first word.
    EXPECT_EQ(parse({"--printer", "x", "report"}).file, "report");
}

TEST(CommandLine, ImportAndExportHandOnTheRestUntouched) {
    const CommandLine in = parse({"import", "OPEN.GLF", "field.csv", "--dry-run"});
    EXPECT_EQ(in.action, Action::Import);
    EXPECT_EQ(in.commandArgs, (std::vector<std::string_view>{"OPEN.GLF", "field.csv", "--dry-run"}));
    const CommandLine out = parse({"export", "OPEN.GLF", "--output", "f.csv"});
    EXPECT_EQ(out.action, Action::Export);
    EXPECT_EQ(out.commandArgs, (std::vector<std::string_view>{"OPEN.GLF", "--output", "f.csv"}));
}

// The two spellings lead to different actions: the option --serve keeps the windows and records
// the address beside the file, while the word serve is a command of its own whose words, --listen
// included, go to commandArgs.
TEST(CommandLine, ServeOptionAndServeCommand) {
    struct Case {
        std::vector<std::string_view> args;
        std::optional<std::string> serve;
        std::optional<std::string> file;
    };
    // The address is kept as typed: "8080" stays "8080", with no host filled in at this stage.
    const std::vector<Case> cases = {
        {{"--serve", "8080"}, "8080", std::nullopt},
        {{"--serve", "0.0.0.0:8080", "OPEN.GLF"}, "0.0.0.0:8080", "OPEN.GLF"},
        {{"OPEN.GLF", "--serve=127.0.0.1:9000"}, "127.0.0.1:9000", "OPEN.GLF"},
        {{"OPEN.GLF"}, std::nullopt, "OPEN.GLF"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, Action::Windows);
        EXPECT_EQ(line.serve, c.serve);
        EXPECT_EQ(line.file, c.file);
    }
    const CommandLine serve = parse({"serve", "OPEN.GLF", "--listen", "0.0.0.0:8080"});
    EXPECT_EQ(serve.action, Action::Serve);
    EXPECT_EQ(serve.commandArgs, (std::vector<std::string_view>{"OPEN.GLF", "--listen", "0.0.0.0:8080"}));
}

TEST(CommandLine, UsageErrors) {
    // The texts are compared whole, so rewording a message means changing its row. --version takes
    // no value, so --version=2 is reported as one unknown word. 99999 has the form of a port but
    // lies above 65535, the highest there is, and is refused with the same message as "web".
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-x", "OPEN.GLF"}, "unknown option -x"},
        {{"--printer"}, "--printer needs a destination"},
        {{"A.GLF", "B.GLF"}, "more than one file given"},
        {{"--version=2"}, "unknown option --version=2"},
        {{"--serve"}, "--serve needs a port, [ADDR:]PORT"},
        {{"--serve", "web"}, "--serve needs [ADDR:]PORT, not \"web\""},
        {{"--serve=1.2.3.4:99999"}, "--serve needs [ADDR:]PORT, not \"1.2.3.4:99999\""},
    };
    for (const auto& [args, error] : cases) {
        const CommandLine line = parse(args);
        EXPECT_EQ(line.action, Action::UsageError) << error;
        EXPECT_EQ(line.error, error);
    }
}

// ---- The real program ----

struct ProgramRun {
    // Stays -1 unless the run ended with a normal exit, so it can't be mistaken for a real exit
    // status, which is 0 to 255.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with its standard input from /dev/null.
ProgramRun runProgram(const std::string& arguments, const std::string& environment = "") {
    // The process id keeps test processes running side by side apart, and the test's name keeps
    // tests apart. Calls within one test share the name, which works because each call finishes
    // and removes the directory before the next begins.
    const auto dir =
        std::filesystem::temp_directory_path() / ("brambleton-cl-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    // The environment text goes in front of the program, so it may be an assignment such as
    // TERM=dumb or a whole env command. The arguments are left for the shell to split: "A.GLF
    // B.GLF" arrives as two words, and a caller must quote a path itself.
    const std::string command = environment + " '" + std::string(BRAMBLETON_BINARY) + "' " + arguments +
                                " </dev/null >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    // Returns only when the command has ended, so both output files are complete when they are
    // read below.
    const int raw = std::system(command.c_str());
    ProgramRun run;
    // The raw value is a wait status, not the exit status: on Linux an exit with 2 comes back as
    // 512 and is unpacked to 2 here.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readBytes(dir / "out");
    run.err = readBytes(dir / "err");
    std::filesystem::remove_all(dir);
    return run;
}

// A print system that cannot be reached is named, with the cause, and
// `brambleton print` ends with the status of a report not printed.
TEST(CommandLine, PrintSaysWhereAndWhyThePrintSystemCannotBeReached) {
    // Connecting to a port that is bound but not listening is refused at once, and keeping the
    // socket open until the end stops another process from taking the port meanwhile.
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);  // bound, never listening
    // Zeroed, so the port is 0 and bind lets the system choose a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    // Overwrites the address with the one really bound; only now is the chosen port known.
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const std::string port = std::to_string(ntohs(address.sin_port));
    const std::string glf = std::string(BRAMBLETON_FIXTURES) + "/reports_golden.GLF";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"127.0.0.1:" + port, "at 127.0.0.1:" + port + " cannot be reached: connection refused."},
        {"/nonexistent/brambleton/cups.sock",
         "at /nonexistent/brambleton/cups.sock cannot be reached: no such file or directory."},
    };
    for (const auto& [server, expected] : cases) {
        // env -u drops any BRAMBLETON_PRINTER of the person running the tests, which would send
        // the report to that destination instead of CUPS. The bus address points at a path that
        // doesn't exist, so the outcome doesn't hang on the machine's system bus.
        const ProgramRun run =
            runProgram("print low-net '" + glf + "'", "env -u BRAMBLETON_PRINTER CUPS_SERVER='" + server +
                                                          "' DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/bus");
        EXPECT_EQ(run.status, PrintFailureStatus) << server << run.err;
        EXPECT_EQ(run.err, "The print system (CUPS) " + expected + "\nCan't print standings.\n") << server;
    }
    ::close(probe);
}

// Every text that lists the report kinds lists them all, each as a word of
// its own (so "net-skins-fixed" does not stand in for "skins-fixed").
TEST(CommandLine, UsageTextsNameEveryReportKind) {
    std::ostringstream reportErr;
    std::ostringstream out;
    std::ostringstream printErr;
    // An empty word list is itself a usage error, which makes each command write its usage to the
    // error stream. The status is asserted because the texts gathered below would otherwise mean
    // nothing.
    ASSERT_EQ(runReportCommand({}, out, reportErr), UsageStatus);
    ASSERT_EQ(runPrintCommand({}, printErr, nullptr), UsageStatus);
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"--help", helpText()}, {"report", reportErr.str()}, {"print", printErr.str()}};
    for (const auto& [which, text] : texts) {
        for (const reports::KindRow& kind : reports::Kinds) {
            // The name goes into the pattern unescaped. That holds for lower-case letters and
            // hyphens, but a kind name with a character special to regular expressions would need
            // escaping.
            const std::regex word("(^|[ ,(])" + std::string(kind.name) + "([ ,)\\n]|$)");
            EXPECT_TRUE(std::regex_search(text, word)) << which << " does not name " << kind.name << ":\n" << text;
        }
    }
}

TEST(Program, VersionAndHelp) {
    const ProgramRun version = runProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "brambleton 2.0\n");
    EXPECT_EQ(version.err, "");

    const ProgramRun help = runProgram("--help");
    EXPECT_EQ(help.status, 0);
    // With a start position of 0, rfind can match only at the beginning, so a result of 0 means
    // "starts with". The tests below use the same idiom.
    EXPECT_EQ(help.out.rfind("Usage: brambleton [--printer DEST] [FILE]\n", 0), 0U) << help.out;
    EXPECT_NE(help.out.find("--printer DEST"), std::string::npos);
    EXPECT_NE(help.out.find("[--format text|pdf|html|csv] [--output PATH]"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
}

TEST(Program, UsageErrorsExitTwoWithTheUsageOnStandardError) {
    for (const char* args : {"--bogus", "A.GLF B.GLF", "--printer"}) {
        const ProgramRun run = runProgram(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "") << args;
        EXPECT_EQ(run.err.rfind("brambleton: ", 0), 0U) << run.err;
        EXPECT_NE(run.err.find("Usage: brambleton [--printer DEST] [FILE]\n"), std::string::npos) << run.err;
    }
}

TEST(Program, WithoutAUsableTerminalOnePlainLineAndStatusOne) {
    // The two values reach the same end by different routes: dumb names a terminal without screen
    // control, while xterm names a capable one, but input is /dev/null and output a file, so there
    // is no terminal to use.
    for (const char* environment : {"TERM=dumb", "TERM=xterm"}) {
        const ProgramRun run = runProgram("", environment);
        EXPECT_EQ(run.status, 1) << environment;
        EXPECT_EQ(run.out, "");
        // Must come before the next check: for an empty text size() - 1 wraps round to npos, which
        // is also what find returns, and the comparison would pass.
        ASSERT_FALSE(run.err.empty());
        // The first line break is also the last character, so there is exactly one line and it is
        // ended. For "no\n" both sides are 2.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        // The escape character opens terminal control sequences; none may leak into the message.
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    }
}

TEST(Program, TheReportCommandIsStillDispatched) {
    const ProgramRun run = runProgram("report");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("brambleton report"), std::string::npos) << run.err;
}

// An address another program holds: the leaderboard refuses to start, with
// the reason, before the terminal is touched.
TEST(Program, TheLeaderboardRefusesAnAddressInUseWithStatusTwo) {
    const int held = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(held, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Linux refuses a second bind to a port in the listening state even when the newcomer sets
    // SO_REUSEADDR, so the conflict is certain.
    ASSERT_EQ(::listen(held, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(held, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string listen = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    const std::string file = std::string(BRAMBLETON_FIXTURES) + "/two_golfers.GLF";
    for (const std::string& args :
         {"serve '" + file + "' --listen " + listen, "--serve " + listen + " '" + file + "'"}) {
        // The same TERM with no real terminal ends in status 1 in the test above. Status 2 and the
        // address message therefore show that the address is tried first.
        const ProgramRun run = runProgram(args, "TERM=xterm");
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.err, "brambleton: cannot serve the leaderboard on " + listen + ": Address already in use\n")
            << args;
        EXPECT_EQ(run.out, "");
    }
    ::close(held);
}

TEST(Program, HelpSaysHowTheLeaderboardIsSharedWithTheClubsNetwork) {
    const ProgramRun help = runProgram("--help");
    EXPECT_NE(help.out.find("  --serve [ADDR:]PORT\n"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--listen 0.0.0.0:8080 shares it with the club's network"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("       brambleton serve FILE [--listen ADDR:PORT]\n"), std::string::npos);
    const ProgramRun serve = runProgram("serve --help");
    EXPECT_EQ(serve.status, 0);
    EXPECT_EQ(serve.out.rfind("Usage: brambleton serve FILE [--listen ADDR:PORT]\n", 0), 0U) << serve.out;
    EXPECT_NE(serve.out.find("--listen 0.0.0.0:8080 shares it with the club's network"), std::string::npos);
    for (const ProgramRun* run : {&help, &serve}) {
        std::size_t start = 0;
        // Walks the lines by their breaks: start is the first character of a line and end its line
        // break, so end - start is the length in bytes without the break. For "ab\ncd\n" it
        // measures 2 at 0 and 2 at 3, then stops. Text after the last break is not measured.
        for (std::size_t end; (end = run->out.find('\n', start)) != std::string::npos; start = end + 1) {
            EXPECT_LE(end - start, 80U) << "wider than the terminal: " << run->out.substr(start, end - start);
        }
    }
}

TEST(Program, ServeRefusesAFileItCannotReadWithStatusTwo) {
    // Port 0 asks the system for any free port, so a busy address can't be the cause of status 2;
    // only the missing file is left.
    const ProgramRun run = runProgram("serve /nonexistent/CUP.GLF --listen 127.0.0.1:0");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Can't open specified file."), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace brambleton::app
