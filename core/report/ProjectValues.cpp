#include "core/report/ProjectValues.h"

#include <cmath>
#include <limits>

#include "core/platform/IniFile.h"
#include "core/report/NumFormat.h"
#include "core/report/TypedNumber.h"

namespace velmora {

namespace {
void Note(ProjectNotes& notes, std::string_view section, std::string_view key, const std::string& text,
          const std::string& used) {
    notes.push_back("[" + std::string(section) + "] " + std::string(key) + "=" + text + ": не прочитано, взято " + used);
}
}  // namespace

double ReadProjectNumber(const IniFile& ini, std::string_view section, std::string_view key, double def,
                         ProjectNotes& notes) {
    const std::string* text = ini.FindValue(section, key);
    if (!text || text->empty()) return def;
    const double none = std::nan("");
    const double x = IniNumText(*text, none);
    if (!std::isnan(x)) return x;
    const TypedNumber typed = ReadTypedNumber(*text);
    if (typed.ok()) return typed.value;
    Note(notes, section, key, *text, GeneralFormat(def));
    return def;
}

int ReadProjectInteger(const IniFile& ini, std::string_view section, std::string_view key, int def,
                       ProjectNotes& notes) {
    const std::string* text = ini.FindValue(section, key);
    if (!text || text->empty()) return def;
    const auto none = std::numeric_limits<int>::min();
    const int n = ini.ReadInteger(section, key, none);
    if (n != none) return n;
    const TypedNumber typed = ReadTypedNumber(*text);
    if (typed.ok() && typed.value == std::trunc(typed.value) && typed.value >= -2147483648.0 &&
        typed.value <= 2147483647.0)
        return static_cast<int>(typed.value);
    Note(notes, section, key, *text, std::to_string(def));
    return def;
}

std::string UnknownVariantNote(std::string_view code, std::string_view opened) {
    return "Неизвестный вариант расчёта \"" + std::string(code) + "\": открыт вариант " + std::string(opened);
}

std::string ProjectNotesMessage(const ProjectNotes& notes) {
    std::string text = "Не все значения файла проекта прочитаны, вместо них взяты значения по умолчанию:";
    for (const std::string& n : notes) text += "\r" + n;
    return text;
}

}  // namespace velmora
