#pragma once

#include <string>
#include <vector>

#include "core/exhaust/SegmentEditor.h"
#include "core/exhaust/Segments.h"

namespace velmora {

// The operations of the window's segment list: what the dialog gives a
// segment, the list items and buttons, add, edit, group edit, remove, and the
// shaft option.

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
// After OK: StoreyQty new segments from ins on; returns the segment to select. A name
// that ends in a number is numbered on from it ("Этаж 2" … "Этаж 9").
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
