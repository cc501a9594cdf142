#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "core/inlet/InletInput.h"
#include "core/report/RunResult.h"

namespace velmora {

// The storey tables of the five variants, as the reports print them.

// One storey of the above-ground stairwell's result.
struct TOverGndStairFloor {
    std::int32_t Floor = 0;  // 1 = ground storey
    double P = 0;            // stairwell pressure at this storey, Pa
    double DGDoor = 0;       // leakage through the closed storey door, kg/s
    double DGWin = 0;        // leakage through the windows of the storey, kg/s
    double G = 0;            // air flow in the stairwell at this storey, kg/s
    double Lv = 0;           // fan of the zone ending here, m³/h (0 on other rows)
    double Psv = 0;          // its pressure reduced to normal conditions, Pa
    double HDoor = 0;        // middle of the storey door above the ground floor, m
    double PStack = 0;       // g·(ρs − ρr)·HDoor − Pw, Pa
};
// Element 0 is the top storey, the last element storey 1.
using TOverGndStairResult = std::vector<TOverGndStairFloor>;

// One storey of the underground stairwell's result.
struct TUnderGndStairFloor {
    std::int32_t Floor = 0;  // -1 the first underground storey, -NП the lowest
    double P = 0;            // pressure difference across the storey door, Pa
    double DG = 0;           // leakage through the closed door, kg/s
    double G = 0;            // air flow in the stairwell at this storey, kg/s
    double Lv = 0;           // fan flow, m³/h (lowest storey only)
    double Psv = 0;          // fan pressure reduced to normal conditions, Pa (lowest storey only)
};
// Element 0 is storey -1, the last element the lowest storey.
using TUnderGndStairResult = std::vector<TUnderGndStairFloor>;

// One storey of the lift shaft's table.
struct TLiftShaftFloor {
    std::int32_t Floor = 0;  // 1 .. N above ground, -1 .. -NП below
    double H = 0;            // floor level above the lowest floor of the shaft, m
    double Pg = 0;           // gravity pressure, Pa
    double PL = 0;           // pressure difference across the closed doors, Pa (0 on storey 1)
    double DG = 0;           // leakage, kg/s; negative into the shaft (0 on storey 1)
    double G = 0;            // air flow in the shaft at the storey, kg/s
};
// Storeys N down to 1, then -1 down to -NП.
using TLiftShaftResult = std::vector<TLiftShaftFloor>;

// One storey of the tambour-lock table.
struct TTmbrPressForFloor {
    std::int32_t Floor = 0;  // N .. 1 above ground, -1 .. -NП below
    double Pr = 0;           // pressure required in the tambour-lock, Pa
    double DP = 0;           // duct loss up to the storey, Pa
    double Psv = 0;          // fan pressure (normal conditions) this storey needs, Pa
    double PFan = 0;         // pressure the fan sized for the lowest storey creates here, Pa
};
using TTmbrPressForFloors = std::vector<TTmbrPressForFloor>;

// One storey of a safe-zone table.
struct TZonePressForFloor {
    std::int32_t Floor = 0;  // N .. 1 above ground, -1 .. -NП below
    double Pr = 0;           // pressure required in the protected room, Pa
    double DP = 0;           // duct loss up to the storey, Pa
    double Psv = 0;          // fan pressure (normal conditions) this storey needs, Pa
    double PFan = 0;         // pressure the fan sized for the lowest storey creates here, Pa
};
using TZonePressForFloors = std::vector<TZonePressForFloor>;

// A supply fan of the lift shaft: its flow and pressure as the report rounds them.
struct LiftFanPoint {
    bool Present = false;
    double G = 0, PL = 0, Lv = 0, Psv = 0;
};

struct LiftShaftRows {
    TLiftShaftResult Floors;
    LiftFanPoint Upper, Lower;
    bool LowerIsDuty = false;  // the lower fan is the duty fan
};

struct SafeZoneRows {
    TZonePressForFloors Evacuation, Stay;
    double FlowEvacuation = 0, FlowStay = 0;  // m³/h
};

// The rows of the variant that ran; none when the calculation did not run or has
// no storey table (an air curtain).
using InletRows = std::variant<std::monostate, TOverGndStairResult, TUnderGndStairResult, LiftShaftRows,
                               TTmbrPressForFloors, SafeZoneRows>;

// The typed result of an inlet run: the duty fan, the variant's storey rows.
struct InletResult : RunResult {
    std::int32_t Variant = kVariantOverGndStair;
    bool SupplyFan = true;  // false: an air curtain in place of tambour-locks, no fan of its own
    InletRows Rows;
};

}  // namespace velmora
