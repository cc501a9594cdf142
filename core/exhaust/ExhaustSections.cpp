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

std::string N(std::int64_t n) { return RepRoundInt(static_cast<double>(n)); }

// Message parts are joined by a carriage return.
std::string Msg(std::string_view a, std::string_view b) {
    std::string s(a);
    s += '\r';
    s += b;
    return s;
}

// "\par\b Label:    value unit\b0\par " with the value read from an edit.
double ReadLine(ReportBuffer& body, std::string_view label, const std::string& text, std::string_view unit) {
    const double v = ReadControlReal(text);
    ValueLine(body, label, RepNum2(v), unit);
    return v;
}

// The corridor's fire load is spread over the room's floor and volume and over
// its enclosure without the openings, 6·V^(2/3) − A0; each is a divisor, so a
// room size of 0 or openings as large as the walls stop here, named.
bool CorridorRoomEnclosed(ExhaustRunContext& c) {
    const ExhInput& in = c.in;
    std::vector<std::pair<const char*, double>> sizes;
    if (in.RSVrnt == 1)
        sizes = {{"EditFloorAreaSH", in.FloorA}, {"EditRoomHeightSH", in.RoomH}};
    else
        sizes = {{"EditRoomLength", in.RoomL}, {"EditRoomWidth", in.RoomW}, {"EditRoomHeight", in.RoomH}};
    for (const auto& [control, value] : sizes)
        if (!(value > 0)) {
            const FieldRule* rule = FindFieldRule(FieldPage::Exhaust, control);
            c.prompt.warning(Msg(std::string("Поле \"") + (rule ? rule->label : control) + "\" должно быть больше 0:",
                                 "на объём и площадь пола помещения делится расчёт пожарной нагрузки."));
            return false;
        }
    double openings = 0;
    for (const TDoorSize& d : in.Door) openings += d.W * d.H;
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
    ReportBuffer& b = c.body;

    in.Name = f.EditProjectName;
    in.System = f.EditSystemName;
    ReportLine(b, {R"(\par\b Название проекта:    )"_rtf, f.EditProjectName, R"(\b0\par )"_rtf});

    const ExhVariantSpec* variant = FindExhVariant(in.Variant);
    ReportLine(b, {R"(\par\b Вариант:    )"_rtf, variant ? variant->title : "", variant ? variant->titleMore : "",
                   R"(\b0\par )"_rtf});
    const auto uses = [variant](ExhInputGroup group) { return variant && variant->Uses(group); };

    // The fire area grows over a time that depends on the location.
    const bool fireArea = uses(kGroupFireArea);
    in.Living = f.rbLivingBuilding;
    if (uses(kGroupBuildingType))
        ReportLine(b, {R"(\par\b Тип здания:    )"_rtf, in.Living ? "Жилое"_rtf : "Общественное"_rtf, R"(\b0\par )"_rtf});

    in.InTown = f.rbInTownBuilding;
    in.FireTime = 0;
    if (fireArea) {
        ReportLine(b, {R"(\par\b Местонахождение:    )"_rtf, in.InTown ? "в городе"_rtf : "за городом"_rtf, R"(\b0\par )"_rtf});
        in.FireTime = in.InTown ? 10 : 20;
    }

    in.AUPT = 0;
    if (f.rbAUPTSprinkler3x3) in.AUPT = 1;
    if (f.rbAUPTSprinkler4x4) in.AUPT = 2;
    if (fireArea && in.AUPT != 0)
        ReportLine(b, {R"(\par\b Система АУПТ:    )"_rtf, in.AUPT == 1 ? "спринклеры 3 x 3 м"_rtf : "спринклеры 4 x 4 м"_rtf,
                       R"(\b0\par )"_rtf});

    in.FireA = ReadControlReal(f.EditFireArea);
    if (in.FireA < 0) in.FireA = 0;

    if (in.RSVrnt == 1) {
        in.FloorA = ReadControlReal(f.EditFloorAreaSH);
        in.RoomW = ReadControlReal(f.EditRoomWidthSH);
        in.RoomH = ReadControlReal(f.EditRoomHeightSH);
        in.RoomL = in.RoomW != 0 ? in.FloorA / in.RoomW : 0;
        in.RoomV = in.RoomH * in.FloorA;
        ReportLine(b, {R"(\par\b Площадь пола, F\sub f\nosupersub :    )"_rtf, RepNum2(in.FloorA),
                       R"( м\super 2\nosupersub )"_rtf, R"(\b0\par )"_rtf});
        ReportLine(b, {R"(\par\b Минимальная ширина, b:    )"_rtf, RepNum2(in.RoomW), " м"_rtf, R"(\b0\par )"_rtf});
        ReportLine(b, {R"(\par\b Высота помещения, h:    )"_rtf, RepNum2(in.RoomH), " м"_rtf, R"(\b0\par )"_rtf});
    } else {
        in.RoomL = ReadControlReal(f.EditRoomLength);
        in.RoomW = ReadControlReal(f.EditRoomWidth);
        in.RoomH = ReadControlReal(f.EditRoomHeight);
        in.FloorA = in.RoomW * in.RoomL;
        in.RoomV = in.RoomW * in.RoomL * in.RoomH;
        ReportLine(b, {R"(\par\b Размеры помещения, a x b x h:    )"_rtf, RepNum2(in.RoomL), " x "_rtf, RepNum2(in.RoomW),
                       " x "_rtf, RepNum2(in.RoomH), " м"_rtf, R"(\b0\par )"_rtf});
    }

    if (uses(kGroupDoorSizes)) {
        ReportLine(b, {R"(\par\b Размеры проемов, B\sub i\nosupersub  x H\sub i\nosupersub :\b0\par )"_rtf});
        for (size_t i = 0; i < in.Door.size(); ++i) {
            TDoorSize& d = in.Door[i];
            d.W = ReadControlReal(f.sgDoorSizes[i][0]);
            d.H = ReadControlReal(f.sgDoorSizes[i][1]);
            if (d.W > 0 && d.H > 0)
                ReportLine(b, {R"(\tab\tab )"_rtf, RepNum2(d.W), " x "_rtf, RepNum2(d.H), " м"_rtf, R"(\par )"_rtf});
            else
                d = TDoorSize{};
        }
        if (!CorridorRoomEnclosed(c)) return false;
    }
    if (uses(kGroupNoSmokeHeight)) {
        in.NoSmkH = ReadLine(b, R"(\par\b Высота незадымляемой зоны, H\sub НЗ\nosupersub :    )", f.EditNoSmokeHeight,
                             " м");
        in.Hsm = in.RoomH - in.NoSmkH;
        ReportLine(b, {R"(\par\b Предельная толщина дымового слоя, H\sub sm\nosupersub  = )"_rtf,
                       R"((h - H\sub НЗ\nosupersub ):    )"_rtf, RepNum2(in.Hsm), " м"_rtf, R"(\b0\par )"_rtf});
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
    ReportBuffer& b = c.body;

    if (ExhVariantUses(in.Variant, kGroupFirePower))
        in.FHPwr = ReadLine(b, R"(\par\b Мощность тепловыделения, Q\sub f\nosupersub :    )", f.EditFireHeatPower,
                            " кВт");
    if (ExhVariantUses(in.Variant, kGroupFireLoads)) {
        ReportLine(b, {R"(\par\b Горючие вещества:\b0\par )"_rtf});
        in.FLMassSum = 0;
        in.FLHeatSum = 0;
        in.FLSpeedMax = 0;
        double psiSum = 0;
        int count = 0;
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
            ReportLine(b, {R"(\tab )"_rtf, c.loads.GetLongName(slot.Indx),
                           c.loads.IsUser(slot.Indx) ? " (добавлено пользователем)"_rtf : ""_rtf, R"(\par )"_rtf});
            ReportLine(b, {R"(\tab     )"_rtf, R"(m\sub i\nosupersub  = )"_rtf, RepNum2(m), " кг"_rtf,
                           R"(      Q\sub нi\nosupersub  = )"_rtf, GeneralFormat(load->MBEnergy), " МДж/кг"_rtf,
                           R"(      \u0936?\sub i\nosupersub  = )"_rtf, GeneralFormat(load->SBSpeed),
                           R"( кг/м\super 2\nosupersub /с)"_rtf, R"(\par )"_rtf});
            if (c.loads.IsUser(slot.Indx)) {
                const std::string fault = UserLoadFault(*load);
                if (!fault.empty()) {
                    c.prompt.warning(fault);
                    return false;
                }
            }
        }
        if (count == 0) {
            c.prompt.error("Не заданы горючие вещества.");
            return false;
        }
        if (!(in.FLMassSum > 0)) {
            c.prompt.error("Общая масса горючих веществ должна быть больше 0 кг.");
            return false;
        }
        in.FLHeatAvg = in.FLHeatSum / in.FLMassSum;
        in.FLPsiAvg = psiSum / in.FLMassSum;
    }

    const double t = ReadLine(b, R"(\par\b Температура воздуха в помещении, t\sub r\nosupersub :    )",
                              f.EditRoomAirTemp, " °C");
    in.AirTmp = t + kKelvinOffset;

    // The corridor's fire type is judged against wood.
    if (ExhVariantUses(in.Variant, kGroupCorridor))
        ReportLine(b, {R"(\par\b Теплота сгорания дерева, Q\sub нд\nosupersub :    )"_rtf, RepNum2(13.8),
                       R"( МДж/кг \b0 (константа))"_rtf, R"(\b0\par )"_rtf});
    return true;
}

