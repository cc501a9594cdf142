/*
 * Keeps the network's segment list in step with the segment editor. The Prepare functions fill a
 * TSegmentDialog from the list and the selection. AddSegments, EditSegment and GroupEditSegments
 * write the dialog back through ApplyDialogToSegment. Segment 0 is the fire storey and the last
 * segment is the top. After any change that can touch them, PropagateFirstSegment copies segment
 * 0's damper, node coefficient and horizontal part to every middle segment. The list shows the top
 * segment first, so item and segment indexes mirror each other. ShaftToggle keeps a copy of the
 * list while the shaft is switched off.
 */
#include "core/exhaust/SegmentList.h"

#include <algorithm>
#include <string>

#include "core/report/NumFormat.h"

namespace velmora {

namespace {

// The name of the k-th of several new segments (k from 0): a name that ends in a
// number is numbered on from it, keeping its leading zeros ("Этаж 09", "Этаж 10");
// any other name is the same for all of them.
std::string NumberedOn(const std::string& name, int k) {
    // Trace: "Этаж 09" with k = 1 has a trailing run "09" of width 2; 9 + 1 = 10 gives "Этаж 10".
    // A run longer than 15 digits is left unnumbered, so stoll plus k stays within long long.
    size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
    const size_t width = name.size() - digits;
    if (k == 0 || width == 0 || width > 15) return name;
    const long long number = std::stoll(name.substr(digits)) + k;
    std::string text = std::to_string(number);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return name.substr(0, digits) + text;
}

}  // namespace

void ApplyDialogToSegment(TSegments& segs, const TSegmentDialog& d, int i) {
    if (i < 0 || i >= static_cast<int>(segs.size())) return;
    Ychastok_record& s = segs[i];
    // The keep-name marker leaves the segment's name as it is.
    if (d.Name != kKeepStoreyName) s.Storey = d.Name;
    // A group edit never changes the damper or the node coefficient.
    if (d.EditMode != 2) {
        s.ValveW = d.ValveW;
        s.ValveH = d.ValveH;
        s.ValveDO = d.ValveDO;
        s.ValveF = d.ValveF;
        s.ValveZ = d.ValveZ;
        s.NodeZ = d.NodeZ;
    }
    // Negative dialog values mean "not given" and leave the segment's field unchanged.
    auto take = [](double& field, double value) {
        if (value >= 0) field = value;
    };
    take(s.HA, d.HA);
    take(s.HB, d.HB);
    take(s.HL, d.HL);
    take(s.HZ, d.HZ);
    take(s.VA, d.VA);
    take(s.VB, d.VB);
    take(s.VL, d.VL);
    take(s.VZ, d.VZ);
    if (!d.HMtrl.empty()) {
        s.HMtrl = d.HMtrl;
        s.HMtrlIdx = MaterialIndex(d.HMtrl);
    }
    if (!d.VMtrl.empty()) {
        s.VMtrl = d.VMtrl;
        s.VMtrlIdx = MaterialIndex(d.VMtrl);
    }
}

void PropagateFirstSegment(TSegments& segs) {
    const int n = static_cast<int>(segs.size());
    // With fewer than 3 segments there is no middle segment. The top segment keeps its own
    // horizontal part.
    if (n < 3) return;
    const Ychastok_record& f = segs[0];
    for (int i = 1; i <= n - 2; ++i) {
        Ychastok_record& s = segs[i];
        s.ValveW = f.ValveW;
        s.ValveH = f.ValveH;
        s.ValveDO = f.ValveDO;
        s.ValveF = f.ValveF;
        s.ValveZ = f.ValveZ;
        s.NodeZ = f.NodeZ;
        s.HA = f.HA;
        s.HB = f.HB;
        s.HF = f.HF;
        s.HL = f.HL;
        s.HZ = f.HZ;
        s.HMtrl = f.HMtrl;
        s.HMtrlIdx = f.HMtrlIdx;
    }
}

// The list shows the top first: with n = 4, item 0 is segment 3.
int SegmentOfListItem(int n, int itemIndex) { return n - itemIndex - 1; }

int ListItemOfSegment(int n, int segment) {
    // A segment outside the list maps to item 0.
    if (segment < 0 || segment >= n) return 0;
    return n - segment - 1;
}

TSegmentButtons UpdateSegmentButtons(bool withShaft, int n, int sel) {
    TSegmentButtons b;
    if (withShaft) {
        b.Add = true;
        // Only middle segments can be removed. Without a shaft only Edit is offered.
        b.Remove = sel > 0 && sel < n - 1;
        b.Edit = b.Group = n > 0;
    } else {
        b.Edit = n > 0;
    }
    return b;
}

int SegmentPicture(bool withShaft, int n, int idx, bool selected) {
    // Each picture has an even base and +1 when selected. Segment 0 uses 0 with a shaft or 6
    // without, the top uses 4 and the others use 2. When n is 1, segment 0's picture wins.
    int pic = 2;
    if (idx == 0)
        pic = withShaft ? 0 : 6;
    else if (idx == n - 1)
        pic = 4;
    return pic + (selected ? 1 : 0);
}

std::vector<std::string> SegmentListLines(const Ychastok_record& s, bool withShaft) {
    std::vector<std::string> lines;
    // A part gets a line only when all three of its sizes are positive.
    if (s.HA > 0 && s.HB > 0 && s.HL > 0)
        lines.push_back("Гор.:  " + RepNum2(s.HA) + " x " + RepNum2(s.HB) + " x " + RepNum2(s.HL) + " м,  " + s.HMtrl);
    if (withShaft && s.VA > 0 && s.VB > 0 && s.VL > 0)
        lines.push_back("Вер.:  " + RepNum2(s.VA) + " x " + RepNum2(s.VB) + " x " + RepNum2(s.VL) + " м,  " + s.VMtrl);
    return lines;
}

bool PrepareAddSegments(const TSegments& segs, bool withShaft, int sel, TSegmentDialog& d, int& ins) {
    const int n = static_cast<int>(segs.size());
    if (n > 0) {
        // sel may equal n, which puts the new segments at the top. sel 0 is moved to 1, so segment
        // 0 stays the fire storey.
        if (sel < 0 || sel > n) return false;
        if (sel == 0) sel = 1;  // nothing goes below the fire storey
        ins = sel;
    } else {
        ins = 0;
    }
    d.EditMode = 0;
    d.Name.clear();
    d.IsFirst = false;
    d.HorEnabled = false;
    d.WithShaft = withShaft;
    // New segments take the last segment's damper, and their duct sections follow it in m.
    d.ValveW = n > 0 ? segs[n - 1].ValveW : 800;
    d.ValveH = n > 0 ? segs[n - 1].ValveH : 600;
    d.HA = d.VA = d.ValveW / 1000.0;
    d.HB = d.VB = d.ValveH / 1000.0;
    d.HL = 0;
    d.HZ = 0;
    d.VL = 3;
    d.VZ = 0;
    d.HMtrl = d.VMtrl = std::string(kMaterialNames[0]);
    return true;
}

int AddSegments(TSegments& segs, const TSegmentDialog& d, int ins) {
    const int n = static_cast<int>(segs.size());
    const int qty = std::max(1, d.StoreyQty);
    ins = std::clamp(ins, 0, n);
    segs.resize(n + qty);
    // The shift runs from the top down so no segment is overwritten before it has moved. For
    // example, with n = 3, ins = 1 and qty = 2, segment 2 moves to 4 and segment 1 to 3. Slots
    // below n still hold their old values, which any field the dialog leaves negative or empty
    // keeps.
    for (int i = n - 1; i >= ins; --i) segs[i + qty] = segs[i];
    TSegmentDialog named = d;
    for (int i = ins; i < ins + qty; ++i) {
        if (d.Name != kKeepStoreyName) named.Name = NumberedOn(d.Name, i - ins);
        ApplyDialogToSegment(segs, named, i);
    }
    PropagateFirstSegment(segs);
    return ins;
}

bool PrepareEditSegment(const TSegments& segs, bool withShaft, int sel, TSegmentDialog& d) {
    const int n = static_cast<int>(segs.size());
    if (sel < 0 || sel >= n) return false;
    const Ychastok_record& s = segs[sel];
    d.Name = s.Storey;
    d.IsFirst = sel == 0;
    // Only the first and the top segment have an editable horizontal part; the middle ones take
    // theirs from segment 0.
    d.HorEnabled = sel == 0 || sel == n - 1;
    d.WithShaft = withShaft;
    d.ValveW = s.ValveW;
    d.ValveH = s.ValveH;
    d.ValveDO = s.ValveDO;
    d.ValveZ = s.ValveZ;
    d.NodeZ = s.NodeZ;
    d.HA = s.HA;
    d.HB = s.HB;
    d.HL = s.HL;
    d.HZ = s.HZ;
    d.HMtrl = s.HMtrl;
    d.VA = s.VA;
    d.VB = s.VB;
    d.VL = s.VL;
    d.VZ = s.VZ;
    d.VMtrl = s.VMtrl;
    d.EditMode = 1;
    d.SegIndex = sel;
    return true;
}

void EditSegment(TSegments& segs, const TSegmentDialog& d, int sel) {
    ApplyDialogToSegment(segs, d, sel);
    // Only a change to segment 0 has to be spread to the middle segments.
    if (sel == 0) PropagateFirstSegment(segs);
}

bool PrepareGroupEdit(const TSegments& segs, int sel, TSegmentDialog& d) {
    const int n = static_cast<int>(segs.size());
    if (sel < 0 || sel >= n) return false;
    d.Name = segs[sel].Storey;
    d.EditMode = 2;
    d.IsFirst = false;
    d.HorEnabled = true;
    d.SegCount = n;
    d.SegIndex = sel;
    return true;
}

void GroupEditSegments(TSegments& segs, const TSegmentDialog& d) {
    // Each listed index is applied in turn, so a repeated index is applied again.
    for (int k : d.SelIndexes) ApplyDialogToSegment(segs, d, k);
}

bool CanRemoveSegment(int n, int sel) { return sel > 0 && sel < n - 1; }

std::string RemoveSegmentQuestion(int sel) { return "Удалить участок " + std::to_string(sel + 1) + " сети?"; }

// The first and the top segment are never removed. Segment 0's values are spread again over the
// shorter list.
void RemoveSegment(TSegments& segs, int sel) {
    if (!CanRemoveSegment(static_cast<int>(segs.size()), sel)) return;
    segs.erase(segs.begin() + sel);
    PropagateFirstSegment(segs);
}

bool ShaftToggle(bool box, bool& withShaft, TSegments& segs, TSegments& saved) {
    if (box == withShaft) return false;
    withShaft = box;
    if (!box) {
        // Switching the shaft off keeps the full list in saved and cuts the live list down to
        // segment 0.
        saved = segs;
        if (segs.size() > 1) segs.resize(1);
    } else {
        // A saved list that is empty (the shaft went off on an empty list) must
        // not take segment 0 with it.
        const std::size_t m = std::max(saved.size(), std::min<std::size_t>(segs.size(), 1));
        segs.resize(m);
        for (std::size_t i = 1; i < saved.size(); ++i) segs[i] = saved[i];
    }
    return true;
}

}  // namespace velmora
