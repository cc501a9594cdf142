/*
 * Links the segment editor's control values (TSegmentEditorFields) with its dialog state
 * (TSegmentDialog). SegmentEditorActivate fills the fields from the dialog, the change handlers
 * keep the damper and storey fields in step, and SegmentEditorOk reads the fields back through the
 * field rules into the dialog. In group mode (EditMode 2) an empty edit becomes -1, meaning "not
 * given". The storey text becomes SelIndexes through NormalizeStoreyList and NextStoreyRange.
 * SegmentValuesFault checks stored segments against the same field rules that the editor uses.
 */
#include "core/exhaust/SegmentEditor.h"

#include <climits>
#include <utility>

#include "core/exhaust/Segments.h"
#include "core/exhaust/ValveSizes.h"
#include "core/platform/Prompt.h"
#include "core/report/FieldRules.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {

// A linear search of kMaterialNames. It returns -1 for a name that is not listed, and ShowPart
// then leaves the current selection alone.
int MaterialSelection(std::string_view name) {
    for (int i = 0; i < static_cast<int>(kMaterialNames.size()); ++i)
        if (kMaterialNames[i] == name) return i;
    return -1;
}

std::string MaterialText(int selection) {
    // An out-of-range selection, including the -1 of "none", gives an empty text.
    // ApplyDialogToSegment treats an empty material as not given and keeps the segment's own
    // material.
    if (selection < 0 || selection >= static_cast<int>(kMaterialNames.size())) return {};
    return std::string(kMaterialNames[selection]);
}

// A part's edit in the editor: in group mode an empty edit means "not given".
double ReadPartEdit(const char* control, const std::string& text, bool group) {
    // -1 marks a value as not given: ApplyDialogToSegment only stores values that are >= 0.
    if (group && text.empty()) return -1;
    // Read as typed, by the field's rule.
    return ReadField(FieldPage::Segment, ControlField(control), text);
}

// The controls of one duct part in the editor and the dialog values they show.
struct PartControls {
    // Member pointers let ShowPart serve both duct parts. Each edit member pairs with the dialog
    // member in the same position (a with A, b with B, l with L, z with Z).
    std::string TSegmentEditorFields::*a, TSegmentEditorFields::*b, TSegmentEditorFields::*l, TSegmentEditorFields::*z;
    int TSegmentEditorFields::*material;
    bool TSegmentEditorFields::*materialBox;
    double TSegmentDialog::*A, TSegmentDialog::*B, TSegmentDialog::*L, TSegmentDialog::*Z;
    std::string TSegmentDialog::*mtrl;
};
using EF = TSegmentEditorFields;
using SD = TSegmentDialog;
constexpr PartControls kHorPart{&EF::EditHorPartA, &EF::EditHorPartB,       &EF::EditHorPartL,     &EF::EditHorPartZ,
                                &EF::rgHorPartMaterial, &EF::cbHorPartMaterial, &SD::HA, &SD::HB, &SD::HL, &SD::HZ,
                                &SD::HMtrl};
constexpr PartControls kVertPart{&EF::EditVertPartA, &EF::EditVertPartB,       &EF::EditVertPartL,     &EF::EditVertPartZ,
                                 &EF::rgVertPartMaterial, &EF::cbVertPartMaterial, &SD::VA, &SD::VB, &SD::VL, &SD::VZ,
                                 &SD::VMtrl};

// In group mode the part shows nothing given; otherwise the dialog's sizes and material.
void ShowPart(const PartControls& p, const TSegmentDialog& d, bool group, TSegmentEditorFields& f) {
    if (group) {
        // In group mode all four edits are emptied and no material is chosen. OK therefore reads
        // "not given" for every value the user does not type or tick.
        for (auto e : {p.a, p.b, p.l, p.z}) (f.*e).clear();
        f.*p.material = -1;
        f.*p.materialBox = false;
        return;
    }
    f.*p.a = InputFieldText(d.*p.A);
    f.*p.b = InputFieldText(d.*p.B);
    f.*p.l = InputFieldText(d.*p.L);
    f.*p.z = InputFieldText(d.*p.Z);
    const int m = MaterialSelection(d.*p.mtrl);
    // A material name that is not in the list leaves the previous selection in place.
    if (m >= 0) f.*p.material = m;
}

}  // namespace

std::string SegmentEditorCaption(const TSegmentDialog& d) {
    // Only mode 1 shows the segment number, converted to 1-based. Any mode other than 1 or 2 gets
    // the caption for a new segment.
    switch (d.EditMode) {
        case 1: return "Параметры участка сети " + std::to_string(d.SegIndex + 1);
        case 2: return "Параметры участка сети - Группа";
        default: return "Параметры участка сети - Новый";
    }
}

