// Where the billing product keeps its data directory setting: the registry key
// Software\<vendor>\<product>\<section> on Windows, section [<section>] of <product>.ini in
// the vendor's configuration directory elsewhere.
#pragma once

namespace statrep::platform {

inline constexpr const char* kSettingsVendor = "Corvantis";
inline constexpr const char* kSettingsProduct = "Quillfold";
inline constexpr const char* kSettingsSection = "General";
inline constexpr const char* kSettingsValue = "DataDirectory";

}  // namespace statrep::platform
