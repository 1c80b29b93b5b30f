// When the kept texts make the pay-to provider the billing provider: NM1 from its third
// element on (4010 only), N3 and N4 whole.
#include <gtest/gtest.h>

#include "claimloops/pay_to_provider.h"

namespace {

using professional::BillingProviderState;

BillingProviderState texts(std::string_view billing_nm1, std::string_view pay_to_nm1, std::string_view pay_to_n3 = "N3*1 MAIN ST",
                           std::string_view pay_to_n4 = "N4*TOWN*TN*37201") {
    BillingProviderState state;
    state.billing_nm1 = billing_nm1;
    state.billing_n3 = "N3*1 MAIN ST";
    state.billing_n4 = "N4*TOWN*TN*37201";
    state.pay_to_nm1 = pay_to_nm1;
    state.pay_to_n3 = pay_to_n3;
    state.pay_to_n4 = pay_to_n4;
    return state;
}

TEST(PayToComparison, ComparesNamesFromTheThirdElementUnder4010Only) {
    const auto same_name = texts("NM1*85*2*CLINIC*****24*123", "NM1*87*2*CLINIC*****24*123");
    EXPECT_TRUE(claimloops::pay_to_equals_billing(same_name, true));
    const auto other_identifier = texts("NM1*85*2*CLINIC*****24*123", "NM1*87*2*CLINIC*****XX*1999999999");
    EXPECT_FALSE(claimloops::pay_to_equals_billing(other_identifier, true));
    EXPECT_TRUE(claimloops::pay_to_equals_billing(other_identifier, false));  // 5010: address only
}

TEST(PayToComparison, ShortNameTextsCompareWhole) {
    // A pay-to NM1 that built to nothing, or one shorter than its first two elements,
    // is compared whole instead of being read past its end.
    EXPECT_FALSE(claimloops::pay_to_equals_billing(texts("NM1*85*2*CLINIC", ""), true));
    EXPECT_FALSE(claimloops::pay_to_equals_billing(texts("NM1*85*2*CLINIC", "NM1*87"), true));
    EXPECT_TRUE(claimloops::pay_to_equals_billing(texts("NM1*85", "NM1*85"), true));
    EXPECT_FALSE(claimloops::pay_to_equals_billing(texts("NM1*85", "NM1*87"), true));
}

TEST(PayToComparison, AddressesMustMatchWhole) {
    const auto name = "NM1*85*2*CLINIC";
    const auto pay_name = "NM1*87*2*CLINIC";
    EXPECT_FALSE(claimloops::pay_to_equals_billing(texts(name, pay_name, "N3*PO BOX 9"), true));
    EXPECT_FALSE(claimloops::pay_to_equals_billing(texts(name, pay_name, "N3*PO BOX 9"), false));
    EXPECT_FALSE(claimloops::pay_to_equals_billing(texts(name, pay_name, "N3*1 MAIN ST", "N4*TOWN*TN*37202"), false));
}

}  // namespace
