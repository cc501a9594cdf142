#include "core/inlet/InletProject.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/inlet/InletRun.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/ProjectFile.h"
#include "core/platform/Regional.h"
#include "core/report/NumFormat.h"
#include "core/report/ProjectValues.h"
#include "core/report/SavedControlValues.h"

namespace velmora {

namespace {

enum class Kind { Real, Int, Bool, LiftKind, TmbrKind };
enum Flags : int {
    kPlain = 0,
    kAbsolute = 1,          // an underground storey height: saved as its absolute value
    kEmptyWhenZero = 2,     // DoorResist: an empty control means "computed"
    kEmptyUnlessPositive = 4,  // CutFloor: an empty control means "no cut"
};

struct Key {
    const char* section;
    const char* key;
    Kind kind;
    std::string InletForm::*edit = nullptr;
    double InletInput::*real = nullptr;
    std::int32_t InletInput::*integer = nullptr;
    bool InletForm::*checked = nullptr;    // Bool: the radio button of "true"
    bool InletForm::*unchecked = nullptr;  // Bool: the radio button of "false"
    bool InletInput::*flag = nullptr;
    double def = 0;
    int flags = kPlain;
};

Key R(const char* s, const char* k, std::string InletForm::*e, double InletInput::*f, double def, int flags = kPlain) {
    Key x{s, k, Kind::Real};
    x.edit = e;
    x.real = f;
    x.def = def;
    x.flags = flags;
    return x;
}
Key I(const char* s, const char* k, std::string InletForm::*e, std::int32_t InletInput::*f, int def,
      int flags = kPlain) {
    Key x{s, k, Kind::Int};
    x.edit = e;
    x.integer = f;
    x.def = def;
    x.flags = flags;
    return x;
}
Key B(const char* s, const char* k, bool InletForm::*yes, bool InletForm::*no, bool InletInput::*f, bool def) {
    Key x{s, k, Kind::Bool};
    x.checked = yes;
    x.unchecked = no;
    x.flag = f;
    x.def = def ? 1 : 0;
    return x;
}
Key Special(const char* s, const char* k, Kind kind, int def) {
    Key x{s, k, kind};
    x.def = def;
    return x;
}

using F = InletForm;
using N = InletInput;

// The keys of each variant in writing order.
const std::vector<Key>& KeysOf(int variant) {
    static const std::vector<Key> air = {
        R("Air", "KWW", &F::EditKoefWW, &N::KWW, 0.8),
        R("Air", "KW0", &F::EditKoefW0, &N::KW0, -0.6),
        R("Air", "AirTempI", &F::EditInsideAirTemp, &N::AirTempI, 16),
        R("Air", "AirTempO", &F::EditOutsideAirTemp, &N::AirTempO, -26),
        R("Air", "WindSpeed", &F::EditWindSpeed, &N::WindSpeed, 5),
        R("Air", "GasMExps", &F::EditGasMassExps, &N::GasMExps, 6),
    };
    static const std::vector<Key> stair = {
        R("StairWell", "ProjArea", &F::EditSWProjArea, &N::ProjArea, 16.84),
        R("StairWell", "XIs", &F::EditSWKoefXis, &N::XIs, 60),
        R("StairWell", "ODoorArea", &F::EditOutsideDoorArea, &N::ODoorArea, 1.89),
        R("StairWell", "ODoorH", &F::EditOutsideDoorHeight, &N::ODoorH, 2.1),
        I("StairWell", "ODoorSQty", &F::EditOutDoorSeriesQty, &N::ODoorSQty, 1),
        R("StairWell", "ODoorXid", &F::EditOutsideDoorKoefXid, &N::ODoorXid, 2.44),
        R("StairWell", "OTambXir", &F::EditOutsideTambourKoefXir, &N::OTambXir, 4),
        R("StairWell", "DoorwayArea", &F::EditDoorwayArea, &N::DoorwayArea, 1.89),
        R("StairWell", "DoorwayH", &F::EditDoorwayHeight, &N::DoorwayH, 2.1),
        B("StairWell", "DoorGasProof", &F::rbDoorIsGasProof, &F::rbDoorIsOrdinary, &N::DoorGasProof, false),
        R("StairWell", "DoorResist", &F::EditClosedDoorSpecResist, &N::DoorResist, 0, kEmptyWhenZero),
    };
    static const std::vector<Key> keys[kInletVariantCount] = {
        [] {
            std::vector<Key> k = {
                B("Terms", "Term1", &F::rbSWJoinWall, &F::rbSWNotJoinWall, &N::Term1, true),
                B("Terms", "Term2", &F::rbSWWithExit, &F::rbSWWOExit, &N::Term2, true),
                B("Terms", "Term3", &F::rbFirstFloorNotJoinSW, &F::rbFirstFloorJoinSW, &N::Term3, true),
                B("Terms", "Term4", &F::rbExitsToSWViaTambour, &F::rbExitsToSWViaDoor, &N::Term4, true),
                I("Building", "FloorQty", &F::EditOGFloorQty, &N::OGFloorQty, 9),
                R("Building", "Floor2L", &F::EditSecondFloorLevel, &N::Floor2L, 4.35),
                R("Building", "FloorH", &F::EditOGFloorHeight, &N::OGFloorH, 3),
                I("Building", "SWQty", &F::EditOGStairWellQty, &N::SWQty, 3),
            };
            k.insert(k.end(), air.begin(), air.end());
            k.push_back(I("StairWell", "CutFloor", &F::EditSWCuttingFloor, &N::CutFloor, 0, kEmptyUnlessPositive));
            k.insert(k.end(), stair.begin(), stair.end());
            k.push_back(R("StairWell", "WinAirPenet", &F::EditWinAirPenetration, &N::WinAirPenet, 6));
            k.push_back(R("StairWell", "WindowArea", &F::EditWindowArea, &N::WindowArea, 2.5));
            k.push_back(R("FanData", "H0Above", &F::EditOGH0Above, &N::H0Above, 5));
            k.push_back(R("FanData", "H0Below", &F::EditOGH0Below, &N::H0Below, 1));
            k.push_back(R("FanData", "PdsAbove", &F::EditOGPdsAbove, &N::PdsAbove, 60));
            k.push_back(R("FanData", "PdsBelow", &F::EditOGPdsBelow, &N::PdsBelow, 150));
            return k;
        }(),
        [] {
            std::vector<Key> k = {
                I("Building", "FloorQty", &F::EditUGFloorQty, &N::UGFloorQty, 4),
                R("Building", "FloorH", &F::EditUGFloorHeight, &N::UGFloorH, 3, kAbsolute),
                I("Building", "SWQty", &F::EditUGStairWellQty, &N::UGSWQty, 3),
            };
            k.insert(k.end(), air.begin(), air.end());
            k.insert(k.end(), stair.begin(), stair.end());
            k.push_back(R("FanData", "H0Below", &F::EditUGH0Below, &N::UGH0Below, 10));
            k.push_back(R("FanData", "PdsBelow", &F::EditUGPdsBelow, &N::UGPdsBelow, 100));
            return k;
        }(),
        {
            Special("Terms", "Term4", Kind::LiftKind, 1),
            B("Terms", "Term1", &F::rbLiftJoinWall, &F::rbLiftNotJoinWall, &N::LiftJoinWall, true),
            B("Terms", "Term0H1", &F::rbLiftMainFenceHall, &F::rbLiftMainFenceHallNo, &N::Term0H1, true),
            B("Terms", "Term0HAbv", &F::rbLiftAboveFenceHall, &F::rbLiftAboveFenceHallNo, &N::Term0HAbv, false),
            B("Terms", "Term0HBlw", &F::rbLiftBelowFenceHall, &F::rbLiftBelowFenceHallNo, &N::Term0HBlw, false),
            I("Building", "OGFloorQty", &F::EditLiftOGFloorQty, &N::OGFloorQty, 9),
            R("Building", "Floor2L", &F::EditLiftSecondFloorLevel, &N::Floor2L, 4.35),
            R("Building", "OGFloorH", &F::EditLiftOGFloorHeight, &N::OGFloorH, 3),
            I("Building", "UGFloorQty", &F::EditLiftUGFloorQty, &N::UGFloorQty, 2),
            R("Building", "UGFloorH", &F::EditLiftUGFloorHeight, &N::UGFloorH, 3, kAbsolute),
            I("Shaft", "LLvlStart", &F::EditLiftLevelStart, &N::LLvlStart, 2),
            I("Shaft", "LLvlFinish", &F::EditLiftLevelFinish, &N::LLvlFinish, 16),
            R("Shaft", "LShaftDoorA", &F::EditLiftShaftDoorArea, &N::LShaftDoorA, 1.89),
            R("Shaft", "LHallDoorA", &F::EditLiftHallDoorArea, &N::LHallDoorA, 2),
            R("Shaft", "LShaftDoorH", &F::EditLiftShaftDoorHeight, &N::LShaftDoorH, 2.1),
            I("Shaft", "LCageQty", &F::EditLiftCageQty, &N::LCageQty, 3),
            I("Shaft", "LHallDoorQty", &F::EditLiftHallDoorQty, &N::LHallDoorQty, 2),
            R("Shaft", "LCageXil", &F::EditLiftCageKoefXil, &N::LCageXil, 0),
            R("Shaft", "LHallDoorXid", &F::EditLiftHallDoorKoefXid, &N::LHallDoorXid, 2.44),
            R("Shaft", "LCageA", &F::EditLiftCageArea, &N::LCageA, 2),
            R("Shaft", "LShaftA", &F::EditLiftShaftArea, &N::LShaftA, 2.5),
            R("Shaft", "LShaftDoorSR", &F::EditLiftShaftDoorSpecResist, &N::LShaftDoorSR, 0),
            R("Shaft", "LHallDoorSR", &F::EditLiftHallDoorSpecResist, &N::LHallDoorSR, 0),
            R("Air", "KWW", &F::EditLiftKoefWW, &N::KWW, 0.8),
            R("Air", "KW0", &F::EditLiftKoefW0, &N::KW0, -0.6),
            R("Air", "AirTempO", &F::EditLiftOutsideAirTemp, &N::AirTempO, -26),
            R("Air", "AirTempShaft", &F::EditLiftShaftAirTemp, &N::AirTempShaft, 14),
            R("Air", "AirTempI", &F::EditLiftInsideAirTemp, &N::AirTempI, 16),
            R("Air", "WindSpeed", &F::EditLiftWindSpeed, &N::WindSpeed, 5),
            R("FanData", "H0Above", &F::EditLiftH0Above, &N::LiftH0Above, 3),
            R("FanData", "H0Below", &F::EditLiftH0Below, &N::LiftH0Below, 16),
            R("FanData", "PdlAbove", &F::EditLiftPdlAbove, &N::PdlAbove, 100),
            R("FanData", "PdlBelow", &F::EditLiftPdlBelow, &N::PdlBelow, 100),
            R("FanData", "OGExPress", &F::EditLiftOGExPress, &N::OGExPress, 20),
            R("FanData", "UGExPress", &F::EditLiftUGExPress, &N::UGExPress, 20),
        },
        {
            Special("Terms", "TmbrVariant", Kind::TmbrKind, 0),
            R("Building", "Floor2L", &F::EditTmbrSecondFloorLevel, &N::Floor2L, 4.35),
            I("Building", "OGFloorQty", &F::EditTmbrOGFloorQty, &N::OGFloorQty, 9),
            R("Building", "OGFloorH", &F::EditTmbrOGFloorHeight, &N::OGFloorH, 3),
            I("Building", "UGFloorQty", &F::EditTmbrUGFloorQty, &N::UGFloorQty, 4),
            R("Building", "UGFloorH", &F::EditTmbrUGFloorHeight, &N::UGFloorH, 3, kAbsolute),
            R("Air", "AirTempO", &F::EditTmbrOutsideAirTemp, &N::AirTempO, -26),
            R("Air", "AirTempI", &F::EditTmbrInsideAirTemp, &N::AirTempI, 16),
            R("Tambour", "TmbrDoorA", &F::EditTmbrDoorArea, &N::TmbrDoorA, 1),
            R("Tambour", "TmbrDoorH", &F::EditTmbrDoorHeight, &N::TmbrDoorH, 1.8),
            I("Tambour", "TmbrDoorQty", &F::EditTmbrDoorQty, &N::TmbrDoorQty, 2),
            R("Tambour", "TmbrDoorAS", &F::EditTmbrDoorAirSpeed, &N::TmbrDoorAS, 1.3),
            R("Tambour", "TmbrDoorSR", &F::EditTmbrDoorSpecResist, &N::TmbrDoorSR, 0),
            R("Tambour", "TmbrShaftDoorA", &F::EditTmbrShaftDoorArea, &N::TmbrShaftDoorA, 2),
            I("Tambour", "TmbrShaftDoorQty", &F::EditTmbrShaftDoorQty, &N::TmbrShaftDoorQty, 2),
            R("Tambour", "TmbrShaftDoorSR", &F::EditTmbrShaftDoorSpecResist, &N::TmbrShaftDoorSR, 0),
            R("Screen", "TmbrNozzleAS", &F::EditTmbrNozzleAirSpeed, &N::TmbrNozzleAS, 10),
            R("Screen", "TmbrNozzleL", &F::EditTmbrNozzleLength, &N::TmbrNozzleL, 3),
            R("Screen", "TmbrNozzleW", &F::EditTmbrNozzleWidth, &N::TmbrNozzleW, 0.03),
            R("FanData", "TmbrH0", &F::EditTmbrH0, &N::TmbrH0, 10),
            R("FanData", "TmbrPd", &F::EditTmbrPd, &N::TmbrPd, 80),
            R("FanData", "TmbrPh", &F::EditTmbrPh, &N::TmbrPh, 2),
        },
        {
            R("Building", "Floor2L", &F::EditZoneSecondFloorLevel, &N::Floor2L, 4.35),
            I("Building", "OGFloorQty", &F::EditZoneOGFloorQty, &N::OGFloorQty, 9),
            R("Building", "OGFloorH", &F::EditZoneOGFloorHeight, &N::OGFloorH, 3),
            I("Building", "UGFloorQty", &F::EditZoneUGFloorQty, &N::UGFloorQty, 4),
            R("Building", "UGFloorH", &F::EditZoneUGFloorHeight, &N::UGFloorH, 3, kAbsolute),
            R("Air", "AirTempO", &F::EditZoneOutsideAirTemp, &N::AirTempO, -26),
            R("Air", "AirTempS", &F::EditZoneSurAirTemp, &N::AirTempS, 14),
            R("Air", "AirTempI", &F::EditZoneInsideAirTemp, &N::AirTempI, 16),
            R("Room", "ZoneDoorAS", &F::EditZoneDoorAirSpeed, &N::ZoneDoorAS, 1.5),
            R("Room", "ZoneEDoorA", &F::EditZoneEvacDoorArea, &N::ZoneEDoorA, 2),
            R("Room", "ZoneEDoorH", &F::EditZoneEvacDoorHeight, &N::ZoneEDoorH, 2),
            I("Room", "ZoneStayDoor1Qty", &F::EditZoneStayDoor1Qty, &N::ZoneStayDoor1Qty, 1),
            R("Room", "ZoneStayDoor1A", &F::EditZoneStayDoor1Area, &N::ZoneStayDoor1A, 2),
            R("Room", "ZoneStayDoor1H", &F::EditZoneStayDoor1Height, &N::ZoneStayDoor1H, 2),
            R("Room", "ZoneStayDoor1SR", &F::EditZoneStayDoor1SpecResist, &N::ZoneStayDoor1SR, 0),
            R("FanData", "ZoneH0_1", &F::EditZoneH0_1, &N::ZoneH0_1, 10),
            R("FanData", "ZonePd_1", &F::EditZonePd_1, &N::ZonePd_1, 80),
            R("FanData", "ZonePh_1", &F::EditZonePh_1, &N::ZonePh_1, 2),
            R("FanData", "ZoneH0_2", &F::EditZoneH0_2, &N::ZoneH0_2, 10),
            R("FanData", "ZonePd_2", &F::EditZonePd_2, &N::ZonePd_2, 10),
            R("FanData", "ZonePh_2", &F::EditZonePh_2, &N::ZonePh_2, 0.1),
        },
    };
    return keys[variant >= 0 && variant < kInletVariantCount ? variant : 0];
}

std::string Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// The sections a file of the variant holds, in writing order.
std::vector<std::string> SectionsOf(int variant) {
    std::vector<std::string> out = {"Project"};
    for (const Key& k : KeysOf(variant))
        if (out.back() != k.section) out.push_back(k.section);
    return out;
}

// A code outside the radio buttons checks the button of `shown`: said.
void NoteUnknownCode(const IniFile& ini, const Key& k, int shown, ProjectNotes& notes) {
    notes.push_back("[" + std::string(k.section) + "] " + k.key + "=" + NoteText(ini.ReadString(k.section, k.key, "")) +
                    ": не прочитано, взято " + std::to_string(shown));
}

// The second header line names the kind of the file.
bool HeaderNamesKind(const IniFile& ini, std::string_view kind) {
    for (const std::string& line : ini.LeadingComments()) {
        std::string_view text = std::string_view(line).substr(1);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        if (EqualsNoCase(text, kind)) return true;
    }
    return false;
}

}  // namespace

bool IsInletProjectPath(const std::string& path) { return ProjectKindOfPath(path) == ProjectKind::Inlet; }

std::string InletProposedFileName(const InletForm& form) {
    return ProposedProjectFileName(form.EditProjectName, kInletProjectExt);
}

std::string InletProjectPath(const std::string& chosen) { return ProjectPathWithExtension(chosen, kInletProjectExt); }

std::string InletProjectText(InletForm& form, InletInput& in, const std::tm& moment) {
    InletInput rec = in;  // committed only once every control has been read
    IniFile ini;
    ini.SetLeadingComments(ProjectFileHeader("Inlet", moment));
    rec.ProjectName = Trim(form.EditProjectName);
    rec.SystemName = Trim(form.EditSystemName);
    rec.Variant = VariantFromRadios(form);
    ini.WriteString("Project", "Name", rec.ProjectName);
    ini.WriteString("Project", "System", rec.SystemName);
    ini.WriteString("Project", "Variant", VariantCode(rec.Variant));
    ini.WriteString("Project", "Descr1", "Приточная противодымная вентиляция");
    ini.WriteString("Project", "Descr2", VariantText(rec.Variant));

    for (const Key& k : KeysOf(rec.Variant)) {
        switch (k.kind) {
        case Kind::Real: {
            double x = SavedControlReal(form.*k.edit);
            if (k.flags & kAbsolute) x = std::fabs(x);
            rec.*k.real = x;
            ini.WriteString(k.section, k.key, GeneralFormat(x));
            break;
        }
        case Kind::Int:
            rec.*k.integer = SavedControlInt(form.*k.edit);
            ini.WriteInteger(k.section, k.key, rec.*k.integer);
            break;
        case Kind::Bool:
            rec.*k.flag = form.*k.checked;
            ini.WriteBool(k.section, k.key, form.*k.checked);
            break;
        case Kind::LiftKind:
            rec.LiftType = LiftTypeFromRadios(form);
            ini.WriteInteger(k.section, k.key, rec.LiftType - 1);
            break;
        case Kind::TmbrKind:
            rec.TmbrVariant = TmbrVariantFromRadios(form);
            ini.WriteInteger(k.section, k.key, rec.TmbrVariant);
            break;
        }
    }
    WriteChartsInReportKey(ini, form.cbChartsInReport);
    std::string text = ini.Serialize();
    in = std::move(rec);
    return text;
}

void InletProjectSave(const std::string& path, InletForm& form, InletInput& in) {
    InletInput rec = in;
    const std::string text = InletProjectText(form, rec, regional::LocalNow());
    WriteFileAtomic(path, text);
    in = std::move(rec);
}

ProjectNotes InletProjectLoad(const IniFile& ini, InletForm& form, InletInput& in) {
    ProjectNotes notes;
    form.PageControlSmk = "tshStart";
    const std::string code = ini.ReadString("Project", "Variant", "");
    in.Variant = VariantFromCode(code);
    // A file without a code opens the default variant, another calculation than
    // the file may hold: said as an unknown code is.
    const std::string opened = VariantCode(in.Variant) + " (" + VariantText(in.Variant) + ")";
    if (code.empty()) notes.push_back(NoVariantNote(opened));
    else if (!EqualsNoCase(code, VariantCode(in.Variant))) notes.push_back(UnknownVariantNote(code, opened));
    CheckVariantRadio(form, in.Variant);
    form.cbChartsInReport = ReadChartsInReportKey(ini);
    // Written for other programs, not read.
    ini.FindValue("Project", "Descr1");
    ini.FindValue("Project", "Descr2");
    NoteMissingSections(ini, SectionsOf(in.Variant), notes);
    form.EditProjectName = in.ProjectName = ReadProjectText(ini, "Project", "Name", notes);
    form.EditSystemName = in.SystemName = ReadProjectText(ini, "Project", "System", notes);

    for (const Key& k : KeysOf(in.Variant)) {
        switch (k.kind) {
        case Kind::Real: {
            const double x = ReadProjectNumber(ini, k.section, k.key, k.def, notes);
            in.*k.real = x;
            form.*k.edit = (k.flags & kEmptyWhenZero) && x == 0 ? std::string() : InputFieldText(x);
            break;
        }
        case Kind::Int: {
            const int x = ReadProjectInteger(ini, k.section, k.key, static_cast<int>(k.def), notes);
            in.*k.integer = x;
            form.*k.edit = (k.flags & kEmptyUnlessPositive) && x <= 0 ? std::string() : std::to_string(x);
            break;
        }
        case Kind::Bool: {
            const bool x = ReadProjectFlag(ini, k.section, k.key, k.def != 0, notes);
            in.*k.flag = x;
            CheckPair(form, k.checked, k.unchecked, x);
            break;
        }
        case Kind::LiftKind: {
            const int x = ReadProjectInteger(ini, k.section, k.key, static_cast<int>(k.def), notes);
            in.LiftType = x == 0 ? 1 : x == 1 ? 2 : 3;
            if (x < 0 || x > 2) NoteUnknownCode(ini, k, 2, notes);
            CheckLiftTypeRadio(form, in.LiftType);
            break;
        }
        case Kind::TmbrKind: {
            const int x = ReadProjectInteger(ini, k.section, k.key, static_cast<int>(k.def), notes);
            in.TmbrVariant = x;
            if (x < 0 || x > 9) NoteUnknownCode(ini, k, 0, notes);
            CheckTmbrVariantRadio(form, x);
            break;
        }
        }
    }
    NoteUnread(ini, notes);
    return notes;
}

void RequireInletProject(const IniFile& ini, const std::string& path) {
    // [Shaft] and [Room] are left out: exhaust files have sections of those names.
    for (std::string_view s : {"Terms", "Building", "Air", "StairWell", "Tambour", "Screen", "FanData"})
        if (ini.HasSection(s)) return;
    // A minimal project: the header or the variant code says what the file is.
    if (HeaderNamesKind(ini, "Inlet Smoke Removal Project")) return;
    const std::string code = ini.ReadString("Project", "Variant", "");
    if (!code.empty() && EqualsNoCase(code, VariantCode(VariantFromCode(code)))) return;
    ini.RequireAnySection(path, {}, "приточной противодымной вентиляции");
}

ProjectNotes InletProjectLoad(const std::string& path, InletForm& form, InletInput& in) {
    const IniFile ini = IniFile::Load(path);
    RequireInletProject(ini, path);
    return InletProjectLoad(ini, form, in);
}

std::vector<ProjectKeyControls> InletProjectKeyControls(InletForm& form, int variant) {
    std::vector<ProjectKeyControls> out;
    for (const Key& k : KeysOf(variant))
        if (k.edit) out.push_back({std::string(k.section) + "." + k.key, {&(form.*k.edit)}});
    return out;
}

}  // namespace velmora
