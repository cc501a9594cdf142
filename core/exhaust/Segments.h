#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One segment ("участок") of the exhaust network. Segment 0 is the fire storey
// with the open damper; every further one is a storey higher with a closed
// damper; the last one is the top of the shaft with the duct to the fan.
// Input fields carry the project-file key names; the rest is filled from the
// damper table or by the network calculation.
struct Ychastok_record {
    std::string Storey;
    std::int32_t ValveW = 800;   // mm
    std::int32_t ValveH = 600;   // mm
    bool ValveDO = false;        // drive mounted outside
    double ValveF = 0.363;       // m², row 800 x 600, drive inside
    double ValveZ = 0.28;
    double NodeZ = 1.8;
    double ValveS = 0;
    double ValveV = 0;
    double ValveDP = 0;

    // horizontal part
    double HA = 0.8;
    double HB = 0.6;
    double HF = 0;
    double HDe = 0;
    double HL = 0;
    double HZ = 0;
    std::string HMtrl = "Металл";
    std::int32_t HMtrlIdx = 1;
    double HSurf = 0;
    double HLeakS = 0;
    double HLeakN = 0;
    double HLambda = 0;
    double HRough = 0;

    // vertical part
    double VA = 0.8;
    double VB = 0.6;
    double VF = 0;
    double VDe = 0;
    double VL = 3;
    double VZ = 0;
    std::string VMtrl = "Металл";
    std::int32_t VMtrlIdx = 1;
    double VSurf = 0;
    double VLeakS = 0;
    double VLeakN = 0;
    double VLambda = 0;
    double VRough = 0;

    // results of the network calculation
    double Height = 0;
    double PNN = 0;
    double PNZ = 0;
    double PIn = 0;
    double PShaft = 0;
    double GLeakV = 0;
    double GLeakH = 0;
    double GLeakValve = 0;
    double GLeak = 0;
    double GLeakSum = 0;
    double GFlow = 0;
    double TGas = 0;
    double RhoGas = 0;
    double VelH = 0;
    double VelV = 0;
    double DPH = 0;
    double DPV = 0;
    double Nu = 0;
    double ReH = 0;
    double ReV = 0;
};

using TSegments = std::vector<Ychastok_record>;

// What a new window holds: two default segments.
TSegments NewWindowSegments();

// ---- fire damper sizes ---------------------------------------------------------

struct TValveSize {
    std::int32_t W;   // mm
    std::int32_t H;   // mm
    double FOut;      // free area, drive outside, m²
    double FIn;       // free area, drive inside, m²
    double Z;         // local resistance coefficient
};

constexpr int kValveSizeCount = 91;
extern const std::array<TValveSize, kValveSizeCount> ValveSizeTable;

// Row queries; an index outside the table gives 0.
std::int32_t ValveSizeW(int row);
std::int32_t ValveSizeH(int row);
double ValveSizeFOut(int row);
double ValveSizeFIn(int row);
double ValveSizeZ(int row);
// The combo item text, e.g. "300 x 300"; empty outside the table.
std::string ValveSizeText(int row);

// First row with both sizes equal, or -1.
int FindValveSize(std::int32_t w, std::int32_t h);

// The damper of a segment as the editor sets it from a table row: sizes, drive
// side, F (FOut outside, FIn inside) and Z. A row outside the table is row 0.
struct TValveChoice {
    std::int32_t W;
    std::int32_t H;
    bool DriveOutside;
    double F;
    double Z;
};
TValveChoice ValveFromRow(int row, bool driveOutside);
// The same for a size that may not be in the table (then row 0).
TValveChoice ValveFromSize(std::int32_t w, std::int32_t h, bool driveOutside);

// ---- duct materials ------------------------------------------------------------

// 1 "Металл", 2 "Бетон", 3 "Кирпич", 4 "Штукатурка", in the order of the radio groups.
extern const std::array<std::string_view, 4> kMaterialNames;

// By the first character of the name: М 1, Б 2, К 3, Ш 4, anything else 0.
std::int32_t MaterialIndex(std::string_view name);

}  // namespace velmora

// ---- the segment list of the exhaust window ------------------------------------

namespace velmora {

class Prompt;

// In group mode this name leaves the names unchanged.
inline constexpr std::string_view kKeepStoreyName = "@#$%^&";

// The state of the segment editor that the window fills before showing it and
// reads back after OK. In group mode a negative number and an empty material
// mean "not given": the segment keeps its value.
struct TSegmentDialog {
    int EditMode = 0;  // 0 new segment(s), 1 edit one, 2 group edit
    bool IsFirst = false;
    bool HorEnabled = false;
    bool WithShaft = true;
    std::string Name;
    int StoreyQty = 1;
    int SegCount = 0;
    int SegIndex = 0;
    std::vector<int> SelIndexes;

