#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class IniFile;

// What a project load could not read, one Russian line per value: the key, its
// text and the value used instead. A missing key or an empty value is no note:
// the file format gives them the read default.
using ProjectNotes = std::vector<std::string>;

// A float of a project file: the file reader first (either separator), then
// the rules of typed numbers (the Unicode minus and the en dash, digit groups).
// A text neither reads gives def and a note.
double ReadProjectNumber(const IniFile& ini, std::string_view section, std::string_view key, double def,
                         ProjectNotes& notes);
// A whole number of a project file: a decimal integer, else a typed number that
// is whole and fits ("17.0" reads 17); anything else gives def and a note.
int ReadProjectInteger(const IniFile& ini, std::string_view section, std::string_view key, int def,
                       ProjectNotes& notes);

// The note of an unknown variant code and the variant opened instead.
std::string UnknownVariantNote(std::string_view code, std::string_view opened);

// The one message a window shows after a load with notes.
std::string ProjectNotesMessage(const ProjectNotes& notes);

}  // namespace velmora
