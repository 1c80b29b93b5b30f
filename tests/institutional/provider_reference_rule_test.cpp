// The provider REF rule of the billing and pay-to provider references: no segment for a
// blank or primary qualifier or a blank value, the value cut to the guide's width.
#include <gtest/gtest.h>

#include <string>

#include "conversion_harness.h"
#include "institutional/billing_provider_references.h"
#include "x12out/output.h"
#include "x12out/output_file.h"

namespace institutional {
namespace {

struct Case {
    const char* version;
    const char* qualifier;
    std::string value;
    std::string expected;  // the bytes written
};

TEST(ProviderReferenceRule, QualifierAndValueRules) {
    const Case cases[] = {
        {"004010", "1A", "PROV1A", "REF*1A*PROV1A~"},
        {"004010", "", "PROV1A", ""},
        {"004010", "  ", "PROV1A", ""},
        {"004010", "24", "850000001", ""},
        {"005010", "34", "585123456", ""},
        {"005010", "XX", "1234567893", ""},
        {"005010", "EI", "", ""},
        {"005010", "EI", "    ", ""},
        {"004010", "G2", " PADDED ", "REF*G2*PADDED~"},
        {"004010", "EI", std::string(40, '7'), "REF*EI*" + std::string(30, '7') + "~"},
        {"005010", "EI", std::string(60, '7'), "REF*EI*" + std::string(50, '7') + "~"},
    };
    for (const Case& c : cases) {
        instconv_test::TempDirectory directory;
        {
            x12out::OutputFile file(directory.file("ANSI837.DAT"));
            x12out::Output x12(x12out::DelimiterSet{}, file, instconv_test::test_clock());
            x12.guide = x12out::guide_for_version(x12out::ClaimFamily::kInstitutional, c.version);
            bool written = write_provider_reference(x12, c.qualifier, c.value);
            EXPECT_EQ(written, !c.expected.empty()) << c.qualifier << " [" << c.value << "]";
            EXPECT_EQ(x12.segment_count, written ? 1u : 0u);
            file.close();
        }
        EXPECT_EQ(instconv_test::read_file(directory.file("ANSI837.DAT")), c.expected)
            << c.version << " " << c.qualifier << " [" << c.value << "]";
    }
}

}  // namespace
}  // namespace institutional
