// Input sections of the two stairwell variants: conditions and building, air and
// stairwell, outside exit, storey doors, windows and supply system data.
#include <cmath>
#include <string>

#include "core/inlet/StairSections.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {
std::string Int(int x) { return std::to_string(x); }
std::string F2(double x) { return RepFix2(x); }
}  // namespace

bool OGConditionsSection(InletRunContext& run) {
    InletForm& f = run.form;
    InletInput& in = run.in;
    run.Text("\\par\\b Условия:\\b0\\par ");
    in.Term1 = f.rbSWJoinWall;
    run.Text(std::string("    ") +
             (in.Term1 ? "Лестничная клетка примыкает к наружной стене с окнами на каждом этаже"
                       : "Лестничная клетка в центральном ядре") +
             ".\\par ");
    in.Term2 = f.rbSWWithExit;
    run.Text(std::string("    ") +
             (in.Term2 ? "Лестничная клетка с обособленным наружным выходом"
                       : "Лестничная клетка не имеет выхода наружу") +
             ".\\par ");
    in.Term3 = f.rbFirstFloorNotJoinSW;
    run.Text(std::string("    ") +
             (in.Term3 ? "Первый этаж не сообщается с лестничной клеткой, либо сообщается через тамбур-шлюзы, "
                         "защищённые ППДВ"
                       : "Первый этаж сообщается с лестничной клеткой через одинарную дверь") +
             ".\\par ");
    in.Term4 = f.rbExitsToSWViaTambour;
    run.Text(std::string("    ") +
             (in.Term4 ? "Поэтажные выходы в лестничную клетку через тамбур-шлюзы, защищённые ППДВ"
                       : "Поэтажные выходы в лестничную клетку через одинарные двери") +
             ".\\par ");

    run.Text("\\par\\b Характеристики здания\\b0\\par ");
    in.OGFloorQty = ReadFormInt(f.EditOGFloorQty);
    run.Text("    Число этажей:    \\b N\\sub нэ\\nosupersub  = " + Int(in.OGFloorQty) + "\\b0\\par ");
    in.Floor2L = ReadFormReal(f.EditSecondFloorLevel);
    run.Text("    Отметка уровня второго этажа:    \\b h\\sub (2)\\nosupersub  = " + F2(in.Floor2L) + " м" +
             "\\b0\\par ");
    in.OGFloorH = ReadFormReal(f.EditOGFloorHeight);
    run.Text("    Высота этажей (второго и выше):    \\b \\u0916?h\\sub нэ\\nosupersub  = " + F2(in.OGFloorH) +
             " м" + "\\b0\\par ");
    in.SWQty = ReadFormInt(f.EditOGStairWellQty);
    if (!in.Term4) run.Text("    Количество лестничных клеток:    \\b p = " + Int(in.SWQty) + "\\b0\\par ");
    return true;
}

bool UGConditionsSection(InletRunContext& run) {
    InletForm& f = run.form;
    InletInput& in = run.in;
    run.Text("\\par\\b Условия:\\b0\\par ");
    run.Text(std::string("    ") + "Лестничная клетка с изолированным выходом на уровне нижнего надземного этажа" +
             ".\\par ");
    run.Text(std::string("    ") + "Открытый проём - на уровне верхнего подземного этажа" + ".\\par ");
    run.Text("\\par\\b Характеристики подземной части здания\\b0\\par ");
    in.UGFloorQty = ReadFormInt(f.EditUGFloorQty);
    run.Text("    Число этажей:    \\b N\\sub ПЭ\\nosupersub  = " + Int(in.UGFloorQty) + "\\b0\\par ");
    in.UGFloorH = std::fabs(ReadFormReal(f.EditUGFloorHeight));
    run.Text("    Высота подземных этажей:    \\b \\u0916?h\\sub ПЭ\\nosupersub  = " + F2(in.UGFloorH) + " м" +
             "\\b0\\par ");
    in.UGSWQty = ReadFormInt(f.EditUGStairWellQty);
    run.Text("    Количество лестничных клеток:    \\b p = " + Int(in.UGSWQty) + "\\b0\\par ");
    return true;
}

