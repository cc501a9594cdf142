#pragma once

// The lines of the inlet reports, as derivation elements: the input lines with their
// symbol, the group captions, and the formula lines under a plain title.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/report/Derivation.h"

namespace velmora::inletlines {

// "    label:    symbol = value unit" (symbol and value bold).
inline void Input(Derivation& d, std::string_view label, std::string symbol, Num value, std::string unit = {}) {
    d.input(label, value, std::move(unit), std::move(symbol));
}

// A bold caption of a group of lines, a paragraph of its own.
inline void Group(Derivation& d, std::string_view caption) { d.text("@p@b", caption, "@/b@p@;"); }

// The title (a paragraph, none when empty) and "symbol = parts = value unit" with the
// symbol and the value bold; end closes the line.
inline DFormula& Formula(Derivation& d, std::string_view title, std::string key, std::string symbol,
                         std::vector<Expr> parts, Num value, std::string unit, std::string end = "@/b@p@;") {
    if (!title.empty()) d.text("@p", title);
    DFormula& f = d.formula(std::move(key), std::move(symbol), std::move(parts), value, std::move(unit));
    f.boldSymbol = true;
    f.end = std::move(end);
    return f;
}

// "T_x = t_x + 273,15 = … K" of the air at place x (a outside, r inside, l lift shaft,
// sl adjacent rooms, s stairwell); the last of a row ends the paragraph.
inline void KelvinLine(Derivation& d, const std::string& x, double tCelsius, bool last) {
    Formula(d, "", "T" + x, "T_{" + x + "}", {Expr("t_{", x, "} + 273,15")}, Fix2(tCelsius + 273.15), "K",
            last ? "@/b@p@;" : "@/b@;");
}

// "ρ_x = 353 / T_x = … кг/м³" under its title.
inline void DensityLine(Derivation& d, std::string_view title, const std::string& x, double rho) {
    Formula(d, title, "rho_" + x, "ρ_{" + x + "}", {Expr("353 / T_{", x, "}")}, Fix2(rho), "кг/м^{3}@;");
}

}  // namespace velmora::inletlines
