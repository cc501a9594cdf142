#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One reference table of local resistance coefficients: row 0 and column 0 are
// header cells, the others coefficient texts with a decimal comma.
struct TResistCoefTable {
    std::string_view Grid;   // sgBranch, sgBend, sgChange
    std::string_view Label;  // LabBranch, LabBend, LabChange
    std::string_view Title;
    std::vector<std::string_view> Notes;
    std::vector<std::vector<std::string_view>> Cells;  // [row][column]
};

inline constexpr std::string_view kResistCoefCaption = "Коэффициент местного сопротивления";

// The three tables of the dialog in the order it shows them.
const std::array<TResistCoefTable, 3>& ResistCoefTables();

// The value a click on a cell picks: none for a header cell or a cell outside.
std::optional<double> ResistCoefCellValue(const TResistCoefTable& table, int row, int column);

// A coefficient edit after a pick: its value plus the pick, as field text.
std::string AddResistCoef(std::string_view editText, double picked);

}  // namespace velmora
