// One whole report, written out from the description's texts with values worked
// out by hand (ta = -26, tr = 20, one underground storey).
#include <gtest/gtest.h>

#include <string>

#include "core/inlet/InletRun.h"
#include "core/report/ReportRtf.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

// Runs the underground stairwell variant on defaults with one underground storey, then rebuilds
// the expected report with the same RTF writers and compares buffers byte for byte, first the body
// and then the assembled document.
TEST(InletReport, UndergroundStairwellWithOneStoreyByteForByte) {
    test::ScopedDS ds(',');
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    // InletRun reads the form, so the defaults must be filled and the variant, names and storey
    // count changed before the run.
    InletSetDefaults(form, model);
    CheckVariantRadio(form, 1);
    form.EditProjectName = "Дом 1";
    form.EditSystemName = "П1";
    // With one underground storey the top and lowest underground storeys coincide, so h(-1) =
    // h(-n) = -3 m and the table gets a single row.
    form.EditUGFloorQty = "1";
    // ASSERT stops the test if the run fails, since the report buffers would then hold nothing to
    // compare.
    ASSERT_TRUE(InletRun(form, model, prompt));

    ReportBuffer body;
    // Headings, text blocks and the raw break are written in the order the run writes them; a
    // change of order or of one byte breaks the comparison.
    RTFHeading(body, "ИСХОДНЫЕ ДАННЫЕ");
    // Quantities print with two decimals and the ',' set by ScopedDS, and counts as integers; the
    // door line's Sd = 5300 / ρs = 5300 / 1,307 ≈ 4056,08 uses ρs from the calculation below.
    const std::string t =
        "\\par\\b Название проекта:    Дом 1\\b0\\par "
        "\\par\\b Вариант:    Подача воздуха в лестничную клетку подземной части\\b0\\par "
        // conditions and underground building
        "\\par\\b Условия:\\b0\\par "
        "    Лестничная клетка с изолированным выходом на уровне нижнего надземного этажа.\\par "
        "    Открытый проём - на уровне верхнего подземного этажа.\\par "
        "\\par\\b Характеристики подземной части здания\\b0\\par "
        "    Число этажей:    \\b N\\sub ПЭ\\nosupersub  = 1\\b0\\par "
        "    Высота подземных этажей:    \\b \\u0916?h\\sub ПЭ\\nosupersub  = 3,00 м\\b0\\par "
        "    Количество лестничных клеток:    \\b p = 3\\b0\\par "
        // air and stairwell
        "\\par\\b Параметры воздуха\\b0\\par "
        "    Массовый расход удаляемых продуктов горения:    \\b G\\sub sm\\nosupersub  = 6,00 кг/с\\b0\\par "
        "    Температура внутреннего воздуха:    \\b t\\sub r\\nosupersub  = 20,00 °C\\b0\\par "
        "    Температура наружного воздуха:    \\b t\\sub a\\nosupersub  = -26,00 °C\\b0\\par "
        "    Скорость ветра:    \\b v\\sub a\\nosupersub  = 2,00 м/с\\b0\\par "
        "\\par\\b Коэффициенты ветрового напора\\b0\\par "
        "    Наветренная сторона:    \\b K\\sub WW\\nosupersub  = 0,80\\b0\\par "
        "    Заветренная сторона:    \\b K\\sub W0\\nosupersub  = -0,60\\b0\\par "
        "\\par\\b Лестничная клетка\\b0\\par "
        "    Площадь горизонтальной проекции маршей и площадок:    \\b F\\sub S\\nosupersub  = 16,84 "
        "м\\super 2\\nosupersub \\b0\\par "
        "    Коэффициент местного сопротивления маршей:    \\b \\u0958?\\sub s\\nosupersub  = 60,00\\b0\\par "
        // outside exit, doors, fan data
        "\\par\\b Наружный выход лестничной клетки\\b0\\par "
        "    Площадь двери наружного выхода:    \\b F\\sub da\\nosupersub  = 1,89 м\\super 2\\nosupersub \\b0\\par "
        "    Высота двери наружного выхода:    \\b h\\sub da\\nosupersub  = 2,10 м\\b0\\par "
        "    Количество последовательно расположенных дверей наружного выхода:    \\b n = 1\\b0\\par "
        "    КМС проема дверей наружного выхода:    \\b \\u0958?\\sub d\\nosupersub  = 2,44\\b0\\par "
        "    КМС тамбура наружного выхода (Z-образный):    \\b \\u0958?\\sub r\\nosupersub  = 4,00\\b0\\par "
        "\\par\\b Поэтажные выходы на лестничную клетку\\b0\\par "
        "    Площадь каждой двери:    \\b F\\sub d\\nosupersub  = 1,89 м\\super 2\\nosupersub \\b0\\par "
        "    Высота каждой двери:    \\b h\\sub d\\nosupersub  = 2,10 м\\b0\\par "
        "    Тип двери:    \\b обычная\\b0\\par "
        "\\par     Сопротивление воздухопроницанию закрытой двери\\par "
        "    принято как для обычной двери:    \\b S\\sub d\\nosupersub \\b0  = 5300 / \\u0961?\\sub s\\nosupersub  = "
        "\\b 4056,08 м\\super 3\\nosupersub /кг\\b0\\par "
        "\\par\\b Система приточной противодымной вентиляции\\b0\\par "
        "    Разность уровней воздухоприёмного устройства и оголовка ЛК:    \\b h\\sub 0s\\nosupersub  = 10,00 "
        "м\\b0\\par "
        "    Потери давления в сети воздуховодов от воздухоприёмного устройства до ЛК:    \\b P\\sub ds\\nosupersub "
        " = 100,00 Па\\b0\\par ";
    RTFWriteText(body, t);
    RTFWriteRaw(body, "\\par ");
    RTFHeading(body, "РАСЧЁТ");
    // Ta = -26 + 273,15 = 247,15 K gives ρa = 353 / 247,15 ≈ 1,428, and Tr = 293,15 K gives ρr ≈
    // 1,204. Then ts = (20 - 26) / 2 = -3 °C gives Ts = 270,15 K and ρs ≈ 1,307, and Pwind = 0,25
    // · (0,8 + 0,6) · 1,428 · 2² ≈ 2,00 Pa.
    const std::string c =
        "\\par\\b T\\sub a\\nosupersub\\b0  = t\\sub a\\nosupersub  + 273,15 = \\b 247,15 K\\b0 "
        "\\par\\b T\\sub r\\nosupersub\\b0  = t\\sub r\\nosupersub  + 273,15 = \\b 293,15 K\\b0\\par "
        "\\par Плотность наружного воздуха\\par\\b \\u0961?\\sub a\\nosupersub\\b0  = 353 / T\\sub a\\nosupersub  = "
        "\\b 1,43 кг/м\\super 3\\nosupersub \\b0\\par "
        "\\par Плотность воздуха в помещении\\par\\b \\u0961?\\sub r\\nosupersub\\b0  = 353 / T\\sub r\\nosupersub  = "
        "\\b 1,20 кг/м\\super 3\\nosupersub \\b0\\par "
        "\\par Средняя температура воздуха в лестничной клетке\\par\\b t\\sub s\\nosupersub\\b0  = (t\\sub "
        "r\\nosupersub  + t\\sub a\\nosupersub ) / 2 = \\b -3,00 °C\\b0\\par "
        "\\par\\b T\\sub s\\nosupersub\\b0  = t\\sub s\\nosupersub  + 273,15 = \\b 270,15 K\\b0\\par "
        "\\par Плотность воздуха в лестничной клетке\\par\\b \\u0961?\\sub s\\nosupersub\\b0  = 353 / T\\sub "
        "s\\nosupersub  = \\b 1,31 кг/м\\super 3\\nosupersub \\b0\\par "
        "\\par Ветровой напор\\par\\b P\\sub wind\\nosupersub\\b0  = 0,25 \\u8729? (K\\sub WW\\nosupersub  - K\\sub "
        "W0\\nosupersub ) \\u8729? \\u0961?\\sub a\\nosupersub  \\u8729? v\\sub a\\nosupersub\\super 2\\nosupersub  = "
        "\\b 2,00 Па\\b0\\par "
        "\\par Отметка уровня нижнего подземного этажа\\par\\b h\\sub (-n)\\nosupersub\\b0  = -\\u0916?h\\sub "
        "ПЭ\\nosupersub  \\u8729? N\\sub ПЭ\\nosupersub  = \\b -3,00 м\\b0\\par "
        "\\par Минимально необходимое давление на уровне двери 1-го подземного этажа\\par\\b P\\sub "
        "s(-1)\\nosupersub\\b0  = 20 + g \\u8729? (h\\sub (-n)\\nosupersub  - (h\\sub (-1)\\nosupersub  + 0,5 "
        "\\u8729? h\\sub d\\nosupersub )) \\u8729? (\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub ) = "
        "\\b 18,94 Па\\b0\\par "
        "\\par Минимально необходимый расход воздуха через наружный выход ЛК\\par\\b G\\sub sa\\nosupersub\\b0  = "
        "\\{2 \\u8729? \\u0961?\\sub s\\nosupersub  \\u8729? [P\\sub wind\\nosupersub  + P\\sub s(-1)\\nosupersub  - "
        "g \\u8729? (h\\sub (-n)\\nosupersub  - 0,5 \\u8729? h\\sub d\\nosupersub ) \\u8729? (\\u0961?\\sub "
        "a\\nosupersub  - \\u0961?\\sub s\\nosupersub )] / \\par\\tab\\tab\\tab [(n \\u8729? \\u0958?\\sub "
        "d\\nosupersub  + \\u0958?\\sub r\\nosupersub  + 1) / F\\sub da\\nosupersub\\super 2\\nosupersub  + "
        "\\u0958?\\sub s\\nosupersub  / F\\sub s\\nosupersub\\super 2\\nosupersub ]\\}\\super 1/2\\nosupersub  = \\b "
        "5,42 кг/с\\b0\\par "
        "\\par Количество лестничных клеток, принятое к расчёту\\par\\b q\\b0  = max(p - 1; 1) = \\b 2\\b0\\par "
        "\\par Расход воздуха через открытый проем верхнего подземного этажа\\par\\b G\\sub s(-1)\\nosupersub\\b0  "
        "= G\\sub sm\\nosupersub  / q = \\b 3,00 кг/с\\b0\\par "
        "\\par Расход воздуха, принятый к расчёту\\par\\b G\\sub s\\nosupersub\\b0  = max(G\\sub s(-1)\\nosupersub , "
        "G\\sub sa\\nosupersub ) = \\b 5,42 кг/с\\b0\\par "
        "\\par\\b Расчётные зависимости давления и расхода воздуха на нижележащих этажах\\b0\\par "
        "\\par\\tab Давление воздуха, Па\\par\\tab\\b P\\sub s(i)\\nosupersub\\b0  = P\\sub s(i+1)\\nosupersub  + 0,5 "
        "\\u8729? \\u0958?\\sub s\\nosupersub  \\u8729? \\u0961?\\sub s\\nosupersub  \\u8729? v\\sub "
        "s(i+1)\\nosupersub\\super 2\\nosupersub \\par "
        "\\par\\tab Утечки через неплотности дверных проёмов\\par\\tab\\b \\u0916?G\\sub sd(i)\\nosupersub\\b0  = "
        "F\\sub d\\nosupersub  / S\\sub d\\nosupersub\\super 1/2\\nosupersub  \\u8729? [P\\sub s(i)\\nosupersub  - g "
        "\\u8729? (h\\sub Nэ\\nosupersub  - (h\\sub (i)\\nosupersub  - 0,5 \\u8729? h\\sub d\\nosupersub )) \\u8729? "
        "(\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub )]\\super 1/2\\nosupersub \\par "
        "\\par\\tab Массовый расход воздуха, кг/с\\par\\tab\\b G\\sub s(i)\\nosupersub\\b0  = G\\sub "
        "s(i-1)\\nosupersub  + \\u0916?G\\sub sd(i)\\nosupersub \\par "
        "\\par\\tab Скорость воздуха, м/с\\par\\tab\\b v\\sub s(i)\\nosupersub\\b0  = G\\sub s(i)\\nosupersub  / "
        "(\\u0961?\\sub s\\nosupersub  \\u8729? F\\sub s\\nosupersub )\\par "
        "\\par\\b Система приточной противодымной вентиляции\\b0\\par "
        "\\par Массовый расход воздуха на нижнем подземном этаже\\par\\b \\u0931?G\\sub s\\nosupersub\\b0  = \\b 5,42 "
        "кг/с\\b0\\par "
        "\\par Давление воздуха на нижнем подземном этаже\\par\\b P\\sub s\\nosupersub\\b0  = \\b 18,94 Па\\b0\\par "
        "\\par Объёмный расход воздуха\\par\\b L\\sub v\\nosupersub\\b0  = 3600 \\u8729? \\u0931?G\\sub s\\nosupersub "
        " / \\u0961?\\sub a\\nosupersub  = \\b 13657 м\\super 3\\nosupersub /ч\\b0\\par "
        "\\par Давление вентилятора, приведённое к нормальным условиям\\par\\b P\\sub sv\\nosupersub\\b0  = 1,2 "
        "\\u8729? [P\\sub s\\nosupersub  + g \\u8729? h\\sub 0s\\nosupersub  \\u8729? (\\u0961?\\sub a\\nosupersub  - "
        "\\u0961?\\sub r\\nosupersub ) + P\\sub ds\\nosupersub ] / \\u0961?\\sub a\\nosupersub  = \\b 118,41 "
        "Па\\b0\\par "
        "\\par\\b Таблица 1. Давление и расходы воздуха на подземных этажах\\b0\\par\\par ";
    // With g ≈ 9,81, Ps(-1) = 20 + g · (-3 - (-3 + 1,05)) · (1,307 - 1,204) ≈ 18,94 Pa. For Gsa
    // the bracket is 2,00 + 18,94 + g · 4,05 · (1,428 - 1,307) ≈ 25,77, and times 2ρs that is ≈
    // 67,35. The divisor is (2,44 + 4 + 1) / 1,89² + 60 / 16,84² ≈ 2,294, and the root is ≈ 5,42
    // kg/s. That beats Gsm / q = 6 / 2 = 3, so it is taken.
    RTFWriteText(body, c);
    // Lv = 3600 · 5,42 / 1,428 ≈ 13657 m³/h with unrounded values, and Psv = 1,2 · (18,94 + g · 10
    // · (1,428 - 1,204) + 100) / 1,428 ≈ 1,2 · 140,9 / 1,428 ≈ 118,41 Pa.
    TRTFTable table = {
        {{1200, "Этаж", 0, true},
         {1200, "P, Па", 0, true},
         {1200, "\\u0916?G\\sub двери\\nosupersub ", 0, true},
         {1200, "G, кг/с", 0, true},
         {1200, "L\\sub v\\nosupersub , м\\super 3\\nosupersub /ч", 0, true},
         {1200, "P\\sub sv\\nosupersub , Па", 0, true}},
        {{1200, "-1"}, {1200, "18,94"}, {1200, "0,00"}, {1200, "5,42"}, {1200, "13657"}, {1200, "124"}},
    };
    // The table comes after the calculation text, and a final paragraph break closes the body, in
    // the same order the run uses.
    RTFWriteTable(body, table);
    RTFWriteText(body, "\\par ");
    // The comparison is on raw bytes, so escapes, spacing and number formatting all count.
    EXPECT_EQ(model.ReportBody.bytes(), body.bytes());

    // The run's own ReportDoc must come out the same as assembling this body with the inlet report
    // title and the system name П1.
    ReportBuffer doc;
    ReportAssemble(doc, body, kInletReportTitle, "П1");
    EXPECT_EQ(model.ReportDoc.bytes(), doc.bytes());
}

}  // namespace
}  // namespace velmora