void SegmentEditorValveSizeChange(TSegmentDialog& d, TSegmentEditorFields& f) {
    const TValveChoice v = ValveFromRow(f.cbValveSize, f.cbValveDriveOutside);
    d.ValveW = v.W;
    d.ValveH = v.H;
    d.ValveDO = v.DriveOutside;
    d.ValveF = v.F;
    d.ValveZ = v.Z;
    // Damper sides are in mm and duct sides in m. For example, an 800 x 600 damper puts 0.8 and
    // 0.6 into the A and B edits of both parts, overwriting whatever was typed there.
    f.LabValveArea = InputFieldText(v.F) + " м²";
    f.LabValveZ = InputFieldText(v.Z);
    f.EditHorPartA = f.EditVertPartA = InputFieldText(v.W / 1000.0);
    f.EditHorPartB = f.EditVertPartB = InputFieldText(v.H / 1000.0);
}

std::string AllStoreysText(int segCount) {
    if (segCount <= 0) return {};
    // For example, 5 segments give "1 - 5". NormalizeStoreyList and NextStoreyRange read this text
    // back as every segment. A count of zero or less gives an empty list.
    if (segCount == 1) return "1";
    if (segCount == 2) return "1, 2";
    return "1 - " + std::to_string(segCount);
}

void SegmentEditorStoreyChoice(const TSegmentDialog& d, TSegmentEditorFields& f) {
    // "All" and "current" write the text and lock the edit. The free list only unlocks the edit
    // and keeps whatever text it already holds.
    if (f.rbAllStoreys) {
        f.EditStoreys = AllStoreysText(d.SegCount);
        f.EditStoreysEnabled = false;
    } else if (f.rbCurStorey) {
        f.EditStoreys = std::to_string(d.SegIndex + 1);
        f.EditStoreysEnabled = false;
    } else {
        f.EditStoreysEnabled = true;
    }
}

void SegmentEditorMaterialBox(bool checked, int& materialSelection) {
    // Ticking the box selects material 0. Unticking sets -1, which MaterialText turns into the
    // empty "not given" material.
    materialSelection = checked ? 0 : -1;
}

bool StoreyListKeyAllowed(char c) {
    // Backspace has to pass the filter so that typed characters can be deleted.
    return (c >= '0' && c <= '9') || c == ',' || c == '-' || c == ' ' || c == '\b';
}

void SegmentEditorActivate(TSegmentDialog& d, TSegmentEditorFields& f) {
    const bool group = d.EditMode == 2;
    f.EditStoreyName = d.Name;
    if (d.EditMode == 0) f.SpinEditStoreyQty = 1;
    // Keeps SegIndex valid for the caption and the storey text. For example, a SegIndex of 5 with
    // a SegCount of 3 becomes 0.
    if (d.SegCount < 0) d.SegCount = 0;
    if (d.SegIndex < 0 || d.SegIndex >= d.SegCount) d.SegIndex = 0;
    // A group edit always opens on the current storey, with the storey text locked.
    if (group) {
        f.rbAllStoreys = false;
        f.rbCurStorey = true;
        f.rbStoreys = false;
        SegmentEditorStoreyChoice(d, f);
    }
    // A damper size not found in the table selects row 0. The change handler below then rewrites
    // the dialog's damper values from that row.
    const int row = FindValveSize(d.ValveW, d.ValveH);
    f.cbValveSize = row < 0 ? 0 : row;
    f.cbValveDriveOutside = d.ValveDO;
    // This runs before ShowPart. So outside group mode the part edits end up with the dialog's own
    // sizes, not the damper's, and in group mode they end up empty.
    SegmentEditorValveSizeChange(d, f);
    f.EditNodeZ = InputFieldText(d.NodeZ);

    // A hidden part's edits are not touched and keep their earlier texts; SegmentEditorOk does not
    // read them either.
    if (d.HorEnabled) ShowPart(kHorPart, d, group, f);
    if (d.WithShaft) ShowPart(kVertPart, d, group, f);
}