bool StairAirSection(InletRunContext& run) {
    InletForm& f = run.form;
    InletInput& in = run.in;
    const bool above = in.Variant == kVariantOverGndStair;
    run.Text("\\par\\b Параметры воздуха\\b0\\par ");
    in.GasMExps = ReadFormReal(f.EditGasMassExps);
    run.Text("    Массовый расход удаляемых продуктов горения:    \\b G\\sub sm\\nosupersub  = " + F2(in.GasMExps) +
             " кг/с" + "\\b0\\par ");
    in.AirTempI = ReadFormReal(f.EditInsideAirTemp);
    run.Text("    Температура внутреннего воздуха:    \\b t\\sub r\\nosupersub  = " + F2(in.AirTempI) + " °C" +
             "\\b0\\par ");
    in.AirTempO = ReadFormReal(f.EditOutsideAirTemp);
    run.Text("    Температура наружного воздуха:    \\b t\\sub a\\nosupersub  = " + F2(in.AirTempO) + " °C" +
             "\\b0\\par ");
    // The underground stairwell is always exposed to the wind.
    const bool wind = !above || in.Term1;
    in.WindSpeed = ReadFormReal(f.EditWindSpeed);
    if (wind) {
        run.Text("    Скорость ветра:    \\b v\\sub a\\nosupersub  = " + F2(in.WindSpeed) + " м/с" + "\\b0\\par ");
        run.Text("\\par\\b Коэффициенты ветрового напора\\b0\\par ");
    }
    in.KWW = ReadFormReal(f.EditKoefWW);
    in.KW0 = ReadFormReal(f.EditKoefW0);
    if (wind) {
        run.Text("    Наветренная сторона:    \\b K\\sub WW\\nosupersub  = " + F2(in.KWW) + "\\b0\\par ");
        run.Text("    Заветренная сторона:    \\b K\\sub W0\\nosupersub  = " + F2(in.KW0) + "\\b0\\par ");
    }
    run.Text("\\par\\b Лестничная клетка\\b0\\par ");
    if (above) {
        in.CutFloor = ReadFormInt(f.EditSWCuttingFloor);
        if (in.CutFloor < 0) in.CutFloor = 0;
        if (in.CutFloor == 0) f.EditSWCuttingFloor.clear();
        if (in.CutFloor < 1)
            run.Text("    Без рассечек\\par ");
        else
            run.Text("    С рассечкой на " + Int(in.CutFloor) + "-м этаже" + "\\par ");
    }
    in.ProjArea = ReadFormReal(f.EditSWProjArea);
    run.Text("    Площадь горизонтальной проекции маршей и площадок:    \\b F\\sub S\\nosupersub  = " +
             F2(in.ProjArea) + " м\\super 2\\nosupersub " + "\\b0\\par ");
    in.XIs = ReadFormReal(f.EditSWKoefXis);
    run.Text("    Коэффициент местного сопротивления маршей:    \\b \\u0958?\\sub s\\nosupersub  = " + F2(in.XIs) +
             "\\b0\\par ");
    return true;
}

double StairAirDensity(const InletInput& in) {
    const double t = (in.AirTempO + in.AirTempI) / 2 + 273.15;
    return t == 0 ? 0 : 353 / t;
}

namespace {
// The kind of the outside exit tambour by its coefficient.
const char* TambourKind(double xir) {
    if (std::fabs(static_cast<float>(xir)) <= 0.0001f) return "прямой";
    if (std::fabs(xir - 0.99) <= 1e-16) return "прямоугольный";
    return "Z-образный";
}
}  // namespace

