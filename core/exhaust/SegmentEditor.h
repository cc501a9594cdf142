#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Prompt;
struct Ychastok_record;

// The rules of the segment editor: what its fields show for a dialog, what OK
// reads back, and the storey lists of the group edit.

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

// OK of the editor: reads the fields of the shown parts into the dialog, each by
// its rule: a text that is no number, empty (outside group mode) or outside the
// field's range throws FieldError naming the field, and nothing is taken. With a
// shaft, outside group mode, vertical sizes that are not > 0 give a warning; the
// dialog stays open (false) and focus names the edit to focus.
bool SegmentEditorOk(TSegmentDialog& d, const TSegmentEditorFields& f, Prompt& prompt,
                     std::string* focus = nullptr);

// The first segment value (as a project file may hold it) that the editor's
// rules refuse, named: "Участок 2 (Этаж 1): Поле ...". Only what the network
// uses is checked: the dampers below the top against the damper table, the node
// coefficient of segment 0, a horizontal part's section where it has a length,
// the vertical parts with a shaft. Empty when every value is fine.
std::string SegmentValuesFault(const std::vector<Ychastok_record>& segs, bool withShaft);

// Storey lists of the group edit, e.g. "1 - 3, 5".
std::string NormalizeStoreyList(std::string_view text);
// The next range from pos (1-based, advanced); false past the end.
bool NextStoreyRange(std::string_view s, std::size_t& pos, int& from, int& to);
// SelIndexes from the storey text (group mode only; empty otherwise).
void BuildGroupSelection(TSegmentDialog& d, std::string_view storeys);

}  // namespace velmora
