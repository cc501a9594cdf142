#pragma once

#include <optional>
#include <string>

namespace velmora {

// The PATH variable's list of folders, separated by ";", as Windows keeps it. The
// installer adds the program's folder and the uninstaller takes it out again; every
// other entry stays exactly as it was, however long the list.

// The list with folder appended; nothing when an entry names it already (in any
// letter case, with or without a final "\").
std::optional<std::wstring> WithPathEntry(const std::wstring& list, const std::wstring& folder);

// The list without the entries that name folder; nothing when there are none.
std::optional<std::wstring> WithoutPathEntry(const std::wstring& list, const std::wstring& folder);

}  // namespace velmora
