#include "core/platform/PathList.h"

#include <vector>

namespace velmora {

namespace {

std::vector<std::wstring> Entries(const std::wstring& list) {
    std::vector<std::wstring> entries;
    size_t start = 0;
    for (;;) {
        const size_t end = list.find(L';', start);
        entries.push_back(list.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos) return entries;
        start = end + 1;
    }
}

// Windows compares folder names without regard to case; Latin letters are enough
// here, as the entries compared are the folders the installer wrote itself.
wchar_t Folded(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

// An entry may be quoted and may end in "\" (or not): "C:\Velmora\" is C:\Velmora.
std::wstring Plain(std::wstring entry) {
    if (entry.size() >= 2 && entry.front() == L'"' && entry.back() == L'"') entry = entry.substr(1, entry.size() - 2);
    while (entry.size() > 1 && (entry.back() == L'\\' || entry.back() == L'/')) entry.pop_back();
    for (wchar_t& c : entry) c = Folded(c);
    return entry;
}

bool Names(const std::wstring& entry, const std::wstring& folder) {
    return !entry.empty() && Plain(entry) == Plain(folder);
}

}  // namespace

std::optional<std::wstring> WithPathEntry(const std::wstring& list, const std::wstring& folder) {
    for (const std::wstring& entry : Entries(list))
        if (Names(entry, folder)) return std::nullopt;
    if (list.empty()) return folder;
    return list + (list.back() == L';' ? L"" : L";") + folder;
}

std::optional<std::wstring> WithoutPathEntry(const std::wstring& list, const std::wstring& folder) {
    std::wstring kept;
    bool removed = false, first = true;
    for (const std::wstring& entry : Entries(list)) {
        if (Names(entry, folder)) {
            removed = true;
            continue;
        }
        if (!first) kept += L';';
        kept += entry;
        first = false;
    }
    if (!removed) return std::nullopt;
    return kept;
}

}  // namespace velmora
