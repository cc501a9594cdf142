// velmora-path: the installer's helper that puts the program's folder on PATH and the
// uninstaller's that takes it off again, so that velmora-calc runs from cmd.
//
//   velmora-path add|remove user|machine FOLDER
//
// The installer's own strings stop at 1024 characters, and a PATH is often longer:
// edited there, it would come back cut short. Here the value is read and written
// whole, with its type kept (REG_EXPAND_SZ keeps its %variables% unexpanded).
// Exit status: 0 changed, 3 nothing to change (already there / not there), 1 error.
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/PathList.h"

namespace {

constexpr int kChanged = 0, kFailed = 1, kUnchanged = 3;

int Fail(const wchar_t* what, LSTATUS status) {
    std::fwprintf(stderr, L"velmora-path: %ls (error %ld)\n", what, static_cast<long>(status));
    return kFailed;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fwprintf(stderr, L"usage: velmora-path add|remove user|machine FOLDER\n");
        return kFailed;
    }
    const std::wstring action = argv[1], scope = argv[2], folder = argv[3];
    const bool add = action == L"add";
    if ((!add && action != L"remove") || (scope != L"user" && scope != L"machine") || folder.empty()) {
        std::fwprintf(stderr, L"usage: velmora-path add|remove user|machine FOLDER\n");
        return kFailed;
    }
    const HKEY root = scope == L"user" ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    const wchar_t* subkey =
        scope == L"user" ? L"Environment" : L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
    HKEY key = nullptr;
    LSTATUS status = ::RegCreateKeyExW(root, subkey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key,
                                       nullptr);
    if (status != ERROR_SUCCESS) return Fail(L"cannot open the environment's key", status);

    // The value as stored, of any length; a user without a Path of their own has none.
    DWORD type = REG_EXPAND_SZ, size = 0;
    std::wstring list;
    status = ::RegQueryValueExW(key, L"Path", nullptr, &type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        if (type != REG_SZ && type != REG_EXPAND_SZ) {
            ::RegCloseKey(key);
            return Fail(L"Path is not text", ERROR_INVALID_DATA);
        }
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        status = ::RegQueryValueExW(key, L"Path", nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got);
        if (status != ERROR_SUCCESS) {
            ::RegCloseKey(key);
            return Fail(L"cannot read Path", status);
        }
        list.assign(data.data(), got / sizeof(wchar_t));
        while (!list.empty() && list.back() == L'\0') list.pop_back();
    } else if (status == ERROR_FILE_NOT_FOUND) {
        type = REG_EXPAND_SZ;
    } else {
        ::RegCloseKey(key);
        return Fail(L"cannot read Path", status);
    }

    const std::optional<std::wstring> changed =
        add ? velmora::WithPathEntry(list, folder) : velmora::WithoutPathEntry(list, folder);
    if (!changed) {
        ::RegCloseKey(key);
        return kUnchanged;
    }
    if (changed->empty()) {
        status = ::RegDeleteValueW(key, L"Path");
    } else {
        status = ::RegSetValueExW(key, L"Path", 0, type, reinterpret_cast<const BYTE*>(changed->c_str()),
                                  static_cast<DWORD>((changed->size() + 1) * sizeof(wchar_t)));
    }
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS) return Fail(L"cannot write Path", status);
    // Explorer (and every cmd started from it afterwards) takes the new PATH.
    ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"),
                          SMTO_ABORTIFHUNG, 5000, nullptr);
    return kChanged;
}
