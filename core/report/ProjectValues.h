#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class IniFile;

// What a project load could not take from the file as it stands, one Russian line
// per case: a value that is missing, empty or unreadable (the key, its text and
// the value used instead), a section the variant needs that is not there, a key
// or section the load did not read. A file the program wrote has none.
using ProjectNotes = std::vector<std::string>;

// A float of a project file: the file reader first (either separator), then
// the rules of typed numbers (the Unicode minus and the en dash, digit groups).
// A text neither reads, an empty value or a missing key gives def and a note; a
// key of a missing section gives def without one (the load names the section).
double ReadProjectNumber(const IniFile& ini, std::string_view section, std::string_view key, double def,
                         ProjectNotes& notes);
// A whole number of a project file: a decimal integer, else a typed number that
// is whole and fits ("17.0" reads 17); anything else gives def and a note, as
// for numbers.
int ReadProjectInteger(const IniFile& ini, std::string_view section, std::string_view key, int def,
                       ProjectNotes& notes);
// A flag: true when the text begins with "1", false for any other text; a text
// other than "1" or "0" is said, with the value taken. Missing or empty: def and
// a note, as for numbers.
bool ReadProjectFlag(const IniFile& ini, std::string_view section, std::string_view key, bool def,
                     ProjectNotes& notes);
// A text: an empty one is a value of its own; a missing key is said, as for numbers.
std::string ReadProjectText(const IniFile& ini, std::string_view section, std::string_view key, ProjectNotes& notes);

// A text of the file as a note quotes it: at most a line's worth, cut with "…".
std::string NoteText(std::string_view text);

// The note of an unknown variant code and the variant opened instead.
std::string UnknownVariantNote(std::string_view code, std::string_view opened);
// The note of a file that names no variant (the key missing or empty).
std::string NoVariantNote(std::string_view opened);
// One note for the sections that are not in the file, in the order given; none
// when every one is there.
void NoteMissingSections(const IniFile& ini, const std::vector<std::string>& sections, ProjectNotes& notes);
// Notes for what the load left unread, once it has read all it reads: keys and
// sections it never asked for (the first few named, the rest counted), lines
// without a key, a last line cut short.
void NoteUnread(const IniFile& ini, ProjectNotes& notes);

// The one message a window shows after a load with notes (a long list is cut).
std::string ProjectNotesMessage(const ProjectNotes& notes);

}  // namespace velmora
