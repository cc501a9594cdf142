// The input data sections of an exhaust run: read the form into the record,
// check what the method restricts, write the "ИСХОДНЫЕ ДАННЫЕ" lines.
#include "core/exhaust/ExhaustSections.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/exhaust/ExhaustVariants.h"
#include "core/exhaust/SegmentEditor.h"
#include "core/report/FieldRules.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {

// Message parts are joined by a carriage return.
std::string Msg(std::string_view a, std::string_view b) {
    std::string s(a);
    s += '\r';
    s += b;
    return s;
}

// An input line with the value read from an edit.
double ReadLine(Derivation& d, std::string_view label, const std::string& text, std::string unit) {
    const double v = ReadControlReal(text);
    d.input(label, N2(v), std::move(unit));
    return v;
}

// The corridor's fire load is spread over the room's floor and volume and over
// its enclosure without the openings, 6·V^(2/3) − A0; each is a divisor, so a
// room size of 0 or openings as large as the walls stop here, named.
bool CorridorRoomEnclosed(ExhaustRunContext& c) {
    const ExhInput& in = c.in;
    // The sizes to check follow the entry mode: when RSVrnt is 1 the room was given by floor area
    // and height, otherwise by length, width and height. The test is written as !(value > 0), so a
    // NaN fails it as well as 0 or a negative value.
    std::vector<std::pair<const char*, double>> sizes;
    if (in.RSVrnt == 1)
        sizes = {{"EditFloorAreaSH", in.FloorA}, {"EditRoomHeightSH", in.RoomH}};
    else
        sizes = {{"EditRoomLength", in.RoomL}, {"EditRoomWidth", in.RoomW}, {"EditRoomHeight", in.RoomH}};
    for (const auto& [control, value] : sizes)
        if (!(value > 0)) {
            // The message names the field by the label of its field rule and falls back to the
            // control name when the Exhaust page has no rule for it.
            const FieldRule* rule = FindFieldRule(FieldPage::Exhaust, control);
            c.prompt.warning(Msg(std::string("Поле \"") + (rule ? rule->label : control) + "\" должно быть больше 0:",
                                 "на объём и площадь пола помещения делится расчёт пожарной нагрузки."));
            return false;
        }
    double openings = 0;
    // The openings are summed over every door row, so rows that ExhCommonInputs reset to a default
    // TDoorSize add whatever that default gives.
    for (const TDoorSize& d : in.Door) openings += d.W * d.H;
    // For example, a 5 x 4 x 3 m room has V = 60 m³ and walls = 6·60^(2/3) ≈ 91.96 m². Two 1 x 2 m
    // doors give openings = 4, so the difference of 87.96 m² passes.
    const double walls = 6 * std::pow(in.RoomV, 2.0 / 3.0);
    if (!(walls - openings > 0)) {
        c.prompt.warning(Msg("Суммарная площадь проёмов A0 = " + RepNum2(openings) +
                                 " м² не меньше площади ограждающих конструкций Fw = 6·V^(2/3) = " + RepNum2(walls) +
                                 " м²,",
                             "а на их разность делится пожарная нагрузка. Проверьте размеры помещения и проёмов."));
        return false;
    }
    return true;
}

// A user fire load comes from a project file as it was saved: its values get
// the rules of the dialog's fields. The first refusal, named; empty when fine.
std::string UserLoadFault(const TFireLoad& load) {
    // The three values are checked in this order, and the first refusal is returned. A control
    // with no rule on the FireLoad page is skipped, not refused.
    const std::pair<const char*, double> values[] = {
        {"EditUserMBEnergy", load.MBEnergy}, {"EditUserFireSpeed", load.FSpeed}, {"EditUserSBSpeed", load.SBSpeed}};
    for (const auto& [control, value] : values) {
        const FieldRule* rule = FindFieldRule(FieldPage::FireLoad, control);
        if (!rule) continue;
        const FieldCheck check = CheckFieldValue(*rule, value);
        if (!check.ok) return "Горючая нагрузка \"" + load.FLName + "\" (добавлено пользователем): " + check.message;
    }
    return {};
}

}  // namespace

