#include "core/exhaust/ExhaustWarnings.h"

#include "core/report/NumFormat.h"

namespace velmora {

namespace {

std::string SegmentName(const Ychastok_record& s, size_t k) {
    std::string name = "Участок " + std::to_string(k + 1);
    if (!s.Storey.empty()) name += " (" + s.Storey + ")";
    return name;
}

}  // namespace

std::vector<RunWarning> ExhaustWarnings(const ExhInput& in) {
    std::vector<RunWarning> out;
    if (!in.NetOk)
        out.push_back({WarningKind::NetworkNotSolved, -1, -1, 0,
                       "Сеть не рассчитана: не все участки удалось рассчитать, числа сети недостоверны"});
    const double limit = kPlausibility.ductSpeedMax;
    for (size_t k = 0; k < in.Segments.size(); ++k) {
        const Ychastok_record& s = in.Segments[k];
        const int index = static_cast<int>(k);
        if (s.HF > 0 && s.HL > 0 && s.VelH > limit)
            out.push_back({WarningKind::DuctSpeed, -1, index, s.VelH,
                           SegmentName(s, k) + ": скорость в воздуховоде этажа " + RepNum2(s.VelH) +
                               " м/с больше " + RepNum2(limit) + " м/с"});
        if (in.WithShaft && s.VF > 0 && s.VL > 0 && s.VelV > limit)
            out.push_back({WarningKind::DuctSpeed, -1, index, s.VelV,
                           SegmentName(s, k) + ": скорость в шахте " + RepNum2(s.VelV) + " м/с больше " +
                               RepNum2(limit) + " м/с"});
    }
    FanPointWarnings(in.FanL, in.FanP, out);
    return out;
}

}  // namespace velmora
