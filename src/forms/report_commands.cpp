#include "forms/report_commands.h"

#include "forms/forms.h"

namespace brambleton::forms {

void ReportCommands::run(reports::Kind /*kind*/, int /*index*/) {}

}  // namespace brambleton::forms