bool ExhCorridorInputs(ExhaustRunContext& c) {
    const ExhaustForm& f = c.form;
    ExhInput& in = c.in;
    ReportBuffer& b = c.body;

    in.KSm = in.Living ? 1.0 : 1.2;
    ReportLine(b, {R"(\par\b Коэффициент, k\sub sm\nosupersub :    )"_rtf, RepNum2(in.KSm), R"(\b0\par )"_rtf});
    in.CrdrL = ReadLine(b, R"(\par\b Длина коридора, l\sub c\nosupersub :    )", f.EditCorridorLength, " м");
    in.CrdrA = ReadLine(b, R"(\par\b Площадь коридора, A\sub c\nosupersub:    )", f.EditCorridorArea,
                        R"( м\super 2\nosupersub )");
    in.DoorA = ReadLine(b, R"(\par\b Площадь двери при выходе из коридора, A\sub d\nosupersub:    )",
                        f.EditCrdrDoorArea, R"( м\super 2\nosupersub )");
    in.DoorH = ReadLine(b, R"(\par\b Высота двери, H\sub d\nosupersub :    )", f.EditCrdrDoorHeight, " м");
    in.CrdrH = ReadLine(b, R"(\par\b Высота потолка коридора, h\sub к\nosupersub :    )", f.EditCorridorHeight, " м");
    in.NoSmkH = ReadLine(b, R"(\par\b Высота незадымляемой зоны, H\sub НЗ\nosupersub :    )",
                         f.EditCrdrNoSmokeHeight, " м");

    const double lo = 0.4 * in.CrdrH;
    const double hi = 0.5 * in.CrdrH;
    if (in.NoSmkH < lo || in.NoSmkH > hi) {
        c.prompt.warning(Msg("Высота незадымляемой зоны Hнз должна быть в диапазоне",
                             "от " + GeneralFormat(lo) + " до " + GeneralFormat(hi) + " м  (0,4*hк - 0,5*hк)."));
        return false;
    }

    in.Hsm = in.CrdrH - in.NoSmkH;
    ReportLine(b, {R"(\par\b Предельная толщина дымового слоя, H\sub sm\nosupersub  = )"_rtf,
                   R"((h\sub к\nosupersub  - H\sub НЗ\nosupersub ):    )"_rtf, RepNum2(in.Hsm), " м"_rtf, R"(\b0\par )"_rtf});
    in.Floor1Lvl = ReadLine(b, R"(\par\b Отметка клапана первого обслуживаемого этажа, h\sub 1\nosupersub :    )",
                            f.EditFirstFloorLevel, " м");
    return true;
}

