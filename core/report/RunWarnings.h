#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A result that computed but is hard to believe. Warnings never change the
// report; the window lists them under it and velmora-calc prints them.
enum class WarningKind {
    DoorPressure,      // a door pressure difference outside the allowed band
    DuctSpeed,         // a duct or shaft speed above the limit
    FanPressure,       // a fan pressure above the limit
    NegativeFanPressure,  // a fan pressure below 0
    ZeroFanFlow,       // a duty fan that moves no air where the variant needs air
    SmokeLayer,        // a smoke layer below the smoke-free height
    NetworkNotSolved,  // not every network segment could be solved
    NegativeFanFlow,   // a fan flow below 0 where the variant has no use for one
    File,              // something noticed while loading the project
};

// Storeys run 1.. above ground and -1.. below it, so 0 names none.
inline constexpr int kNoStorey = 0;

struct RunWarning {
    WarningKind kind = WarningKind::File;
    int storey = kNoStorey;  // the storey the warning is about
    int segment = -1;  // the network segment (0 is the first), -1 for none
    double value = 0;  // the value it is about, in the unit of the text
    std::string text;  // one Russian line naming the storey or segment and the value
};

// The thresholds, in one place. From the method: a door may need at most
// 150 Pa to open and at least 20 Pa keep smoke out; smoke ducts, shafts and
// their dampers are designed for speeds up to about 20 m/s; smoke and supply
// fans of buildings deliver up to about 3000 Pa, and a fan that needs less than
// 0 Pa or moves no air is no fan of a working system.
struct PlausibilityLimits {
    double doorPressureMin = 20;   // Pa
    double doorPressureMax = 150;  // Pa
    double ductSpeedMax = 20;      // m/s
    double fanPressureMax = 3000;  // Pa
    double fanPressureMin = 0;     // Pa
    // Flows are printed as whole m³/h: a duty flow below this prints as 0.
    double fanFlowMin = 0.5;  // m³/h
    // Pressures and speeds are printed with two decimals: a value that prints
    // as the limit is taken as the limit.
    double printSlack = 0.005;  // Pa, m/s
};
inline constexpr PlausibilityLimits kPlausibility{};

// Short English name of a kind for machine readers ("fan-pressure", ...).
const char* WarningKindName(WarningKind kind);

// The warnings of a fan duty point: pressure above the limit or below 0,
// negative flow.
// A second fan of a variant is named (`fan`: "вентилятора нижней зоны"), with
// the storey it serves where the table gives one.
void FanPointWarnings(double flow, double pressure, std::vector<RunWarning>& out,
                      std::string_view fan = "вентилятора", int storey = kNoStorey);

// The warning of the duty fan of a variant that needs air when its flow is 0.
void ZeroFanFlowWarning(double flow, std::vector<RunWarning>& out);

// The warning of a storey's door pressure difference outside the band, if it
// is; `door` names the door ("двери лестничной клетки").
void DoorPressureWarning(int storey, std::string_view door, double dp, std::vector<RunWarning>& out);

// The texts of the warnings, in order.
std::vector<std::string> WarningTexts(const std::vector<RunWarning>& warnings);

}  // namespace velmora
