#include "core/report/RunWarnings.h"

#include "core/report/NumFormat.h"

namespace velmora {

const char* WarningKindName(WarningKind kind) {
    switch (kind) {
        case WarningKind::DoorPressure: return "door-pressure";
        case WarningKind::DuctSpeed: return "duct-speed";
        case WarningKind::FanPressure: return "fan-pressure";
        case WarningKind::SmokeLayer: return "smoke-layer";
        case WarningKind::NetworkNotSolved: return "network-not-solved";
        case WarningKind::NegativeFanFlow: return "negative-fan-flow";
        case WarningKind::File: return "file";
    }
    return "file";
}

void FanPointWarnings(double flow, double pressure, std::vector<RunWarning>& out) {
    if (pressure > kPlausibility.fanPressureMax)
        out.push_back({WarningKind::FanPressure, -1, -1, pressure,
                       "Давление вентилятора " + RepNum2(pressure) + " Па больше " +
                           RepNum2(kPlausibility.fanPressureMax) + " Па"});
    if (flow < 0)
        out.push_back({WarningKind::NegativeFanFlow, -1, -1, flow,
                       "Расход вентилятора отрицателен: " + RepNum2(flow) + " м³/ч"});
}

std::vector<std::string> WarningTexts(const std::vector<RunWarning>& warnings) {
    std::vector<std::string> texts;
    for (const RunWarning& w : warnings) texts.push_back(w.text);
    return texts;
}

}  // namespace velmora
