#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One segment ("участок") of the exhaust network. Segment 0 is the fire storey
// with the open damper; every further one is a storey higher with a closed
// damper; the last one is the top of the shaft with the duct to the fan.
// Input fields carry the project-file key names; the rest is filled from the
// damper table or by the network calculation.
struct Ychastok_record {
    std::string Storey;
    std::int32_t ValveW = 800;   // mm
    std::int32_t ValveH = 600;   // mm
    bool ValveDO = false;        // drive mounted outside
    double ValveF = 0.363;       // m², row 800 x 600, drive inside
    double ValveZ = 0.28;
    double NodeZ = 1.8;
    double ValveS = 0;
    double ValveV = 0;
    double ValveDP = 0;

    // horizontal part
    double HA = 0.8;
    double HB = 0.6;
    double HF = 0;
    double HDe = 0;
    double HL = 0;
    double HZ = 0;
    std::string HMtrl = "Металл";
    std::int32_t HMtrlIdx = 1;
    double HSurf = 0;
    double HLeakS = 0;
    double HLeakN = 0;
    double HLambda = 0;
    double HRough = 0;

    // vertical part
    double VA = 0.8;
    double VB = 0.6;
    double VF = 0;
    double VDe = 0;
    double VL = 3;
    double VZ = 0;
    std::string VMtrl = "Металл";
    std::int32_t VMtrlIdx = 1;
    double VSurf = 0;
    double VLeakS = 0;
    double VLeakN = 0;
    double VLambda = 0;
    double VRough = 0;

    // results of the network calculation
    double Height = 0;
    double PNN = 0;
    double PNZ = 0;
    double PIn = 0;
    double PShaft = 0;
    double GLeakV = 0;
    double GLeakH = 0;
    double GLeakValve = 0;
    double GLeak = 0;
    double GLeakSum = 0;
    double GFlow = 0;
    double TGas = 0;
    double RhoGas = 0;
    double VelH = 0;
    double VelV = 0;
    double DPH = 0;
    double DPV = 0;
    double Nu = 0;
    double ReH = 0;
    double ReV = 0;
};

using TSegments = std::vector<Ychastok_record>;

// What a new window holds: two default segments.
TSegments NewWindowSegments();

// ---- duct materials ------------------------------------------------------------

// 1 "Металл", 2 "Бетон", 3 "Кирпич", 4 "Штукатурка", in the order of the radio groups.
extern const std::array<std::string_view, 4> kMaterialNames;

// By the first character of the name: М 1, Б 2, К 3, Ш 4, anything else 0.
std::int32_t MaterialIndex(std::string_view name);

}  // namespace velmora
