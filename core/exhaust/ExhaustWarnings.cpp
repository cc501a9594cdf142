/*
 * Builds the plausibility warnings of a finished exhaust run from its result alone. The
 * smoke-layer check comes first. If the network failed, one warning names the failed segment and
 * the list ends there. Otherwise every segment's damper, floor-duct and shaft speeds are checked
 * against one limit, and the fan checks close the list. Segment names come from one helper, so the
 * failure warning and the speed warnings read alike.
 */
#include "core/exhaust/ExhaustWarnings.h"

#include "core/report/NumFormat.h"

#include <string>
#include <string_view>

namespace velmora {

namespace {

// "Участок 3 (Этаж 2)", appended to `text`.
void AppendSegmentName(std::string& text, const ExhaustSegmentRow& s, size_t k) {
    // Segment numbers in the text start at 1 while k starts at 0; an empty storey leaves out the
    // brackets. Example: k = 2 with storey "Этаж 2" gives "Участок 3 (Этаж 2)".
    text += "Участок ";
    text += std::to_string(k + 1);
    if (!s.Storey.empty()) {
        text += " (";
        text += s.Storey;
        text += ')';
    }
}

std::string SegmentName(const ExhaustSegmentRow& s, size_t k) {
    std::string name;
    AppendSegmentName(name, s, k);
    return name;
}

void SpeedWarning(const std::vector<ExhaustSegmentRow>& segs, size_t k, std::string_view where, double v, std::vector<RunWarning>& out) {
    const double limit = kPlausibility.ductSpeedMax;
    // A speed must exceed the limit by more than printSlack to be flagged; the negated comparison
    // also lets a NaN speed through without a warning.
    if (!(v > limit + kPlausibility.printSlack)) return;
    // Written straight into the warning: a network may have one a segment.
    const std::string value = RepNum2(v);
    const std::string bound = RepNum2(limit);
    RunWarning& w = out.emplace_back();
    w.kind = WarningKind::DuctSpeed;
    w.segment = static_cast<int>(k);
    w.value = v;
    std::string& text = w.text;
    // Reserves room for the fixed wording plus each variable piece, so the appends below fit in
    // one allocation.
    text.reserve(96 + segs[k].Storey.size() + where.size() + value.size() + bound.size());
    AppendSegmentName(text, segs[k], k);
    text += ": скорость ";
    text += where;
    text += ' ';
    text += value;
    text += " м/с больше ";
    text += bound;
    text += " м/с";
}

}  // namespace

std::vector<RunWarning> ExhaustWarnings(const ExhaustResult& r) {
    std::vector<RunWarning> out;
    // The bottom is optional; with no value the smoke-layer check is skipped.
    if (r.SmokeLayerBottom) {
        const double bottom = *r.SmokeLayerBottom;
        if (bottom < r.NoSmkH)
            out.push_back({WarningKind::SmokeLayer, kNoStorey, -1, bottom,
                           "Нижняя граница дымового слоя Hg + Zb = " + RepNum2(bottom) +
                               " м ниже высоты незадымляемой зоны Hнз = " + RepNum2(r.NoSmkH) + " м"});
    }
    const std::vector<ExhaustSegmentRow>& segs = r.Segments;
    if (!r.NetOk) {
        // Past the segment that failed the network's numbers mean nothing; one
        // warning says so instead of a list of absurd speeds.
        const int k = r.NetFailedSegment;
        std::string where = "не все участки удалось рассчитать";
        int segment = -1;
        // An index outside the list, such as -1, keeps the generic wording and segment -1.
        if (k >= 0 && k < static_cast<int>(segs.size())) {
            where = SegmentName(segs[static_cast<size_t>(k)], static_cast<size_t>(k)) + " не удалось рассчитать";
            segment = k;
        }
        out.push_back({WarningKind::NetworkNotSolved, kNoStorey, segment, 0,
                       "Сеть не рассчитана: " + where + ", числа сети недостоверны"});
        // Returning here also skips the fan checks, whose flow and pressure come from the network.
        return out;
    }
    for (size_t k = 0; k < segs.size(); ++k) {
        const ExhaustSegmentRow& s = segs[k];
        // The fire storey's damper lets the whole smoke flow in.
        if (k == 0) SpeedWarning(segs, k, "в клапане", s.ValveV, out);
        if (s.HasDuct) SpeedWarning(segs, k, "в воздуховоде этажа", s.VelH, out);
        // A shaft speed counts only when the run has a shaft and this segment has a shaft part.
        if (r.WithShaft && s.HasShaft) SpeedWarning(segs, k, "в шахте", s.VelV, out);
    }
    FanPointWarnings(r.Fan.Flow, r.Fan.Pressure, out);
    ZeroFanFlowWarning(r.Fan.Flow, out);
    return out;
}

}  // namespace velmora
