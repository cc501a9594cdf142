#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// One combustible material of a room on fire.
struct TFireLoad {
    std::string FLName;
    std::string Composition;  // may be empty
    std::string ShortName;    // empty in every built-in entry and in user loads
    double MBEnergy = 0;      // lowest working heat of combustion, MJ/kg
    double FSpeed = 0;        // linear flame spread speed, m/s
    double SBSpeed = 0;       // specific burn-out rate, kg/(m² s)
};

constexpr int kFireLoadCatalogueSize = 81;
// Fire load index: 0..80 a catalogue entry, 1000 + k the k-th user load,
// anything else (the window uses -1, the dialog 999) no load.
constexpr std::int32_t kNoFireLoad = -1;
constexpr std::int32_t kUserFireLoadBase = 1000;

extern const std::array<TFireLoad, kFireLoadCatalogueSize> FireLoadCatalogue;

// One of the ten fire-load slots of the exhaust window.
struct TFireLoadSlot {
    std::int32_t Indx = kNoFireLoad;
    double Mass = 0;  // kg
};

// The catalogue together with the user-defined loads of one exhaust window, and
// the queries the calculation and the slots make by fire load index.
class FireLoads {
public:
    // The load an index names, or nullptr.
    const TFireLoad* Find(std::int32_t index) const;
    bool Names(std::int32_t index) const { return Find(index) != nullptr; }
    bool IsUser(std::int32_t index) const;

    // An index that names no load gives an empty text or 0.
    std::string GetLongName(std::int32_t index) const;
    std::string GetShortName(std::int32_t index) const;
    double GetMinBurnEnergy(std::int32_t index) const;
    double GetFireSpeed(std::int32_t index) const;
    double GetSpecBurnSpeed(std::int32_t index) const;

    // ---- user-defined loads ----
    int UserCount() const { return static_cast<int>(UserFireLoads.size()); }
    // Empty texts and zero numbers when k is out of range.
    TFireLoad UserLoad(int k) const;
    void ClearUser() { UserFireLoads.clear(); }
    void AppendUser(TFireLoad load) { UserFireLoads.push_back(std::move(load)); }
    // The "Добавить" button: "Пользовательская N" with the values of wood.
    // Returns the index of the new load (1000 + k).
    std::int32_t AddUserLoad();

    // Items of the dialog's combos: "НЕ ЗАДАНО", then "N.  name[; composition]".
    static std::vector<std::string> StandardComboItems();
    std::vector<std::string> UserComboItems() const;

    std::vector<TFireLoad> UserFireLoads;
};

// What a fire-load slot panel of the window shows for an index.
// Caption " " + short name, or " - - -" when the index names no load.
std::string FireLoadSlotCaption(const FireLoads& loads, std::int32_t index);
// "14,4 МДж/кг"; empty when the index names no load.
std::string FireLoadSlotEnergyLabel(const FireLoads& loads, std::int32_t index);
// "0,0135 кг/м²/с"; empty when the index names no load.
std::string FireLoadSlotSpeedLabel(const FireLoads& loads, std::int32_t index);

}  // namespace velmora
