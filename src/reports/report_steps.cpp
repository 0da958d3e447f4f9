#include "reports/report_steps.h"

namespace brambleton::reports {

std::string reportTitle(const BoxValues& boxes, int index, std::string_view flightSuffix, std::string_view plainTitle) {
    if (index == AllGolfers) return std::string(plainTitle);
    std::string title = boxes.flightDesc.at(static_cast<std::size_t>(index));
    title.append(flightSuffix);
    return title;
}

Outcome builtReport(std::string title, std::string text, std::vector<std::string> cautions) {
    Outcome outcome;
    outcome.report = Report{std::move(title), std::move(text), {}};
    outcome.cautions = std::move(cautions);
    return outcome;
}

Outcome refusedReport(std::initializer_list<std::string_view> lines, std::string_view name) {
    Outcome outcome;
    for (std::string_view line : lines) {
        if (!outcome.refusal.empty()) outcome.refusal.append("\r\n");
        outcome.refusal.append(line);
    }
    outcome.refusal.append(name);
    return outcome;
}

}  // namespace brambleton::reports
