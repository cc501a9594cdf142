/*
 * Holds the range rules of the numeric input fields of every page and checks typed texts against
 * them. MakeRules builds one list once; FindFieldRule finds a rule by control name and page, and
 * CheckField or CheckFieldValue test a text or a number for emptiness, parse faults, wholeness and
 * range, giving a Russian message when it fails. FormFields records which string members of a form
 * object are which fields by their byte offsets. While a StrictFormScope is alive on a thread,
 * ReadControlReal and ReadControlInt read those strings by their rules and throw FieldError; every
 * other text goes to the lenient readers.
 */
#include "core/report/FieldRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "core/report/NumFormat.h"
#include "core/report/TypedNumber.h"

namespace velmora {

namespace {

// The ranges come from what the method can mean: temperatures of outside air
// up to a fire's smoke, storey counts of real buildings, no negative sizes.
// Values the calculation checks itself with its own message (burning
// fullness, heat loss share, overpressure, smoke-free height) get only a
// wide sanity range here, so those messages stay as they are.
constexpr double kWide = 1e6;

// Every rule starts on the exhaust page; the inlet, segment and fire-load lists are moved to their
// own page with On before they join the result.
FieldRule Rule(const char* control, const char* label, FieldKind kind, double min, double max,
               bool minOpen = false, bool emptyNotGiven = false) {
    return FieldRule{FieldPage::Exhaust, control, label, kind, min, max, minOpen, emptyNotGiven};
}
FieldRule On(FieldPage page, FieldRule r) {
    r.page = page;
    return r;
}
// From -100 to 1300 degrees, closed at both ends, so both ends are accepted.
FieldRule Temp(const char* c, const char* l) { return Rule(c, l, FieldKind::Real, -100, 1300); }
FieldRule Storeys(const char* c, const char* l) { return Rule(c, l, FieldKind::Integer, 0, 500); }
// The storeys a variant is calculated for: none leaves nothing to pressurise.
FieldRule SomeStoreys(const char* c, const char* l) { return Rule(c, l, FieldKind::Integer, 1, 500); }
FieldRule Count(const char* c, const char* l) { return Rule(c, l, FieldKind::Integer, 0, 100); }
FieldRule Size(const char* c, const char* l, double max) { return Rule(c, l, FieldKind::Real, 0, max); }
FieldRule Level(const char* c, const char* l) { return Rule(c, l, FieldKind::Real, -1000, 1000); }
FieldRule Speed(const char* c, const char* l) { return Rule(c, l, FieldKind::Real, 0, 100); }
FieldRule Press(const char* c, const char* l) { return Rule(c, l, FieldKind::Real, 0, 100000); }
FieldRule Coef(const char* c, const char* l) { return Rule(c, l, FieldKind::Real, 0, 10000); }
FieldRule Wide(const char* c, const char* l) { return Rule(c, l, FieldKind::Real, -kWide, kWide); }
// A resistance left empty is computed by the calculation.
FieldRule Resist(const char* c, const char* l) { return Rule(c, l, FieldKind::Real, 0, 1e12, false, true); }
// An empty text then passes as 0 instead of failing with the "not filled in" message.
FieldRule Optional(FieldRule r) {
    r.emptyNotGiven = true;
    return r;
}
// The minimum itself is then rejected: on a Size rule 0 fails, while any positive value up to the
// maximum passes.
FieldRule Positive(FieldRule r) {
    r.minOpen = true;
    return r;
}

// Upper ends of the size rules, chosen by what a field can hold: a whole room or building, one
// storey or one door.
constexpr double kLength = 10000;   // m
constexpr double kHeight = 1000;    // m
constexpr double kStorey = 100;     // m, one storey or one door
constexpr double kArea = 10000000;  // m²
constexpr double kDoorArea = 1000;  // m²

// The order matters: FindFieldRule returns the first rule whose control name and page both match,
// and several names (the outside air temperature, the wind speed) have a rule on more than one
// page.
std::vector<FieldRule> MakeRules() {
    std::vector<FieldRule> r = {
        // ---- exhaust page
        // A negative fire area, perimeter or opening reads as "not given", as the method says.
        Optional(Rule("EditFireArea", "Площадь очага пожара, Fo", FieldKind::Real, -kArea, kArea)),
        Size("EditRoomLength", "Размеры помещения, a", kLength),
        Size("EditRoomWidth", "Размеры помещения, b", kLength),
        Size("EditRoomHeight", "Размеры помещения, высота, h", kHeight),
        Size("EditFloorAreaSH", "Размеры помещения, площадь, Ff", kArea),
        Size("EditRoomWidthSH", "Размеры помещения, b", kLength),
        Size("EditRoomHeightSH", "Размеры помещения, высота, h", kHeight),
        Optional(Rule("sgDoorSizesW", "Ширина Bi, м", FieldKind::Real, -kStorey, kStorey)),
        Optional(Rule("sgDoorSizesH", "Высота Hi, м", FieldKind::Real, -kStorey, kStorey)),
        Wide("EditNoSmokeHeight", "Высота незадымляемой зоны, Hнз"),
        // No heat, no smoke: a fire of 0 kW leaves the plume without a source.
        Positive(Size("EditFireHeatPower", "Мощность тепловыделения", 1e7)),
        Temp("EditRoomAirTemp", "Температура воздуха в помещении, tr"),
        Positive(Size("EditCorridorLength", "Длина коридора, lc", kLength)),
        Size("EditCorridorArea", "Площадь коридора, Ac", kArea),
        Size("EditCrdrDoorArea", "Площадь двери при выходе из коридора, Ad", kDoorArea),
        Size("EditCrdrDoorHeight", "Высота двери, Hd", kStorey),
        Size("EditCorridorHeight", "Высота потолка коридора, hк", kHeight),
        Wide("EditCrdrNoSmokeHeight", "Высота незадымляемой зоны, Hнз"),
        Level("EditFirstFloorLevel", "Отметка клапана первого обслуживаемого этажа, h1"),
        Optional(Rule("EditRoomMaxSmkPerim", "Макс. периметр сечения дымового слоя, lsm", FieldKind::Real, -1e5, 1e5)),
        Wide("EditBurningFullness", "Полнота сгорания, η"),
        Optional(Wide("EditHeatRadiation", "Коэффициент теплопотерь на излучение, r")),
        Size("EditInitSmkWidth", "Начальная ширина струи дыма, W", kLength),
        Size("EditGlrTopSmkBot", "Высота от потолка галереи до нижней границы дымового слоя, Zb", kHeight),
        Size("EditGalleryTopHeight", "Высота до потолка галереи, Hg", kHeight),
        Size("EditParkMaxSmkPerim", "Макс. периметр сечения дымового слоя, lsm", 1e5),
        Size("EditSmokeEquArea", "Эквивалентная площадь сечения дымового слоя, Asm", kArea),
        Wide("EditParkHRadiation", "Коэффициент теплопотерь на излучение, r"),
        Temp("EditOutsideAirTemp", "Температура наружного воздуха, tн"),
        Speed("EditWindSpeed", "Скорость ветра"),
        Press("EditShaftConDuctResist", "Суммарное сопротивление присоединительных воздуховодов, Pd"),
        Speed("EditExhaustGasSpeed", "Скорость истечения продуктов горения из выбросного устройства, vf"),

    };
    // Built with the exhaust page like every rule and retagged as inlet rules when they are
    // appended below.
    std::vector<FieldRule> inlet = {
        SomeStoreys("EditOGFloorQty", "Число этажей, Nнэ"),
        Level("EditSecondFloorLevel", "Отметка уровня второго этажа, h2"),
        Size("EditOGFloorHeight", "Высота этажей (второго и выше), dhнэ", kStorey),
        Count("EditOGStairWellQty", "Количество лестничных клеток, p"),
        SomeStoreys("EditUGFloorQty", "Чмсло этажей, Nпэ"),
        Rule("EditUGFloorHeight", "Высота подземных этажей, dhпэ", FieldKind::Real, -kStorey, kStorey),
        Count("EditUGStairWellQty", "Количество лестничных клеток, p"),
        Size("EditGasMassExps", "Массовый расход удаляемых продуктов горения, Gsm", 10000),
        Temp("EditInsideAirTemp", "Температура внутреннего воздуха, tr"),
        Temp("EditOutsideAirTemp", "Температура наружного воздуха, ta"),
        Speed("EditWindSpeed", "Скорость ветра, va"),
        Rule("EditKoefWW", "Наветренная сторона, Kww", FieldKind::Real, -10, 10),
        Rule("EditKoefW0", "Заветренная сторона, Kwo", FieldKind::Real, -10, 10),
        Optional(Storeys("EditSWCuttingFloor", "Номер этажа рассечки")),
        Size("EditSWProjArea", "Площадь горизонтальной проекции маршей и площадок, Fs", kArea),
        Coef("EditSWKoefXis", "Коэффициент местного сопротивления маршей"),
        Size("EditOutsideDoorArea", "Площадь двери наружного выхода, Fda", kDoorArea),
        Size("EditOutsideDoorHeight", "Высота двери наружного выхода, hda", kStorey),
        Count("EditOutDoorSeriesQty", "Количество последовательно расположенных дверей"),
        Coef("EditOutsideDoorKoefXid", "КМС проёма дверей наружного выхода"),
        Coef("EditOutsideTambourKoefXir", "КМС тамбура наружного выхода"),
        Size("EditDoorwayArea", "Площадь каждой двери, Fd", kDoorArea),
        Size("EditDoorwayHeight", "Высота каждой двери, hd", kStorey),
        Resist("EditClosedDoorSpecResist", "Сопротивление воздухопроницанию закрытой двери, Sd"),
        Size("EditWinAirPenetration", "Нормируемая воздухопроницаемость проёмов, Gн", 10000),
        Size("EditWindowArea", "Площадь проёма на каждом этаже, Fw", kDoorArea),
        Level("EditOGH0Above", "Разность уровней воздухоприёмного устройства и верхнего оголовка ЛК"),
        Press("EditOGPdsAbove", "Потери давления в сети до верхнего оголовка ЛК, Pds"),
        Level("EditOGH0Below", "Разность уровней воздухоприёмного устройства и нижнего оголовка ЛК"),
        Press("EditOGPdsBelow", "Потери давления в сети до нижнего оголовка ЛК, Pds"),
        Level("EditUGH0Below", "Разность уровней воздухоприёмного устройства и оголовка ЛК"),
        Press("EditUGPdsBelow", "Потери давления в сети воздуховодов"),

        // The run itself says "Nнэ > 0" for a count below 1.
        Rule("EditLiftOGFloorQty", "Число надземных этажей, Nнэ", FieldKind::Integer, -500, 500),
        // Read only for a shaft with an underground part, which then has storeys.
        SomeStoreys("EditLiftUGFloorQty", "Число подземных этажей, Nпэ"),
        Level("EditLiftSecondFloorLevel", "Отметка уровня второго этажа"),
        Size("EditLiftOGFloorHeight", "Высота вышележащих этажей (от пола до пола), dhнэ", kStorey),
        Rule("EditLiftUGFloorHeight", "Высота подземных этажей (от пола до пола), dhпэ", FieldKind::Real,
             -kStorey, kStorey),
        Storeys("EditLiftLevelStart", "Нижний обслуживаемый этаж, НЭн"),
        Storeys("EditLiftLevelFinish", "Верхний обслуживаемый этаж, НЭв"),
        // The door resistances divide by (n · Fdl)², the cage coefficient by Fls.
        Positive(Size("EditLiftShaftDoorArea", "Площадь дверей лифтовой шахты, Fdl", kDoorArea)),
        Size("EditLiftHallDoorArea", "Площадь дверей лифтовых холлов, Fdr", kDoorArea),
        Size("EditLiftShaftDoorHeight", "Высота дверей лифтовой шахты, hdl", kStorey),
        Rule("EditLiftCageQty", "Количество кабин лифтов в шахте, n", FieldKind::Integer, 1, 100),
        Count("EditLiftHallDoorQty", "Количество дверей каждого лифтового холла, m"),
        Size("EditLiftCageArea", "Площадь поперечного сечения кабины лифта по внешнему контуру ограждений, Flc",
             kDoorArea),
        Positive(Size("EditLiftShaftArea",
                      "Площадь поперечного сечения шахты лифта по внутреннему контуру ограждений, Fls", kDoorArea)),
        Resist("EditLiftShaftDoorSpecResist", "Сопротивление воздухопроницанию дверей лифтовой шахты, Sdl"),
        Resist("EditLiftHallDoorSpecResist", "Сопротивление воздухопроницанию дверей лифтового холла, Sdr"),
        Coef("EditLiftHallDoorKoefXid", "КМС проёма дверей выгороженного лифтового холла"),
        Optional(Coef("EditLiftCageKoefXil", "КМС узла \"кабина-шахта\" при открытых дверях")),
        Temp("EditLiftOutsideAirTemp", "Температура наружного воздуха, ta"),
        Temp("EditLiftShaftAirTemp", "Температура воздуха в лифтовой шахте, tl"),
        Temp("EditLiftInsideAirTemp", "Температура воздуха во внутренних помещениях, tr"),
        Speed("EditLiftWindSpeed", "Скорость ветра, va"),
        Rule("EditLiftKoefWW", "Наветренная сторона, Kww", FieldKind::Real, -10, 10),
        Rule("EditLiftKoefW0", "Заветренная сторона, Kwo", FieldKind::Real, -10, 10),
        Level("EditLiftH0Above", "Разность уровней воздухоприёмного устройства и верхнего оголовка ЛШ"),
        Press("EditLiftPdlAbove", "Потери давления в сети до верхнего оголовка ЛШ, Pdl"),
        Wide("EditLiftOGExPress", "Избыточное давление в надземной части ЛШ, P20н"),
        Level("EditLiftH0Below", "Разность уровней воздухоприёмного устройства и нижнего оголовка ЛШ"),
        Press("EditLiftPdlBelow", "Потери давления в сети до нижнего оголовка ЛШ, Pdl"),
        Wide("EditLiftUGExPress", "Избыточное давление в подземной части ЛШ, P20п"),

        Level("EditTmbrSecondFloorLevel", "Отметка уровня второго этажа, h2"),
        Storeys("EditTmbrOGFloorQty", "Число надземных этажей, Nнэ"),
        Size("EditTmbrOGFloorHeight", "Высота надземных этажей (второго и выше), dhнэ", kStorey),
        Storeys("EditTmbrUGFloorQty", "Число подземных этажей, Nпэ"),
        Rule("EditTmbrUGFloorHeight", "Высота подземных этажей, dhпэ", FieldKind::Real, -kStorey, kStorey),
        Temp("EditTmbrOutsideAirTemp", "Температура наружного воздуха, ta"),
        Temp("EditTmbrInsideAirTemp", "Температура воздуха во внутренних помещениях, tr"),
        Size("EditTmbrDoorArea", "Площадь двери тамбур-шлюза, Fdr", kDoorArea),
        Size("EditTmbrDoorHeight", "Высота двери тамбур-шлюза, hdr", kStorey),
        Count("EditTmbrDoorQty", "Количество дверей тамбур-шлюза, m"),
        Speed("EditTmbrDoorAirSpeed", "Скорость воздуха через одну открытую дверь тамбур-шлюза, vr"),
        Resist("EditTmbrDoorSpecResist", "Характеристика удельного сопротивления воздухопроницанию двери тамбур-шлюза"),
        Size("EditTmbrShaftDoorArea", "Площадь двери лифтовой шахты, Fdl", kDoorArea),
        Count("EditTmbrShaftDoorQty", "Количество дверей лифтовой шахты, n"),
        Resist("EditTmbrShaftDoorSpecResist",
               "Характеристика удельного сопротивления воздухопроницанию двери лифтовой шахты"),
        Speed("EditTmbrNozzleAirSpeed", "Скорость истечения воздуха из соплового аппарата, va"),
        Size("EditTmbrNozzleLength", "Длина сопла в горизонтальной проекции", kStorey),
        Size("EditTmbrNozzleWidth", "Ширина сопла в горизонтальной проекции", kStorey),
        Level("EditTmbrH0", "Разность уровней воздухоприёмного устройства и перекрытия верхнего этажа, h0"),
        Press("EditTmbrPd", "Потери давления в сети воздуховодов (для верхнего этажа), Pd"),
        Press("EditTmbrPh", "Удельные потери давления воздуховодов вертикального участка, Ph"),

        Storeys("EditZoneOGFloorQty", "Число надземных этажей, Nнэ"),
        Storeys("EditZoneUGFloorQty", "Число подземных этажей, Nпэ"),
        Level("EditZoneSecondFloorLevel", "Высота второго надземного этажа"),
        Size("EditZoneOGFloorHeight", "Высота вышележащих этажей (от пола до пола), dhнэ", kStorey),
        Rule("EditZoneUGFloorHeight", "Высота подземных этажей (от пола до пола), dhпэ", FieldKind::Real, -kStorey,
             kStorey),
        Temp("EditZoneOutsideAirTemp", "Температура наружного воздуха (без подогрева), ta"),
        Temp("EditZoneSurAirTemp", "Температура воздуха в прилегающих помещениях (ЛШ, ЛК), tsl"),
        Temp("EditZoneInsideAirTemp", "Температура воздуха в защищаемых помещениях (с подогревом), tr"),
        Speed("EditZoneDoorAirSpeed", "Скорость воздуха через одну открытую дверь, vr"),
        Size("EditZoneEvacDoorArea", "Площадь двери, Fd", kDoorArea),
        Size("EditZoneEvacDoorHeight", "Высота двери, hd", kStorey),
        Level("EditZoneH0_1", "Уровень воздухоприёмного устройства отн. перекрытия верхнего этажа, h0"),
        Press("EditZonePd_1", "Потери давления в сети воздуховодов (для верхнего этажа), Pd"),
        Press("EditZonePh_1", "Удельные потери давления воздуховодов вертикального участка, Ph"),
        Count("EditZoneStayDoor1Qty", "Количество дверей, nd"),
        Size("EditZoneStayDoor1Area", "Площадь каждой двери, Fd", kDoorArea),
        Size("EditZoneStayDoor1Height", "Высота каждой двери, hd", kStorey),
        Resist("EditZoneStayDoor1SpecResist", "Характеристика удельного сопротивления воздухопроницанию двери"),
        Level("EditZoneH0_2", "Уровень воздухоприёмного устройства отн. перекрытия верхнего этажа, h0"),
        Press("EditZonePd_2", "Потери давления в сети воздуховодов (для верхнего этажа), Pd"),
        Press("EditZonePh_2", "Удельные потери давления воздуховодов вертикального участка, Ph"),
    };
    // On returns a copy, so the inlet list keeps its page and the result gets the retagged rules.
    for (const FieldRule& x : inlet) r.push_back(On(FieldPage::Inlet, x));
    // The segment editor. A duct's section is a divisor of its speed, a shaft part
    // needs a length; a horizontal part of length 0 is none. A resistance
    // coefficient of a tee may be negative, and an empty one is 0. (In group mode
    // an empty field means "unchanged"; the editor reads that before the rule.)
    const auto Side = [](const char* c, const char* l) { return Positive(Size(c, l, kStorey)); };
    // A tee's coefficient may be negative, from -10000 to 10000, and an empty field reads as 0.
    const auto Coefficient = [](const char* c, const char* l) {
        return Rule(c, l, FieldKind::Real, -10000, 10000, false, true);
    };
    // Each segment rule is retagged to the segment page below, so these names cannot collide with
    // the inlet or exhaust fields.
    const FieldRule segment[] = {
        Coefficient("EditNodeZ", "Коэффициент сопротивления узла присоединения Z'"),
        Side("EditHorPartA", "Горизонтальный участок: ширина сечения A"),
        Side("EditHorPartB", "Горизонтальный участок: высота сечения B"),
        Size("EditHorPartL", "Горизонтальный участок: длина L", kLength),
        Coefficient("EditHorPartZ", "Горизонтальный участок: сумма КМС Z"),
        Side("EditVertPartA", "Вертикальный участок: ширина сечения A"),
        Side("EditVertPartB", "Вертикальный участок: высота сечения B"),
        Positive(Size("EditVertPartL", "Вертикальный участок: длина L", kLength)),
        Coefficient("EditVertPartZ", "Вертикальный участок: сумма КМС Z"),
    };
    for (const FieldRule& x : segment) r.push_back(On(FieldPage::Segment, x));
    // A user fire load of the fire-load dialog.
    const FieldRule fireLoad[] = {
        // The fire's mean heat of combustion divides the heat power.
        Positive(Size("EditUserMBEnergy", "Низшая рабочая теплота сгорания", 1000)),
        Size("EditUserFireSpeed", "Линейная скорость распространения пламени", 100),
        Size("EditUserSBSpeed", "Удельная скорость выгорания", 100),
    };
    for (const FieldRule& x : fireLoad) r.push_back(On(FieldPage::FireLoad, x));
    // Ten control names paired by index with the ten labels below; the loop runs to 10, so both
    // arrays must keep exactly ten entries.
    static const char* const kMass[] = {"EditFLMass0", "EditFLMass1", "EditFLMass2", "EditFLMass3", "EditFLMass4",
                                        "EditFLMass5", "EditFLMass6", "EditFLMass7", "EditFLMass8", "EditFLMass9"};
    static const char* const kMassLabel[] = {
        "Масса горючего вещества 1, кг", "Масса горючего вещества 2, кг", "Масса горючего вещества 3, кг",
        "Масса горючего вещества 4, кг", "Масса горючего вещества 5, кг", "Масса горючего вещества 6, кг",
        "Масса горючего вещества 7, кг", "Масса горючего вещества 8, кг", "Масса горючего вещества 9, кг",
        "Масса горючего вещества 10, кг"};
    // Each mass may be left empty (read as 0) and must lie from 0 to 1e8.
    for (int k = 0; k < 10; ++k) r.push_back(Optional(Size(kMass[k], kMassLabel[k], 1e8)));
    return r;
}

// A long text (a pasted paragraph, a 300-digit number) is quoted by its first 24 characters.
std::string Quoted(std::string_view text) {
    // Counts characters, not bytes: after each lead byte the continuation bytes (10xxxxxx) are
    // skipped, so a Cyrillic letter is never cut in half. Thirty ASCII characters give the first
    // 24 and an ellipsis; a 24-letter Cyrillic word of 48 bytes is quoted whole.
    size_t chars = 0, end = 0;
    while (end < text.size() && chars < 24) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        ++chars;
    }
    return "\"" + std::string(text.substr(0, end)) + (end < text.size() ? "…" : "") + "\"";
}

// An open minimum is worded "more than min", a closed one "from min"; both ends are printed with
// GeneralFormat, as the messages show them.
std::string RangeText(const FieldRule& rule) {
    if (rule.minOpen) return "допустимо больше " + GeneralFormat(rule.min) + " и не более " + GeneralFormat(rule.max);
    return "допустимо от " + GeneralFormat(rule.min) + " до " + GeneralFormat(rule.max);
}

// The innermost live StrictFormScope of this thread; each thread has its own chain, so scopes on
// different threads never see each other.
thread_local const StrictFormScope* tCurrentScope = nullptr;

}  // namespace