bool StairDoorsSection(InletRunContext& run) {
    InletForm& f = run.form;
    InletInput& in = run.in;
    const bool above = in.Variant == kVariantOverGndStair;

    run.Text("\\par\\b Наружный выход лестничной клетки\\b0\\par ");
    in.ODoorArea = ReadFormReal(f.EditOutsideDoorArea);
    run.Text("    Площадь двери наружного выхода:    \\b F\\sub da\\nosupersub  = " + F2(in.ODoorArea) +
             " м\\super 2\\nosupersub " + "\\b0\\par ");
    in.ODoorH = ReadFormReal(f.EditOutsideDoorHeight);
    run.Text("    Высота двери наружного выхода:    \\b h\\sub da\\nosupersub  = " + F2(in.ODoorH) + " м" +
             "\\b0\\par ");
    in.ODoorSQty = ReadFormInt(f.EditOutDoorSeriesQty);
    run.Text("    Количество последовательно расположенных дверей наружного выхода:    \\b n = " +
             Int(in.ODoorSQty) + "\\b0\\par ");
    in.ODoorXid = ReadFormReal(f.EditOutsideDoorKoefXid);
    run.Text("    КМС проема дверей наружного выхода:    \\b \\u0958?\\sub d\\nosupersub  = " + F2(in.ODoorXid) +
             "\\b0\\par ");
    in.OTambXir = ReadFormReal(f.EditOutsideTambourKoefXir);
    run.Text(std::string("    КМС тамбура наружного выхода (") + TambourKind(in.OTambXir) +
             "):    \\b \\u0958?\\sub r\\nosupersub  = " + F2(in.OTambXir) + "\\b0\\par ");

    run.Text("\\par\\b Поэтажные выходы на лестничную клетку\\b0\\par ");
    in.DoorwayArea = ReadFormReal(f.EditDoorwayArea);
    run.Text("    Площадь каждой двери:    \\b F\\sub d\\nosupersub  = " + F2(in.DoorwayArea) +
             " м\\super 2\\nosupersub " + "\\b0\\par ");
    in.DoorwayH = ReadFormReal(f.EditDoorwayHeight);
    run.Text("    Высота каждой двери:    \\b h\\sub d\\nosupersub  = " + F2(in.DoorwayH) + " м" + "\\b0\\par ");
    in.DoorGasProof = f.rbDoorIsGasProof;
    run.Text(std::string("    Тип двери:    \\b ") + (in.DoorGasProof ? "дымогазонепроницаемая" : "обычная") +
             "\\b0\\par ");

    run.Text("\\par     Сопротивление воздухопроницанию закрытой двери\\par ");
    in.DoorResist = ReadFormReal(f.EditClosedDoorSpecResist);
    std::string line;
    if (in.DoorResist != 0) {
        line = "    согласно техническим данным изготовителя:    \\b S\\sub d\\nosupersub  = ";
    } else {
        // Computed for this run only: the empty control makes the next run compute it again.
        double rho = StairAirDensity(in);
        if (rho == 0) rho = 1;
        if (in.DoorGasProof) {
            in.DoorResist = 60000 / rho;
            line = "    принято как для дымогазонепроницаемой двери:    \\b S\\sub d\\nosupersub \\b0  = 60000 / "
                   "\\u0961?\\sub s\\nosupersub  = \\b ";
        } else {
            in.DoorResist = 5300 / rho;
            line = "    принято как для обычной двери:    \\b S\\sub d\\nosupersub \\b0  = 5300 / "
                   "\\u0961?\\sub s\\nosupersub  = \\b ";
        }
    }
    run.Text(line + F2(in.DoorResist) + " м\\super 3\\nosupersub /кг" + "\\b0\\par ");

    if (above && in.Term1) {
        run.Text("\\par\\b Оконные проёмы лестничной клетки\\b0\\par ");
        in.WinAirPenet = ReadFormReal(f.EditWinAirPenetration);
        run.Text("    Нормируемая воздухопроницаемость проёмов:    \\b G\\sub Н\\nosupersub  = " +
                 F2(in.WinAirPenet) + " кг/(м\\super 2\\nosupersub \\u8729?ч)" + "\\b0\\par ");
        in.WindowArea = ReadFormReal(f.EditWindowArea);
        run.Text("    Площадь проёма на каждом этаже:    \\b F\\sub w\\nosupersub  = " + F2(in.WindowArea) +
                 " м\\super 2\\nosupersub " + "\\b0\\par ");
    }

    run.Text("\\par\\b Система приточной противодымной вентиляции\\b0\\par ");
    if (above) {
        in.H0Above = ReadFormReal(f.EditOGH0Above);
        run.Text("    Разность уровней воздухоприёмного устройства и верхнего оголовка ЛК:    \\b h\\sub "
                 "0l\\nosupersub  = " +
                 F2(in.H0Above) + " м" + "\\b0\\par ");
        in.PdsAbove = ReadFormReal(f.EditOGPdsAbove);
        run.Text("    Потери давления в сети до верхнего оголовка ЛК:    \\b P\\sub ds\\nosupersub  = " +
                 F2(in.PdsAbove) + " Па" + "\\b0\\par ");
        in.H0Below = ReadFormReal(f.EditOGH0Below);
        in.PdsBelow = ReadFormReal(f.EditOGPdsBelow);
        if (in.CutFloor > 0) {
            run.Text("    Разность уровней воздухоприёмного устройства и нижнего оголовка ЛК:    \\b h\\sub "
                     "0l\\nosupersub  = " +
                     F2(in.H0Below) + " м" + "\\b0\\par ");
            run.Text("    Потери давления в сети до нижнего оголовка ЛК:    \\b P\\sub ds\\nosupersub  = " +
                     F2(in.PdsBelow) + " Па" + "\\b0\\par ");
        }
    } else {
        in.UGH0Below = ReadFormReal(f.EditUGH0Below);
        run.Text("    Разность уровней воздухоприёмного устройства и оголовка ЛК:    \\b h\\sub 0s\\nosupersub  = " +
                 F2(in.UGH0Below) + " м" + "\\b0\\par ");
        in.UGPdsBelow = ReadFormReal(f.EditUGPdsBelow);
        run.Text("    Потери давления в сети воздуховодов от воздухоприёмного устройства до ЛК:    \\b P\\sub "
                 "ds\\nosupersub  = " +
                 F2(in.UGPdsBelow) + " Па" + "\\b0\\par ");
    }
    return true;
}

