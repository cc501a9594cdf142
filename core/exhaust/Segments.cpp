#include "core/exhaust/Segments.h"

#include <algorithm>
#include <climits>

#include "core/platform/Prompt.h"
#include "core/report/FieldRules.h"
#include "core/report/NumFormat.h"

namespace velmora {

TSegments NewWindowSegments() { return TSegments(2); }

const std::array<TValveSize, kValveSizeCount> ValveSizeTable = {{
    {300, 300, 0.077, 0.032, 0.77},
    {400, 300, 0.105, 0.06, 0.67},
    {500, 300, 0.131, 0.086, 0.61},
    {400, 400, 0.146, 0.086, 0.46},
    {600, 300, 0.159, 0.114, 0.57},
    {500, 400, 0.182, 0.122, 0.41},
    {700, 300, 0.188, 0.143, 0.55},
    {800, 300, 0.212, 0.167, 0.53},
    {600, 400, 0.224, 0.164, 0.38},
    {500, 500, 0.229, 0.154, 0.36},
    {900, 300, 0.241, 0.196, 0.51},
    {700, 400, 0.255, 0.195, 0.36},
    {1000, 300, 0.263, 0.218, 0.5},
    {600, 500, 0.278, 0.203, 0.33},
    {800, 400, 0.291, 0.231, 0.35},
    {1100, 300, 0.298, 0.253, 0.49},
    {900, 400, 0.325, 0.265, 0.34},
    {700, 500, 0.327, 0.252, 0.31},
    {1200, 300, 0.335, 0.29, 0.48},
    {600, 600, 0.338, 0.248, 0.32},
    {1300, 300, 0.341, 0.296, 0.48},
    {1000, 400, 0.362, 0.302, 0.33},
    {800, 500, 0.365, 0.29, 0.3},
    {1400, 300, 0.367, 0.322, 0.47},
    {1500, 300, 0.393, 0.348, 0.47},
    {700, 600, 0.394, 0.304, 0.3},
    {1100, 400, 0.398, 0.338, 0.32},
    {900, 500, 0.417, 0.342, 0.29},
    {1200, 400, 0.434, 0.374, 0.31},
    {800, 600, 0.453, 0.363, 0.28},
    {700, 700, 0.459, 0.354, 0.3},
    {1000, 500, 0.46, 0.385, 0.28},
    {1300, 400, 0.47, 0.41, 0.3},
    {900, 600, 0.505, 0.415, 0.27},
    {1400, 400, 0.506, 0.446, 0.29},
    {1100, 500, 0.507, 0.432, 0.27},
    {800, 700, 0.527, 0.422, 0.28},
    {1500, 400, 0.542, 0.482, 0.28},
    {1200, 500, 0.553, 0.478, 0.26},
    {1000, 600, 0.559, 0.469, 0.26},
    {900, 700, 0.592, 0.487, 0.26},
    {1300, 500, 0.599, 0.524, 0.25},
    {800, 800, 0.605, 0.485, 0.28},
    {1100, 600, 0.616, 0.526, 0.26},
    {1400, 500, 0.645, 0.57, 0.24},
    {1000, 700, 0.656, 0.551, 0.25},
    {1200, 600, 0.672, 0.582, 0.25},
    {900, 800, 0.68, 0.56, 0.26},
    {1500, 500, 0.691, 0.616, 0.23},
    {1100, 700, 0.725, 0.62, 0.24},
    {1300, 600, 0.728, 0.638, 0.24},
    {1000, 800, 0.756, 0.636, 0.24},
    {900, 900, 0.77, 0.635, 0.26},
    {1400, 600, 0.784, 0.694, 0.23},
    {1200, 700, 0.791, 0.686, 0.23},
    {1100, 800, 0.832, 0.712, 0.23},
    {1500, 600, 0.834, 0.744, 0.21},
    {1000, 900, 0.856, 0.721, 0.24},
    {1300, 700, 0.857, 0.752, 0.22},
    {1200, 800, 0.91, 0.79, 0.22},
    {1400, 700, 0.918, 0.813, 0.21},
    {1100, 900, 0.942, 0.807, 0.23},
    {1000, 1000, 0.956, 0.806, 0.24},
    {1300, 800, 0.983, 0.863, 0.21},
    {1500, 700, 0.984, 0.879, 0.2},
    {1200, 900, 1.027, 0.892, 0.22},
    {1100, 1000, 1.052, 0.902, 0.22},
    {1400, 800, 1.058, 0.938, 0.2},
    {1300, 900, 1.113, 0.978, 0.21},
    {1500, 800, 1.134, 1.014, 0.19},
    {1200, 1000, 1.147, 0.997, 0.21},
    {1100, 1100, 1.162, 0.997, 0.22},
    {1400, 900, 1.198, 1.063, 0.2},
    {1300, 1000, 1.243, 1.093, 0.2},
    {1200, 1100, 1.267, 1.102, 0.2},
    {1500, 900, 1.284, 1.149, 0.18},
    {1400, 1000, 1.338, 1.188, 0.19},
    {1300, 1100, 1.373, 1.208, 0.19},
    {1200, 1200, 1.387, 1.207, 0.2},
    {1500, 1000, 1.434, 1.284, 0.18},
    {1400, 1100, 1.478, 1.313, 0.18},
    {1300, 1200, 1.503, 1.323, 0.19},
    {1500, 1100, 1.584, 1.419, 0.17},
    {1400, 1200, 1.618, 1.438, 0.18},
    {1300, 1300, 1.633, 1.438, 0.19},
    {1500, 1200, 1.734, 1.554, 0.17},
    {1400, 1300, 1.758, 1.563, 0.17},
    {1500, 1300, 1.884, 1.689, 0.16},
    {1400, 1400, 1.898, 1.688, 0.17},
    {1500, 1400, 2.034, 1.824, 0.16},
    {1500, 1500, 2.184, 1.959, 0.15},
}};

namespace {
bool InTable(int row) { return row >= 0 && row < kValveSizeCount; }
}  // namespace

std::int32_t ValveSizeW(int row) { return InTable(row) ? ValveSizeTable[row].W : 0; }
std::int32_t ValveSizeH(int row) { return InTable(row) ? ValveSizeTable[row].H : 0; }
double ValveSizeFOut(int row) { return InTable(row) ? ValveSizeTable[row].FOut : 0; }
double ValveSizeFIn(int row) { return InTable(row) ? ValveSizeTable[row].FIn : 0; }
double ValveSizeZ(int row) { return InTable(row) ? ValveSizeTable[row].Z : 0; }

std::string ValveSizeText(int row) {
    if (!InTable(row)) return {};
    return std::to_string(ValveSizeTable[row].W) + " x " + std::to_string(ValveSizeTable[row].H);
}

int FindValveSize(std::int32_t w, std::int32_t h) {
    for (int i = 0; i < kValveSizeCount; ++i)
        if (ValveSizeTable[i].W == w && ValveSizeTable[i].H == h) return i;
    return -1;
}

TValveChoice ValveFromRow(int row, bool driveOutside) {
    if (!InTable(row)) row = 0;
    const TValveSize& v = ValveSizeTable[row];
    return {v.W, v.H, driveOutside, driveOutside ? v.FOut : v.FIn, v.Z};
}

TValveChoice ValveFromSize(std::int32_t w, std::int32_t h, bool driveOutside) {
    return ValveFromRow(FindValveSize(w, h), driveOutside);
}

const std::array<std::string_view, 4> kMaterialNames = {"Металл", "Бетон", "Кирпич", "Штукатурка"};

std::int32_t MaterialIndex(std::string_view name) {
    // The names are UTF-8: the first letter is two bytes.
    if (name.starts_with("М")) return 1;
    if (name.starts_with("Б")) return 2;
    if (name.starts_with("К")) return 3;
    if (name.starts_with("Ш")) return 4;
    return 0;
}

// ---- the segment editor -------------------------------------------------------

namespace {

int MaterialSelection(std::string_view name) {
    for (int i = 0; i < static_cast<int>(kMaterialNames.size()); ++i)
        if (kMaterialNames[i] == name) return i;
    return -1;
}

std::string MaterialText(int selection) {
    if (selection < 0 || selection >= static_cast<int>(kMaterialNames.size())) return {};
    return std::string(kMaterialNames[selection]);
}

// A part's edit in the editor, read as typed; in group mode an empty edit means "not given".
double ReadPartEdit(const char* control, const std::string& text, bool group) {
    if (group && text.empty()) return -1;
    return ReadField(FieldPage::Segment, ControlField(control), text);
}

}  // namespace

std::string SegmentEditorCaption(const TSegmentDialog& d) {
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
    f.LabValveArea = InputFieldText(v.F) + " м²";
    f.LabValveZ = InputFieldText(v.Z);
    f.EditHorPartA = f.EditVertPartA = InputFieldText(v.W / 1000.0);
    f.EditHorPartB = f.EditVertPartB = InputFieldText(v.H / 1000.0);
}

std::string AllStoreysText(int segCount) {
    if (segCount <= 0) return {};
    if (segCount == 1) return "1";
    if (segCount == 2) return "1, 2";
    return "1 - " + std::to_string(segCount);
}

void SegmentEditorStoreyChoice(const TSegmentDialog& d, TSegmentEditorFields& f) {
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
    materialSelection = checked ? 0 : -1;
}

bool StoreyListKeyAllowed(char c) {
    return (c >= '0' && c <= '9') || c == ',' || c == '-' || c == ' ' || c == '\b';
}

void SegmentEditorActivate(TSegmentDialog& d, TSegmentEditorFields& f) {
    const bool group = d.EditMode == 2;
    f.EditStoreyName = d.Name;
    if (d.EditMode == 0) f.SpinEditStoreyQty = 1;
    if (d.SegCount < 0) d.SegCount = 0;
    if (d.SegIndex < 0 || d.SegIndex >= d.SegCount) d.SegIndex = 0;
    if (group) {
        f.rbAllStoreys = false;
        f.rbCurStorey = true;
        f.rbStoreys = false;
        SegmentEditorStoreyChoice(d, f);
    }
    const int row = FindValveSize(d.ValveW, d.ValveH);
    f.cbValveSize = row < 0 ? 0 : row;
    f.cbValveDriveOutside = d.ValveDO;
    SegmentEditorValveSizeChange(d, f);
    f.EditNodeZ = InputFieldText(d.NodeZ);

    if (d.HorEnabled) {
        if (group) {
            f.EditHorPartA.clear();
            f.EditHorPartB.clear();
            f.EditHorPartL.clear();
            f.EditHorPartZ.clear();
            f.rgHorPartMaterial = -1;
            f.cbHorPartMaterial = false;
        } else {
            f.EditHorPartA = InputFieldText(d.HA);
            f.EditHorPartB = InputFieldText(d.HB);
            f.EditHorPartL = InputFieldText(d.HL);
            f.EditHorPartZ = InputFieldText(d.HZ);
            const int m = MaterialSelection(d.HMtrl);
            if (m >= 0) f.rgHorPartMaterial = m;
        }
    }
    if (d.WithShaft) {
        if (group) {
            f.EditVertPartA.clear();
            f.EditVertPartB.clear();
            f.EditVertPartL.clear();
            f.EditVertPartZ.clear();
            f.rgVertPartMaterial = -1;
            f.cbVertPartMaterial = false;
        } else {
            f.EditVertPartA = InputFieldText(d.VA);
            f.EditVertPartB = InputFieldText(d.VB);
            f.EditVertPartL = InputFieldText(d.VL);
            f.EditVertPartZ = InputFieldText(d.VZ);
            const int m = MaterialSelection(d.VMtrl);
            if (m >= 0) f.rgVertPartMaterial = m;
        }
    }
}

bool SegmentEditorOk(TSegmentDialog& d, const TSegmentEditorFields& f, Prompt& prompt, std::string* focus) {
    const bool group = d.EditMode == 2;
    // Read everything first: a text that is no number changes nothing.
    const double nodeZ = ReadField(FieldPage::Segment, ControlField("EditNodeZ"), f.EditNodeZ);
    const double ha = ReadPartEdit("EditHorPartA", f.EditHorPartA, group);
    const double hb = ReadPartEdit("EditHorPartB", f.EditHorPartB, group);
    const double hl = ReadPartEdit("EditHorPartL", f.EditHorPartL, group);
    const double hz = ReadPartEdit("EditHorPartZ", f.EditHorPartZ, group);
    double va = d.VA, vb = d.VB, vl = d.VL, vz = d.VZ;
    if (d.WithShaft) {
        va = ReadPartEdit("EditVertPartA", f.EditVertPartA, group);
        vb = ReadPartEdit("EditVertPartB", f.EditVertPartB, group);
        vl = ReadPartEdit("EditVertPartL", f.EditVertPartL, group);
        vz = ReadPartEdit("EditVertPartZ", f.EditVertPartZ, group);
        if (!group && (va <= 0 || vb <= 0 || vl <= 0)) {
            prompt.warning("Необходимо задать для вертикального участка\rразмеры > 0.");
            if (focus) *focus = va <= 0 ? "EditVertPartA" : vb <= 0 ? "EditVertPartB" : "EditVertPartL";
            return false;
        }
    }

    d.Name = group ? std::string(kKeepStoreyName) : f.EditStoreyName;
    d.StoreyQty = std::max(1, f.SpinEditStoreyQty);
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
    BuildGroupSelection(d, f.EditStoreys);
    return true;
}

// ---- storey lists of the group edit -------------------------------------------

std::string NormalizeStoreyList(std::string_view text) {
    std::string out;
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
    from = to = ReadDigits(s, i);
    if (i < s.size()) {
        if (s[i] == '-') {
            ++i;
            if (i < s.size() && IsDigit(s[i])) to = std::max(from, ReadDigits(s, i));
        } else {
            ++i;
        }
    }
    pos = i + 1;
    return true;
}

void BuildGroupSelection(TSegmentDialog& d, std::string_view storeys) {
    d.SelIndexes.clear();
    if (d.EditMode != 2) return;
    const std::string s = NormalizeStoreyList(storeys);
    std::size_t pos = 1;
    int from = 0, to = 0;
    while (NextStoreyRange(s, pos, from, to)) {
        from -= 1;
        to -= 1;
        if (to < from) to = from;
        for (long long k = from; k <= to; ++k)
            if (k >= 0 && k < d.SegCount) d.SelIndexes.push_back(static_cast<int>(k));
    }
}

// ---- the list and its operations ---------------------------------------------

void ApplyDialogToSegment(TSegments& segs, const TSegmentDialog& d, int i) {
    if (i < 0 || i >= static_cast<int>(segs.size())) return;
    Ychastok_record& s = segs[i];
    if (d.Name != kKeepStoreyName) s.Storey = d.Name;
    if (d.EditMode != 2) {
        s.ValveW = d.ValveW;
        s.ValveH = d.ValveH;
        s.ValveDO = d.ValveDO;
        s.ValveF = d.ValveF;
        s.ValveZ = d.ValveZ;
        s.NodeZ = d.NodeZ;
    }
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

int SegmentOfListItem(int n, int itemIndex) { return n - itemIndex - 1; }

int ListItemOfSegment(int n, int segment) {
    if (segment < 0 || segment >= n) return 0;
    return n - segment - 1;
}

TSegmentButtons UpdateSegmentButtons(bool withShaft, int n, int sel) {
    TSegmentButtons b;
    if (withShaft) {
        b.Add = true;
        b.Remove = sel > 0 && sel < n - 1;
        b.Edit = b.Group = n > 0;
    } else {
        b.Edit = n > 0;
    }
    return b;
}

int SegmentPicture(bool withShaft, int n, int idx, bool selected) {
    int pic = 2;
    if (idx == 0)
        pic = withShaft ? 0 : 6;
    else if (idx == n - 1)
        pic = 4;
    return pic + (selected ? 1 : 0);
}

std::vector<std::string> SegmentListLines(const Ychastok_record& s, bool withShaft) {
    std::vector<std::string> lines;
    if (s.HA > 0 && s.HB > 0 && s.HL > 0)
        lines.push_back("Гор.:  " + RepNum2(s.HA) + " x " + RepNum2(s.HB) + " x " + RepNum2(s.HL) + " м,  " + s.HMtrl);
    if (withShaft && s.VA > 0 && s.VB > 0 && s.VL > 0)
        lines.push_back("Вер.:  " + RepNum2(s.VA) + " x " + RepNum2(s.VB) + " x " + RepNum2(s.VL) + " м,  " + s.VMtrl);
    return lines;
}

bool PrepareAddSegments(const TSegments& segs, bool withShaft, int sel, TSegmentDialog& d, int& ins) {
    const int n = static_cast<int>(segs.size());
    if (n > 0) {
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
    for (int i = n - 1; i >= ins; --i) segs[i + qty] = segs[i];
    for (int i = ins; i < ins + qty; ++i) ApplyDialogToSegment(segs, d, i);
    PropagateFirstSegment(segs);
    return ins;
}

bool PrepareEditSegment(const TSegments& segs, bool withShaft, int sel, TSegmentDialog& d) {
    const int n = static_cast<int>(segs.size());
    if (sel < 0 || sel >= n) return false;
    const Ychastok_record& s = segs[sel];
    d.Name = s.Storey;
    d.IsFirst = sel == 0;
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
    for (int k : d.SelIndexes) ApplyDialogToSegment(segs, d, k);
}

bool CanRemoveSegment(int n, int sel) { return sel > 0 && sel < n - 1; }

std::string RemoveSegmentQuestion(int sel) { return "Удалить участок " + std::to_string(sel + 1) + " сети?"; }

void RemoveSegment(TSegments& segs, int sel) {
    if (!CanRemoveSegment(static_cast<int>(segs.size()), sel)) return;
    segs.erase(segs.begin() + sel);
    PropagateFirstSegment(segs);
}

bool ShaftToggle(bool box, bool& withShaft, TSegments& segs, TSegments& saved) {
    if (box == withShaft) return false;
    withShaft = box;
    if (!box) {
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
