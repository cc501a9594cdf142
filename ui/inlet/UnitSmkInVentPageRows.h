#pragma once

#include <string>
#include <vector>

// The inlet input page as data: its panels and groups in page order, the rows of
// every group, the tip texts, the hints and the switchable input groups. The page
// (UnitSmkInVentPage) is built from these tables by one builder.

namespace velmora::inletpage {

enum class RowKind {
    Edit,       // label (one or two lines) -> edit (unit) [tip]
    Radio,      // radio button with up to two continuation lines under its caption
    Text,       // a plain line of text across the group
    SubHeading, // a bold line between the rows of a group
    Tip,        // a tip button on its own, between two rows
    DoorType,   // the row panel PanelDoorType: "Тип двери:" and two radio buttons
    Project,    // the wide project name edit with the open/save buttons
    System,     // the wide system name edit
};

struct PageRow {
    RowKind kind = RowKind::Edit;
    const char* control = nullptr;  // objectName of the edit / radio button / tip button
    const char* line1 = nullptr;    // label or caption
    const char* line2 = nullptr;    // second label line / continuation line
    const char* line3 = nullptr;    // second continuation line of a radio button
    const char* unit = nullptr;
    const char* tip = nullptr;      // tip button after the unit
    const char* label = nullptr;    // label name when it is not "Lab" + the edit's name without "Edit"
    const char* unitLabel = nullptr;// unit label name when it is not the label name + "U"

    // Builder helpers for the tables.
    constexpr PageRow Unit(const char* u) const { PageRow r = *this; r.unit = u; return r; }
    constexpr PageRow WithTip(const char* t) const { PageRow r = *this; r.tip = t; return r; }
    constexpr PageRow Lab(const char* l) const { PageRow r = *this; r.label = l; return r; }
    constexpr PageRow UnitLab(const char* l) const { PageRow r = *this; r.unitLabel = l; return r; }
};

enum class BlockKind { Panel, Heading, Group };

struct PageBlock {
    BlockKind kind;
    const char* name;
    const char* parent;   // nullptr: the page itself
    const char* caption;  // group caption (nullptr: none) / heading panel text
    std::vector<PageRow> rows;
};

// Every panel and group of the page, each after its parent, in page order.
const std::vector<PageBlock>& PageBlocks();

// Names of the label lines and the unit label of an edit row, as the page names them.
std::string LabelName(const PageRow& row, int line);  // line 0: single line, 1/2: two lines
std::string UnitLabelName(const PageRow& row);

struct TipText {
    const char* button;
    const char* text;  // lines separated by CR
};
// The fifteen tip buttons and their texts.
const std::vector<TipText>& TipTexts();

struct HintText {
    const char* edit;
    const char* text;  // lines separated by CR
};
// Hints of the edits (the two multi-line hints are set when the window is created).
const std::vector<HintText>& HintTexts();

// What a switchable input group puts into its edit when switched.
enum class SwitchText {
    Unchanged,
    StairWellQty,  // on: SWQty; off: emptied
    CutFloor,      // on: CutFloor when positive, else empty; off: emptied
};

struct SwitchGroup {
    const char* name;  // for tests and messages only
    std::vector<const char*> controls;
    SwitchText text = SwitchText::Unchanged;
};

// Identifiers of the switchable groups, index into SwitchGroups().
enum SwitchId {
    kSwStairWellQty,
    kSwStairWellWind,
    kSwCutFloor,
    kSwLowerStairHead,
    kSwServedStoreys,
    kSwUpperShaftHead,
    kSwLowerShaftHead,
    kSwShaftWind,
    kSwMainHallDoorway,
    kSwHallDoors,
    kSwHallDoorResist,
    kSwAboveGroundPart,
    kSwUndergroundPart,
    kSwitchGroupCount
};
const std::vector<SwitchGroup>& SwitchGroups();

// Groups whose height is recorded when the page is created and restored later.
const std::vector<const char*>& DesignHeightGroups();

}  // namespace velmora::inletpage