// Built on the first call; the vector is never changed afterwards, so pointers to its rules stay
// valid for the whole run.
const std::vector<FieldRule>& FieldRules() {
    static const std::vector<FieldRule> rules = MakeRules();
    return rules;
}

// Looks a rule up by control name and page; the result is nullptr when the name is unknown or has
// no rule on that page.
const FieldRule* FindFieldRule(FieldPage page, std::string_view control) {
    // A run looks up every field it reads: by name, then among the few pages that
    // share the name, in the rules' order.
    static const auto byName = [] {
        // The keys are views of the rules' control names, which are string literals, and the
        // values point into the vector built once, so neither goes stale.
        std::unordered_map<std::string_view, std::vector<const FieldRule*>> index;
        for (const FieldRule& r : FieldRules()) index[r.control].push_back(&r);
        return index;
    }();
    const auto it = byName.find(control);
    if (it == byName.end()) return nullptr;
    // Rules sharing a name are listed in the rules' order, so the first one on the page wins.
    for (const FieldRule* r : it->second)
        if (r->page == page) return r;
    return nullptr;
}

// Checks in a fixed order: the reading fault first, then wholeness for integer fields, then the
// range. For example, "2.5" in a storey count fails as "not a whole number", and "0" on a Positive
// rule fails the range because !(0 > 0) holds.
FieldCheck CheckField(const FieldRule& rule, std::string_view text, std::string_view label) {
    // The caption goes into a message only: built when one is needed, as a run reads
    // every field of the form.
    const auto field = [&] { return "Поле \"" + std::string(label.empty() ? rule.label : label) + "\""; };
    const TypedNumber n = ReadTypedNumber(text);
    switch (n.fault) {
        case TypedNumberFault::None: break;
        case TypedNumberFault::Empty:
            // Only rules marked emptyNotGiven accept an empty field, and they give 0 as its value.
            if (rule.emptyNotGiven) return {true, 0, {}};
            return {false, 0, field() + " не заполнено — нужно число"};
        case TypedNumberFault::NotNumber: return {false, 0, field() + ": " + Quoted(text) + " — не число"};
        case TypedNumberFault::TooLarge: return {false, 0, field() + ": " + Quoted(text) + " — слишком большое число"};
    }
    // A value is whole when it equals its own floor.
    if (rule.kind == FieldKind::Integer && n.value != std::floor(n.value))
        return {false, 0, field() + ": " + Quoted(text) + " — нужно целое число"};
    // With an open minimum the value must lie strictly above min; the negated comparison also puts
    // a value that compares false against min below it.
    const bool below = rule.minOpen ? !(n.value > rule.min) : n.value < rule.min;
    if (below || n.value > rule.max) return {false, 0, field() + ": " + Quoted(text) + " — " + RangeText(rule)};
    // "-0" is 0: no minus zero reaches a report.
    return {true, n.value == 0 ? 0.0 : n.value, {}};
}

