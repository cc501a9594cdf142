/*
 * Copies an exhaust record's network results into the typed report result: the fan's flow and
 * pressure, the variant, shaft option and solve status, one row per segment, and a smoke layer
 * bottom for gallery variants only; the run flags stay unset.
 */
#include "core/exhaust/ExhaustResult.h"

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustVariants.h"

namespace velmora {

ExhaustResult ExhaustResultOf(const ExhInput& in) {
    ExhaustResult r;
    r.Fan = {in.FanL, in.FanP};
    r.Variant = in.Variant;
    r.WithShaft = in.WithShaft;
    r.NetOk = in.NetOk;
    r.NetFailedSegment = in.NetFailedSegment;
    r.Segments.reserve(in.Segments.size());
    for (const Ychastok_record& s : in.Segments)
        r.Segments.push_back({s.Storey, s.PShaft, s.GFlow, s.TGas, s.VelV, s.VelH, s.ValveV, s.HF > 0 && s.HL > 0,
                              s.VF > 0 && s.VL > 0});
    // The gallery's smoke reaches the layer Zb above the gallery's ceiling.
    if (ExhVariantUses(in.Variant, kGroupGallery)) r.SmokeLayerBottom = in.GTopH + in.GlrSmkH;
    r.NoSmkH = in.NoSmkH;
    return r;
}

}  // namespace velmora
