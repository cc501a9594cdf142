/*
 * Holds the reference tables of local resistance coefficients and turns a click on one of their
 * cells into a number added to a coefficient edit. ResistCoefTables supplies the three tables.
 * ResistCoefCellValue reads one body cell's text as a number. AddResistCoef adds that number to
 * what the edit already holds and returns the sum as field text.
 */
#include "core/exhaust/ResistCoef.h"

#include "core/platform/Errors.h"
#include "core/report/NumFormat.h"
#include "core/report/TypedNumber.h"

namespace velmora {

const std::array<TResistCoefTable, 3>& ResistCoefTables() {
    // A function-local static, so the tables are built on the first call and every later call
    // returns the same array.
    static const std::array<TResistCoefTable, 3> tables = {{
        {"sgBranch",
         "LabBranch",
         "Отвод круглого или квадратного сечения",
         {"R - радиус отвода (по оси воздуховода)", "D - размер сечения воздуховода"},
         {{"R/D", "30°", "45°", "60°", "90°"}, {"1", "0,09", "0,13", "0,16", "0,21"}}},
        {"sgBend",
         "LabBend",
         "Колено прямоугольного сечения",
         {"Отвод лежит в горизонтальной плоскости", "Поворот вокруг вертикальной оси", "H - высота сечения",
          "W - ширина сечения"},
         {{"H/W", "30°", "45°", "60°", "90°"},
          {"0,25", "0,09", "0,12", "0,16", "0,20"},
          {"0,5", "0,08", "0,11", "0,14", "0,18"},
          {"0,75", "0,08", "0,10", "0,13", "0,16"},
          {"1", "0,07", "0,09", "0,12", "0,15"},
          {"1,5", "0,06", "0,08", "0,11", "0,14"},
          {"2", "0,06", "0,08", "0,10", "0,13"},
          {"3", "0,06", "0,08", "0,10", "0,13"},
          {"4", "0,06", "0,08", "0,11", "0,14"},
          {"5", "0,07", "0,09", "0,11", "0,14"}}},
        {"sgChange",
         "LabChange",
         "Внезапное расширение/сужение сечения (относится к скорости в меньшем сечении)",
         {},
         {{"F0/F1", "0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "1"},
          {"Расширение", "1", "0,81", "0,64", "0,5", "0,36", "0,25", "0,16", "0,09", "0,04", "0"},
          {"Сужение", "0,5", "0,45", "0,4", "0,35", "0,3", "0,25", "0,2", "0,15", "0,1", "0"}}},
    }};
    return tables;
}

std::optional<double> ResistCoefCellValue(const TResistCoefTable& table, int row, int column) {
    // Row 0 and column 0 are headers, so a value needs both indexes to be at least 1. Rows can
    // differ in length, so the column is checked against the chosen row's own size. For example,
    // row 1, column 4 of the bend table is the cell "0,20".
    if (row <= 0 || column <= 0 || row >= static_cast<int>(table.Cells.size())) return std::nullopt;
    const auto& cells = table.Cells[row];
    if (column >= static_cast<int>(cells.size())) return std::nullopt;
    return ReadInputNum(cells[column]);
}

std::string AddResistCoef(std::string_view editText, double picked) {
    // The edit holds what was typed: a text that is no number is not taken for 0.
    const TypedNumber typed = ReadTypedNumber(editText);
    // Only an empty edit gets past this with its fault. Any other text that fails to read throws,
    // so the edit is left as typed and is never replaced by a sum.
    if (!typed.ok() && typed.fault != TypedNumberFault::Empty)
        throw ConversionError("Поле \"Сумма КМС Z\": \"" + std::string(editText) + "\" — не число");
    return InputFieldText(typed.value + picked);
}

}  // namespace velmora
