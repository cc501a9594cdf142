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

void FanPointWarnings(double flow, double pressure, std::vector<RunWarning>& out, const std::string& fan,
                      int storey) {
    const std::string where = storey != kNoStorey ? "Этаж " + std::to_string(storey) + ": д" : "Д";
    if (pressure > kPlausibility.fanPressureMax)
        out.push_back({WarningKind::FanPressure, storey, -1, pressure,
                       where + "авление " + fan + " " + RepNum2(pressure) + " Па больше " +
                           RepNum2(kPlausibility.fanPressureMax) + " Па"});
    if (flow < 0) {
        const std::string r = storey != kNoStorey ? "Этаж " + std::to_string(storey) + ": р" : "Р";
        out.push_back({WarningKind::NegativeFanFlow, storey, -1, flow,
                       r + "асход " + fan + " отрицателен: " + RepNum2(flow) + " м³/ч"});
    }
}

void DoorPressureWarning(int storey, std::string_view door, double dp, std::vector<RunWarning>& out) {
    const PlausibilityLimits& l = kPlausibility;
    std::string against;
    if (dp < l.doorPressureMin - l.printSlack)
        against = " меньше " + RepNum2(l.doorPressureMin);
    else if (dp > l.doorPressureMax + l.printSlack)
        against = " больше " + RepNum2(l.doorPressureMax);
    else
        return;
    std::string text = "Этаж " + std::to_string(storey) + ": перепад давления на ";
    text += door;
    text += ' ';
    text += RepFix2(dp);
    text += " Па";
    text += against;
    text += " Па";
    out.push_back({WarningKind::DoorPressure, storey, -1, dp, std::move(text)});
}

std::vector<std::string> WarningTexts(const std::vector<RunWarning>& warnings) {
    std::vector<std::string> texts;
    for (const RunWarning& w : warnings) texts.push_back(w.text);
    return texts;
}

}  // namespace velmora
