// The line provider loops written alone for one line record: the roles from its provider
// name and ID children, the 5010 qualifier rules, the payer identifier of a REF, and the
// roles skipped because the claim level already names them.
#include "institutional/line_providers.h"

#include <gtest/gtest.h>

#include <string>

#include "institutional/claim_providers.h"
#include "writer_bench.h"

namespace institutional_test {
namespace {

// A claim whose attending provider is LOPEZ MARIA, NPI 1234567893, with one line record.
std::string claim_with(const char* version, const std::string& record_25, const std::string& line) {
    return file_header(version) + "20 | 3=PCN0001 | 28=O\n" + record_25 + "\n" + "30 | 2=01 | 18=18 | 28=Y\n" +
           "80 | 14=LOPEZ | 15=MARIA\n81 | 5=ATTC | 6=1234567893 | 7=XX\n" + line;
}

// The line providers of the first record of the line record's number, after the claim
// providers were written (and remembered).
std::string line_providers_written(const std::string& fixture, int line_number) {
    WriterBench bench(fixture);
    institutional::write_claim_provider_loops(bench.x12(), bench.claim());
    bench.take_lines();
    institutional::write_line_provider_loops(bench.x12(), bench.claim(), bench.item(line_number, 0));
    return bench.take_lines();
}

TEST(LineProvidersTest, RolesInOrderWithTheirIdentifiers) {
    const std::string line =
        "50 | 4=0450\n"
        "53 | 4=CUTTER | 5=CARL | 16=SENDER | 17=SAM | 12=RENDER | 13=ROSA\n"
        "54 | 4=REFL | 5=1111111112 | 6=XX\n"
        "54 | 4=OPRL | 5=2222222224 | 6=XX\n"
        "54 | 4=OPRL | 5=OP1 | 6=1B | 7=PAYER7\n"
        "54 | 4=OPRL | 5=TX1 | 6=PXC\n"
        "54 | 4=RNDL | 5=RN1 | 6=0B\n";
    EXPECT_EQ(line_providers_written(claim_with("005010", "25 | 4=OKAFOR", line), 50),
              "NM1*72*1*CUTTER*CARL****XX*2222222224~\n"
              "REF*G2*OP1**2U>PAYER7~\n"
              "NM1*82*1*RENDER*ROSA~\n"
              "REF*0B*RN1~\n"
              "NM1*DN*1*SENDER*SAM****XX*1111111112~\n");
}

TEST(LineProvidersTest, RecordsSixtyAndSixtyOneReadTheirOwnChildren) {
    const std::string line = "61 | 4=0450\n63 | 4=CUTTER\n64 | 4=OPRL | 5=2222222224 | 6=XX\n";
    EXPECT_EQ(line_providers_written(claim_with("005010", "25 | 4=OKAFOR", line), 61),
              "NM1*72*1*CUTTER*****XX*2222222224~\n");
    EXPECT_EQ(line_providers_written(claim_with("004010", "25 | 4=OKAFOR", line), 61), "");  // 5010 only
}

TEST(LineProvidersTest, RenderingThatIsTheClaimsAttendingNeedsItsFlag) {
    const std::string line = "50 | 4=0450\n53 | 12=LOPEZ | 13=MARIA\n54 | 4=RNDL | 5=1234567893 | 6=XX\n";
    const std::string written = "NM1*82*1*LOPEZ*MARIA****XX*1234567893~\n";
    struct Case {
        const char* record_25;
        const char* expected;
    } cases[] = {
        {"25 | 4=OKAFOR", ""},
        {"25 | 4=OKAFOR | 17=Y", written.c_str()},
        {"25 | 4=OKAFOR | 12=Y | 15=Y | 16=Y | 18=Y", ""},  // other roles' flags do not force it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line_providers_written(claim_with("005010", c.record_25, line), 50), c.expected) << c.record_25;
    }
}

TEST(LineProvidersTest, EachRoleComparesWithItsOwnClaimProviders) {
    // The line operating physician is the claim's attending: that is no repeat of the
    // operating physician, so it is written; the line referring provider is.
    const std::string line =
        "50 | 4=0450\n53 | 4=LOPEZ | 5=MARIA | 16=LOPEZ | 17=MARIA\n"
        "54 | 4=OPRL | 5=1234567893 | 6=XX\n54 | 4=REFL | 5=1234567893 | 6=XX\n";
    EXPECT_EQ(line_providers_written(claim_with("005010", "25 | 4=OKAFOR", line), 50),
              "NM1*72*1*LOPEZ*MARIA****XX*1234567893~\n");
}

}  // namespace
}  // namespace institutional_test
