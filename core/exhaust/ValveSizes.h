#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// The catalogue of fire damper sizes the segment editor offers.

struct TValveSize {
    std::int32_t W;   // mm
    std::int32_t H;   // mm
    double FOut;      // free area, drive outside, m²
    double FIn;       // free area, drive inside, m²
    double Z;         // local resistance coefficient
};

constexpr int kValveSizeCount = 91;
extern const std::array<TValveSize, kValveSizeCount> ValveSizeTable;

// Row queries; an index outside the table gives 0.
std::int32_t ValveSizeW(int row);
std::int32_t ValveSizeH(int row);
double ValveSizeFOut(int row);
double ValveSizeFIn(int row);
double ValveSizeZ(int row);
// The combo item text, e.g. "300 x 300"; empty outside the table.
std::string ValveSizeText(int row);

// First row with both sizes equal, or -1.
int FindValveSize(std::int32_t w, std::int32_t h);

// The damper of a segment as the editor sets it from a table row: sizes, drive
// side, F (FOut outside, FIn inside) and Z. A row outside the table is row 0.
struct TValveChoice {
    std::int32_t W;
    std::int32_t H;
    bool DriveOutside;
    double F;
    double Z;
};
TValveChoice ValveFromRow(int row, bool driveOutside);
// The same for a size that may not be in the table (then row 0).
TValveChoice ValveFromSize(std::int32_t w, std::int32_t h, bool driveOutside);

}  // namespace velmora
