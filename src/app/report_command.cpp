#include "app/report_command.h"

namespace brambleton::app {

int runReportCommand(std::span<const std::string_view>, std::ostream&, std::ostream& err) {
    err << "brambleton report: not available yet\n";
    return 2;
}

}  // namespace brambleton::app
