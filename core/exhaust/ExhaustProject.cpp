#include "core/exhaust/ExhaustProject.h"

#include <algorithm>
#include <utility>

#include "core/exhaust/Segments.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/Regional.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {

// The long version text the project headers carry.
constexpr const char* kVersionText = "1.0/22.11";

std::string Num(double x) { return GeneralFormat(x); }
std::string Section(const char* name, int n) { return name + std::to_string(n); }

bool EndsWithNoCase(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && EqualsNoCase(std::string_view(s).substr(s.size() - tail.size()), tail);
}

// A flag of the file: true only when its text begins with "1"; missing or
// empty gives the default.
bool ReadFlag(const IniFile& ini, std::string_view section, std::string_view key, bool def) {
    const std::optional<std::string> v = ini.Value(section, key);
    if (!v || v->empty()) return def;
    return (*v)[0] == '1';
}

// The material letter written for a material index.
std::string MaterialLetter(int idx) {
    if (idx >= 1 && idx <= 4) {
        const std::string_view name = kMaterialNames[idx - 1];
        return std::string(name.substr(0, 2));  // one Cyrillic letter, two bytes
    }
    return "-";
}

// The material index of a letter read from a file, lower case too; anything
// else is metal.
int MaterialOfLetter(std::string_view text) {
    static constexpr std::string_view kUpper[] = {"М", "Б", "К", "Ш"};
    static constexpr std::string_view kLower[] = {"м", "б", "к", "ш"};
    for (int i = 0; i < 4; ++i)
        if (text.starts_with(kUpper[i]) || text.starts_with(kLower[i])) return i + 1;
    return 1;
}

int SavedVariantCode(int variant) {
    return (variant == kVariantRoom || variant == kVariantGallery || variant == kVariantParking) ? variant
                                                                                                  : kVariantCorridor;
}

}  // namespace

bool IsExhaustProjectPath(const std::string& path) {
    return EndsWithNoCase(path, ".exhprj") || EndsWithNoCase(path, ".smkprj");
}

std::string ExhaustProposedFileName(const ExhaustForm& form) {
    if (form.EditProjectName.empty()) return {};
    return SafeFileName(form.EditProjectName + kExhaustProjectExt);
}

std::string ExhaustProjectPath(const std::string& chosen) {
    const size_t slash = chosen.find_last_of("/\\");
    const size_t dot = chosen.find_last_of('.');
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
                        dot + 1 < chosen.size();
    return hasExt ? chosen : chosen + kExhaustProjectExt;
}