    std::int32_t ValveW = 800;
    std::int32_t ValveH = 600;
    bool ValveDO = false;
    double ValveF = 0.363;
    double ValveZ = 0.28;
    double NodeZ = 1.8;
    double HA = 0.8;
    double HB = 0.6;
    double HL = 0;
    double HZ = 0;
    std::string HMtrl = "Металл";
    double VA = 0.8;
    double VB = 0.6;
    double VL = 3;
    double VZ = 0;
    std::string VMtrl = "Металл";
};

// What the editor's controls hold. It lives as long as the editor (one for the
// application): texts of hidden parts persist between uses.
struct TSegmentEditorFields {
    std::string EditStoreyName;
    int SpinEditStoreyQty = 1;
    int cbValveSize = 29;  // row of ValveSizeTable
    bool cbValveDriveOutside = false;
    std::string LabValveArea;
    std::string LabValveZ;
    std::string EditNodeZ;
    int rgHorPartMaterial = 0;  // index into kMaterialNames, -1 none
    bool cbHorPartMaterial = false;
    std::string EditHorPartA, EditHorPartB, EditHorPartL, EditHorPartZ;
    int rgVertPartMaterial = 0;
    bool cbVertPartMaterial = false;
    std::string EditVertPartA, EditVertPartB, EditVertPartL, EditVertPartZ;
    bool rbAllStoreys = false;
    bool rbCurStorey = true;
    bool rbStoreys = false;
    bool EditStoreysEnabled = false;
    std::string EditStoreys;
};

// Editor caption for the dialog's mode.
std::string SegmentEditorCaption(const TSegmentDialog& d);

// Opening the editor: the fields take the dialog's values (damper row, node
// coefficient, the parts' sizes and materials; emptied in group mode).
void SegmentEditorActivate(TSegmentDialog& d, TSegmentEditorFields& f);

// Another damper size or drive side: the damper values and all four duct side
// edits follow the table row (row 0 for a row outside the table).
void SegmentEditorValveSizeChange(TSegmentDialog& d, TSegmentEditorFields& f);

// The group storey choice: "Все", "Текущий участок" or a free "Участок" list.
void SegmentEditorStoreyChoice(const TSegmentDialog& d, TSegmentEditorFields& f);
// The "Изменить" box of a part's material in group mode.
void SegmentEditorMaterialBox(bool checked, int& materialSelection);

// The text "Все" puts into EditStoreys for a network of segCount segments.
std::string AllStoreysText(int segCount);

// Characters EditStoreys accepts from the keyboard.
bool StoreyListKeyAllowed(char c);

// OK of the editor: reads the fields into the dialog. With a shaft, outside group
// mode, vertical sizes that are not > 0 give a warning; the dialog stays open
// (false) and focus names the edit to focus. ConversionError for a number that
// cannot be read.
bool SegmentEditorOk(TSegmentDialog& d, const TSegmentEditorFields& f, Prompt& prompt,
                     std::string* focus = nullptr);

// Storey lists of the group edit, e.g. "1 - 3, 5".
std::string NormalizeStoreyList(std::string_view text);
// The next range from pos (1-based, advanced); false past the end.
bool NextStoreyRange(std::string_view s, std::size_t& pos, int& from, int& to);
// SelIndexes from the storey text (group mode only; empty otherwise).
void BuildGroupSelection(TSegmentDialog& d, std::string_view storeys);

// Segment i takes what the dialog gives.
void ApplyDialogToSegment(TSegments& segs, const TSegmentDialog& d, int i);
// Middle segments take the damper and horizontal part of segment 0.
void PropagateFirstSegment(TSegments& segs);

// The list shows the top segment first: item k shows segment n - 1 - k.
int SegmentOfListItem(int n, int itemIndex);
// RefreshSegmentList: the item selected for a segment (0 when outside).
int ListItemOfSegment(int n, int segment);

struct TSegmentButtons {
    bool Add = false;
    bool Remove = false;
    bool Edit = false;
    bool Group = false;
};
TSegmentButtons UpdateSegmentButtons(bool withShaft, int n, int sel);

// The picture of a list item (ImageListLevel), +1 when selected.
int SegmentPicture(bool withShaft, int n, int idx, bool selected);
// The text lines of a list item below the name ("Гор.:  ...", "Вер.:  ...").
std::vector<std::string> SegmentListLines(const Ychastok_record& s, bool withShaft);

// Add: prepares the dialog for new segments at the selection. False when the
// selection allows no insertion. ValveDO and NodeZ keep what d held.
bool PrepareAddSegments(const TSegments& segs, bool withShaft, int sel, TSegmentDialog& d, int& ins);
// After OK: StoreyQty new segments from ins on; returns the segment to select.
int AddSegments(TSegments& segs, const TSegmentDialog& d, int ins);

// Edit one segment: prepare, and after OK apply (segment 0 propagates).
bool PrepareEditSegment(const TSegments& segs, bool withShaft, int sel, TSegmentDialog& d);
void EditSegment(TSegments& segs, const TSegmentDialog& d, int sel);

// Group edit: prepare, and after OK apply to SelIndexes (no names, no dampers).
bool PrepareGroupEdit(const TSegments& segs, int sel, TSegmentDialog& d);
void GroupEditSegments(TSegments& segs, const TSegmentDialog& d);

// Remove: only a middle segment; the question asked before.
bool CanRemoveSegment(int n, int sel);
std::string RemoveSegmentQuestion(int sel);
void RemoveSegment(TSegments& segs, int sel);

// The shaft check box: off keeps segment 0 and saves the rest, on brings them
// back. False when the box already equals withShaft (nothing happens).
bool ShaftToggle(bool box, bool& withShaft, TSegments& segs, TSegments& saved);

}  // namespace velmora
