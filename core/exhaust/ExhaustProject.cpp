#include "core/exhaust/ExhaustProject.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/exhaust/ExhaustVariants.h"
#include "core/exhaust/SegmentList.h"
#include "core/exhaust/ValveSizes.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/ProjectFile.h"
#include "core/platform/Regional.h"
#include "core/report/NumFormat.h"
#include "core/report/ProjectValues.h"
#include "core/report/SavedControlValues.h"

namespace velmora {

namespace {

// How a value is written: text as is, integers in decimal, flags "1"/"0",
// floats in the general form, a material as its first letter.
enum class Kind { Text, Int, Real, Flag, Material };

enum Flags : int {
    kPlain = 0,
    kCelsius = 1,               // held in kelvin, written and shown in °C
    kNotNegative = 2,           // a negative control value is stored as 0
    kLoadNotNegative = 4,       // a negative file value is taken as 0
    kEmptyUnlessPositive = 8,   // loaded: the control is emptied unless the value is > 0
};

// One key of a record: its name, how it is written, the member that holds it
// and the value a missing or unreadable key takes.
template <class Rec>
struct Field {
    const char* name;
    Kind kind;
    std::string Rec::*text = nullptr;
    std::int32_t Rec::*integer = nullptr;  // Int, Material
    double Rec::*real = nullptr;
    bool Rec::*flag = nullptr;
    double def = 0;
    int flags = kPlain;
};

template <class Rec>
Field<Rec> Text(const char* name, std::string Rec::*m) {
    Field<Rec> f{name, Kind::Text};
    f.text = m;
    return f;
}
template <class Rec>
Field<Rec> Whole(const char* name, std::int32_t Rec::*m, int def) {
    Field<Rec> f{name, Kind::Int};
    f.integer = m;
    f.def = def;
    return f;
}
template <class Rec>
Field<Rec> Real(const char* name, double Rec::*m, double def, int flags = kPlain) {
    Field<Rec> f{name, Kind::Real};
    f.real = m;
    f.def = def;
    f.flags = flags;
    return f;
}
template <class Rec>
Field<Rec> Flag(const char* name, bool Rec::*m, bool def) {
    Field<Rec> f{name, Kind::Flag};
    f.flag = m;
    f.def = def ? 1 : 0;
    return f;
}
template <class Rec>
Field<Rec> Material(const char* name, std::int32_t Rec::*m) {
    Field<Rec> f{name, Kind::Material};
    f.integer = m;
    return f;
}

// The material letter written for a material index.
std::string MaterialLetter(int idx) {
    if (idx >= 1 && idx <= 4) {
        const std::string_view name = kMaterialNames[static_cast<size_t>(idx - 1)];
        return std::string(name.substr(0, 2));  // one Cyrillic letter, two bytes
    }
    return "-";
}

// The material index of a letter read from a file, lower case too; 0 for any
// other text.
int MaterialOfLetter(std::string_view text) {
    static constexpr std::string_view kUpper[] = {"М", "Б", "К", "Ш"};
    static constexpr std::string_view kLower[] = {"м", "б", "к", "ш"};
    for (int i = 0; i < 4; ++i)
        if (text.starts_with(kUpper[i]) || text.starts_with(kLower[i])) return i + 1;
    return 0;
}

// A material is metal unless its letter names another; "-" (written for no
// material) is metal without a word, any other text is said, a Latin "B" for
// a Cyrillic "Б" too.
int ReadMaterial(const IniFile& ini, const std::string& section, const std::string& key, ProjectNotes& notes) {
    const std::string* text = ini.FindValue(section, key);
    const std::string used = "М (" + std::string(kMaterialNames[0]) + ")";
    if (!text) {
        if (ini.HasSection(section)) notes.push_back("[" + section + "] " + key + ": нет в файле, взято " + used);
        return 1;
    }
    const int idx = MaterialOfLetter(*text);
    if (idx > 0) return idx;
    if (*text != "-") notes.push_back("[" + section + "] " + key + "=" + NoteText(*text) + ": не прочитано, взято " + used);
    return 1;
}

template <class Rec>
void WriteField(IniFile& ini, const std::string& section, const std::string& key, const Field<Rec>& f, const Rec& r) {
    switch (f.kind) {
        case Kind::Text: ini.WriteString(section, key, r.*f.text); break;
        case Kind::Int: ini.WriteInteger(section, key, r.*f.integer); break;
        case Kind::Flag: ini.WriteBool(section, key, r.*f.flag); break;
        case Kind::Material: ini.WriteString(section, key, MaterialLetter(r.*f.integer)); break;
        case Kind::Real: {
            const double x = r.*f.real - ((f.flags & kCelsius) ? kKelvinOffset : 0);
            ini.WriteString(section, key, GeneralFormat(x));
            break;
        }
    }
}

// Returns the value as the file gives it (before any unit change), which is
// what a control shows.
template <class Rec>
double ReadField(const IniFile& ini, const std::string& section, const std::string& key, const Field<Rec>& f, Rec& r,
                 ProjectNotes& notes) {
    switch (f.kind) {
        case Kind::Text: r.*f.text = ReadProjectText(ini, section, key, notes); break;
        case Kind::Int: r.*f.integer = ReadProjectInteger(ini, section, key, static_cast<int>(f.def), notes); break;
        case Kind::Flag: r.*f.flag = ReadProjectFlag(ini, section, key, f.def != 0, notes); break;
        case Kind::Material: r.*f.integer = ReadMaterial(ini, section, key, notes); break;
        case Kind::Real: {
            double x = ReadProjectNumber(ini, section, key, f.def, notes);
            if (f.flags & kLoadNotNegative) x = std::max(0.0, x);
            r.*f.real = x + ((f.flags & kCelsius) ? kKelvinOffset : 0);
            return x;
        }
    }
    return 0;
}

template <class Rec>
void WriteFields(IniFile& ini, const std::string& section, std::string_view prefix, std::span<const Field<Rec>> fields,
                 const Rec& r) {
    for (const Field<Rec>& f : fields) WriteField(ini, section, std::string(prefix) + f.name, f, r);
}

template <class Rec>
void ReadFields(const IniFile& ini, const std::string& section, std::string_view prefix,
                std::span<const Field<Rec>> fields, Rec& r, ProjectNotes& notes) {
    for (const Field<Rec>& f : fields) ReadField(ini, section, std::string(prefix) + f.name, f, r, notes);
}

std::string Numbered(const char* name, int n) { return name + std::to_string(n); }

constexpr const char* kCorridorOpened = "0 (коридор или холл)";

// The sections of a repeated group are read up to a bound, so that a damaged
// or hostile file cannot ask for more memory and time than any building does.
std::string TooManySections(const std::string& first, int bound, const char* what) {
    return "[" + first + "] и следующие разделы не прочитаны: в проекте может быть не больше " + std::to_string(bound) +
           " " + what;
}

// ---- the repeated groups ----------------------------------------------------------

// Room: "Door" + i + "W" / "H".
const Field<TDoorSize> kDoorFields[] = {
    Real("W", &TDoorSize::W, 0),
    Real("H", &TDoorSize::H, 0),
};

// "UFLoad" + k; the key "Actual" marks the sections that hold a load.
constexpr const char* kUserLoadMark = "Actual";
const Field<TFireLoad> kUserLoadFields[] = {
    Text("FLName", &TFireLoad::FLName),
    Real("MBEnergy", &TFireLoad::MBEnergy, 0),
    Real("FSpeed", &TFireLoad::FSpeed, 0),
    Real("SBSpeed", &TFireLoad::SBSpeed, 0),
};

// "FLoad" + i.
const Field<TFireLoadSlot> kSlotFields[] = {
    Whole("Indx", &TFireLoadSlot::Indx, kNoFireLoad),
    Real("Mass", &TFireLoadSlot::Mass, 0),
};

// "Shaft" + j.
using Seg = Ychastok_record;
const Field<Seg> kSegmentFields[] = {
    Text("Storey", &Seg::Storey),
    Whole("ValveW", &Seg::ValveW, 800),
    Whole("ValveH", &Seg::ValveH, 600),
    Flag("ValveDO", &Seg::ValveDO, false),
    Real("NodeZ", &Seg::NodeZ, 0),
    Material("HMtrl", &Seg::HMtrlIdx),
    Real("HA", &Seg::HA, 0.8),
    Real("HB", &Seg::HB, 0.6),
    Real("HL", &Seg::HL, 0),
    Real("HZ", &Seg::HZ, 0),
    Material("VMtrl", &Seg::VMtrlIdx),
    Real("VA", &Seg::VA, 0.8),
    Real("VB", &Seg::VB, 0.6),
    Real("VL", &Seg::VL, 3),
    Real("VZ", &Seg::VZ, 0),
};

// ---- the controls that are not one edit or one radio pair ----------------------------

int VariantToFile(int code) {
    const ExhVariantSpec* v = FindExhVariant(code);
    return v && v->stored ? code : kVariantCorridor;
}
void ReadVariant(const ExhaustForm& f, ExhInput& in) { in.Variant = f.CheckedVariant(); }
void ShowVariant(ExhaustForm& f, ExhInput& in) {
    for (const ExhVariantSpec& v : kExhVariants) f.*v.radio = v.code == in.Variant;
}

// The file holds the sprinkler spacing (3 or 4 m), the record 1 or 2.
int SprinklersToFile(int aupt) { return aupt == 1 ? 3 : aupt == 2 ? 4 : 0; }
int SprinklersFromFile(int code) { return code == 3 ? 1 : code == 4 ? 2 : 0; }
void ReadSprinklers(const ExhaustForm& f, ExhInput& in) {
    in.AUPT = f.rbAUPTSprinkler3x3 ? 1 : f.rbAUPTSprinkler4x4 ? 2 : 0;
}
void ShowSprinklers(ExhaustForm& f, ExhInput& in) {
    f.rbAUPTNo = in.AUPT == 0;
    f.rbAUPTSprinkler3x3 = in.AUPT == 1;
    f.rbAUPTSprinkler4x4 = in.AUPT == 2;
}

// The room size comes from the panel of the current size mode; in mode 1 the
// stored length stays.
int SizeModeFromFile(int mode) { return mode == 1 ? 1 : 0; }
void ReadRoomSize(const ExhaustForm& f, ExhInput& in) {
    in.RSVrnt = f.cbRoomSizeVariant == 1 ? 1 : 0;
    if (in.RSVrnt == 0) {
        in.RoomL = SavedControlReal(f.EditRoomLength);
        in.RoomW = SavedControlReal(f.EditRoomWidth);
        in.RoomH = SavedControlReal(f.EditRoomHeight);
        in.FloorA = in.RoomW * in.RoomL;
    } else {
        in.FloorA = SavedControlReal(f.EditFloorAreaSH);
        in.RoomW = SavedControlReal(f.EditRoomWidthSH);
        in.RoomH = SavedControlReal(f.EditRoomHeightSH);
    }
}
void ShowRoomSize(ExhaustForm& f, ExhInput& in) { RoomSizeModeChange(f, in, in.RSVrnt); }

// Opening rows: an empty cell reads as 0; a row without any size is shown empty.
void ReadDoors(const ExhaustForm& f, ExhInput& in) {
    for (size_t i = 0; i < kDoorCount; ++i) {
        in.Door[i].W = SavedControlReal(f.sgDoorSizes[i][0]);
        in.Door[i].H = SavedControlReal(f.sgDoorSizes[i][1]);
    }
}
void ShowDoors(ExhaustForm& f, ExhInput& in) {
    for (size_t i = 0; i < kDoorCount; ++i) {
        const TDoorSize& d = in.Door[i];
        const bool shown = d.W > 0 || d.H > 0;
        f.sgDoorSizes[i][0] = shown ? InputFieldText(d.W) : std::string();
        f.sgDoorSizes[i][1] = shown ? InputFieldText(d.H) : std::string();
    }
}

// The corridor variant has its own smoke-free height edit; loading fills both.
void ReadNoSmokeHeight(const ExhaustForm& f, ExhInput& in) {
    in.NoSmkH = SavedControlReal(ExhVariantUses(f.CheckedVariant(), kGroupCorridor) ? f.EditCrdrNoSmokeHeight
                                                                                 : f.EditNoSmokeHeight);
}
void ShowNoSmokeHeight(ExhaustForm& f, ExhInput& in) {
    f.EditNoSmokeHeight = f.EditCrdrNoSmokeHeight = InputFieldText(in.NoSmkH);
}

void ReadSlotMasses(const ExhaustForm& f, ExhInput& in) {
    for (int i = 0; i < kFireLoadSlotCount; ++i) in.FLoad[static_cast<size_t>(i)].Mass = SavedControlReal(f.EditFLMass(i));
}
void ShowSlotMasses(ExhaustForm& f, ExhInput& in) {
    for (int i = 0; i < kFireLoadSlotCount; ++i) ShowFireLoadMass(f, in, i);
}

// ---- the key table ---------------------------------------------------------------

// A run of sections that repeats: the doors within "Room", "UFLoad" + k,
// "FLoad" + i, "Shaft" + j.
enum class Group { None, Doors, UserLoads, Slots, Segments };

// One key (or one repeated group) of the file in writing order, with the
// control that shows it: a plain edit, a radio pair, or a pair of functions
// for controls with rules of their own.
struct Key {
    const char* section;
    Field<ExhInput> value;
    Group group = Group::None;
    std::string ExhaustForm::*edit = nullptr;
    bool ExhaustForm::*checked = nullptr;    // the radio button of "true"
    bool ExhaustForm::*unchecked = nullptr;  // the radio button of "false"
    void (*read)(const ExhaustForm&, ExhInput&) = nullptr;  // controls -> record before writing
    void (*show)(ExhaustForm&, ExhInput&) = nullptr;        // record -> controls after loading
    int (*toFile)(int) = nullptr;    // an integer whose file code differs from the record's
    int (*fromFile)(int) = nullptr;
    // The edits a value of the key is typed into, where that is not `edit`.
    std::vector<std::string*> (*typed)(ExhaustForm&) = nullptr;
};

using F = ExhaustForm;
using N = ExhInput;

Key Edit(const char* s, Field<N> v, std::string F::*edit) {
    Key k{s, v};
    k.edit = edit;
    return k;
}
Key Radios(const char* s, const char* name, bool F::*yes, bool F::*no, bool N::*m, bool def) {
    Key k{s, Flag(name, m, def)};
    k.checked = yes;
    k.unchecked = no;
    return k;
}
Key Ruled(const char* s, Field<N> v, void (*read)(const F&, N&), void (*show)(F&, N&)) {
    Key k{s, v};
    k.read = read;
    k.show = show;
    return k;
}
Key Coded(const char* s, Field<N> v, int (*toFile)(int), int (*fromFile)(int), void (*read)(const F&, N&),
          void (*show)(F&, N&)) {
    Key k = Ruled(s, v, read, show);
    k.toFile = toFile;
    k.fromFile = fromFile;
    return k;
}
Key Repeated(const char* s, Group g, void (*read)(const F&, N&) = nullptr, void (*show)(F&, N&) = nullptr) {
    Key k = Ruled(s, Field<N>{"", Kind::Text}, read, show);
    k.group = g;
    return k;
}
// A value that another key's rule reads and shows; typed into the given edits.
Key Held(const char* s, Field<N> v, std::vector<std::string*> (*typed)(F&)) {
    Key k{s, v};
    k.typed = typed;
    return k;
}
Key Typed(Key k, std::vector<std::string*> (*typed)(F&)) {
    k.typed = typed;
    return k;
}
// The room size panel of the form's size mode shows the width and the height.
bool ByArea(const F& f) { return f.cbRoomSizeVariant == 1; }
Key CheckBox(const char* s, const char* name, bool F::*box, bool N::*m, bool def) {
    return Radios(s, name, box, nullptr, m, def);
}

const Key kKeys[] = {
    Edit("Project", Text("Name", &N::Name), &F::EditProjectName),
    Edit("Project", Text("System", &N::System), &F::EditSystemName),
    Coded("Room", Whole("Variant", &N::Variant, kVariantCorridor), VariantToFile, VariantToFile, ReadVariant, ShowVariant),
    Radios("Room", "Living", &F::rbLivingBuilding, &F::rbPublicBuilding, &N::Living, false),
    Radios("Room", "InTown", &F::rbInTownBuilding, &F::rbOutTownBuilding, &N::InTown, true),
    Coded("Room", Whole("AUPT", &N::AUPT, 0), SprinklersToFile, SprinklersFromFile, ReadSprinklers, ShowSprinklers),
    Edit("Room", Real("FireA", &N::FireA, 0, kNotNegative | kLoadNotNegative | kEmptyUnlessPositive),
         &F::EditFireArea),
    Coded("Room", Whole("RSVrnt", &N::RSVrnt, 0), nullptr, SizeModeFromFile, ReadRoomSize, ShowRoomSize),
    Held("Room", Real("RoomL", &N::RoomL, 5),
         [](F& f) -> std::vector<std::string*> { return {&f.EditRoomLength}; }),
    Held("Room", Real("RoomW", &N::RoomW, 4),
         [](F& f) -> std::vector<std::string*> { return {ByArea(f) ? &f.EditRoomWidthSH : &f.EditRoomWidth}; }),
    Held("Room", Real("RoomH", &N::RoomH, 3.9),
         [](F& f) -> std::vector<std::string*> { return {ByArea(f) ? &f.EditRoomHeightSH : &f.EditRoomHeight}; }),
    Held("Room", Real("FloorA", &N::FloorA, 20),
         [](F& f) -> std::vector<std::string*> { return {&f.EditFloorAreaSH}; }),
    Repeated("Room", Group::Doors, ReadDoors, ShowDoors),
    Typed(Ruled("Room", Real("NoSmkH", &N::NoSmkH, 2.5), ReadNoSmokeHeight, ShowNoSmokeHeight),
          [](F& f) -> std::vector<std::string*> { return {&f.EditNoSmokeHeight, &f.EditCrdrNoSmokeHeight}; }),
    Edit("Room", Real("AirTmp", &N::AirTmp, 20, kCelsius), &F::EditRoomAirTemp),
    Repeated("UFLoad", Group::UserLoads),
    Edit("FLoad", Real("FHPwr", &N::FHPwr, 5000), &F::EditFireHeatPower),
    Repeated("FLoad", Group::Slots, ReadSlotMasses, ShowSlotMasses),
    Edit("Corridor", Real("CrdrL", &N::CrdrL, 30), &F::EditCorridorLength),
    Edit("Corridor", Real("CrdrA", &N::CrdrA, 90), &F::EditCorridorArea),
    Edit("Corridor", Real("DoorA", &N::DoorA, 2), &F::EditCrdrDoorArea),
    Edit("Corridor", Real("DoorH", &N::DoorH, 2), &F::EditCrdrDoorHeight),
    Edit("Corridor", Real("CrdrH", &N::CrdrH, 5), &F::EditCorridorHeight),
    Edit("Corridor", Real("Floor1Lvl", &N::Floor1Lvl, 0), &F::EditFirstFloorLevel),
    Edit("FPlace", Real("MaxSmkPerimeter", &N::MaxSmkPerimeter, 0, kNotNegative | kEmptyUnlessPositive),
         &F::EditRoomMaxSmkPerim),
    Edit("FPlace", Real("BurnK", &N::BurnK, 0.85), &F::EditBurningFullness),
    Edit("FPlace", Real("HeatK", &N::HeatK, 0.75), &F::EditHeatRadiation),
    Edit("FPlace", Real("ISmkW", &N::ISmkW, 2), &F::EditInitSmkWidth),
    Edit("FPlace", Real("GlrSmkH", &N::GlrSmkH, 9), &F::EditGlrTopSmkBot),
    Edit("FPlace", Real("GTopH", &N::GTopH, 3), &F::EditGalleryTopHeight),
    Edit("Outside", Real("AirTmp", &N::OutAirTmp, 26, kCelsius), &F::EditOutsideAirTemp),
    Edit("Outside", Real("WindSpeed", &N::WindSpeed, 4.9), &F::EditWindSpeed),
    CheckBox("Shaft", "WithShaft", &F::cbShaft, &N::WithShaft, true),
    Repeated("Shaft", Group::Segments),
    Radios("ShaftEnd", "EndExhaust", &F::rbEndExhaust, &F::rbEndRoofFan, &N::EndExhaust, true),
    Edit("ShaftEnd", Real("ConDuctResist", &N::ConDuctResist, 100), &F::EditShaftConDuctResist),
    Edit("ShaftEnd", Real("ExhaustGasSpeed", &N::ExhaustGasSpeed, 20), &F::EditExhaustGasSpeed),
};

// The control of a key into the record.
void ReadControl(const Key& k, const ExhaustForm& f, ExhInput& in) {
    if (k.read) k.read(f, in);
    if (k.checked) in.*k.value.flag = f.*k.checked;
    if (k.edit) {
        if (k.value.kind == Kind::Text) {
            in.*k.value.text = f.*k.edit;
        } else {
            double x = SavedControlReal(f.*k.edit);
            if (k.value.flags & kNotNegative) x = std::max(0.0, x);
            in.*k.value.real = x + ((k.value.flags & kCelsius) ? kKelvinOffset : 0);
        }
    }
}

// A loaded value into the control of a key; shown is the number as the file
// gives it.
void ShowControl(const Key& k, ExhaustForm& f, const ExhInput& in, double shown) {
    if (k.checked) f.*k.checked = in.*k.value.flag;
    if (k.unchecked) f.*k.unchecked = !(in.*k.value.flag);
    if (k.edit) {
        if (k.value.kind == Kind::Text)
            f.*k.edit = in.*k.value.text;
        else
            f.*k.edit = (k.value.flags & kEmptyUnlessPositive) && !(shown > 0) ? std::string() : InputFieldText(shown);
    }
}

void WriteGroup(IniFile& ini, const Key& k, const ExhaustModel& m, const ExhInput& in) {
    switch (k.group) {
        case Group::None: break;
        case Group::Doors:
            for (int i = 0; i < kDoorCount; ++i)
                WriteFields<TDoorSize>(ini, k.section, Numbered("Door", i), kDoorFields, in.Door[static_cast<size_t>(i)]);
            break;
        case Group::UserLoads:
            for (int i = 0; i < m.Loads.UserCount(); ++i) {
                const std::string s = Numbered(k.section, i);
                ini.WriteBool(s, kUserLoadMark, true);
                WriteFields<TFireLoad>(ini, s, "", kUserLoadFields, m.Loads.UserFireLoads[static_cast<size_t>(i)]);
            }
            break;
        case Group::Slots:
            for (int i = 0; i < kFireLoadSlotCount; ++i)
                WriteFields<TFireLoadSlot>(ini, Numbered(k.section, i), "", kSlotFields, in.FLoad[static_cast<size_t>(i)]);
            break;
        case Group::Segments:
            for (size_t j = 0; j < in.Segments.size(); ++j)
                WriteFields<Seg>(ini, Numbered(k.section, static_cast<int>(j)), "", kSegmentFields, in.Segments[j]);
            break;
    }
}

void ReadGroup(const IniFile& ini, const Key& k, ExhaustModel& m, ExhInput& in, ProjectNotes& notes) {
    switch (k.group) {
        case Group::None: break;
        case Group::Doors:
            for (int i = 0; i < kDoorCount; ++i)
                ReadFields<TDoorSize>(ini, k.section, Numbered("Door", i), kDoorFields, in.Door[static_cast<size_t>(i)], notes);
            break;
        case Group::UserLoads:
            // User loads until the first section that is not marked.
            m.Loads.ClearUser();
            for (int i = 0; ini.HasSection(Numbered(k.section, i)); ++i) {
                const std::string s = Numbered(k.section, i);
                if (!ReadProjectFlag(ini, s, kUserLoadMark, false)) {
                    // The list ends here: the loads from this one on are not read.
                    notes.push_back("[" + s + "] без " + kUserLoadMark + "=1: этот и следующие разделы " + k.section +
                                    " не прочитаны");
                    for (int rest = i; ini.HasSection(Numbered(k.section, rest)); ++rest) ini.MarkRead(Numbered(k.section, rest));
                    break;
                }
                if (i == kMaxProjectUserLoads) {
                    notes.push_back(TooManySections(Numbered(k.section, i), kMaxProjectUserLoads, "пользовательских горючих нагрузок"));
                    for (int rest = i; ini.HasSection(Numbered(k.section, rest)); ++rest) ini.MarkRead(Numbered(k.section, rest));
                    break;
                }
                TFireLoad load;
                ReadFields<TFireLoad>(ini, Numbered(k.section, i), "", kUserLoadFields, load, notes);
                m.Loads.AppendUser(std::move(load));
            }
            break;
        case Group::Slots:
            for (int i = 0; i < kFireLoadSlotCount; ++i)
                ReadFields<TFireLoadSlot>(ini, Numbered(k.section, i), "", kSlotFields, in.FLoad[static_cast<size_t>(i)],
                                          notes);
            break;
        case Group::Segments:
            in.Segments.clear();
            for (int j = 0; ini.HasSection(Numbered(k.section, j)); ++j) {
                if (j == kMaxProjectSegments) {
                    notes.push_back(TooManySections(Numbered(k.section, j), kMaxProjectSegments, "участков сети"));
                    for (int rest = j; ini.HasSection(Numbered(k.section, rest)); ++rest) ini.MarkRead(Numbered(k.section, rest));
                    break;
                }
                Seg seg;
                ReadFields<Seg>(ini, Numbered(k.section, j), "", kSegmentFields, seg, notes);
                // A size outside the damper table has neither area nor coefficient.
                const int row = FindValveSize(seg.ValveW, seg.ValveH);
                seg.ValveF = row < 0 ? 0 : seg.ValveDO ? ValveSizeFOut(row) : ValveSizeFIn(row);
                seg.ValveZ = row < 0 ? 0 : ValveSizeZ(row);
                seg.HMtrl = std::string(kMaterialNames[static_cast<size_t>(seg.HMtrlIdx - 1)]);
                seg.VMtrl = std::string(kMaterialNames[static_cast<size_t>(seg.VMtrlIdx - 1)]);
                in.Segments.push_back(std::move(seg));
            }
            PropagateFirstSegment(in.Segments);
            break;
    }
}

void WriteKey(IniFile& ini, const Key& k, const ExhaustModel& m, const ExhInput& in) {
    if (k.group != Group::None) return WriteGroup(ini, k, m, in);
    if (k.toFile) return ini.WriteInteger(k.section, k.value.name, k.toFile(in.*k.value.integer));
    WriteField(ini, k.section, k.value.name, k.value, in);
}

// The notes of the variant go to `first`: they open the list.
double ReadKey(const IniFile& ini, const Key& k, ExhaustModel& m, ExhInput& in, ProjectNotes& notes,
               ProjectNotes& first) {
    if (k.group != Group::None) {
        ReadGroup(ini, k, m, in, notes);
        return 0;
    }
    if (k.value.integer == &ExhInput::Variant) {
        // No code opens the corridor, another calculation than the file may hold.
        const std::string* code = ini.FindValue(k.section, k.value.name);
        if (!code || code->empty()) {
            first.push_back(NoVariantNote(kCorridorOpened));
            in.Variant = kVariantCorridor;
            return 0;
        }
    }
    const double x = ReadField(ini, k.section, k.value.name, k.value, in, notes);
    if (k.fromFile) {
        const int code = in.*k.value.integer;
        in.*k.value.integer = k.fromFile(code);
        // A code the file format does not know opens another calculation: say so.
        if (k.value.integer == &ExhInput::Variant && code != in.Variant && ini.Value(k.section, k.value.name))
            first.push_back(UnknownVariantNote(*ini.Value(k.section, k.value.name), kCorridorOpened));
        // Any other code the format does not know (a sprinkler spacing of 5 m) is said too.
        const int stored = k.toFile ? k.toFile(in.*k.value.integer) : in.*k.value.integer;
        if (k.value.integer != &ExhInput::Variant && stored != code)
            notes.push_back("[" + std::string(k.section) + "] " + k.value.name + "=" + NoteText(*ini.Value(k.section, k.value.name)) +
                            ": не прочитано, взято " + std::to_string(stored));
    }
    return x;
}

}  // namespace

std::vector<ProjectKeyControls> ExhaustProjectKeyControls(ExhaustForm& f) {
    std::vector<ProjectKeyControls> out;
    const auto add = [&](const std::string& key, std::vector<std::string*> texts) {
        out.push_back({key, std::move(texts)});
    };
    for (const Key& k : kKeys) {
        const std::string section = k.section;
        switch (k.group) {
            case Group::Doors:
                for (size_t i = 0; i < kDoorCount; ++i)
                    for (size_t c = 0; c < std::size(kDoorFields); ++c)
                        add(section + "." + Numbered("Door", static_cast<int>(i)) + kDoorFields[c].name,
                            {&f.sgDoorSizes[i][c]});
                break;
            case Group::Slots:
                for (int i = 0; i < kFireLoadSlotCount; ++i)
                    for (const Field<TFireLoadSlot>& field : kSlotFields)
                        if (field.real == &TFireLoadSlot::Mass)
                            add(Numbered(k.section, i) + "." + field.name, {&f.EditFLMass(i)});
                break;
            case Group::UserLoads:
            case Group::Segments:
                break;  // edited in their own dialogs
            case Group::None:
                if (k.typed)
                    add(section + "." + k.value.name, k.typed(f));
                else if (k.edit && k.value.kind != Kind::Text)
                    add(section + "." + k.value.name, {&(f.*k.edit)});
                break;
        }
    }
    return out;
}

bool IsExhaustProjectPath(const std::string& path) { return ProjectKindOfPath(path) == ProjectKind::Exhaust; }

std::string ExhaustProposedFileName(const ExhaustForm& form) {
    return ProposedProjectFileName(form.EditProjectName, kExhaustProjectExt);
}

std::string ExhaustProjectPath(const std::string& chosen) { return ProjectPathWithExtension(chosen, kExhaustProjectExt); }

std::string ExhaustProjectText(const ExhaustForm& form, ExhaustModel& model, const std::tm& moment) {
    ExhaustModel m = model;  // committed only once every control has been read
    IniFile ini;
    ini.SetLeadingComments(ProjectFileHeader("Exhaust", moment));
    for (const Key& k : kKeys) {
        ReadControl(k, form, m.In);
        WriteKey(ini, k, m, m.In);
    }
    WriteChartsInReportKey(ini, form.cbChartsInReport);
    std::string text = ini.Serialize();
    model = std::move(m);
    return text;
}

void ExhaustProjectSave(const std::string& path, const ExhaustForm& form, ExhaustModel& model) {
    ExhaustModel copy = model;
    const std::string text = ExhaustProjectText(form, copy, regional::LocalNow());
    WriteFileAtomic(path, text);
    model = std::move(copy);
}

ProjectNotes ExhaustProjectLoad(const IniFile& ini, ExhaustForm& form, ExhaustModel& model) {
    ExhaustForm f = form;
    ExhaustModel m = model;
    ProjectNotes notes;
    // Every file the program writes holds these, whatever the variant.
    std::vector<std::string> sections;
    for (const Key& k : kKeys) {
        if (k.group == Group::UserLoads || k.group == Group::Segments) continue;
        if (sections.empty() || sections.back() != k.section) sections.push_back(k.section);
        if (k.group == Group::Slots)
            for (int i = 0; i < kFireLoadSlotCount; ++i) sections.push_back(Numbered(k.section, i));
    }
    NoteMissingSections(ini, sections, notes);
    f.PageControlSmk = "tshStart";
    ProjectNotes variantNotes;
    for (const Key& k : kKeys) ShowControl(k, f, m.In, ReadKey(ini, k, m, m.In, notes, variantNotes));
    // Rules that show several keys at once run when every key is read.
    for (const Key& k : kKeys)
        if (k.show) k.show(f, m.In);
    f.cbChartsInReport = ReadChartsInReportKey(ini);
    NoteUnread(ini, notes);
    notes.insert(notes.begin(), variantNotes.begin(), variantNotes.end());
    form = std::move(f);
    model = std::move(m);
    return notes;
}

void RequireExhaustProject(const IniFile& ini, const std::string& path) {
    // [Room] and [Shaft] are left out: inlet files have sections of those names.
    for (std::string_view s : {"FLoad", "FLoad0", "UFLoad0", "Corridor", "FPlace", "Outside", "Shaft0", "ShaftEnd"})
        if (ini.HasSection(s)) return;
    // A minimal project: the header or the variant code says what the file is.
    for (const std::string& line : ini.LeadingComments()) {
        std::string_view text = std::string_view(line).substr(1);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        if (EqualsNoCase(text, "Exhaust Smoke Removal Project")) return;
    }
    const std::string* code = ini.FindValue("Room", "Variant");
    int n = 0;
    if (code && std::from_chars(code->data(), code->data() + code->size(), n).ptr == code->data() + code->size() &&
        !code->empty() && FindExhVariant(n))
        return;
    ini.RequireAnySection(path, {}, "вытяжной противодымной вентиляции");
}

ProjectNotes ExhaustProjectLoad(const std::string& path, ExhaustForm& form, ExhaustModel& model) {
    const IniFile ini = IniFile::Load(path);
    RequireExhaustProject(ini, path);
    return ExhaustProjectLoad(ini, form, model);
}

}  // namespace velmora
