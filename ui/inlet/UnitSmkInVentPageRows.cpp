/*
 * Describes the whole input page of the inlet window as constant data: a flat list of panels,
 * headings and groups with their rows, plus the tip texts, hint texts, switchable control sets and
 * the groups whose design height is kept. Small builder functions fill PageRow and PageBlock
 * records, and MakeBlocks chains them into the page in push order. Each public table is built
 * once, in a function-local static, on its first call, so the references handed out stay valid for
 * the rest of the run. Label widget names are not stored per row; LabelName and UnitLabelName
 * derive them from the edit name or an explicit label, and the switch groups refer to controls by
 * those derived names, so renaming an edit also renames the labels those lists must match.
 */
#include "ui/inlet/UnitSmkInVentPageRows.h"

#include "core/inlet/InletVariants.h"

namespace velmora::inletpage {

namespace {

// An edit row with a one-line label.
constexpr PageRow E(const char* edit, const char* label) {
    // Every field not assigned here keeps the value PageRow's own initializers give it; the Unit,
    // WithTip, Lab and UnitLab calls chained on the result fill in the rest.
    PageRow r;
    r.kind = RowKind::Edit;
    r.control = edit;
    r.line1 = label;
    return r;
}
// An edit row whose label has two lines.
constexpr PageRow E2(const char* edit, const char* line1, const char* line2) {
    // Reuses E so that kind, control and the first label line are set in one place; only the
    // second label line is added.
    PageRow r = E(edit, line1);
    r.line2 = line2;
    return r;
}
// A radio row whose caption can span up to three lines; more and more2 default to null, so a
// one-line caption leaves line2 and line3 unset.
constexpr PageRow R(const char* radio, const char* caption, const char* more = nullptr,
                    const char* more2 = nullptr) {
    PageRow r;
    r.kind = RowKind::Radio;
    r.control = radio;
    r.line1 = caption;
    r.line2 = more;
    r.line3 = more2;
    return r;
}
// A row with a kind and a text but no control, used for plain text lines, sub-headings and the
// door-type line; the project and system rows start from it and add their control afterwards.
constexpr PageRow Line(RowKind kind, const char* text) {
    PageRow r;
    r.kind = kind;
    r.line1 = text;
    return r;
}
// A row holding only a tip button name, kept in control, with no label text; gbLiftShaft uses it
// to put sbTipLiftLevels between the lowest and the highest served storey edits.
constexpr PageRow TipOnly(const char* tip) {
    PageRow r;
    r.kind = RowKind::Tip;
    r.control = tip;
    return r;
}

// Unit captions shared by many rows; they point at string literals, so the static tables that keep
// these pointers never dangle.
const char* const kM = "м";
const char* const kM2 = "м²";
const char* const kPa = "Па";
const char* const kC = "°C";
const char* const kMs = "м/с";
const char* const kResist = "м³/кг";

// Panels carry neither text nor rows; they only contain the blocks that name them as parent.
PageBlock Panel(const char* name, const char* parent) { return {BlockKind::Panel, name, parent, nullptr, {}}; }
PageBlock Heading(const char* name, const char* parent, const char* text) {
    return {BlockKind::Heading, name, parent, text, {}};
}
// The rows are taken by value and moved into the block, so each brace list below is built once and
// not copied again.
PageBlock Group(const char* name, const char* parent, const char* caption, std::vector<PageRow> rows) {
    return {BlockKind::Group, name, parent, caption, std::move(rows)};
}

// Blocks link to their parent by name, and a top-level block has a null parent; in this list each
// named parent is pushed before any block that names it. After the two always-shown groups come
// four sections in order: stairwell, lift shaft, tambour-locks and safe zones.
std::vector<PageBlock> MakeBlocks() {
    std::vector<PageBlock> b;

    // ---- always shown ---------------------------------------------------------
    b.push_back(Group("gbProject", nullptr, nullptr,
                      {[] {
                           // Built in an immediately invoked lambda because Line sets no control
                           // or tip, and both must be filled before the row goes into the
                           // initializer list.
                           PageRow r = Line(RowKind::Project, "Название проекта:");
                           r.control = "EditProjectName";
                           r.tip = "sbTipProject";
                           return r;
                       }(),
                       [] {
                           // Same pattern as the project row, with a control but no tip button.
                           PageRow r = Line(RowKind::System, "Название системы:");
                           r.control = "EditSystemName";
                           return r;
                       }()}));
    b.push_back(Group("gbCalcVariant", nullptr, " Вариант приточной противодымной вентиляции ", [] {
                          std::vector<PageRow> rows;  // names and captions are literals: they end in NUL
                          // One radio row per entry of InletVariantTable, in table order, so the
                          // number and order of variant radios follows that table and not this
                          // file.
                          for (const InletVariantSpec& v : InletVariantTable())
                              rows.push_back(R(v.radioName.data(), v.caption.data()));
                          return rows;
                      }()));

    // ---- stairwells -------------------------------------------------------------
    b.push_back(Panel("PanStairWell", nullptr));
    // The caption of the section, placed inside its own panel before the sub-panels.
    b.push_back(Heading("PanHdnSW", "PanStairWell", "Лестн. Клетка"));
    b.push_back(Panel("PanSW1_OG", "PanStairWell"));
    // The radio-only groups of this panel have a null caption; each row pairs a radio name with a
    // caption of one or two lines.
    b.push_back(Group("gbStairWellWall", "PanSW1_OG", nullptr,
                      {R("rbSWJoinWall", "Лестничная клетка примыкает к наружной стене",
                         "с окнами на каждом этаже"),
                       R("rbSWNotJoinWall", "Лестничная клетка в центральном ядре")}));
    b.push_back(Group("gbStairWellExit", "PanSW1_OG", nullptr,
                      {R("rbSWWithExit", "Лестничная клетка с обособленным наружным выходом"),
                       R("rbSWWOExit", "Лестничная клетка не имеет выхода наружу")}));
    b.push_back(Group("gbFirstFloorStairWell", "PanSW1_OG", nullptr,
                      {R("rbFirstFloorNotJoinSW", "Первый этаж не сообщается с лестничной клеткой, либо",
                         "сообщается через тамбур-шлюзы, защищённые ППДВ"),
                       R("rbFirstFloorJoinSW", "Первый этаж сообщается с лестничной клеткой",
                         "через одинарную дверь")}));
    b.push_back(Group("gbExitsToSW", "PanSW1_OG", nullptr,
                      {R("rbExitsToSWViaDoor", "Поэтажные выходы в лестничную клетку через одинарные двери"),
                       R("rbExitsToSWViaTambour", "Поэтажные выходы в лестничную клетку через тамбур-шлюзы,",
                         "защищённые ППДВ")}));
    // WithTip attaches a tip button name that TipTexts must list. The count edit and its one-line
    // label LabOGStairWellQty form the "stairwell count" switch group, whose text the record
    // restores.
    b.push_back(Group("gbOGBuildParams", "PanSW1_OG", " Характеристики здания ",
                      {E("EditOGFloorQty", "Число этажей, Nнэ:"),
                       E("EditSecondFloorLevel", "Отметка уровня второго этажа, h2:").Unit(kM),
                       E("EditOGFloorHeight", "Высота этажей (второго и выше), dhнэ:").Unit(kM),
                       E("EditOGStairWellQty", "Количество лестничных клеток, p:").WithTip("sbTipOGSWQty")}));
    // Parented to the stairwell panel itself rather than to PanSW1_OG; its height is one of the
    // recorded design heights.
    b.push_back(Group("gbUGBuildParams", "PanStairWell", " Характеристики подземной части здания ",
                      {E("EditUGFloorQty", "Чмсло этажей, Nпэ:"),
                       E("EditUGFloorHeight", "Высота подземных этажей, dhпэ:").Unit(kM),
                       E("EditUGStairWellQty", "Количество лестничных клеток, p:").WithTip("sbTipUGSWQty")}));
    b.push_back(Panel("PanSW2_OGUG", "PanStairWell"));
    // A two-line label gives its edit the label names LabGasMassExps1 and LabGasMassExps2 under
    // LabelName's scheme, with LabGasMassExpsU for the unit.
    b.push_back(Group("gbAirParams", "PanSW2_OGUG", " Параметры воздуха ",
                      {E2("EditGasMassExps", "Массовый расход удаляемых", "продуктов горения, Gsm:")
                           .Unit("кг/с")
                           .WithTip("sbTipGasMassExps"),
                       E("EditInsideAirTemp", "Температура внутреннего воздуха, tr:").Unit(kC),
                       E("EditOutsideAirTemp", "Температура наружного воздуха, ta:").Unit(kC),
                       E("EditWindSpeed", "Скорость ветра, va:").Unit(kMs)}));
    // These two edits, together with the wind speed edit above and its labels, make up the
    // "stairwell wind" switch group.
    b.push_back(Group("gbWindPress", "PanSW2_OGUG", " Коэффициент ветрового напора ",
                      {E("EditKoefWW", "Наветренная сторона, Kww:"), E("EditKoefW0", "Заветренная сторона, Kwo:")}));
    // The cut storey edit and its label form the "cut storey" switch group; its hint says that an
    // empty field means the stairwell has no cut.
    b.push_back(Group("gbStairWell", "PanSW2_OGUG", " Лестничная клетка ",
                      {E("EditSWCuttingFloor", "Номер этажа рассечки:").WithTip("sbTipSWCutFloor"),
                       E2("EditSWProjArea", "Площадь горизонтальной проекции", "маршей и площадок, Fs:").Unit(kM2),
                       E("EditSWKoefXis", "Коэффициент местного сопротивления маршей:").WithTip("sbTipSWKoefXis")}));
    b.push_back(Panel("PanSW3_OGUG", "PanStairWell"));
    b.push_back(Group("gbSWOutsideExit", "PanSW3_OGUG", " Наружный выход лестничной клетки ",
                      {E("EditOutsideDoorArea", "Площадь двери наружного выхода, Fda:").Unit(kM2),
                       E("EditOutsideDoorHeight", "Высота двери наружного выхода, hda:").Unit(kM),
                       E2("EditOutDoorSeriesQty", "Количество последовательно расположенных",
                          "дверей наружного выхода, n:"),
                       E("EditOutsideDoorKoefXid", "КМС проёма дверей наружного выхода:")
                           .WithTip("sbTipOutDoorKoefXid"),
                       E("EditOutsideTambourKoefXir", "КМС тамбура наружного выхода:")
                           .WithTip("sbTipOutTambourKoefXir")}));
    // The door-type row carries only a caption and no control name, unlike the edit rows around
    // it.
    b.push_back(Group("gbSWDoorways", "PanSW3_OGUG", " Поэтажные выходы на лестничную клетку ",
                      {E("EditDoorwayArea", "Площадь каждой двери, Fd:").Unit(kM2),
                       E("EditDoorwayHeight", "Высота каждой двери, hd:").Unit(kM),
                       Line(RowKind::DoorType, "Тип двери:"),
                       E2("EditClosedDoorSpecResist", "Сопротивление воздухопроницанию", "закрытой двери, Sd:")
                           .Unit(kResist)
                           .WithTip("sbTipClosedDoorSpecResist")}));
    // A recorded design-height group; the unit of the air-penetration row is given inline because
    // no other row shares it.
    b.push_back(Group("gbSWWindows", "PanSW3_OGUG", " Оконные проёмы лестничной клетки ",
                      {E2("EditWinAirPenetration", "Нормируемая воздухопроницаемость", "проёмов, Gн:")
                           .Unit("кг/(м²∙ч)")
                           .WithTip("sbTipWinAirPenetration"),
                       E("EditWindowArea", "Площадь проёма на каждом этаже, Fw:").Unit(kM2)}));
    // The two lower-head rows here, with labels LabOGH0Below1/2/U and LabOGPdsBelow1/2/U, are the
    // "lower stairwell head" switch group; the names listed there depend on these edits keeping
    // their names.
    b.push_back(Group("gbOGFanSelect", "PanSW3_OGUG", " Система приточной противодымной вентиляции ",
                      {E2("EditOGH0Above", "Разность уровней воздухоприёмного", "устройства и верхнего оголовка ЛК:")
                           .Unit(kM)
                           .WithTip("sbTipOGH0Above"),
                       E2("EditOGPdsAbove", "Потери давления в сети", "до верхнего оголовка ЛК, Pds:")
                           .Unit(kPa)
                           .WithTip("sbTipOGPdsAbove"),
                       E2("EditOGH0Below", "Разность уровней воздухоприёмного", "устройства и нижнего оголовка ЛК:")
                           .Unit(kM),
                       E2("EditOGPdsBelow", "Потери давления в сети", "до нижнего оголовка ЛК, Pds:").Unit(kPa)}));
    // Also a recorded design-height group, and it shares its caption with gbOGFanSelect.
    b.push_back(Group("gbUGFanSelect", "PanSW3_OGUG", " Система приточной противодымной вентиляции ",
                      {E2("EditUGH0Below", "Разность уровней воздухоприёмного", "устройства и оголовка ЛК:").Unit(kM),
                       E2("EditUGPdsBelow", "Потери давления в сети воздуховодов",
                          "от воздухоприёмного устройства до ЛК, Pds:")
                           .Unit(kPa)}));

    // ---- lift shaft ---------------------------------------------------------------
    b.push_back(Panel("PanLift", nullptr));
    b.push_back(Heading("PanHdnLift", "PanLift", "Лифтовая шахта"));
    b.push_back(Panel("Pan1_OGUGLift", "PanLift"));
    // Three shaft kinds as radios in one group; the rbLiftOG handler lays out the groups below
    // according to the choice.
    b.push_back(Group("gbLiftTerm4Type", "Pan1_OGUGLift", nullptr,
                      {R("rbLiftOG", "Надземная лифтовая шахта"), R("rbLiftOGUG", "Надземно-подземная лифтовая шахта"),
                       R("rbLiftUG", "Подземная лифтовая шахта")}));
    // Lab gives the first radio an explicit label name; because it already starts with "Lab",
    // LabelName keeps it unchanged, and the "above-ground part" switch group lists it as
    // LabLiftWall.
    b.push_back(Group("gbLiftWall", "Pan1_OGUGLift", nullptr,
                      {R("rbLiftJoinWall", "Надземная часть лифтовой шахты примыкает к", "наружной стене")
                           .Lab("LabLiftWall"),
                       R("rbLiftNotJoinWall", "Лифтовая шахта центрального ядра надземной части")}));
    b.push_back(Group("gbLiftMainFloor", "Pan1_OGUGLift", " На основном посадочном этаже ",
                      {R("rbLiftMainFenceHall", "Выгороженный лифтовой холл"),
                       R("rbLiftMainFenceHallNo", "Без выгороженного лифтового холла")}));
    b.push_back(Group("gbLiftAboveFloors", "Pan1_OGUGLift", " На вышележащих надземных этажах ",
                      {R("rbLiftAboveFenceHall", "Выгороженные лифтовые холлы"),
                       R("rbLiftAboveFenceHallNo", "Без выгороженных лифтовых холлов")}));
    b.push_back(Group("gbLiftBelowFloors", "Pan1_OGUGLift", " На нижележащих подземных этажах ",
                      {R("rbLiftBelowFenceHall", "Выгороженные лифтовые холлы"),
                       R("rbLiftBelowFenceHallNo", "Без выгороженных лифтовых холлов")}));
    // UnitLab replaces the derived unit label names; for example, LabLiftSecondFloorLU stands
    // where UnitLabelName would otherwise give LabLiftSecondFloorLevelU, and the "above-ground
    // part" and "underground part" switch groups list these exact names.
    b.push_back(Group("gbLiftOGBuild", "Pan1_OGUGLift", " Характеристики здания ",
                      {E("EditLiftOGFloorQty", "Число надземных этажей, Nнэ:"),
                       E("EditLiftUGFloorQty", "Число подземных этажей, Nпэ:"),
                       E2("EditLiftSecondFloorLevel", "Отметка уровня второго этажа",
                          "(от пола 1-го до пола 2-го), h(2):")
                           .Unit(kM)
                           .UnitLab("LabLiftSecondFloorLU"),
                       E2("EditLiftOGFloorHeight", "Высота вышележащих этажей", "(от пола до пола), dhнэ:")
                           .Unit(kM)
                           .UnitLab("LabLiftOGFloorHU"),
                       E2("EditLiftUGFloorHeight", "Высота подземных этажей", "(от пола до пола), dhпэ:")
                           .Unit(kM)
                           .UnitLab("LabLiftUGFloorHU")}));
    // Lab shortens label names here: LiftHallDoorSR becomes LabLiftHallDoorSR1, LabLiftHallDoorSR2
    // and LabLiftHallDoorSRU, and LiftHallDoorKXid becomes LabLiftHallDoorKXid1 and
    // LabLiftHallDoorKXid2, matching the "hall door resistance" and "main hall doorway" switch
    // groups.
    b.push_back(Group(
        "gbLiftShaft", "PanLift", " Характеристики лифтовой шахты ",
        {E("EditLiftLevelStart", "Нижний обслуживаемый этаж, НЭн:"), TipOnly("sbTipLiftLevels"),
         E("EditLiftLevelFinish", "Верхний обслуживаемый этаж, НЭв:"),
         E("EditLiftShaftDoorArea", "Площадь дверей лифтовой шахты, Fdl:").Unit(kM2),
         E("EditLiftHallDoorArea", "Площадь дверей лифтовых холлов, Fdr:").Unit(kM2).UnitLab("LabLiftHallDAU"),
         E("EditLiftShaftDoorHeight", "Высота дверей лифтовой шахты, hdl:").Unit(kM),
         E("EditLiftCageQty", "Количество кабин лифтов в шахте, n:"),
         E("EditLiftHallDoorQty", "Количество дверей каждого лифтового холла, m:"),
         E2("EditLiftCageArea", "Площадь поперечного сечения кабины лифта", "по внешнему контуру ограждений, Flc:")
             .Unit(kM2),
         E2("EditLiftShaftArea", "Площадь поперечного сечения шахты лифта", "по внутреннему контуру ограждений, Fls:")
             .Unit(kM2),
         E2("EditLiftShaftDoorSpecResist", "Сопротивление воздухопроницанию", "дверей лифтовой шахты, Sdl:")
             .Unit(kResist),
         E2("EditLiftHallDoorSpecResist", "Сопротивление воздухопроницанию", "дверей лифтового холла, Sdr:")
             .Unit(kResist)
             .Lab("LiftHallDoorSR"),
         E2("EditLiftHallDoorKoefXid", "КМС проёма дверей выгороженного лифтового",
            "холла на основном посадочном этаже:")
             .WithTip("sbTipLiftHallDoorXid")
             .Lab("LiftHallDoorKXid"),
         E2("EditLiftCageKoefXil", "КМС узла \"кабина-шахта\" при", "открытых дверях:").WithTip("sbTipLiftCageXil")}));
    b.push_back(Panel("Pan3_OGUGLift", "PanLift"));
    b.push_back(Group("gbLiftAirParams", "Pan3_OGUGLift", " Параметры воздуха ",
                      {E("EditLiftOutsideAirTemp", "Температура наружного воздуха, ta:").Unit(kC),
                       E("EditLiftShaftAirTemp", "Температура воздуха в лифтовой шахте, tl:").Unit(kC),
                       E2("EditLiftInsideAirTemp", "Температура воздуха во внутренних", "помещениях, tr:").Unit(kC),
                       E("EditLiftWindSpeed", "Скорость ветра, va:").Unit(kMs)}));
    // Together with the lift wind speed edit above, these edits form the "shaft wind" switch
    // group.
    b.push_back(Group("gbLiftWindPress", "Pan3_OGUGLift", " Коэффициенты ветрового напора ",
                      {E("EditLiftKoefWW", "Наветренная сторона, Kww:"),
                       E("EditLiftKoefW0", "Заветренная сторона, Kwo:")}));
    // The first three rows make up the "upper shaft head" switch group and the last three the
    // "lower shaft head" group, each with two-line labels and a unit label.
    b.push_back(Group("gbLiftFanSelect", "Pan3_OGUGLift", " Система приточной противодымной вентиляции ",
                      {E2("EditLiftH0Above", "Разность уровней воздухоприёмного", "устройства и верхнего оголовка ЛШ:")
                           .Unit(kM),
                       E2("EditLiftPdlAbove", "Потери давления в сети", "до верхнего оголовка ЛШ, Pdl:").Unit(kPa),
                       E2("EditLiftOGExPress", "Избыточное давление", "в надземной части ЛШ, P20н:").Unit(kPa),
                       E2("EditLiftH0Below", "Разность уровней воздухоприёмного", "устройства и нижнего оголовка ЛШ:")
                           .Unit(kM),
                       E2("EditLiftPdlBelow", "Потери давления в сети", "до нижнего оголовка ЛШ, Pdl:").Unit(kPa),
                       E2("EditLiftUGExPress", "Избыточное давление", "в подземной части ЛШ, P20п:").Unit(kPa)}));

    // ---- tambour-locks --------------------------------------------------------------
    b.push_back(Panel("PanTambour", nullptr));
    b.push_back(Heading("PanHdnTambour", "PanTambour", "Тамбур-шлюзы"));
    // The group opens with a text row that has no control, followed by ten radios whose names end
    // in the digits 0 to 9; several captions run over three lines.
    b.push_back(Group(
        "gbTmbrTerm1", "PanTambour", nullptr,
        {Line(RowKind::Text, "Подача воздуха"),
         R("rbTmbrVar0", "в тамбур-шлюзы при выходах в незадымляемые", "лестничные клетки типа Н3 или Н2"),
         R("rbTmbrVar1", "в тамбур-шлюзы при выходах во внутренние", "открытые лестницы 2-го типа"),
         R("rbTmbrVar2", "в тамбур-шлюзы на входах в атриумы и пассажи с уровней", "подвальных и цокольных этажей"),
         R("rbTmbrVar3", "в тамбур-шлюзы перед лифтовыми холлами", "подземных автостоянок"),
         R("rbTmbrVar4", "в тамбур-шлюзы при выходах в вестибюли из незадымляемых",
           "лестничных клеток типа Н2, сообщающихся", "с надземными этажами зданий"),
         R("rbTmbrVar5", "в тамбур-шлюзы, отделяющие помещения хранения автомобилей",
           "закрытых надземных и подземных автостоянок"),
         R("rbTmbrVar6", "в тамбур-шлюзы, отделяющие помещения хранения автомобилей",
           "от изолированных рамп подземных автостоянок"),
         R("rbTmbrVar7", "в настильные завесы (взамен тамбур-шлюзов), отделяющие",
           "помещения хранения автомобилей от изолированных", "рамп подземных автостоянок"),
         R("rbTmbrVar8", "в тамбур-шлюзы и лифтовые холлы при выходах из лифтов",
           "с режимом управления \"пожарная опасность\"", "в цокольные, подвальные, подземные этажи"),
         R("rbTmbrVar9", "в тамбур-шлюзы и лифтовые холлы при выходах из лифтов с",
           "режимом управления \"перевозка пожарных подразделений\"")}));
    b.push_back(Panel("Pan2_Tmbr", "PanTambour"));
    b.push_back(Group("gbTmbrBuild", "Pan2_Tmbr", " Характеристики здания ",
                      {E("EditTmbrSecondFloorLevel", "Отметка уровня второго этажа, h2:").Unit(kM),
                       E("EditTmbrOGFloorQty", "Число надземных этажей, Nнэ:"),
                       E2("EditTmbrOGFloorHeight", "Высота надземных этажей", "(второго и выше), dhнэ:").Unit(kM),
                       E("EditTmbrUGFloorQty", "Число подземных этажей, Nпэ:"),
                       E("EditTmbrUGFloorHeight", "Высота подземных этажей, dhпэ:").Unit(kM)}));
    b.push_back(Group("gbTmbrAirParams", "Pan2_Tmbr", " Параметры воздуха ",
                      {E("EditTmbrOutsideAirTemp", "Температура наружного воздуха, ta:").Unit(kC),
                       E2("EditTmbrInsideAirTemp", "Температура воздуха во внутренних", "помещениях, tr:").Unit(kC)}));
    b.push_back(Panel("Pan3_Tmbr", "PanTambour"));
    // The tambour, screen and fan groups of this panel are all recorded design-height groups.
    b.push_back(Group("gbTmbrTambourParams", "Pan3_Tmbr", " Параметры тамбур-шлюза ",
                      {E("EditTmbrDoorArea", "Площадь двери тамбур-шлюза, Fdr:").Unit(kM2),
                       E("EditTmbrDoorHeight", "Высота двери тамбур-шлюза, hdr:").Unit(kM),
                       E("EditTmbrDoorQty", "Количество дверей тамбур-шлюза, m:"),
                       E2("EditTmbrDoorAirSpeed", "Скорость воздуха через одну открытую", "дверь тамбур-шлюза, vr:")
                           .Unit(kMs),
                       E2("EditTmbrDoorSpecResist", "Характеристика удельного сопротивления",
                          "воздухопроницанию дверей тамбур-шлюза, Sdr:")
                           .Unit(kResist),
                       E("EditTmbrShaftDoorArea", "Площадь двери лифтовой шахты, Fdl:").Unit(kM2),
                       E("EditTmbrShaftDoorQty", "Количество дверей лифтовой шахты, n:"),
                       E2("EditTmbrShaftDoorSpecResist", "Характеристика удельного сопротивления",
                          "воздухопроницанию дверей лифтовой шахты, Sdl:")
                           .Unit(kResist)}));
    b.push_back(Group("gbTmbrScreenParams", "Pan3_Tmbr", " Параметры настильной завесы ",
                      {E2("EditTmbrNozzleAirSpeed", "Скорость истечения воздуха из", "соплового аппарата, va:").Unit(kMs),
                       E("EditTmbrNozzleLength", "Длина сопла в горизонтальной проекции:").Unit(kM),
                       E("EditTmbrNozzleWidth", "Ширина сопла в горизонтальной проекции:").Unit(kM)}));
    b.push_back(Group("gbTmbrFanSelect", "Pan3_Tmbr", " Система приточной противодымной вентиляции ",
                      {E2("EditTmbrH0", "Разность уровней воздухоприёмного", "устройства и перекрытия верхнего этажа, h0:")
                           .Unit(kM),
                       E2("EditTmbrPd", "Потери давления в сети воздуховодов", "(для верхнего этажа), Pd:").Unit(kPa),
                       E2("EditTmbrPh", "Удельные потери давления воздуховодов", "вертикального участка, Ph:")
                           .Unit("Па/м")}));

    // ---- safe zones ---------------------------------------------------------------------
    b.push_back(Panel("PanSafeZone", nullptr));
    b.push_back(Heading("PanHdnZone", "PanSafeZone", "Зоны безопасности"));
    b.push_back(Group("gbZoneBuild", "PanSafeZone", " Характеристики здания ",
                      {E("EditZoneOGFloorQty", "Число надземных этажей, Nнэ:"),
                       E("EditZoneUGFloorQty", "Число подземных этажей, Nпэ:"),
                       E2("EditZoneSecondFloorLevel", "Высота второго надземного этажа",
                          "(от пола 1-го до пола 2-го), h(2):")
                           .Unit(kM),
                       E2("EditZoneOGFloorHeight", "Высота вышележащих этажей", "(от пола до пола), dhнэ:").Unit(kM),
                       E2("EditZoneUGFloorHeight", "Высота подземных этажей", "(от пола до пола), dhпэ:").Unit(kM)}));
    b.push_back(Group("gbZoneAirParams", "PanSafeZone", " Параметры воздуха ",
                      {E2("EditZoneOutsideAirTemp", "Температура наружного воздуха", "(без подогрева), ta:").Unit(kC),
                       E2("EditZoneSurAirTemp", "Температура воздуха в прилегающих", "помещениях (ЛШ, ЛК), tsl:")
                           .Unit(kC),
                       E2("EditZoneInsideAirTemp", "Температура воздуха в защищаемых", "помещениях (с подогревом), tr:")
                           .Unit(kC)}));
    // Sub-heading rows split the group into the room part and the system part; the _1 and _2
    // suffixes keep these edit names apart from the matching ones in gbZoneStay.
    b.push_back(Group("gbZoneEvac", "PanSafeZone", " На время эвакуации (одна открытая дверь, без подогрева) ",
                      {Line(RowKind::SubHeading, "Параметры защищаемого помещения"),
                       E2("EditZoneDoorAirSpeed", "Скорость воздуха через одну", "открытую дверь, vr:").Unit(kMs),
                       E("EditZoneEvacDoorArea", "Площадь двери, Fd:").Unit(kM2),
                       E("EditZoneEvacDoorHeight", "Высота двери, hd:").Unit(kM),
                       Line(RowKind::SubHeading, "Система приточной противодымной вентиляции"),
                       E2("EditZoneH0_1", "Уровень воздухоприёмного устройства", "отн. перекрытия верхнего этажа, h0:")
                           .Unit(kM),
                       E2("EditZonePd_1", "Потери давления в сети воздуховодов", "(для верхнего этажа), Pd:").Unit(kPa),
                       E2("EditZonePh_1", "Удельные потери давления воздуховодов", "вертикального участка, Ph:")
                           .Unit("Па/м")}));
    b.push_back(Group("gbZoneStay", "PanSafeZone", " На время пребывания (закрытые двери, с подогревом) ",
                      {Line(RowKind::SubHeading, "Параметры защищаемого помещения"),
                       E("EditZoneStayDoor1Qty", "Количество дверей, nd:"),
                       E("EditZoneStayDoor1Area", "Площадь каждой двери, Fd:").Unit(kM2),
                       E("EditZoneStayDoor1Height", "Высота каждой двери, hd:").Unit(kM),
                       E2("EditZoneStayDoor1SpecResist", "Характеристика удельного сопротивления",
                          "воздухопроницанию каждой двери, Sd:")
                           .Unit(kResist),
                       Line(RowKind::SubHeading, "Система приточной противодымной вентиляции"),
                       E2("EditZoneH0_2", "Уровень воздухоприёмного устройства", "отн. перекрытия верхнего этажа, h0:")
                           .Unit(kM),
                       E2("EditZonePd_2", "Потери давления в сети воздуховодов", "(для верхнего этажа), Pd:").Unit(kPa),
                       E2("EditZonePh_2", "Удельные потери давления воздуховодов", "вертикального участка, Ph:")
                           .Unit("Па/м")}));
    // The vector is returned by value; PageBlocks keeps the only long-lived copy.
    return b;
}

}  // namespace

// Built on the first call only, and C++ makes that initialization happen once even with concurrent
// callers; every later call returns the same vector, so references into it stay valid.
const std::vector<PageBlock>& PageBlocks() {
    static const std::vector<PageBlock> blocks = MakeBlocks();
    return blocks;
}

std::string LabelName(const PageRow& row, int line) {
    std::string base;
    if (row.label) {
        base = row.label;
    } else {
        base = row.control;
        // rfind with start position 0 only matches at the front, so it is a prefix test; "Edit"
        // inside a name is left alone.
        if (base.rfind("Edit", 0) == 0) base.erase(0, 4);
    }
    // Explicit labels may be written with or without the prefix, as LabLiftWall and LiftHallDoorSR
    // show; both end up starting with exactly one "Lab".
    if (base.rfind("Lab", 0) != 0) base = "Lab" + base;
    if (line > 0) base += std::to_string(line);
    return base;
}

// An explicit unit label is used verbatim, with no prefix check. Otherwise the line-0 label name
// gets a "U", so EditWindSpeed gives LabWindSpeedU.
std::string UnitLabelName(const PageRow& row) {
    if (row.unitLabel) return row.unitLabel;
    return LabelName(row, 0) + "U";
}

// Tip button name and text; each tip name that a row in MakeBlocks uses has one entry here. A CR
// separates the lines of a text, as the page's showTip callback expects.
const std::vector<TipText>& TipTexts() {
    static const std::vector<TipText> tips = {
        {"sbTipProject", "Сохранение проекта в файл с возможностью\rзагрузки для редактирования."},
        {"sbTipOGSWQty",
         "Количество лестничных клеток, имеющих выход в то же помещение\r"
         "и защищаемых приточной противодымной вентиляцией."},
        {"sbTipUGSWQty",
         "Количество лестничных клеток, имеющих выход в то же помещение\r"
         "и защищаемых приточной противодымной вентиляцией."},
        {"sbTipGasMassExps",
         "Массовый расход продуктов горения, удаляемых вытяжной\r"
         "противодымной вентиляцией из помещения, в которое имеет выход\r"
         "лестничная клетка, защищаемая приточной противодымной вентиляцией."},
        {"sbTipSWCutFloor",
         "Если указан номер этажа рассечки, в итоговой таблице будут\r"
         "приведены расчётные давления и расходы воздуха, подаваемого\r"
         "в нижнюю и верхнюю части лестничной клетки.\r"
         "Если рассечки нет, оставить поле пустым."},
        {"sbTipWinAirPenetration",
         "Для ЛК с окнами учитываются утечки приточного воздуха через\r"
         "неплотности закрытых окон. Нормативная воздухопроницаемость\r"
         "заполнений оконных проёмов принимается\r"
         "для пластмассовых или алюминиевых - 5.0 кг/(м2*ч),\r"
         "для деревянных - 6.0 кг/(м2*ч)."},
        {"sbTipSWKoefXis", "КМС = 60 для двух маршей в подъёме на один этаж."},
        {"sbTipOutDoorKoefXid", "2.44, если нет достоверных данных."},
        {"sbTipOutTambourKoefXir",
         "0 - для прямого тамбура;\r"
         "0.99 - для прямоугольного тамбура;\r"
         "2.9...4.0 - для Z-образного тамбура."},
        {"sbTipClosedDoorSpecResist",
         "Если нет данных в проектной документации, оставить поле пустым -\r"
         "значения будут приняты согласно Методическим Рекомендациям."},
        {"sbTipOGH0Above",
         "Разность высотных отметок воздухозаборной решётки и точки\r"
         "присоединения воздуховода приточной сети к лестничной клетке."},
        {"sbTipOGPdsAbove",
         "Программой не предусмотрен расчёт приточной сети ПДВ.\r"
         "Необходимо определить потери в сети воздуховодов\r"
         "любым удобным способом и внести результат в поле."},
        {"sbTipLiftLevels",
         "Лифтовые шахты могут иметь выходы не на всех вышележащих\r"
         "этажах. Если не указать обслуживаемые этажи, потери\r"
         "через неплотности закрытых дверей будут рассчитаны исходя\r"
         "из условия, что выходы есть на всех вышележащих этажах."},
        {"sbTipLiftHallDoorXid", "2.44, если нет достоверных данных."},
        {"sbTipLiftCageXil",
         "Принимается согласно технической документации на лифтовые\r"
         "установки здания. Если оставить поле пустым - значение будет\r"
         "вычислено согласно зависимости (45) Методических Рекомендаций."},
    };
    return tips;
}

// Hints keyed by edit control name. Several say that an empty field is computed; a CR starts a new
// line and the leading spaces indent the continuation lines.
const std::vector<HintText>& HintTexts() {
    static const std::vector<HintText> hints = {
        {"EditSWCuttingFloor", "Если не задано, то без рассечек"},
        {"EditClosedDoorSpecResist", "Если не задано, то вычисляется"},
        {"EditLiftCageKoefXil", "Если не задано, то вычисляется"},
        {"EditLiftShaftDoorSpecResist", "Если не задано, то вычисляется"},
        {"EditLiftHallDoorSpecResist", "Если не задано, то вычисляется"},
        {"EditTmbrDoorSpecResist", "Если не задано, то вычисляется"},
        {"EditTmbrShaftDoorSpecResist", "Если не задано, то вычисляется"},
        {"EditLiftOGExPress", "Не менее 20 Па"},
        {"EditLiftUGExPress", "Не менее 20 Па"},
        {"EditOutsideDoorKoefXid", "Методические  рекомендации:\r  2.44"},
        {"EditOutsideTambourKoefXir",
         "Методические  рекомендации:\r  0 - прямой тамбур\r  0.99 - прямоугольный тамбур\r"
         "  2.9...4 - z-образный тамбур"},
    };
    return hints;
}

// Each entry names a set of controls that are switched on or off together; the label names must
// equal what LabelName and UnitLabelName produce (or an explicit Lab/UnitLab), or they will not
// match a registered control. Only the stairwell count and cut storey entries carry a SwitchText
// kind, naming the edit text that the input record keeps and restores when the group is switched
// back on.
const std::vector<SwitchGroup>& SwitchGroups() {
    static const std::vector<SwitchGroup> groups = {
        {"stairwell count", {"LabOGStairWellQty", "EditOGStairWellQty"}, SwitchText::StairWellQty},
        {"stairwell wind",
         {"LabWindSpeed", "EditWindSpeed", "LabWindSpeedU", "LabKoefWW", "LabKoefW0", "EditKoefWW", "EditKoefW0"}},
        {"cut storey", {"LabSWCuttingFloor", "EditSWCuttingFloor"}, SwitchText::CutFloor},
        {"lower stairwell head",
         {"LabOGH0Below1", "LabOGH0Below2", "EditOGH0Below", "LabOGH0BelowU", "LabOGPdsBelow1", "LabOGPdsBelow2",
          "EditOGPdsBelow", "LabOGPdsBelowU"}},
        {"served storeys", {"LabLiftLevelStart", "EditLiftLevelStart", "LabLiftLevelFinish", "EditLiftLevelFinish"}},
        {"upper shaft head",
         {"LabLiftH0Above1", "LabLiftH0Above2", "EditLiftH0Above", "LabLiftH0AboveU", "LabLiftPdlAbove1",
          "LabLiftPdlAbove2", "EditLiftPdlAbove", "LabLiftPdlAboveU", "LabLiftOGExPress1", "LabLiftOGExPress2",
          "EditLiftOGExPress", "LabLiftOGExPressU"}},
        {"lower shaft head",
         {"LabLiftH0Below1", "LabLiftH0Below2", "EditLiftH0Below", "LabLiftH0BelowU", "LabLiftPdlBelow1",
          "LabLiftPdlBelow2", "EditLiftPdlBelow", "LabLiftPdlBelowU", "LabLiftUGExPress1", "LabLiftUGExPress2",
          "EditLiftUGExPress", "LabLiftUGExPressU"}},
        {"shaft wind",
         {"LabLiftWindSpeed", "EditLiftWindSpeed", "LabLiftWindSpeedU", "LabLiftKoefWW", "LabLiftKoefW0",
          "EditLiftKoefWW", "EditLiftKoefW0"}},
        {"main hall doorway", {"LabLiftHallDoorKXid1", "LabLiftHallDoorKXid2", "EditLiftHallDoorKoefXid"}},
        {"hall doors",
         {"LabLiftHallDoorArea", "EditLiftHallDoorArea", "LabLiftHallDAU", "LabLiftHallDoorQty",
          "EditLiftHallDoorQty"}},
        {"hall door resistance",
         {"LabLiftHallDoorSR1", "LabLiftHallDoorSR2", "EditLiftHallDoorSpecResist", "LabLiftHallDoorSRU"}},
        {"above-ground part",
         {"rbLiftJoinWall", "LabLiftWall", "rbLiftNotJoinWall", "rbLiftAboveFenceHall", "rbLiftAboveFenceHallNo",
          "LabLiftOGFloorQty", "EditLiftOGFloorQty", "LabLiftSecondFloorLevel1", "LabLiftSecondFloorLevel2",
          "EditLiftSecondFloorLevel", "LabLiftSecondFloorLU", "LabLiftOGFloorHeight1", "LabLiftOGFloorHeight2",
          "EditLiftOGFloorHeight", "LabLiftOGFloorHU"}},
        {"underground part",
         {"rbLiftBelowFenceHall", "rbLiftBelowFenceHallNo", "LabLiftUGFloorQty", "EditLiftUGFloorQty",
          "LabLiftUGFloorHeight1", "LabLiftUGFloorHeight2", "EditLiftUGFloorHeight", "LabLiftUGFloorHU"}},
    };
    return groups;
}

// Groups whose height the page records when it is created; DesignHeight returns 0 for any group
// not listed. Each name here is a group in MakeBlocks.
const std::vector<const char*>& DesignHeightGroups() {
    static const std::vector<const char*> names = {"gbUGBuildParams",     "gbSWWindows",        "gbOGFanSelect",
                                                   "gbUGFanSelect",       "gbTmbrTambourParams", "gbTmbrScreenParams",
                                                   "gbTmbrFanSelect"};
    return names;
}

}  // namespace velmora::inletpage