double StairDensity(double tCelsius) {
    const double t = tCelsius + 273.15;
    return t == 0 ? 0 : 353 / t;
}

double StairSpeed(double G, double rhoS, double Fs) { return rhoS == 0 || Fs == 0 ? 0 : G / (rhoS * Fs); }

StairAirState StairAirLines(InletRunContext& run, double ta, double tr, const std::string& meanSum) {
    const double Ta = ta + 273.15;
    run.Text("\\par\\b T\\sub a\\nosupersub\\b0  = t\\sub a\\nosupersub  + 273,15 = \\b " + F2(Ta) + " K" + "\\b0 ");
    const double Tr = tr + 273.15;
    run.Text("\\par\\b T\\sub r\\nosupersub\\b0  = t\\sub r\\nosupersub  + 273,15 = \\b " + F2(Tr) + " K" +
             "\\b0\\par ");
    const double rhoA = StairDensity(ta);
    run.Text("\\par Плотность наружного воздуха\\par\\b \\u0961?\\sub a\\nosupersub\\b0  = 353 / T\\sub a\\nosupersub  = "
             "\\b " +
             F2(rhoA) + " кг/м\\super 3\\nosupersub " + "\\b0\\par ");
    const double rhoR = StairDensity(tr);
    run.Text("\\par Плотность воздуха в помещении\\par\\b \\u0961?\\sub r\\nosupersub\\b0  = 353 / T\\sub "
             "r\\nosupersub  = \\b " +
             F2(rhoR) + " кг/м\\super 3\\nosupersub " + "\\b0\\par ");
    const double ts = (tr + ta) * 0.5;
    run.Text("\\par Средняя температура воздуха в лестничной клетке\\par\\b t\\sub s\\nosupersub\\b0  = " + meanSum +
             " / 2 = \\b " +
             F2(ts) + " °C" + "\\b0\\par ");
    const double Ts = ts + 273.15;
    run.Text("\\par\\b T\\sub s\\nosupersub\\b0  = t\\sub s\\nosupersub  + 273,15 = \\b " + F2(Ts) + " K" +
             "\\b0\\par ");
    const double rhoS = StairDensity(ts);
    run.Text("\\par Плотность воздуха в лестничной клетке\\par\\b \\u0961?\\sub s\\nosupersub\\b0  = 353 / T\\sub "
             "s\\nosupersub  = \\b " +
             F2(rhoS) + " кг/м\\super 3\\nosupersub " + "\\b0\\par ");
    return {Ta, Tr, rhoA, rhoR, rhoS};
}

}  // namespace velmora