std::string ExhaustProjectText(const ExhaustForm& form, ExhaustModel& model, const std::tm& moment) {
    ExhInput in = model.In;  // committed only once every control has been read
    const ExhaustForm& f = form;
    IniFile ini;
    ini.SetLeadingComments({";", "; Exhaust Smoke Removal Project",
                            std::string("; Created by Velmora, v. ") + kVersionText + " (Kelmoor, QRT) on " +
                                regional::DateTimeText(moment),
                            ";"});

    in.Name = f.EditProjectName;
    in.System = f.EditSystemName;
    ini.WriteString("Project", "Name", in.Name);
    ini.WriteString("Project", "System", in.System);

    const int variant = f.CheckedVariant();
    ini.WriteInteger("Room", "Variant", SavedVariantCode(variant));
    in.Living = f.rbLivingBuilding;
    in.InTown = f.rbInTownBuilding;
    ini.WriteBool("Room", "Living", in.Living);
    ini.WriteBool("Room", "InTown", in.InTown);
    in.AUPT = f.rbAUPTSprinkler3x3 ? 1 : f.rbAUPTSprinkler4x4 ? 2 : 0;
    ini.WriteInteger("Room", "AUPT", in.AUPT == 1 ? 3 : in.AUPT == 2 ? 4 : 0);
    in.FireA = std::max(0.0, ReadInputNum(f.EditFireArea));
    ini.WriteString("Room", "FireA", Num(in.FireA));

    in.RSVrnt = f.cbRoomSizeVariant == 1 ? 1 : 0;
    if (in.RSVrnt == 0) {
        in.RoomL = ReadInputNum(f.EditRoomLength);
        in.RoomW = ReadInputNum(f.EditRoomWidth);
        in.RoomH = ReadInputNum(f.EditRoomHeight);
        in.FloorA = in.RoomW * in.RoomL;
    } else {
        in.FloorA = ReadInputNum(f.EditFloorAreaSH);
        in.RoomW = ReadInputNum(f.EditRoomWidthSH);
        in.RoomH = ReadInputNum(f.EditRoomHeightSH);
    }
    ini.WriteInteger("Room", "RSVrnt", in.RSVrnt);
    ini.WriteString("Room", "RoomL", Num(in.RoomL));
    ini.WriteString("Room", "RoomW", Num(in.RoomW));
    ini.WriteString("Room", "RoomH", Num(in.RoomH));
    ini.WriteString("Room", "FloorA", Num(in.FloorA));
    for (int i = 0; i < kDoorCount; ++i) {
        TDoorSize& d = in.Door[static_cast<size_t>(i)];
        d.W = ReadInputNum(f.sgDoorSizes[static_cast<size_t>(i)][0]);
        d.H = ReadInputNum(f.sgDoorSizes[static_cast<size_t>(i)][1]);
        ini.WriteString("Room", "Door" + std::to_string(i) + "W", Num(d.W));
        ini.WriteString("Room", "Door" + std::to_string(i) + "H", Num(d.H));
    }
    in.NoSmkH = ReadInputNum(variant == kVariantCorridor ? f.EditCrdrNoSmokeHeight : f.EditNoSmokeHeight);
    ini.WriteString("Room", "NoSmkH", Num(in.NoSmkH));
    in.AirTmp = ReadInputNum(f.EditRoomAirTemp) + kKelvinOffset;
    ini.WriteString("Room", "AirTmp", Num(in.AirTmp - kKelvinOffset));

    for (int k = 0; k < model.Loads.UserCount(); ++k) {
        const TFireLoad& load = model.Loads.UserFireLoads[static_cast<size_t>(k)];
        const std::string s = Section("UFLoad", k);
        ini.WriteBool(s, "Actual", true);
        ini.WriteString(s, "FLName", load.FLName);
        ini.WriteString(s, "MBEnergy", Num(load.MBEnergy));
        ini.WriteString(s, "FSpeed", Num(load.FSpeed));
        ini.WriteString(s, "SBSpeed", Num(load.SBSpeed));
    }

    in.FHPwr = ReadInputNum(f.EditFireHeatPower);
    ini.WriteString("FLoad", "FHPwr", Num(in.FHPwr));
    for (int i = 0; i < kFireLoadSlotCount; ++i) in.FLoad[static_cast<size_t>(i)].Mass = ReadInputNum(f.EditFLMass(i));
    for (int i = 0; i < kFireLoadSlotCount; ++i) {
        const std::string s = Section("FLoad", i);
        ini.WriteInteger(s, "Indx", in.FLoad[static_cast<size_t>(i)].Indx);
        ini.WriteString(s, "Mass", Num(in.FLoad[static_cast<size_t>(i)].Mass));
    }

    in.CrdrL = ReadInputNum(f.EditCorridorLength);
    in.CrdrA = ReadInputNum(f.EditCorridorArea);
    in.DoorA = ReadInputNum(f.EditCrdrDoorArea);
    in.DoorH = ReadInputNum(f.EditCrdrDoorHeight);
    in.CrdrH = ReadInputNum(f.EditCorridorHeight);
    in.Floor1Lvl = ReadInputNum(f.EditFirstFloorLevel);
    ini.WriteString("Corridor", "CrdrL", Num(in.CrdrL));
    ini.WriteString("Corridor", "CrdrA", Num(in.CrdrA));
    ini.WriteString("Corridor", "DoorA", Num(in.DoorA));
    ini.WriteString("Corridor", "DoorH", Num(in.DoorH));
    ini.WriteString("Corridor", "CrdrH", Num(in.CrdrH));
    ini.WriteString("Corridor", "Floor1Lvl", Num(in.Floor1Lvl));

    in.MaxSmkPerimeter = std::max(0.0, ReadInputNum(f.EditRoomMaxSmkPerim));
    in.BurnK = ReadInputNum(f.EditBurningFullness);
    in.HeatK = ReadInputNum(f.EditHeatRadiation);
    in.ISmkW = ReadInputNum(f.EditInitSmkWidth);
    in.GlrSmkH = ReadInputNum(f.EditGlrTopSmkBot);
    in.GTopH = ReadInputNum(f.EditGalleryTopHeight);
    ini.WriteString("FPlace", "MaxSmkPerimeter", Num(in.MaxSmkPerimeter));
    ini.WriteString("FPlace", "BurnK", Num(in.BurnK));
    ini.WriteString("FPlace", "HeatK", Num(in.HeatK));
    ini.WriteString("FPlace", "ISmkW", Num(in.ISmkW));
    ini.WriteString("FPlace", "GlrSmkH", Num(in.GlrSmkH));
    ini.WriteString("FPlace", "GTopH", Num(in.GTopH));

    in.OutAirTmp = ReadInputNum(f.EditOutsideAirTemp) + kKelvinOffset;
    in.WindSpeed = ReadInputNum(f.EditWindSpeed);
    ini.WriteString("Outside", "AirTmp", Num(in.OutAirTmp - kKelvinOffset));
    ini.WriteString("Outside", "WindSpeed", Num(in.WindSpeed));

    in.WithShaft = f.cbShaft;
    ini.WriteBool("Shaft", "WithShaft", in.WithShaft);
    for (size_t j = 0; j < in.Segments.size(); ++j) {
        const Ychastok_record& s = in.Segments[j];
        const std::string sec = Section("Shaft", static_cast<int>(j));
        ini.WriteString(sec, "Storey", s.Storey);
        ini.WriteInteger(sec, "ValveW", s.ValveW);
        ini.WriteInteger(sec, "ValveH", s.ValveH);
        ini.WriteBool(sec, "ValveDO", s.ValveDO);
        ini.WriteString(sec, "NodeZ", Num(s.NodeZ));
        ini.WriteString(sec, "HMtrl", MaterialLetter(s.HMtrlIdx));
        ini.WriteString(sec, "HA", Num(s.HA));
        ini.WriteString(sec, "HB", Num(s.HB));
        ini.WriteString(sec, "HL", Num(s.HL));
        ini.WriteString(sec, "HZ", Num(s.HZ));
        ini.WriteString(sec, "VMtrl", MaterialLetter(s.VMtrlIdx));
        ini.WriteString(sec, "VA", Num(s.VA));
        ini.WriteString(sec, "VB", Num(s.VB));
        ini.WriteString(sec, "VL", Num(s.VL));
        ini.WriteString(sec, "VZ", Num(s.VZ));
    }

    in.EndExhaust = f.rbEndExhaust;
    in.ConDuctResist = ReadInputNum(f.EditShaftConDuctResist);
    in.ExhaustGasSpeed = ReadInputNum(f.EditExhaustGasSpeed);
    ini.WriteBool("ShaftEnd", "EndExhaust", in.EndExhaust);
    ini.WriteString("ShaftEnd", "ConDuctResist", Num(in.ConDuctResist));
    ini.WriteString("ShaftEnd", "ExhaustGasSpeed", Num(in.ExhaustGasSpeed));

    std::string text = ini.Serialize();
    model.In = std::move(in);
    return text;
}

