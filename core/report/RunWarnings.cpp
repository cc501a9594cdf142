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
        out.push_back({WarningKind::FanPressure, kNoStorey, -1, pressure,
                       "Давление вентилятора " + RepNum2(pressure) + " Па больше " +
                           RepNum2(kPlausibility.fanPressureMax) + " Па"});
    if (flow < 0)
        out.push_back({WarningKind::NegativeFanFlow, kNoStorey, -1, flow,
                       "Расход вентилятора отрицателен: " + RepNum2(flow) + " м³/ч"});
}

void DoorPressureWarning(int storey, const std::string& door, double dp, std::vector<RunWarning>& out) {
    const PlausibilityLimits& l = kPlausibility;
    std::string against;
    if (dp < l.doorPressureMin - l.printSlack)
        against = " меньше " + RepNum2(l.doorPressureMin);
    else if (dp > l.doorPressureMax + l.printSlack)
        against = " больше " + RepNum2(l.doorPressureMax);
    else
        return;
    out.push_back({WarningKind::DoorPressure, storey, -1, dp,
                   "Этаж " + std::to_string(storey) + ": перепад давления на " + door + " " + RepFix2(dp) + " Па" +
                       against + " Па"});
}

std::vector<std::string> WarningTexts(const std::vector<RunWarning>& warnings) {
    std::vector<std::string> texts;
    for (const RunWarning& w : warnings) texts.push_back(w.text);
    return texts;
}

}  // namespace velmora