bool ExhCommonInputs(ExhaustRunContext& c) {
    const ExhaustForm& f = c.form;
    ExhInput& in = c.in;
    Derivation& d = c.derivation;

    in.Name = f.EditProjectName;
    in.System = f.EditSystemName;
    // The project and system names are copied from the form unchecked. Only the project name gets
    // an input line.
    d.input("Название проекта", Plain{f.EditProjectName});

    const ExhVariantSpec* variant = FindExhVariant(in.Variant);
    // An unknown variant code gives a null spec. The line then shows an empty expression, and
    // uses() answers false for every group, so only the room sizes and the fire area are read
    // below.
    d.input("Вариант", variant ? Expr(variant->title, variant->titleMore) : Expr());
    const auto uses = [variant](ExhInputGroup group) { return variant && variant->Uses(group); };

    // The fire area grows over a time that depends on the location.
    const bool fireArea = uses(kGroupFireArea);
    in.Living = f.rbLivingBuilding;
    if (uses(kGroupBuildingType))
        d.input("Тип здания", in.Living ? "Жилое" : "Общественное");

    in.InTown = f.rbInTownBuilding;
    in.FireTime = 0;
    if (fireArea) {
        d.input("Местонахождение", in.InTown ? "в городе" : "за городом");
        // FireTime is 10 in town and 20 outside town. It stays 0 for variants without the fire
        // area group.
        in.FireTime = in.InTown ? 10 : 20;
    }

    in.AUPT = 0;
    // AUPT is 0 for none, 1 for 3 x 3 m sprinklers and 2 for 4 x 4 m sprinklers. If both radios
    // were set, the 4 x 4 check comes last and wins.
    if (f.rbAUPTSprinkler3x3) in.AUPT = 1;
    if (f.rbAUPTSprinkler4x4) in.AUPT = 2;
    if (fireArea && in.AUPT != 0)
        d.input("Система АУПТ", in.AUPT == 1 ? "спринклеры 3 x 3 м" : "спринклеры 4 x 4 м");

    // The fire area is read for every variant and gets no input line here. A negative value is
    // clamped to 0.
    in.FireA = ReadControlReal(f.EditFireArea);
    if (in.FireA < 0) in.FireA = 0;

    if (in.RSVrnt == 1) {
        in.FloorA = ReadControlReal(f.EditFloorAreaSH);
        in.RoomW = ReadControlReal(f.EditRoomWidthSH);
        in.RoomH = ReadControlReal(f.EditRoomHeightSH);
        // Here the length is derived from the floor area and the minimum width, with 0 when the
        // width is 0 to avoid dividing by it. For example, F = 50 m² and b = 5 m give a = 10 m,
        // and h = 3 m gives V = 150 m³.
        in.RoomL = in.RoomW != 0 ? in.FloorA / in.RoomW : 0;
        in.RoomV = in.RoomH * in.FloorA;
        d.input("Площадь пола, F_{f}", N2(in.FloorA), "м^{2}@;");
        d.input("Минимальная ширина, b", N2(in.RoomW), "м");
        d.input("Высота помещения, h", N2(in.RoomH), "м");
    } else {
        in.RoomL = ReadControlReal(f.EditRoomLength);
        in.RoomW = ReadControlReal(f.EditRoomWidth);
        in.RoomH = ReadControlReal(f.EditRoomHeight);
        // From three sides, the floor area and the volume are products. For example, 10 x 5 x 3 m
        // gives 50 m² and 150 m³.
        in.FloorA = in.RoomW * in.RoomL;
        in.RoomV = in.RoomW * in.RoomL * in.RoomH;
        d.input("Размеры помещения, a x b x h", Expr(N2(in.RoomL), " x ", N2(in.RoomW), " x ", N2(in.RoomH)), "м");
    }

    if (uses(kGroupDoorSizes)) {
        d.text("@p@bРазмеры проемов, B_{i} x H_{i}:@/b@p@;");
        // Each row of the door grid is read. A row whose width or height is not positive is not
        // printed and is replaced by a default TDoorSize.
        for (size_t i = 0; i < in.Door.size(); ++i) {
            TDoorSize& door = in.Door[i];
            door.W = ReadControlReal(f.sgDoorSizes[i][0]);
            door.H = ReadControlReal(f.sgDoorSizes[i][1]);
            if (door.W > 0 && door.H > 0)
                d.text("@t@t", N2(door.W), " x ", N2(door.H), " м@p@;");
            else
                door = TDoorSize{};
        }
        // The enclosure check needs RoomV and the door rows, so it runs only after both are set.
        if (!CorridorRoomEnclosed(c)) return false;
    }
    if (uses(kGroupNoSmokeHeight)) {
        in.NoSmkH = ReadLine(d, "Высота незадымляемой зоны, H_{НЗ}", f.EditNoSmokeHeight, "м");
        // Hsm and its line are written before the range check. A refused height therefore still
        // shows in the input data of the stopped run. The bounds 0 and RoomH are both allowed.
        in.Hsm = in.RoomH - in.NoSmkH;
        d.input("Предельная толщина дымового слоя, H_{sm} = (h - H_{НЗ})", N2(in.Hsm), "м");
        if (in.NoSmkH < 0 || in.NoSmkH > in.RoomH) {
            c.prompt.warning(Msg("Высота незадымляемой зоны должна быть", "не менее 0 и не более высоты помещения."));
            return false;
        }
    }
    return true;
}

