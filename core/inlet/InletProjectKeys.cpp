// The keys of the inlet project files, per variant, in writing order.
#include "core/inlet/InletProjectKeys.h"

namespace velmora {

namespace {

using Key = InletProjectKey;
using Kind = InletProjectKey::Kind;
using enum InletProjectKey::Flags;

// The braces set section, key and kind; every other field keeps its null or zero default, so a
// Real key fills only edit, real, def and flags. Section and key are kept as raw pointers and must
// outlive the tables; every call here passes a string literal.
Key R(const char* s, const char* k, std::string InletForm::*e, double InletInput::*f, double def, int flags = kPlain) {
    Key x{s, k, Kind::Real};
    x.edit = e;
    x.real = f;
    x.def = def;
    x.flags = flags;
    return x;
}
// The int default is kept in the double def, and the loader casts it back with static_cast<int>,
// so 9 stays 9.
Key I(const char* s, const char* k, std::string InletForm::*e, std::int32_t InletInput::*f, int def,
      int flags = kPlain) {
    Key x{s, k, Kind::Int};
    x.edit = e;
    x.integer = f;
    x.def = def;
    x.flags = flags;
    return x;
}
// A Bool key has no edit, so InletProjectKeyControls skips it. The saver reads only the true
// button, and the loader hands both buttons to CheckPair. def becomes 1 or 0 and is read back as
// def != 0.
Key B(const char* s, const char* k, bool InletForm::*yes, bool InletForm::*no, bool InletInput::*f, bool def) {
    Key x{s, k, Kind::Bool};
    x.checked = yes;
    x.unchecked = no;
    x.flag = f;
    x.def = def ? 1 : 0;
    return x;
}
// LiftKind and TmbrKind keys carry no member pointers because the project code reads and writes
// LiftType and TmbrVariant by name. def is the file code, not the type.
Key Special(const char* s, const char* k, Kind kind, int def) {
    Key x{s, k, kind};
    x.def = def;
    return x;
}

using F = InletForm;
using N = InletInput;

// The outside air of both stairwell variants.
const std::vector<InletProjectKey>& Air() {
    // Built once on the first call and returned by reference. Both stairwell lists copy these keys
    // in, so a change here reaches both stairwell variants.
    static const std::vector<InletProjectKey> keys = {
        R("Air", "KWW", &F::EditKoefWW, &N::KWW, 0.8),
        R("Air", "KW0", &F::EditKoefW0, &N::KW0, -0.6),
        R("Air", "AirTempI", &F::EditInsideAirTemp, &N::AirTempI, 16),
        R("Air", "AirTempO", &F::EditOutsideAirTemp, &N::AirTempO, -26),
        R("Air", "WindSpeed", &F::EditWindSpeed, &N::WindSpeed, 5),
        R("Air", "GasMExps", &F::EditGasMassExps, &N::GasMExps, 6),
    };
    return keys;
}

// The stairwell and its doors, the same keys in both stairwell variants.
const std::vector<InletProjectKey>& Stair() {
    // DoorResist alone has kEmptyWhenZero: its default 0 loads as an empty edit, which the form
    // takes as a computed resistance.
    static const std::vector<InletProjectKey> keys = {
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
    return keys;
}

}  // namespace

// Assembled once in a lambda from its own keys and the shared lists, in writing order. Air() and
// Stair() are each called twice in one insert; this works only because both calls return the same
// static vector, so begin and end belong to one range.
const std::vector<InletProjectKey>& OverGndStairProjectKeys() {
    static const std::vector<InletProjectKey> keys = [] {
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
        k.insert(k.end(), Air().begin(), Air().end());
        // CutFloor goes before the shared stairwell keys, and WinAirPenet and WindowArea go after
        // them. This keeps all StairWell keys together, so SectionsOf lists that section once.
        k.push_back(I("StairWell", "CutFloor", &F::EditSWCuttingFloor, &N::CutFloor, 0, kEmptyUnlessPositive));
        k.insert(k.end(), Stair().begin(), Stair().end());
        k.push_back(R("StairWell", "WinAirPenet", &F::EditWinAirPenetration, &N::WinAirPenet, 6));
        k.push_back(R("StairWell", "WindowArea", &F::EditWindowArea, &N::WindowArea, 2.5));
        k.push_back(R("FanData", "H0Above", &F::EditOGH0Above, &N::H0Above, 5));
        k.push_back(R("FanData", "H0Below", &F::EditOGH0Below, &N::H0Below, 1));
        k.push_back(R("FanData", "PdsAbove", &F::EditOGPdsAbove, &N::PdsAbove, 60));
        k.push_back(R("FanData", "PdsBelow", &F::EditOGPdsBelow, &N::PdsBelow, 150));
        return k;
    }();
    return keys;
}

// Reuses the key names FloorQty, FloorH and SWQty of the above-ground list but fills the UG record
// members. The two stairwell variants therefore keep their building values apart. There is no
// Terms section, and only the lower fan keys are present.
const std::vector<InletProjectKey>& UnderGndStairProjectKeys() {
    static const std::vector<InletProjectKey> keys = [] {
        std::vector<Key> k = {
            I("Building", "FloorQty", &F::EditUGFloorQty, &N::UGFloorQty, 4),
            R("Building", "FloorH", &F::EditUGFloorHeight, &N::UGFloorH, 3, kAbsolute),
            I("Building", "SWQty", &F::EditUGStairWellQty, &N::UGSWQty, 3),
        };
        k.insert(k.end(), Air().begin(), Air().end());
        k.insert(k.end(), Stair().begin(), Stair().end());
        k.push_back(R("FanData", "H0Below", &F::EditUGH0Below, &N::UGH0Below, 10));
        k.push_back(R("FanData", "PdsBelow", &F::EditUGPdsBelow, &N::UGPdsBelow, 100));
        return k;
    }();
    return keys;
}

// Term4 here is a LiftKind code, not the above-ground stairwell's bool; its default 1 loads as
// lift type 2. The Building keys fill OGFloorQty, Floor2L, OGFloorH, UGFloorQty and UGFloorH,
// record members that other variants fill through their own edits, so the variant loaded last sets
// them. Zero-default resistances and LCageXil have no flag, so a 0 shows as a number.
const std::vector<InletProjectKey>& LiftProjectKeys() {
    static const std::vector<InletProjectKey> keys = {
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
    };
    return keys;
}

// TmbrVariant is the only special key, with default code 0; the loader accepts codes 0 to 9. The
// Air section holds only the two temperatures, with no wind coefficients.
const std::vector<InletProjectKey>& TambourProjectKeys() {
    static const std::vector<InletProjectKey> keys = {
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
    };
    return keys;
}

// There is no Terms key, so SectionsOf gives Project, Building, Air, Room and FanData. The _1 and
// _2 fan keys have their own defaults, e.g. ZonePd_1 is 80 and ZonePd_2 is 10.
const std::vector<InletProjectKey>& SafeZoneProjectKeys() {
    static const std::vector<InletProjectKey> keys = {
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
    };
    return keys;
}
}  // namespace velmora