// The same checks for a number that is already held, quoted in the message as GeneralFormat prints
// it.
FieldCheck CheckFieldValue(const FieldRule& rule, double value, std::string_view label) {
    const auto field = [&] { return "Поле \"" + std::string(label.empty() ? rule.label : label) + "\""; };
    const std::string text = "\"" + GeneralFormat(value) + "\"";
    // NaN is rejected here by name, because every comparison with NaN is false and would let it
    // through the range test below.
    if (std::isnan(value)) return {false, 0, field() + ": " + text + " — не число"};
    if (rule.kind == FieldKind::Integer && value != std::floor(value))
        return {false, 0, field() + ": " + text + " — нужно целое число"};
    const bool below = rule.minOpen ? !(value > rule.min) : value < rule.min;
    if (below || value > rule.max) return {false, 0, field() + ": " + text + " — " + RangeText(rule)};
    // Turns -0 into 0, as CheckField does.
    return {true, value == 0 ? 0.0 : value, {}};
}

namespace {

// A read by the rule a field resolved; the caption and the error are made only
// when the text fails.
double ReadByRule(const FieldRule* rule, const FieldRef& field, std::string_view text) {
    // A field with no rule must still be a number; the range is every finite double, so only a
    // parsing fault or an empty text fails.
    static const FieldRule anyNumber{FieldPage::Exhaust, "", "", FieldKind::Real,
                                     -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    // The caption of a message comes from the field's own label, else the rule's label, else the
    // bare control name.
    const std::string_view label = !field.label.empty() ? std::string_view(field.label)
                                   : rule                 ? std::string_view(rule->label)
                                                          : std::string_view(field.control);
    const FieldCheck check = CheckField(rule ? *rule : anyNumber, text, label);
    // A failed check ends the read with a FieldError that carries the field and the message.
    if (!check.ok) throw FieldError(field, check.message);
    return check.value;
}

// Where a text lies inside a form object (addresses as numbers: the text may
// belong to another object); false when it lies outside.
bool OffsetIn(const void* form, size_t size, const void* text, size_t& offset) {
    // The addresses are compared as integers, because ordering pointers into unrelated objects
    // with < gives no specified result; an offset counts only when it lies in [0, size).
    const auto base = reinterpret_cast<std::uintptr_t>(form);
    const auto at = reinterpret_cast<std::uintptr_t>(text);
    if (at < base || at - base >= size) return false;
    offset = at - base;
    return true;
}

}  // namespace

// A field may name another control's rule; with no rule found at all it is read as any number.
double ReadField(FieldPage page, const FieldRef& field, std::string_view text) {
    return ReadByRule(FindFieldRule(page, field.rule.empty() ? field.control : field.rule), field, text);
}

// byOffset_ stays sorted by offset, so find can search it by halves. A second registration at the
// same offset is ignored and the first one stays; a text outside the form object (size_ bytes from
// form) throws logic_error.
void FormFields::add(const void* form, const std::string& text, FieldRef ref) {
    FormField f;
    if (!OffsetIn(form, size_, &text, f.offset)) throw std::logic_error("FormFields: a text outside its form");
    const auto at = std::lower_bound(byOffset_.begin(), byOffset_.end(), f.offset,
                                     [](const FormField& x, size_t offset) { return x.offset < offset; });
    if (at != byOffset_.end() && at->offset == f.offset) return;
    // The rule is resolved once here, not on every read.
    f.rule = FindFieldRule(page_, ref.rule.empty() ? ref.control : ref.rule);
    f.ref = std::move(ref);
    byOffset_.insert(at, std::move(f));
}

// Returns nullptr when the text lies outside the form or its offset was never registered.
const FormField* FormFields::find(const void* form, const std::string* text) const {
    size_t offset = 0;
    if (!OffsetIn(form, size_, text, offset)) return nullptr;
    const auto at = std::lower_bound(byOffset_.begin(), byOffset_.end(), offset,
                                     [](const FormField& x, size_t o) { return x.offset < o; });
    return at != byOffset_.end() && at->offset == offset ? &*at : nullptr;
}

// Pushes this scope onto the thread's chain; the destructor pops back to outer_, so scopes must
// end in reverse order of creation, as automatic objects do.
StrictFormScope::StrictFormScope(const FormFields& fields, const void* form)
    : fields_(fields), form_(form), outer_(tCurrentScope) {
    tCurrentScope = this;
}

StrictFormScope::~StrictFormScope() { tCurrentScope = outer_; }

// Only the innermost scope is asked: a text of an outer scope's form is not found while an inner
// scope is alive.
const FormField* StrictFormScope::FieldOf(const std::string& text) {
    const StrictFormScope* scope = tCurrentScope;
    return scope ? scope->fields_.find(scope->form_, &text) : nullptr;
}

// Outside a strict scope, or for a text that was never registered, the lenient ReadInputNum reads
// it and nothing is thrown here.
double ReadControlReal(const std::string& text) {
    const FormField* field = StrictFormScope::FieldOf(text);
    if (!field) return ReadInputNum(text);
    return ReadByRule(field->rule, field->ref, text);
}

// Outside a strict scope the text is cut to its digits with DigitsOnly and read by TextToInt, with
// no rule.
int ReadControlInt(const std::string& text) {
    const FormField* field = StrictFormScope::FieldOf(text);
    if (!field) return TextToInt(DigitsOnly(text));
    const double v = ReadByRule(field->rule, field->ref, text);
    // A rule without a range would let a fraction or a huge count through.
    if (v != std::floor(v) || std::fabs(v) > 2147483647.0) {
        const FieldRef& ref = field->ref;
        throw FieldError(ref, "Поле \"" + (ref.label.empty() ? ref.control : ref.label) + "\": \"" + text +
                                  "\" — нужно целое число");
    }
    // The value is whole and its magnitude is at most 2147483647 here, so the cast keeps it
    // exactly.
    return static_cast<int>(v);
}

}  // namespace velmora
