/*
 * Turns the inlet page into INI project text and back, driven by each variant's key list, which
 * alone decides what is written, in what order, and what is read. Saving copies the record, reads
 * the names, the variant and every control of that variant into the copy, serializes, and only
 * then commits the copy. Loading resolves the variant from the [Project] code first, because the
 * variant picks the key list, then reads each key with its default into the record and its control
 * together. RequireInletProject vets a file before the path overload touches the form.
 */
#include "core/inlet/InletProject.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/inlet/InletProjectKeys.h"
#include "core/inlet/InletRun.h"
#include "core/inlet/InletVariants.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/ProjectFile.h"
#include "core/platform/Regional.h"
#include "core/report/NumFormat.h"
#include "core/report/ProjectValues.h"
#include "core/report/SavedControlValues.h"

namespace velmora {

namespace {

using Key = InletProjectKey;
using Kind = InletProjectKey::Kind;
using enum InletProjectKey::Flags;

// The keys of each variant in writing order.
const std::vector<Key>& KeysOf(int variant) { return InletVariantOf(variant).keys(); }

// Only spaces and tabs are cut, from both ends; an all-blank name gives an empty string. For "
// A1" with a trailing tab, b = 2 and e = 3, so the length e - b + 1 is 2 and the result is "A1".
std::string Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// The sections a file of the variant holds, in writing order.
std::vector<std::string> SectionsOf(int variant) {
    // Project comes first because InletProjectText writes it before the variant keys. A section is
    // added only when it differs from the one just before it, so a list must keep the keys of one
    // section together; a section resumed after another would be listed twice.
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
    // substr(1) drops the leading comment character, then spaces are skipped and the rest is
    // compared ignoring case; a match on any leading line is enough.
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

// The variant is taken from the radio buttons before the loop because it chooses which key list is
// written. A ConversionError from any control leaves in as it was, since only rec has been
// written.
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
            // kAbsolute marks the underground storey heights: a typed -3 is written as 3 and
            // stored as 3 in the record.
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
            // The radio gives types 1..3 and the file holds 0..2: type 2 is written as 1, which
            // the loader maps back to 2.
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

// The text is built into a second copy, and in is replaced only after WriteFileAtomic returns, so
// a FileError from the write keeps the record unchanged.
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
            // A DoorResist of 0 leaves its edit empty, the form's sign for a computed value; a
            // zero of any other key is shown as a number.
            form.*k.edit = (k.flags & kEmptyWhenZero) && x == 0 ? std::string() : InputFieldText(x);
            break;
        }
        case Kind::Int: {
            const int x = ReadProjectInteger(ini, k.section, k.key, static_cast<int>(k.def), notes);
            in.*k.integer = x;
            // A CutFloor of 0 or below leaves its edit empty, meaning no cut; 3 shows as "3".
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
            // File codes 0, 1 and 2 become types 1, 2 and 3; any other code, e.g. 7 or -1, also
            // becomes type 3 and is noted as code 2, the file code of type 3.
            in.LiftType = x == 0 ? 1 : x == 1 ? 2 : 3;
            if (x < 0 || x > 2) NoteUnknownCode(ini, k, 2, notes);
            CheckLiftTypeRadio(form, in.LiftType);
            break;
        }
        case Kind::TmbrKind: {
            const int x = ReadProjectInteger(ini, k.section, k.key, static_cast<int>(k.def), notes);
            in.TmbrVariant = x;
            // Codes 0 to 9 are the radio buttons; any other code is kept in the record as read,
            // and the note names button 0.
            if (x < 0 || x > 9) NoteUnknownCode(ini, k, 0, notes);
            CheckTmbrVariantRadio(form, x);
            break;
        }
        }
    }
    NoteUnread(ini, notes);
    return notes;
}

// Any one of three signs accepts the file: an inlet-only section, the inlet header line, or a
// recognised variant code. Only when all three fail is the file reported as no inlet project.
void RequireInletProject(const IniFile& ini, const std::string& path) {
    // [Shaft] and [Room] are left out: exhaust files have sections of those names.
    for (std::string_view s : {"Terms", "Building", "Air", "StairWell", "Tambour", "Screen", "FanData"})
        if (ini.HasSection(s)) return;
    // A minimal project: the header or the variant code says what the file is.
    if (HeaderNamesKind(ini, "Inlet Smoke Removal Project")) return;
    const std::string code = ini.ReadString("Project", "Variant", "");
    // An empty code is rejected at once; any other code must survive the round trip through
    // VariantFromCode and VariantCode, compared ignoring case.
    if (!code.empty() && EqualsNoCase(code, VariantCode(VariantFromCode(code)))) return;
    ini.RequireAnySection(path, {}, "приточной противодымной вентиляции");
}

ProjectNotes InletProjectLoad(const std::string& path, InletForm& form, InletInput& in) {
    const IniFile ini = IniFile::Load(path);
    RequireInletProject(ini, path);
    return InletProjectLoad(ini, form, in);
}

// Only keys with an edit take part; Bool, LiftKind and TmbrKind keys have none and are skipped.
// Each name is the section and the key joined by a dot, e.g. "Air.KWW".
std::vector<ProjectKeyControls> InletProjectKeyControls(InletForm& form, int variant) {
    std::vector<ProjectKeyControls> out;
    for (const Key& k : KeysOf(variant))
        if (k.edit) out.push_back({std::string(k.section) + "." + k.key, {&(form.*k.edit)}});
    return out;
}

}  // namespace velmora