bool ExhFirePlaceInputs(ExhaustRunContext& c) {
    const ExhaustForm& f = c.form;
    ExhInput& in = c.in;
    ReportBuffer& b = c.body;

    in.MaxSmkPerimeter = ReadControlReal(f.EditRoomMaxSmkPerim);
    if (in.MaxSmkPerimeter < 0) in.MaxSmkPerimeter = 0;

    in.BurnK = ReadLine(b, R"(\par\b Полнота сгорания, \u0951?:    )", f.EditBurningFullness, "");
    if (in.BurnK < 0 || in.BurnK > 1) {
        c.prompt.error("Полнота сгорания должна быть в диапазоне от 0 до 1.");
        return false;
    }
    in.HeatK = ReadLine(b, R"(\par\b Коэффициент теплопотерь на излучение, r:    )", f.EditHeatRadiation, "");
    if (in.HeatK < 0 || in.HeatK > 1) {
        c.prompt.error(Msg("Коэффициент теплопотерь на излучение", "должен быть в диапазоне от 0 до 1."));
        return false;
    }
    if (ExhVariantUses(in.Variant, kGroupGallery)) {
        in.ISmkW = ReadLine(b, R"(\par\b Начальная ширина струи дыма, W:    )", f.EditInitSmkWidth, " м");
        in.GlrSmkH = ReadLine(
            b, R"(\par\b Высота от потолка галереи до нижней границы дымового слоя, Z\sub b\nosupersub :    )",
            f.EditGlrTopSmkBot, " м");
        in.GTopH = ReadLine(b, R"(\par\b Высота до потолка галереи, H\sub g\nosupersub :    )", f.EditGalleryTopHeight,
                            " м");
    }
    return true;
}

