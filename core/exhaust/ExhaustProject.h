#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustForm.h"
#include "core/report/FieldRules.h"
#include "core/report/ProjectValues.h"

namespace velmora {

class IniFile;

// The extension of exhaust project files; ".smkprj" files are read the same way.
inline constexpr const char* kExhaustProjectExt = ".exhprj";

// Repeated sections read at most: network segments ("Shaft" + j) and user
// fire loads ("UFLoad" + k); the rest is reported as not read.
inline constexpr int kMaxProjectSegments = 10000;
inline constexpr int kMaxProjectUserLoads = 1000;

// True for a path ending in ".exhprj" or ".smkprj" (any letter case).
bool IsExhaustProjectPath(const std::string& path);

// The file name the save dialog proposes: the project name made safe, with the
// extension; empty when there is no project name.
std::string ExhaustProposedFileName(const ExhaustForm& form);
// The chosen name with ".exhprj" appended when it has no extension.
std::string ExhaustProjectPath(const std::string& chosen);

// The file text: every input of the page, the user fire loads, the fire-load
// slots and the segments, each value read from its control and stored into the
// record first. ConversionError for a control that cannot be read; then nothing
// changes.
std::string ExhaustProjectText(const ExhaustForm& form, ExhaustModel& model, const std::tm& moment);
// ExhaustProjectText written atomically to path, dated now. FileError when the
// file cannot be written; then neither the old file nor the model changes.
void ExhaustProjectSave(const std::string& path, const ExhaustForm& form, ExhaustModel& model);

// Fills the page, the record, the user fire loads and the segments from a
// project as the window's load does (every missing or unreadable value takes the
// reader's default); the saved segments of the shaft option stay. The caller
// then runs the calculation. Returns the notes of what was taken by default or
// left unread (ProjectNotes).
ProjectNotes ExhaustProjectLoad(const IniFile& ini, ExhaustForm& form, ExhaustModel& model);
// The same from a file; FileError when it cannot be read or is no exhaust
// project (then nothing changes).
ProjectNotes ExhaustProjectLoad(const std::string& path, ExhaustForm& form, ExhaustModel& model);
// FileError naming the file as no exhaust project unless it has a section of
// one, the exhaust header line or a [Room] variant code of an exhaust calculation.
void RequireExhaustProject(const IniFile& ini, const std::string& path);

// The edits each numeric project key fills when a project is loaded, from the
// key table, in the file's order (the room-size keys fill the panel of the
// form's room-size mode); what velmora-calc --set types into.
std::vector<ProjectKeyControls> ExhaustProjectKeyControls(ExhaustForm& form);

}  // namespace velmora
