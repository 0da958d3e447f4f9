#pragma once
// Where printed bytes go: a file or device the bytes are appended to, or the
// system's print spooler (os/cups_printer.h). The bytes go out exactly as given
// (no translation of line ends or form feeds).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brambleton::os {

class Spooler;

class Printer {
public:
    Printer() = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    Printer(Printer&&) = delete;
    Printer& operator=(Printer&&) = delete;
    virtual ~Printer();

    // Sends the bytes as one print job. Nothing on success; on failure the
    // operating system's or the spooler's own description of the error.
    virtual std::optional<std::string> send(std::string_view bytes) = 0;

    // The print system behind this printer, whose queues the user chooses
    // from; none for a file or device.
    virtual Spooler* spooler() { return nullptr; }
};

// Appends each job to a file or device (created when missing, mode 0666 less
// the umask). The error text is the system's (strerror), e.g. "Permission
// denied".
class FilePrinter final : public Printer {
public:
    explicit FilePrinter(std::string path);
    std::optional<std::string> send(std::string_view bytes) override;
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The printer of this run: the --printer option's destination, else the
// BRAMBLETON_PRINTER environment variable (envDest, may be null), else CUPS
// (os/cups_printer.h). An empty destination counts as none.
[[nodiscard]] std::unique_ptr<Printer> choosePrinter(std::optional<std::string> optionDest, const char* envDest);

}  // namespace brambleton::os