bool ExhParkingInputs(ExhaustRunContext& c) {
    const ExhaustForm& f = c.form;
    ExhInput& in = c.in;
    ReportBuffer& b = c.body;

    in.MaxSmkPerimeter = ReadLine(
        b, R"(\par\b Макс. периметр горизонтального сечения дымового слоя, l\sub sm\nosupersub :    )",
        f.EditParkMaxSmkPerim, " м");
    in.SmkEquA = ReadLine(
        b, R"(\par\b Эквивалентная площадь горизонтального сечения дымового слоя, A\sub sm\nosupersub :    )",
        f.EditSmokeEquArea, R"( м\super 2\nosupersub )");
    in.HeatK = ReadLine(b, R"(\par\b Коэффициент теплопотерь на излучение, r:    )", f.EditParkHRadiation, "");
    // The layer loses heat through lsm * Hsm + Asm; with none the balance divides by 0.
    if (!(in.MaxSmkPerimeter * in.Hsm + in.SmkEquA > 0)) {
        c.prompt.warning(Msg("Макс. периметр сечения дымового слоя lsm и эквивалентная площадь Asm",
                             "не могут быть одновременно равны 0."));
        return false;
    }
    return true;
}

namespace {

void DamperLine(ReportBuffer& b, const Ychastok_record& s) {
    ReportLine(b, {"    Клапан "_rtf, N(s.ValveW), " x "_rtf, N(s.ValveH), " мм,     Сечение "_rtf, RepNum3(s.ValveF),
                   R"( м\super 2\nosupersub )"_rtf, R"(\par )"_rtf});
}

void HorizontalLines(ReportBuffer& b, const Ychastok_record& s, bool withZ) {
    if (!(s.HA > 0 && s.HB > 0 && s.HL > 0)) return;
    ReportLine(b, {"    Горизонтальный участок"_rtf, R"(\par )"_rtf});
    std::string z;
    if (withZ) z = R"(     Z\sub ВВ\nosupersub  = )" + RepNum2(s.HZ) + ",";
    ReportLine(b, {R"(\tab F\sub ВВ\nosupersub  = )"_rtf, RepNum2(s.HB * s.HA), R"( м\super 2\nosupersub ,)"_rtf,
                   R"(     L\sub ВВ\nosupersub  = )"_rtf, RepNum2(s.HL), " м,"_rtf, z, "     "_rtf, s.HMtrl, R"(\par )"_rtf});
}

void VerticalLines(ReportBuffer& b, const Ychastok_record& s) {
    if (!(s.VA > 0 && s.VB > 0 && s.VL > 0)) return;
    ReportLine(b, {"    Вертикальный участок"_rtf, R"(\par )"_rtf});
    ReportLine(b, {R"(\tab F\sub Ш\nosupersub  = )"_rtf, RepNum2(s.VB * s.VA), R"( м\super 2\nosupersub ,)"_rtf,
                   R"(     L\sub Ш\nosupersub  = )"_rtf, RepNum2(s.VL), " м,"_rtf, R"(     Z\sub Ш\nosupersub  = )"_rtf,
                   RepNum2(s.VZ), ","_rtf, "     "_rtf, s.VMtrl, R"(\par )"_rtf});
}

}  // namespace

