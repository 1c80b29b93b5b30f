// Windows only: HKEY_CURRENT_USER of the test process redirected to a fresh scratch key, so
// that tests of the registry setting never read or change the user's own settings, and the
// registry edits those tests make.
#pragma once

#include <windows.h>

#include <string>

namespace statrep_test {

inline constexpr const char* kProductKey = "Software\\Corvantis\\Quillfold";
inline constexpr const char* kSectionKey = "Software\\Corvantis\\Quillfold\\General";

// While the guard lives, HKEY_CURRENT_USER of this process (only) is the scratch key
// Software\ClaimsTests\<process id>, which is deleted afterwards.
class ScratchCurrentUser {
public:
    ScratchCurrentUser() : name_("Software\\ClaimsTests\\" + std::to_string(::GetCurrentProcessId())) {
        ::RegDeleteTreeA(HKEY_CURRENT_USER, name_.c_str());
        if (::RegCreateKeyExA(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &key_, nullptr) != ERROR_SUCCESS) {
            key_ = nullptr;
            return;
        }
        redirected_ = ::RegOverridePredefKey(HKEY_CURRENT_USER, key_) == ERROR_SUCCESS;
    }
    ~ScratchCurrentUser() {
        if (redirected_) ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        if (key_) ::RegCloseKey(key_);
        ::RegDeleteTreeA(HKEY_CURRENT_USER, name_.c_str());
        ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\ClaimsTests");  // only when empty
    }
    ScratchCurrentUser(const ScratchCurrentUser&) = delete;
    ScratchCurrentUser& operator=(const ScratchCurrentUser&) = delete;

    bool ok() const { return redirected_; }

private:
    std::string name_;
    HKEY key_ = nullptr;
    bool redirected_ = false;
};

// Creates `key` under HKEY_CURRENT_USER and, when `name` is given, sets that value; true on
// success.
inline bool SetRegistryValue(const char* key, const char* name, DWORD type, const void* data, DWORD bytes) {
    HKEY opened = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                          &opened, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    bool ok = !name || ::RegSetValueExA(opened, name, 0, type, static_cast<const BYTE*>(data), bytes) == ERROR_SUCCESS;
    ::RegCloseKey(opened);
    return ok;
}

inline bool SetRegistryText(const char* key, const char* name, const std::string& text) {
    return SetRegistryValue(key, name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

inline bool RegistryKeyExists(const char* key) {
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    ::RegCloseKey(opened);
    return true;
}

}  // namespace statrep_test