bool ExhFireLoadInputs(ExhaustRunContext& c) {
    const ExhaustForm& f = c.form;
    ExhInput& in = c.in;
    Derivation& d = c.derivation;

    if (ExhVariantUses(in.Variant, kGroupFirePower))
        in.FHPwr = ReadLine(d, "Мощность тепловыделения, Q_{f}", f.EditFireHeatPower, "кВт");
    if (ExhVariantUses(in.Variant, kGroupFireLoads)) {
        d.text("@p@bГорючие вещества:@/b@p@;");
        // The sums are reset here because the record being filled starts as a copy of the model's
        // record from the previous run.
        in.FLMassSum = 0;
        in.FLHeatSum = 0;
        in.FLSpeedMax = 0;
        double psiSum = 0;
        int count = 0;
        // The mass of every slot is read and stored. A slot whose index finds no load is skipped
        // and does not count. For each found load, the heat and Ψ sums are weighted by mass and
        // the largest fire speed is kept.
        for (int k = 0; k < kFireLoadSlotCount; ++k) {
            TFireLoadSlot& slot = in.FLoad[static_cast<size_t>(k)];
            slot.Mass = ReadControlReal(f.EditFLMass(k));
            const TFireLoad* load = c.loads.Find(slot.Indx);
            if (!load) continue;
            const double m = slot.Mass;
            ++count;
            in.FLMassSum += m;
            in.FLHeatSum += load->MBEnergy * m;
            psiSum += load->SBSpeed * m;
            if (load->FSpeed > in.FLSpeedMax) in.FLSpeedMax = load->FSpeed;
            d.text("@t", Plain{c.loads.GetLongName(slot.Indx)},
                   c.loads.IsUser(slot.Indx) ? " (добавлено пользователем)" : "", "@p@;");
            d.text("@t    m_{i} = ", N2(m), " кг      Q_{нi} = ", General(load->MBEnergy), " МДж/кг      Ψ_{i} = ",
                   General(load->SBSpeed), " кг/м^{2}/с@p@;");
            // A user load is checked after its lines are written, so the refused load appears in
            // the input data. The first refusal stops the section.
            if (c.loads.IsUser(slot.Indx)) {
                const std::string fault = UserLoadFault(*load);
                if (!fault.empty()) {
                    c.prompt.warning(fault);
                    return false;
                }
            }
        }
        // These two checks also guard the divisions below.
        if (count == 0) {
            c.prompt.error("Не заданы горючие вещества.");
            return false;
        }
        if (!(in.FLMassSum > 0)) {
            c.prompt.error("Общая масса горючих веществ должна быть больше 0 кг.");
            return false;
        }
        // The averages are mass-weighted. For example, 100 kg at 14 MJ/kg and 50 kg at 20 MJ/kg
        // give a heat sum of 2400 and a mass of 150, so FLHeatAvg = 16 MJ/kg.
        in.FLHeatAvg = in.FLHeatSum / in.FLMassSum;
        in.FLPsiAvg = psiSum / in.FLMassSum;
    }

    const double t = ReadLine(d, "Температура воздуха в помещении, t_{r}", f.EditRoomAirTemp, "°C");
    // The room temperature is typed in °C and stored in K.
    in.AirTmp = t + kKelvinOffset;

    // The corridor's fire type is judged against wood.
    if (ExhVariantUses(in.Variant, kGroupCorridor))
        d.input("Теплота сгорания дерева, Q_{нд}", N2(13.8), "МДж/кг @/b(константа)");
    return true;
}