void ExhaustProjectSave(const std::string& path, const ExhaustForm& form, ExhaustModel& model) {
    ExhaustModel copy = model;
    const std::string text = ExhaustProjectText(form, copy, regional::LocalNow());
    WriteFileAtomic(path, text);
    model = std::move(copy);
}

void ExhaustProjectLoad(const IniFile& ini, ExhaustForm& form, ExhaustModel& model) {
    ExhaustForm f = form;
    ExhaustModel m = model;
    ExhInput& in = m.In;
    auto num = [&](std::string_view s, std::string_view k, double def) { return IniReadNum(ini, s, k, def); };
    auto text = [](double x) { return InputFieldText(x); };

    f.PageControlSmk = "tshStart";
    f.EditProjectName = in.Name = ini.ReadString("Project", "Name", "");
    f.EditSystemName = in.System = ini.ReadString("Project", "System", "");

    int variant = ini.ReadInteger("Room", "Variant", 0);
    if (variant != kVariantRoom && variant != kVariantGallery && variant != kVariantParking) variant = kVariantCorridor;
    in.Variant = variant;
    f.rbCalcCorridor = variant == kVariantCorridor;
    f.rbCalcReserve = false;
    f.rbCalcRoom = variant == kVariantRoom;
    f.rbCalcGallery = variant == kVariantGallery;
    f.rbCalcParking = variant == kVariantParking;
    in.Living = ReadFlag(ini, "Room", "Living", false);
    f.rbLivingBuilding = in.Living;
    f.rbPublicBuilding = !in.Living;
    in.InTown = ReadFlag(ini, "Room", "InTown", true);
    f.rbInTownBuilding = in.InTown;
    f.rbOutTownBuilding = !in.InTown;
    const int aupt = ini.ReadInteger("Room", "AUPT", 0);
    in.AUPT = aupt == 3 ? 1 : aupt == 4 ? 2 : 0;
    f.rbAUPTNo = in.AUPT == 0;
    f.rbAUPTSprinkler3x3 = in.AUPT == 1;
    f.rbAUPTSprinkler4x4 = in.AUPT == 2;
    in.FireA = std::max(0.0, num("Room", "FireA", 0));
    f.EditFireArea = in.FireA > 0 ? text(in.FireA) : std::string();

    in.RoomL = num("Room", "RoomL", 5);
    in.RoomW = num("Room", "RoomW", 4);
    in.RoomH = num("Room", "RoomH", 3.9);
    in.FloorA = num("Room", "FloorA", 20);
    in.RSVrnt = ini.ReadInteger("Room", "RSVrnt", 0) == 1 ? 1 : 0;
    f.cbRoomSizeVariant = in.RSVrnt;
    if (in.RSVrnt == 1) {
        f.EditFloorAreaSH = text(in.FloorA);
        f.EditRoomWidthSH = text(in.RoomW);
        f.EditRoomHeightSH = text(in.RoomH);
    } else {
        f.EditRoomLength = text(in.RoomL);
        f.EditRoomWidth = text(in.RoomW);
        f.EditRoomHeight = text(in.RoomH);
    }
    for (int i = 0; i < kDoorCount; ++i) {
        TDoorSize& d = in.Door[static_cast<size_t>(i)];
        d.W = num("Room", "Door" + std::to_string(i) + "W", 0);
        d.H = num("Room", "Door" + std::to_string(i) + "H", 0);
        auto& row = f.sgDoorSizes[static_cast<size_t>(i)];
        const bool shown = d.W > 0 || d.H > 0;
        row[0] = shown ? text(d.W) : std::string();
        row[1] = shown ? text(d.H) : std::string();
    }
    in.NoSmkH = num("Room", "NoSmkH", 2.5);
    f.EditNoSmokeHeight = f.EditCrdrNoSmokeHeight = text(in.NoSmkH);
    const double airC = num("Room", "AirTmp", 20);
    f.EditRoomAirTemp = text(airC);
    in.AirTmp = airC + kKelvinOffset;

    // User loads until the first section that is not marked actual.
    m.Loads.ClearUser();
    for (int k = 0;; ++k) {
        const std::string s = Section("UFLoad", k);
        if (!ReadFlag(ini, s, "Actual", false)) break;
        TFireLoad load;
        load.FLName = ini.ReadString(s, "FLName", "");
        load.MBEnergy = num(s, "MBEnergy", 0);
        load.FSpeed = num(s, "FSpeed", 0);
        load.SBSpeed = num(s, "SBSpeed", 0);
        m.Loads.AppendUser(std::move(load));
    }

    in.FHPwr = num("FLoad", "FHPwr", 5000);
    f.EditFireHeatPower = text(in.FHPwr);
    for (int i = 0; i < kFireLoadSlotCount; ++i) {
        const std::string s = Section("FLoad", i);
        TFireLoadSlot& slot = in.FLoad[static_cast<size_t>(i)];
        slot.Indx = ini.ReadInteger(s, "Indx", kNoFireLoad);
        slot.Mass = num(s, "Mass", 0);
        f.EditFLMass(i) = text(slot.Mass);
    }

    in.CrdrL = num("Corridor", "CrdrL", 30);
    in.CrdrA = num("Corridor", "CrdrA", 90);
    in.DoorA = num("Corridor", "DoorA", 2);
    in.DoorH = num("Corridor", "DoorH", 2);
    in.CrdrH = num("Corridor", "CrdrH", 5);
    in.Floor1Lvl = num("Corridor", "Floor1Lvl", 0);
    f.EditCorridorLength = text(in.CrdrL);
    f.EditCorridorArea = text(in.CrdrA);
    f.EditCrdrDoorArea = text(in.DoorA);
    f.EditCrdrDoorHeight = text(in.DoorH);
    f.EditCorridorHeight = text(in.CrdrH);
    f.EditFirstFloorLevel = text(in.Floor1Lvl);

    in.MaxSmkPerimeter = num("FPlace", "MaxSmkPerimeter", 0);
    f.EditRoomMaxSmkPerim = in.MaxSmkPerimeter > 0 ? text(in.MaxSmkPerimeter) : std::string();
    in.BurnK = num("FPlace", "BurnK", 0.85);
    in.HeatK = num("FPlace", "HeatK", 0.75);
    in.ISmkW = num("FPlace", "ISmkW", 2);
    in.GlrSmkH = num("FPlace", "GlrSmkH", 9);
    in.GTopH = num("FPlace", "GTopH", 3);
    f.EditBurningFullness = text(in.BurnK);
    f.EditHeatRadiation = text(in.HeatK);
    f.EditInitSmkWidth = text(in.ISmkW);
    f.EditGlrTopSmkBot = text(in.GlrSmkH);
    f.EditGalleryTopHeight = text(in.GTopH);

    const double outC = num("Outside", "AirTmp", 26);
    f.EditOutsideAirTemp = text(outC);
    in.OutAirTmp = outC + kKelvinOffset;
    in.WindSpeed = num("Outside", "WindSpeed", 4.9);
    f.EditWindSpeed = text(in.WindSpeed);

    in.WithShaft = ReadFlag(ini, "Shaft", "WithShaft", true);
    f.cbShaft = in.WithShaft;
    in.Segments.clear();
    for (int j = 0; ini.HasSection(Section("Shaft", j)); ++j) {
        const std::string s = Section("Shaft", j);
        Ychastok_record seg;
        seg.Storey = ini.ReadString(s, "Storey", "");
        seg.ValveW = ini.ReadInteger(s, "ValveW", 800);
        seg.ValveH = ini.ReadInteger(s, "ValveH", 600);
        seg.ValveDO = ReadFlag(ini, s, "ValveDO", false);
        // A size outside the damper table has neither area nor coefficient.
        const int row = FindValveSize(seg.ValveW, seg.ValveH);
        seg.ValveF = row < 0 ? 0 : seg.ValveDO ? ValveSizeFOut(row) : ValveSizeFIn(row);
        seg.ValveZ = row < 0 ? 0 : ValveSizeZ(row);
        seg.NodeZ = num(s, "NodeZ", 0);
        seg.HMtrlIdx = MaterialOfLetter(ini.ReadString(s, "HMtrl", "-"));
        seg.HMtrl = std::string(kMaterialNames[seg.HMtrlIdx - 1]);
        seg.HA = num(s, "HA", 0.8);
        seg.HB = num(s, "HB", 0.6);
        seg.HL = num(s, "HL", 0);
        seg.HZ = num(s, "HZ", 0);
        seg.VMtrlIdx = MaterialOfLetter(ini.ReadString(s, "VMtrl", "-"));
        seg.VMtrl = std::string(kMaterialNames[seg.VMtrlIdx - 1]);
        seg.VA = num(s, "VA", 0.8);
        seg.VB = num(s, "VB", 0.6);
        seg.VL = num(s, "VL", 3);
        seg.VZ = num(s, "VZ", 0);
        in.Segments.push_back(std::move(seg));
    }
    PropagateFirstSegment(in.Segments);

    in.EndExhaust = ReadFlag(ini, "ShaftEnd", "EndExhaust", true);
    f.rbEndExhaust = in.EndExhaust;
    f.rbEndRoofFan = !in.EndExhaust;
    in.ConDuctResist = num("ShaftEnd", "ConDuctResist", 100);
    in.ExhaustGasSpeed = num("ShaftEnd", "ExhaustGasSpeed", 20);
    f.EditShaftConDuctResist = text(in.ConDuctResist);
    f.EditExhaustGasSpeed = text(in.ExhaustGasSpeed);

    form = std::move(f);
    model = std::move(m);
}

void ExhaustProjectLoad(const std::string& path, ExhaustForm& form, ExhaustModel& model) {
    const IniFile ini = IniFile::Load(path);
    // [Room] and [Shaft] are left out: inlet files have sections of those names.
    ini.RequireAnySection(path, {"FLoad", "FLoad0", "UFLoad0", "Corridor", "FPlace", "Outside", "Shaft0", "ShaftEnd"},
                          "вытяжной противодымной вентиляции");
    ExhaustProjectLoad(ini, form, model);
}

}  // namespace velmora
