#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The five inlet variants; the index is what the variant radio group and the
// project file's code stand for.
enum InletVariant : std::int32_t {
    kVariantOverGndStair = 0,   // "SW-OG"
    kVariantUnderGndStair = 1,  // "SW-UG"
    kVariantLift = 2,           // "LIFT"
    kVariantTambour = 3,        // "TAMBOUR"
    kVariantSafeZone = 4,       // "ZONE"
};
inline constexpr int kInletVariantCount = 5;

// Per-storey tables are built for at most this many storeys above and below
// ground: far past any building, well inside int arithmetic.
inline constexpr int kMaxTableStoreys = 100000;

// Project-file code of a variant; any index other than 1..4 gives "SW-OG".
std::string VariantCode(int variant);
// ASCII letters upper-cased, then an exact match with one of the five codes; else 0.
int VariantFromCode(std::string_view code);
// The report's and the project file's text of a variant ("Подача воздуха в ...").
std::string VariantText(int variant);

// The inlet input record: every value the sections read from the page, with the
// defaults of a new window, and the fan duty point the last calculation left.
// Shared fields (OGFloorQty, AirTempI, ...) are read by each variant from its own
// control, so a value typed for one variant never reaches another.
struct InletInput {
    // project and variant
    std::string ProjectName;
    std::string SystemName;
    std::int32_t Variant = kVariantOverGndStair;

    // conditions (radio buttons)
    bool Term1 = false;         // stairwell on an outer wall with windows on every storey
    bool Term2 = true;          // stairwell has its own outside exit
    bool Term3 = true;          // first storey does not communicate with the stairwell
    bool Term4 = false;         // storey exits through pressurised tambour-locks
    bool DoorGasProof = false;  // storey doors smoke- and gas-tight
    std::int32_t LiftType = 2;  // 1 above ground, 2 above and under ground, 3 under ground
    bool LiftJoinWall = false;
    bool Term0H1 = true;        // enclosed lift hall on the main boarding storey
    bool Term0HAbv = false;     // enclosed lift halls above
    bool Term0HBlw = true;      // enclosed lift halls under ground
    std::int32_t TmbrVariant = 0;  // 0..9

    // building
    std::int32_t OGFloorQty = 16;
    double Floor2L = 5;
    double OGFloorH = 3;
    std::int32_t SWQty = 3;
    std::int32_t UGFloorQty = 2;
    double UGFloorH = 3;  // kept as its absolute value
    std::int32_t UGSWQty = 3;

    // air
    double KWW = 0.8;
    double KW0 = -0.6;
    double AirTempI = 20;
    double AirTempO = -26;
    double WindSpeed = 2;
    double GasMExps = 6;
    double AirTempShaft = 14;
    double AirTempS = 14;

    // stairwell
    std::int32_t CutFloor = 0;  // 0: no cut
    double ProjArea = 16.84;
    double XIs = 60;
    double ODoorArea = 1.89;
    double ODoorH = 2.1;
    std::int32_t ODoorSQty = 1;
    double ODoorXid = 2.44;
    double OTambXir = 4;
    double DoorwayArea = 1.89;
    double DoorwayH = 2.1;
    double DoorResist = 0;  // 0: computed from the door type
    double WinAirPenet = 6;
    double WindowArea = 2.5;
    double H0Above = 5;
    double H0Below = 1;
    double PdsAbove = 60;
    double PdsBelow = 150;
    double UGH0Below = 10;
    double UGPdsBelow = 100;

    // lift shaft
    std::int32_t LLvlStart = 2;
    std::int32_t LLvlFinish = 16;
    double LShaftDoorA = 1.89;
    double LHallDoorA = 2;
    double LShaftDoorH = 2.1;
    std::int32_t LCageQty = 2;
    std::int32_t LHallDoorQty = 1;
    double LCageXil = 0;  // 0: computed
    double LHallDoorXid = 2.44;
    double LCageA = 3;
    double LShaftA = 3.5;
    double LShaftDoorSR = 0;  // 0: computed
    double LHallDoorSR = 0;   // 0: computed
    double LiftH0Above = 3;
    double LiftH0Below = 16;
    double PdlAbove = 100;
    double PdlBelow = 100;
    double OGExPress = 20;
    double UGExPress = 20;

    // tambour-locks
    double TmbrDoorA = 1;
    double TmbrDoorH = 1.8;
    std::int32_t TmbrDoorQty = 2;
    double TmbrDoorAS = 1.3;
    double TmbrDoorSR = 0;
    double TmbrShaftDoorA = 2;
    std::int32_t TmbrShaftDoorQty = 2;
    double TmbrShaftDoorSR = 0;
    double TmbrNozzleAS = 10;
    double TmbrNozzleL = 3;
    double TmbrNozzleW = 0.03;
    double TmbrH0 = 10;
    double TmbrPd = 80;
    double TmbrPh = 2;

    // safe zones
    double ZoneDoorAS = 1.5;
    double ZoneEDoorA = 2;
    double ZoneEDoorH = 2;
    std::int32_t ZoneStayDoor1Qty = 2;
    double ZoneStayDoor1A = 2;
    double ZoneStayDoor1H = 2;
    double ZoneStayDoor1SR = 0;
    double ZoneH0_1 = 10;
    double ZonePd_1 = 80;
    double ZonePh_1 = 2;
    double ZoneH0_2 = 10;
    double ZonePd_2 = 10;
    double ZonePh_2 = 0.1;

    // the supply fan's duty point of the last calculation: m³/h and Pa
    double FanFlow = 0;
    double FanPress = 0;
};

}  // namespace velmora
