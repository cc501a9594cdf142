/*
 * Turns computed fan duty points and storey door pressure differences into RunWarning entries
 * whose Russian text names the storey, the value and the limit taken from kPlausibility. Each
 * check only appends to the caller's vector and removes nothing, so warnings from many checks
 * gather in call order. AppendStorey supplies the storey prefix. WarningTexts later flattens the
 * list into plain strings, and WarningKindName gives English tags for machine readers.
 */
#include "core/report/RunWarnings.h"

#include "core/report/NumFormat.h"

#include <charconv>

namespace velmora {

const char* WarningKindName(WarningKind kind) {
    switch (kind) {
        case WarningKind::DoorPressure: return "door-pressure";
        case WarningKind::DuctSpeed: return "duct-speed";
        case WarningKind::FanPressure: return "fan-pressure";
        case WarningKind::NegativeFanPressure: return "negative-fan-pressure";
        case WarningKind::ZeroFanFlow: return "zero-fan-flow";
        case WarningKind::SmokeLayer: return "smoke-layer";
        case WarningKind::NetworkNotSolved: return "network-not-solved";
        case WarningKind::NegativeFanFlow: return "negative-fan-flow";
        case WarningKind::File: return "file";
    }
    // Reached only for a value outside the enumerators, such as one produced by a cast; it falls
    // back to the File tag.
    return "file";
}

namespace {

// "Этаж 5: " ahead of the rest of a storey's warning.
void AppendStorey(std::string& text, int storey) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, storey).ptr;
    text += "Этаж ";
    text.append(digits, end);
    text += ": ";
}

}  // namespace

void FanPointWarnings(double flow, double pressure, std::vector<RunWarning>& out, std::string_view fan,
                      int storey) {
    // With a storey the sentence goes on after "Этаж 5: ", so it starts in lower case.
    const auto start = [storey](std::string_view withStorey, std::string_view alone) {
        std::string text;
        if (storey != kNoStorey) AppendStorey(text, storey);
        text += storey != kNoStorey ? withStorey : alone;
        return text;
    };
    // The two pressure checks are independent, but with fanPressureMin 0 and fanPressureMax 3000
    // one pressure can trigger at most one of them; NaN triggers neither, since both comparisons
    // are false.
    if (pressure > kPlausibility.fanPressureMax) {
        std::string text = start("давление ", "Давление ");
        text += fan;
        text += ' ';
        text += RepNum2(pressure);
        text += " Па больше ";
        text += RepNum2(kPlausibility.fanPressureMax);
        text += " Па";
        out.push_back({WarningKind::FanPressure, storey, -1, pressure, std::move(text)});
    }
    if (pressure < kPlausibility.fanPressureMin) {
        std::string text = start("давление ", "Давление ");
        text += fan;
        text += ' ';
        text += RepNum2(pressure);
        text += " Па меньше ";
        text += RepNum2(kPlausibility.fanPressureMin);
        text += " Па";
        out.push_back({WarningKind::NegativeFanPressure, storey, -1, pressure, std::move(text)});
    }
    // Only a strictly negative flow warns here; a flow of exactly 0 is left to ZeroFanFlowWarning.
    if (flow < 0) {
        std::string text = start("расход ", "Расход ");
        text += fan;
        text += " отрицателен: ";
        text += RepNum2(flow);
        text += " м³/ч";
        out.push_back({WarningKind::NegativeFanFlow, storey, -1, flow, std::move(text)});
    }
}

void ZeroFanFlowWarning(double flow, std::vector<RunWarning>& out) {
    // Written as a negation so that NaN returns early. A flow of 0.3 warns because it prints as a
    // whole 0 m³/h, while 0.5 and -1 do not; negative flows are reported by FanPointWarnings.
    if (!(flow >= 0 && flow < kPlausibility.fanFlowMin)) return;
    out.push_back({WarningKind::ZeroFanFlow, kNoStorey, -1, flow, "Расход вентилятора равен 0 м³/ч"});
}

void DoorPressureWarning(int storey, std::string_view door, double dp, std::vector<RunWarning>& out) {
    const PlausibilityLimits& l = kPlausibility;
    // printSlack widens the band by 0.005 Pa on each side. For example, dp 19.996 is not below
    // 19.995, so it is taken as the limit 20 and gives no warning, while 19.994 warns.
    const bool below = dp < l.doorPressureMin - l.printSlack;
    if (!below && !(dp > l.doorPressureMax + l.printSlack)) return;
    // Written straight into the warning, in one allocation: a tall building
    // gives one of these per storey.
    const std::string value = RepFix2(dp);
    const std::string limit = RepNum2(below ? l.doorPressureMin : l.doorPressureMax);
    // The segment keeps its default of -1, because a door warning is tied to a storey, not to a
    // network segment.
    RunWarning& w = out.emplace_back();
    w.kind = WarningKind::DoorPressure;
    w.storey = storey;
    w.value = dp;
    std::string& text = w.text;
    // The 96 bytes leave room for the fixed Cyrillic words, which take two bytes per letter in
    // UTF-8, plus the storey digits.
    text.reserve(96 + door.size() + value.size() + limit.size());
    AppendStorey(text, storey);
    text += "перепад давления на ";
    text += door;
    text += ' ';
    text += value;
    text += below ? " Па меньше " : " Па больше ";
    text += limit;
    text += " Па";
}

std::vector<std::string> WarningTexts(const std::vector<RunWarning>& warnings) {
    std::vector<std::string> texts;
    texts.reserve(warnings.size());
    // Each text is copied and the warnings are left unchanged, so callers can keep using the
    // structured list.
    for (const RunWarning& w : warnings) texts.push_back(w.text);
    return texts;
}

}  // namespace velmora