bool SegmentEditorOk(TSegmentDialog& d, const TSegmentEditorFields& f, Prompt& prompt, std::string* focus) {
    const bool group = d.EditMode == 2;
    // Read everything first: a text that is no number changes nothing.
    const double nodeZ = ReadField(FieldPage::Segment, ControlField("EditNodeZ"), f.EditNodeZ);
    // A hidden part's edits hold texts of an earlier use: only a shown part is read.
    double ha = d.HA, hb = d.HB, hl = d.HL, hz = d.HZ;
    if (d.HorEnabled) {
        ha = ReadPartEdit("EditHorPartA", f.EditHorPartA, group);
        hb = ReadPartEdit("EditHorPartB", f.EditHorPartB, group);
        hl = ReadPartEdit("EditHorPartL", f.EditHorPartL, group);
        hz = ReadPartEdit("EditHorPartZ", f.EditHorPartZ, group);
    }
    double va = d.VA, vb = d.VB, vl = d.VL, vz = d.VZ;
    if (d.WithShaft) {
        va = ReadPartEdit("EditVertPartA", f.EditVertPartA, group);
        vb = ReadPartEdit("EditVertPartB", f.EditVertPartB, group);
        vl = ReadPartEdit("EditVertPartL", f.EditVertPartL, group);
        vz = ReadPartEdit("EditVertPartZ", f.EditVertPartZ, group);
        // The fields' rules refuse these already; the network cannot do without them.
        if (!group && (va <= 0 || vb <= 0 || vl <= 0)) {
            prompt.warning("Необходимо задать для вертикального участка\rразмеры > 0.");
            if (focus) *focus = va <= 0 ? "EditVertPartA" : vb <= 0 ? "EditVertPartB" : "EditVertPartL";
            return false;
        }
    }

    // Group mode writes the keep-name marker, so ApplyDialogToSegment leaves each segment's name
    // as it is.
    d.Name = group ? std::string(kKeepStoreyName) : f.EditStoreyName;
    d.StoreyQty = std::max(1, f.SpinEditStoreyQty);
    // The damper values are taken again from the current row, so they match the combo box even if
    // the change handler never ran.
    const TValveChoice v = ValveFromRow(f.cbValveSize, f.cbValveDriveOutside);
    d.ValveW = v.W;
    d.ValveH = v.H;
    d.ValveDO = v.DriveOutside;
    d.ValveF = v.F;
    d.ValveZ = v.Z;
    d.NodeZ = nodeZ;
    if (d.EditMode == 1 && !d.HorEnabled) {
        // A middle segment's horizontal part is hidden and belongs to segment 0:
        // the edits hold texts of an earlier use, so nothing of it is given.
        d.HMtrl.clear();
        d.HA = d.HB = d.HL = d.HZ = -1;
    } else {
        // In group mode an unticked box leaves selection -1, so the material is written as empty,
        // which means not given.
        d.HMtrl = MaterialText(f.rgHorPartMaterial);
        d.HA = ha;
        d.HB = hb;
        d.HL = hl;
        d.HZ = hz;
    }
    if (d.WithShaft) {
        d.VMtrl = MaterialText(f.rgVertPartMaterial);
        d.VA = va;
        d.VB = vb;
        d.VL = vl;
        d.VZ = vz;
    }
    // Outside group mode this only clears SelIndexes.
    BuildGroupSelection(d, f.EditStoreys);
    return true;
}

namespace {

// "Участок 3 (Этаж 2)".
std::string SegmentTitle(const Ychastok_record& s, size_t k) {
    // k counts from 0 and is shown from 1.
    std::string title = "Участок " + std::to_string(k + 1);
    if (!s.Storey.empty()) title += " (" + s.Storey + ")";
    return title;
}

}  // namespace

std::string SegmentValuesFault(const std::vector<Ychastok_record>& segs, bool withShaft) {
    const size_t n = segs.size();
    for (size_t k = 0; k < n; ++k) {
        const Ychastok_record& s = segs[k];
        const auto fault = [&](const std::string& what) { return SegmentTitle(s, k) + ": " + what; };
        // The open damper of the fire storey and the closed ones above it; the
        // top segment has none.
        if ((k == 0 || k + 1 < n) && FindValveSize(s.ValveW, s.ValveH) < 0)
            return fault("клапан " + std::to_string(s.ValveW) + " x " + std::to_string(s.ValveH) +
                         " мм — такого размера нет в таблице клапанов");
        std::vector<std::pair<const char*, double>> values;
        // Only segment 0's node coefficient is checked.
        if (k == 0) values.push_back({"EditNodeZ", s.NodeZ});
        values.push_back({"EditHorPartL", s.HL});
        values.push_back({"EditHorPartZ", s.HZ});
        // A horizontal part of length 0 is none, whatever its section says.
        if (s.HL > 0) {
            values.push_back({"EditHorPartA", s.HA});
            values.push_back({"EditHorPartB", s.HB});
        }
        if (withShaft)
            for (const auto& v : {std::pair<const char*, double>{"EditVertPartA", s.VA}, {"EditVertPartB", s.VB},
                                  {"EditVertPartL", s.VL}, {"EditVertPartZ", s.VZ}})
                values.push_back(v);
        // A value without a field rule is skipped. The first value that fails its rule ends the
        // whole check with that segment's message.
        for (const auto& [control, value] : values) {
            const FieldRule* rule = FindFieldRule(FieldPage::Segment, control);
            if (!rule) continue;
            const FieldCheck check = CheckFieldValue(*rule, value);
            if (!check.ok) return fault(check.message);
        }
    }
    return {};
}