bool ExhCorridorInputs(ExhaustRunContext& c) {
    const ExhaustForm& f = c.form;
    ExhInput& in = c.in;
    Derivation& d = c.derivation;

    // KSm follows the building type radio read in ExhCommonInputs: 1.0 for a living building, 1.2
    // otherwise.
    in.KSm = in.Living ? 1.0 : 1.2;
    d.input("Коэффициент, k_{sm}", N2(in.KSm));
    in.CrdrL = ReadLine(d, "Длина коридора, l_{c}", f.EditCorridorLength, "м");
    in.CrdrA = ReadLine(d, "Площадь коридора, A_{c}@|", f.EditCorridorArea, "м^{2}@;");
    in.DoorA = ReadLine(d, "Площадь двери при выходе из коридора, A_{d}@|", f.EditCrdrDoorArea, "м^{2}@;");
    in.DoorH = ReadLine(d, "Высота двери, H_{d}", f.EditCrdrDoorHeight, "м");
    in.CrdrH = ReadLine(d, "Высота потолка коридора, h_{к}", f.EditCorridorHeight, "м");
    in.NoSmkH = ReadLine(d, "Высота незадымляемой зоны, H_{НЗ}", f.EditCrdrNoSmokeHeight, "м");

    const double lo = 0.4 * in.CrdrH;
    const double hi = 0.5 * in.CrdrH;
    // The allowed band runs from 0.4 to 0.5 of the corridor height, both ends included. For
    // example, hк = 3 m allows 1.2 to 1.5 m, which leaves Hsm between 1.5 and 1.8 m.
    if (in.NoSmkH < lo || in.NoSmkH > hi) {
        c.prompt.warning(Msg("Высота незадымляемой зоны Hнз должна быть в диапазоне",
                             "от " + GeneralFormat(lo) + " до " + GeneralFormat(hi) + " м  (0,4*hк - 0,5*hк)."));
        return false;
    }

    // Unlike in ExhCommonInputs, Hsm is set and printed only after the height has passed its
    // check.
    in.Hsm = in.CrdrH - in.NoSmkH;
    d.input("Предельная толщина дымового слоя, H_{sm} = (h_{к} - H_{НЗ})", N2(in.Hsm), "м");
    in.Floor1Lvl = ReadLine(d, "Отметка клапана первого обслуживаемого этажа, h_{1}", f.EditFirstFloorLevel, "м");
    return true;
}

bool ExhFirePlaceInputs(ExhaustRunContext& c) {
    const ExhaustForm& f = c.form;
    ExhInput& in = c.in;
    Derivation& d = c.derivation;

    // The perimeter is read without an input line, and a negative value is clamped to 0.
    in.MaxSmkPerimeter = ReadControlReal(f.EditRoomMaxSmkPerim);
    if (in.MaxSmkPerimeter < 0) in.MaxSmkPerimeter = 0;

    in.BurnK = ReadLine(d, "Полнота сгорания, η", f.EditBurningFullness, "");
    // The line for each coefficient is written before its check, and 0 and 1 are both allowed.
    if (in.BurnK < 0 || in.BurnK > 1) {
        c.prompt.error("Полнота сгорания должна быть в диапазоне от 0 до 1.");
        return false;
    }
    in.HeatK = ReadLine(d, "Коэффициент теплопотерь на излучение, r", f.EditHeatRadiation, "");
    if (in.HeatK < 0 || in.HeatK > 1) {
        c.prompt.error(Msg("Коэффициент теплопотерь на излучение", "должен быть в диапазоне от 0 до 1."));
        return false;
    }
    // The three gallery heights are read only for variants with the gallery group.
    if (ExhVariantUses(in.Variant, kGroupGallery)) {
        in.ISmkW = ReadLine(d, "Начальная ширина струи дыма, W", f.EditInitSmkWidth, "м");
        in.GlrSmkH =
            ReadLine(d, "Высота от потолка галереи до нижней границы дымового слоя, Z_{b}", f.EditGlrTopSmkBot, "м");
        in.GTopH = ReadLine(d, "Высота до потолка галереи, H_{g}", f.EditGalleryTopHeight, "м");
    }
    return true;
}

bool ExhParkingInputs(ExhaustRunContext& c) {
    const ExhaustForm& f = c.form;
    ExhInput& in = c.in;
    Derivation& d = c.derivation;

    in.MaxSmkPerimeter =
        ReadLine(d, "Макс. периметр горизонтального сечения дымового слоя, l_{sm}", f.EditParkMaxSmkPerim, "м");
    in.SmkEquA = ReadLine(d, "Эквивалентная площадь горизонтального сечения дымового слоя, A_{sm}",
                          f.EditSmokeEquArea, "м^{2}@;");
    in.HeatK = ReadLine(d, "Коэффициент теплопотерь на излучение, r", f.EditParkHRadiation, "");
    // The layer loses heat through lsm * Hsm + Asm; with none the balance divides by 0.
    if (!(in.MaxSmkPerimeter * in.Hsm + in.SmkEquA > 0)) {
        c.prompt.warning(Msg("Макс. периметр сечения дымового слоя lsm и эквивалентная площадь Asm",
                             "не могут быть одновременно равны 0."));
        return false;
    }
    return true;
}