bool ExhOutsideInputs(ExhaustRunContext& c) {
    const ExhaustForm& f = c.form;
    ExhInput& in = c.in;
    ReportBuffer& b = c.body;

    const double t = ReadLine(b, R"(\par\b Температура наружного воздуха, t\sub Н\nosupersub :    )",
                              f.EditOutsideAirTemp, " °C");
    in.OutAirTmp = t + kKelvinOffset;
    in.WindSpeed = ReadLine(b, R"(\par\b Скорость ветра, V\sub В\nosupersub :    )", f.EditWindSpeed, " м/с");

    in.WithShaft = f.cbShaft;
    const TSegments& segs = in.Segments;
    const size_t n = segs.size();
    if (in.WithShaft) {
        if (n < 2) {
            c.prompt.warning("Необходимо задать хотя бы 2 участка сети.");
            return false;
        }
        ReportLine(b, {R"(\par\b Участки сети вытяжной противодымной вентиляции (всего )"_rtf,
                       N(static_cast<std::int64_t>(n)), ")"_rtf, R"(\b0\par )"_rtf});
        for (size_t k = 0; k < n; ++k) {
            const Ychastok_record& s = segs[k];
            ReportLine(b, {"Участок "_rtf, N(static_cast<std::int64_t>(k + 1)), s.Storey.empty() ? ""_rtf : " - "_rtf,
                           s.Storey, ":"_rtf, R"(\par )"_rtf});
            if (k < n - 1) DamperLine(b, s);
            HorizontalLines(b, s, k == 0 || k == n - 1);
            VerticalLines(b, s);
        }
    } else {
        if (n < 1) {
            c.prompt.warning("Необходимо задать хотя бы 1 участок сети.");
            return false;
        }
        ReportLine(b, {R"(\par\b Сеть вытяжной противодымной вентиляции\b0\par )"_rtf});
        DamperLine(b, segs[0]);
        HorizontalLines(b, segs[0], true);
    }

    in.EndExhaust = f.rbEndExhaust;
    in.ConDuctResist = ReadControlReal(f.EditShaftConDuctResist);
    if (in.EndExhaust)
        ReportLine(b, {R"(\par\b Суммарное сопротивление присоединительных воздуховодов, P\sub d\nosupersub :    )"_rtf,
                       RepNum2(in.ConDuctResist), " Па"_rtf, R"(\b0\par )"_rtf});
    in.ExhaustGasSpeed = ReadControlReal(f.EditExhaustGasSpeed);
    in.HasExitSpeed = in.ExhaustGasSpeed > 0;
    if (in.EndExhaust && in.HasExitSpeed)
        ReportLine(b, {R"(\par\b Скорость истечения продуктов горения из выбросного устройства, v\sub f\nosupersub :    )"_rtf,
                       RepNum2(in.ExhaustGasSpeed), " м/с"_rtf, R"(\b0\par )"_rtf});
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
