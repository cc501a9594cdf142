/*
 * Reads typed values from a project file during a load and records one Russian line for each value
 * it could not take as written, then joins those lines into a single window message. Every reader
 * except the text reader starts with Present, which returns the value's text or records why there
 * is none. Numbers try the file reader's own parsing first, then the typed-number rules; text that
 * neither accepts gives the default and a note. NoteUnread asks the file what was never read, so
 * it belongs after all reads; ProjectNotesMessage is built last from the collected list.
 */
#include "core/report/ProjectValues.h"

#include <cmath>
#include <limits>

#include "core/platform/IniFile.h"
#include "core/report/NumFormat.h"
#include "core/report/TypedNumber.h"

namespace velmora {

namespace {
// Records an unreadable value. The file's text is quoted through NoteText so a huge value stays
// one line, and used is the text of the default taken instead.
void Note(ProjectNotes& notes, std::string_view section, std::string_view key, const std::string& text,
          const std::string& used) {
    notes.push_back("[" + std::string(section) + "] " + std::string(key) + "=" + NoteText(text) +
                    ": не прочитано, взято " + used);
}

// No number is written with more characters than this (digit groups and all); a
// longer text is not parsed at all, so a value of megabytes costs nothing more.
constexpr size_t kLongestNumberText = 64;

// The value of a key, or null after the note for a missing key or an empty value.
// used() gives the text of the value taken instead; it and the key's name are made
// only for a note (a batch reads thousands of keys that are there).
template <class Used>
const std::string* Present(const IniFile& ini, std::string_view section, std::string_view key, const Used& used,
                           ProjectNotes& notes) {
    const std::string* text = ini.FindValue(section, key);
    if (text && !text->empty()) return text;
    const std::string name = "[" + std::string(section) + "] " + std::string(key);
    // A null pointer means the key is absent; a non-null empty string is an empty value, which
    // gets its own note below.
    if (!text) {
        // A missing section is named once by the load, not key by key.
        if (ini.HasSection(section)) notes.push_back(name + ": нет в файле, взято " + used());
        return nullptr;
    }
    notes.push_back(name + "=: пустое значение, взято " + used());
    return nullptr;
}

// Unread keys and sections named in full before the rest is only counted.
constexpr size_t kUnreadNamed = 20;
// Lines of a window's message before the rest is only counted.
constexpr size_t kMessageLines = 40;
}  // namespace

double ReadProjectNumber(const IniFile& ini, std::string_view section, std::string_view key, double def,
                         ProjectNotes& notes) {
    // The lambda formats def only when a note is actually written, so keys that are present cost
    // no formatting.
    const std::string* text = Present(ini, section, key, [def] { return GeneralFormat(def); }, notes);
    if (!text) return def;
    if (text->size() > kLongestNumberText) {
        Note(notes, section, key, *text, GeneralFormat(def));
        return def;
    }
    // NaN is passed as the default so that a failure of the file reader can be told apart from any
    // value def might equal.
    const double none = std::nan("");
    const double x = IniNumText(*text, none);
    if (!std::isnan(x)) return x;
    // Fallback for text the file reader rejects, such as a Unicode minus or digit groups.
    const TypedNumber typed = ReadTypedNumber(*text);
    if (typed.ok()) return typed.value;
    Note(notes, section, key, *text, GeneralFormat(def));
    return def;
}

int ReadProjectInteger(const IniFile& ini, std::string_view section, std::string_view key, int def,
                       ProjectNotes& notes) {
    const std::string* text = Present(ini, section, key, [def] { return std::to_string(def); }, notes);
    if (!text) return def;
    if (text->size() > kLongestNumberText) {
        Note(notes, section, key, *text, std::to_string(def));
        return def;
    }
    // INT_MIN is the failure marker. A file holding exactly -2147483648 therefore takes the
    // typed-number path, which still accepts it because the range check below includes that value.
    const auto none = std::numeric_limits<int>::min();
    const int n = ini.ReadInteger(section, key, none);
    if (n != none) return n;
    const TypedNumber typed = ReadTypedNumber(*text);
    // Only whole values within int range are taken: "17.0" gives 17, while "17.5" gives def and a
    // note.
    if (typed.ok() && typed.value == std::trunc(typed.value) && typed.value >= -2147483648.0 &&
        typed.value <= 2147483647.0)
        return static_cast<int>(typed.value);
    Note(notes, section, key, *text, std::to_string(def));
    return def;
}

bool ReadProjectFlag(const IniFile& ini, std::string_view section, std::string_view key, bool def,
                     ProjectNotes& notes) {
    const std::string* text = Present(ini, section, key, [def] { return std::string(def ? "1" : "0"); }, notes);
    if (!text) return def;
    // Present never returns empty text, so indexing the first byte is valid. For example, "10"
    // reads true and is noted as taken "1", and "yes" reads false and is noted as taken "0".
    const bool on = (*text)[0] == '1';
    if (*text != "1" && *text != "0") Note(notes, section, key, *text, on ? "1" : "0");
    return on;
}

std::string ReadProjectText(const IniFile& ini, std::string_view section, std::string_view key, ProjectNotes& notes) {
    // Unlike the other readers, an empty value is returned as it is, with no note.
    if (const std::string* text = ini.FindValue(section, key)) return *text;
    if (ini.HasSection(section))
        notes.push_back("[" + std::string(section) + "] " + std::string(key) + ": нет в файле, взят пустой текст");
    return {};
}

std::string NoteText(std::string_view text) {
    constexpr size_t kShown = 60;
    if (text.size() <= kShown) return std::string(text);
    // If the byte at the cut is a UTF-8 continuation byte, the cut moves back to that character's
    // lead byte, so a two-byte Cyrillic letter is dropped whole rather than split.
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a letter
    return std::string(text.substr(0, cut)) + "…";
}

std::string UnknownVariantNote(std::string_view code, std::string_view opened) {
    return "Неизвестный вариант расчёта \"" + NoteText(code) + "\": открыт вариант " + std::string(opened);
}

std::string NoVariantNote(std::string_view opened) {
    return "Вариант расчёта в файле не указан: открыт вариант " + std::string(opened);
}

void NoteMissingSections(const IniFile& ini, const std::vector<std::string>& sections, ProjectNotes& notes) {
    std::string names;
    size_t count = 0;
    for (const std::string& s : sections) {
        if (ini.HasSection(s)) continue;
        // The first name opens with "[" and later ones with ", [", giving "[a], [b]".
        names += (count++ ? ", [" : "[") + s + "]";
    }
    if (count == 1)
        notes.push_back("В файле нет раздела " + names + ": его значения взяты по умолчанию");
    else if (count > 1)
        notes.push_back("В файле нет разделов " + names + ": их значения взяты по умолчанию");
}

void NoteUnread(const IniFile& ini, ProjectNotes& notes) {
    size_t total = 0;
    // total is set to the full count of unread entries; past kUnreadNamed they are only counted
    // below. An empty key marks a whole unknown section.
    for (const IniFile::Unread& u : ini.UnreadEntries(kUnreadNamed, total)) {
        if (u.key.empty())
            notes.push_back("[" + NoteText(u.section) + "]: неизвестный раздел, не прочитан");
        else if (u.repeated)
            notes.push_back("[" + NoteText(u.section) + "] " + NoteText(u.key) + "=" + NoteText(u.value) +
                            ": ключ повторён, взято первое значение");
        else
            notes.push_back("[" + NoteText(u.section) + "] " + NoteText(u.key) + "=" + NoteText(u.value) +
                            ": неизвестный ключ, не прочитан");
    }
    if (total > kUnreadNamed)
        notes.push_back("И ещё не прочитано ключей и разделов: " + std::to_string(total - kUnreadNamed));
    if (ini.SkippedLines() > 0)
        notes.push_back("Строк без ключа не прочитано: " + std::to_string(ini.SkippedLines()) + " (первая — строка " +
                        std::to_string(ini.FirstSkippedLine()) + ")");
    if (!ini.OpenLastLine().empty())
        notes.push_back("Последняя строка \"" + NoteText(ini.OpenLastLine()) +
                        "\" не завершена переводом строки: файл, возможно, обрезан");
}

std::string ProjectNotesMessage(const ProjectNotes& notes) {
    std::string text = "Не все значения файла проекта прочитаны, вместо них взяты значения по умолчанию:";
    // Notes are joined with "\r". For example, 45 notes give the heading, 40 lines and "… и ещё
    // 5".
    for (size_t i = 0; i < notes.size() && i < kMessageLines; ++i) text += "\r" + notes[i];
    if (notes.size() > kMessageLines)
        text += "\r… и ещё " + std::to_string(notes.size() - kMessageLines);
    return text;
}

}  // namespace velmora