// ---- storey lists of the group edit -------------------------------------------

std::string NormalizeStoreyList(std::string_view text) {
    std::string out;
    // State 0 skips everything up to the first digit. State 1 is inside a number or after a comma,
    // state 2 is after a dash, and state 3 follows a gap after a number. Trace of "1 - 3 5": '1'
    // gives "1"; the space moves to state 3; '-' gives "1-"; the next space moves to state 0; '3'
    // gives "1-3"; the space moves to state 3; '5' gives "1-3,5".
    int state = 0;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        switch (state) {
            case 0:
                if (digit) {
                    out += c;
                    state = 1;
                }
                break;
            case 1:
            case 2:
                if (digit) {
                    out += c;
                } else if (c == ',') {
                    out += c;
                    state = 1;
                } else if (c == '-') {
                    out += c;
                    state = 2;
                } else {
                    // After a dash a gap drops to state 0, so the next digit joins the range
                    // without a comma. After a number a gap moves to state 3, which inserts a
                    // comma before the next number.
                    state = state == 1 ? 3 : 0;
                }
                break;
            case 3:
                if (digit) {
                    out += ',';
                    out += c;
                    state = 1;
                } else if (c == ',') {
                    out += c;
                    state = 1;
                } else if (c == '-') {
                    out += c;
                    state = 2;
                }
                break;
        }
    }
    return out;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of digits as a 32-bit number (a longer run saturates).
int ReadDigits(std::string_view s, std::size_t& i) {
    long long v = 0;
    while (i < s.size() && IsDigit(s[i])) {
        // Clamping at every digit keeps v from overflowing. A run such as "99999999999" reads as
        // INT_MAX.
        v = std::min<long long>(v * 10 + (s[i] - '0'), INT_MAX);
        ++i;
    }
    return static_cast<int>(v);
}

}  // namespace

bool NextStoreyRange(std::string_view s, std::size_t& pos, int& from, int& to) {
    from = to = 0;
    std::size_t i = pos - 1;  // pos counts from 1
    if (pos < 1 || i >= s.size()) return false;
    while (i < s.size() && !IsDigit(s[i])) ++i;
    if (i >= s.size()) {
        pos = i + 1;
        return false;
    }
    // Trace of "1-3,5" from pos 1: "1-3" gives from 1 and to 3, and pos moves to the comma. The
    // next call skips the comma and reads 5 as 5..5, and the call after that returns false. A dash
    // that is not followed by a digit leaves a single number.
    from = to = ReadDigits(s, i);
    if (i < s.size()) {
        if (s[i] == '-') {
            ++i;
            // A reversed range keeps only its start: "5-3" gives 5..5.
            if (i < s.size() && IsDigit(s[i])) to = std::max(from, ReadDigits(s, i));
        } else {
            ++i;
        }
    }
    pos = i + 1;
    return true;
}

void BuildGroupSelection(TSegmentDialog& d, std::string_view storeys) {
    // Cleared first, so every mode other than group mode ends with an empty selection.
    d.SelIndexes.clear();
    if (d.EditMode != 2) return;
    const std::string s = NormalizeStoreyList(storeys);
    std::size_t pos = 1;
    int from = 0, to = 0;
    while (NextStoreyRange(s, pos, from, to)) {
        // Storeys count from 1 and indexes from 0. For example, with SegCount 4, "2-9" gives
        // indexes 1, 2 and 3. Out-of-range numbers are dropped, and a repeated storey is added
        // again.
        from -= 1;
        to -= 1;
        if (to < from) to = from;
        for (long long k = from; k <= to; ++k)
            if (k >= 0 && k < d.SegCount) d.SelIndexes.push_back(static_cast<int>(k));
    }
}

}  // namespace velmora
