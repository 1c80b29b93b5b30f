// Which provider identity record of the claim state holds which provider: what each
// provider loop wrote, kept so that later loops (the service line providers above all) can
// tell whether their provider differs.
#pragma once

#include <cstddef>
#include <string_view>

namespace professional {

inline constexpr size_t kBillingRecord = 0;
inline constexpr size_t kPayToRecord = 1;
inline constexpr size_t kReferringRecord = 2;
inline constexpr size_t kSecondReferringRecord = 3;
inline constexpr size_t kRenderingRecord = 4;
inline constexpr size_t kPurchasedServiceRecord = 5;
inline constexpr size_t kServiceFacilityRecord = 6;
inline constexpr size_t kSupervisingRecord = 7;
inline constexpr size_t kAssistantSurgeonRecord = 8;

// The placeholder name of a purchased service provider that names no provider.
inline constexpr std::string_view kPurchasedServicePlaceholder = "PURCHASED SERVICE NAME PLACEHOLDER";

}  // namespace professional