namespace {

void DamperLine(Derivation& d, const Ychastok_record& s) {
    // The valve width and height are printed as whole millimetres and the section area to three
    // places.
    d.text("    Клапан ", Whole(s.ValveW), " x ", Whole(s.ValveH), " мм,     Сечение ", N3(s.ValveF), " м^{2}@;@p@;");
}

void HorizontalLines(Derivation& d, const Ychastok_record& s, bool withZ) {
    // A horizontal part is printed only when its width, breadth and length are all positive. withZ
    // adds its Z value.
    if (!(s.HA > 0 && s.HB > 0 && s.HL > 0)) return;
    d.text("    Горизонтальный участок@p@;");
    d.text("@tF_{ВВ} = ", N2(s.HB * s.HA), " м^{2},     L_{ВВ} = ", N2(s.HL), " м,",
           withZ ? Expr("     Z_{ВВ} = ", N2(s.HZ), ",") : Expr(), "     ", Plain{s.HMtrl}, "@p@;");
}

void VerticalLines(Derivation& d, const Ychastok_record& s) {
    // Like the horizontal part, a vertical part is printed only when all three of its sizes are
    // positive.
    if (!(s.VA > 0 && s.VB > 0 && s.VL > 0)) return;
    d.text("    Вертикальный участок@p@;");
    d.text("@tF_{Ш} = ", N2(s.VB * s.VA), " м^{2},     L_{Ш} = ", N2(s.VL), " м,     Z_{Ш} = ", N2(s.VZ), ",     ",
           Plain{s.VMtrl}, "@p@;");
}

}  // namespace

bool ExhOutsideInputs(ExhaustRunContext& c) {
    const ExhaustForm& f = c.form;
    ExhInput& in = c.in;
    Derivation& d = c.derivation;

    const double t = ReadLine(d, "Температура наружного воздуха, t_{Н}", f.EditOutsideAirTemp, "°C");
    // The outdoor temperature is typed in °C and stored in K.
    in.OutAirTmp = t + kKelvinOffset;
    in.WindSpeed = ReadLine(d, "Скорость ветра, V_{В}", f.EditWindSpeed, "м/с");

    in.WithShaft = f.cbShaft;
    const TSegments& segs = in.Segments;
    const size_t n = segs.size();
    if (in.WithShaft) {
        if (n < 2) {
            c.prompt.warning("Необходимо задать хотя бы 2 участка сети.");
            return false;
        }
        d.text("@p@bУчастки сети вытяжной противодымной вентиляции (всего ", Whole(static_cast<double>(n)), ")@/b@p@;");
        // For each segment, every one but the last gets a damper line, and only the first and the
        // last show the horizontal Z. For example, n = 3 gives dampers on segments 1 and 2 and Z
        // on segments 1 and 3.
        for (size_t k = 0; k < n; ++k) {
            const Ychastok_record& s = segs[k];
            d.text("Участок ", Whole(static_cast<double>(k + 1)), s.Storey.empty() ? "" : " - ", Plain{s.Storey},
                   ":@p@;");
            if (k < n - 1) DamperLine(d, s);
            HorizontalLines(d, s, k == 0 || k == n - 1);
            VerticalLines(d, s);
        }
    } else {
        if (n < 1) {
            c.prompt.warning("Необходимо задать хотя бы 1 участок сети.");
            return false;
        }
        d.text("@p@bСеть вытяжной противодымной вентиляции@/b@p@;");
        // Without a shaft, only the first segment is printed, always with its Z.
        DamperLine(d, segs[0]);
        HorizontalLines(d, segs[0], true);
    }

    in.EndExhaust = f.rbEndExhaust;
    // The connecting-duct resistance is always read but printed only for end exhaust. An exit
    // speed above 0 sets HasExitSpeed.
    in.ConDuctResist = ReadControlReal(f.EditShaftConDuctResist);
    if (in.EndExhaust)
        d.input("Суммарное сопротивление присоединительных воздуховодов, P_{d}", N2(in.ConDuctResist), "Па");
    in.ExhaustGasSpeed = ReadControlReal(f.EditExhaustGasSpeed);
    in.HasExitSpeed = in.ExhaustGasSpeed > 0;
    if (in.EndExhaust && in.HasExitSpeed)
        d.input("Скорость истечения продуктов горения из выбросного устройства, v_{f}", N2(in.ExhaustGasSpeed), "м/с");
    // Segments come from the editor or, as saved, from a project file: the
    // editor's rules hold for both.
    const std::string fault = SegmentValuesFault(segs, in.WithShaft);
    if (!fault.empty()) {
        c.prompt.warning(fault);
        return false;
    }
    return true;
}

}  // namespace velmora
