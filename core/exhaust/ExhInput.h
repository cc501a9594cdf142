#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/report/Derivation.h"
#include "core/report/RunWarnings.h"
#include "core/exhaust/ExhaustResult.h"
#include "core/exhaust/FireLoads.h"
#include "core/exhaust/Segments.h"

namespace velmora {

// Variant codes of the exhaust calculation (code 4 does not exist, 1 is never selectable).
enum ExhVariant : std::int32_t {
    kVariantCorridor = 0,
    kVariantReserve = 1,
    kVariantRoom = 2,
    kVariantGallery = 3,
    kVariantParking = 5,
};

constexpr int kDoorCount = 10;
constexpr int kFireLoadSlotCount = 10;
// Temperatures are entered in °C and held in kelvin as the entered value + 273.
constexpr double kKelvinOffset = 273;

// One opening of the fire room.
struct TDoorSize {
    double W = 0;  // width B_i, m
    double H = 0;  // height H_i, m
};

// The exhaust input record and the values the calculation sections hand to each
// other. Field names are the keys of the exhaust project file. The defaults are
// those of a new window (after its car-park "Задать" ran on the default room).
struct ExhInput {
    // ---- inputs ----
    std::string Name;
    std::string System;
    std::int32_t Variant = kVariantCorridor;
    bool Living = false;
    bool InTown = true;
    std::int32_t AUPT = 0;             // 0 none, 1 sprinklers 3 x 3 m, 2 sprinklers 4 x 4 m
    double FireA = 0;                  // F_o, m²; 0: computed
    std::int32_t RSVrnt = 0;           // 0: a, b, h; 1: F_f, b, h
    double RoomL = 5;
    double RoomW = 4;
    double RoomH = 3.9;
    double FloorA = 20;
    std::array<TDoorSize, kDoorCount> Door{{{1, 2.1}}};
    double NoSmkH = 2.5;
    double AirTmp = 20 + kKelvinOffset;  // K
    double FHPwr = 5000;                 // kW
    std::array<TFireLoadSlot, kFireLoadSlotCount> FLoad{{{19, 500}}};
    double CrdrL = 30;
    double CrdrA = 90;
    double DoorA = 2;
    double DoorH = 2;
    double CrdrH = 5;
    double Floor1Lvl = 0;
    double MaxSmkPerimeter = 18;  // 0 in variants 2 and 3: computed
    double BurnK = 0.85;
    double HeatK = 0.75;
    double ISmkW = 2;
    double GlrSmkH = 9;
    double GTopH = 3;
    double SmkEquA = 20;
    double OutAirTmp = 26 + kKelvinOffset;  // K
    double WindSpeed = 2;
    bool WithShaft = true;
    TSegments Segments = NewWindowSegments();
    bool EndExhaust = true;
    double ConDuctResist = 100;
    double ExhaustGasSpeed = 20;

    // ---- computed by the input sections ----
    double RoomV = 78;         // m³
    double Hsm = 0;            // limiting smoke layer thickness, m
    double KSm = 0;            // 1.0 residential, 1.2 public
    double FLMassSum = 0;      // kg
    double FLHeatSum = 0;      // MJ
    double FLHeatAvg = 0;      // MJ/kg
    double FLPsiAvg = 0;       // kg/(m² s)
    double FLSpeedMax = 0;     // m/s
    double FireTime = 0;       // min
    bool HasExitSpeed = false;

    // ---- computed by the corridor calculation ----
    double EnclA = 0;       // F_w, m²
    double OpenA = 0;       // A_0, m²
    double Openness = 0;    // П, m^1/2
    double AirVol0 = 0;     // V_0, m³/kg
    double FLoadFloor = 0;  // g_0, kg/m²
    double FLoadEncl = 0;   // g_k, kg/m²
    double FLoadCrit = 0;   // g_kкр, kg/m²
    double T0Max = 0;       // K
    double T0 = 0;          // K

    // ---- computed by the room, gallery and car-park calculations ----
    double FireDiam = 0;    // d_o, m
    double FlameH = 0;      // Z / z_l, m
    double ColumnT = 0;     // T_k, K
    double ColumnTRes = 0;  // residual of the solver at T_k
    double ColumnCp = 0;    // kJ/(kg K)
    double LayerCp = 0;     // kJ/(kg K)
    double SmkTRes = 0;     // residual of the solver at T_sm
    double WallAlpha = 0;   // kW/(m² K)

    // ---- handed to the network calculation ----
    double SmkT = 0;    // K
    double SmkRho = 0;  // kg/m³
    double SmkG = 0;    // kg/s
    double SmkL = 0;    // m³/h
    double FanL = 0;    // m³/h
    double FanP = 0;    // Pa
    bool NetOk = false;     // every network segment was solved in the last run
    int NetFailedSegment = -1;  // else the first one that was not (0 is the first)
    bool CalcDone = false;  // a network calculation has run in this window
};

// What an exhaust window owns besides its controls.
struct ExhaustModel {
    ExhInput In;
    FireLoads Loads;                               // catalogue queries and the user loads
    TSegments SegmentsSaved = NewWindowSegments();  // kept while the shaft option is off
    std::vector<RunWarning> Warnings;               // of the last run; the report does not show them
    Derivation Derived;                             // the lines of the last run, as data
    ExhaustResult Result;                           // the typed result of the last run
};

}  // namespace velmora
