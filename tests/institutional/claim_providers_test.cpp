// The claim-level provider loops written alone over small claims: each role's NM1, PRV and
// REF segments, the roles each guide has, the rendering and referring providers that repeat
// the attending one, and the service facility that repeats the billing provider.
#include "institutional/claim_providers.h"

#include <gtest/gtest.h>

#include <string>

#include "writer_bench.h"

namespace institutional_test {
namespace {

// A claim with the given record 25 and record 80/81 lines after its payer.
std::string claim_with(const char* version, const std::string& providers,
                       const std::string& record_25 = "25 | 4=OKAFOR") {
    return file_header(version) + "20 | 3=PCN0001 | 7=F | 8=19700412 | 28=O\n" + record_25 + "\n" +
           "30 | 2=01 | 18=18 | 28=Y | 35=NORTH RIVER HEALTH PLAN | 38=OKAFOR\n" + providers;
}

std::string providers_written(const std::string& fixture) {
    WriterBench bench(fixture);
    institutional::write_claim_provider_loops(bench.x12(), bench.claim());
    return bench.take_lines();
}

const std::string kAttendingIds =
    "81 | 5=ATTC | 6=1234567893 | 7=XX\n"
    "81 | 5=ATTC | 6=207Q00000X | 7=PXC\n"
    "81 | 5=ATTC | 6=AT55501 | 7=1G\n";

TEST(ClaimProvidersTest, AttendingWritesNpiTaxonomyAndSecondaryIdentifier) {
    EXPECT_EQ(providers_written(claim_with("005010", "80 | 14=LOPEZ | 15=MARIA\n" + kAttendingIds)),
              "NM1*71*1*LOPEZ*MARIA****XX*1234567893~\n"
              "PRV*AT*PXC*207Q00000X~\n"
              "REF*1G*AT55501~\n");
    // 4010: taxonomy qualifier ZZ; without a first name the attending is an organisation.
    EXPECT_EQ(providers_written(claim_with("004010",
                                           "80 | 14=VALLEY ANESTHESIA\n"
                                           "81 | 5=ATTC | 6=560001111 | 7=EI\n"
                                           "81 | 5=ATTC | 6=207Q00000X | 7=ZZA\n"
                                           "81 | 5=ATTC | 6=SP1 | 7=ZZS\n")),
              "NM1*71*2*VALLEY ANESTHESIA*****24*560001111~\n"
              "PRV*AT*ZZ*207Q00000X~\n"
              "REF*ZZS*SP1~\n");
}

TEST(ClaimProvidersTest, SpecialtyCodeOnlyUnder4010WithoutTaxonomy) {
    const std::string providers =
        "80 | 14=LOPEZ | 15=MARIA\n81 | 5=ATTC | 6=1234567893 | 7=XX\n"
        "81 | 5=ATTC | 6=SP1 | 7=ZZS\n";
    EXPECT_EQ(providers_written(claim_with("004010", providers)),
              "NM1*71*1*LOPEZ*MARIA****XX*1234567893~\nPRV*SU*ZZ*SP1~\n");
    // ZZS is not a 5010 qualifier: dropped from the list.
    EXPECT_EQ(providers_written(claim_with("005010", providers)), "NM1*71*1*LOPEZ*MARIA****XX*1234567893~\n");
}

TEST(ClaimProvidersTest, RolesOfEachGuide) {
    const std::string providers =
        "80 | 18=OPER | 19=OTTO | 22=OTHER | 23=OLGA | 26=ASSIST | 27=ADA | 30=REND | 31=RITA | 34=REFER | 35=RAY\n"
        "81 | 5=OPRC | 6=1111111112 | 7=XX\n81 | 5=OTHC | 6=2222222224 | 7=XX\n81 | 5=OOPC | 6=3333333336 | 7=XX\n"
        "81 | 5=RNDC | 6=4444444448 | 7=XX\n81 | 5=REFC | 6=5555555550 | 7=XX\n";
    struct Case {
        const char* version;
        const char* expected;
    } cases[] = {
        {"005010",
         "NM1*72*1*OPER*OTTO****XX*1111111112~\nNM1*ZZ*1*ASSIST*ADA****XX*3333333336~\n"
         "NM1*82*1*REND*RITA****XX*4444444448~\nNM1*DN*1*REFER*RAY****XX*5555555550~\n"},
        {"004010", "NM1*72*1*OPER*OTTO****XX*1111111112~\nNM1*73*1*OTHER*OLGA****XX*2222222224~\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(providers_written(claim_with(c.version, providers)), c.expected) << c.version;
}

TEST(ClaimProvidersTest, RenderingAndReferringThatRepeatTheAttendingNeedTheirFlag) {
    const std::string repeated = "80 | 14=LOPEZ | 15=MARIA | 30=LOPEZ | 31=MARIA\n" + kAttendingIds +
                                 "81 | 5=RNDC | 6=1234567893 | 7=XX\n" + "81 | 5=REFC | 6=1234567893 | 7=XX\n";
    struct Case {
        const char* record_25;
        bool rendering;
        bool referring;
    } cases[] = {
        {"25 | 4=OKAFOR", false, false},
        {"25 | 4=OKAFOR | 12=Y", true, false},
        {"25 | 4=OKAFOR | 14=Y", false, true},
    };
    for (const Case& c : cases) {
        const std::string lines = providers_written(claim_with("005010", repeated, c.record_25));
        EXPECT_EQ(lines.find("NM1*82*1*LOPEZ*MARIA****XX*1234567893~") != std::string::npos, c.rendering)
            << c.record_25;
        EXPECT_EQ(lines.find("NM1*DN*1******XX*1234567893~") != std::string::npos, c.referring) << c.record_25;
    }
    // Another NPI is another provider.
    const std::string other =
        "80 | 14=LOPEZ | 15=MARIA | 30=LOPEZ | 31=MARIA\n" + kAttendingIds + "81 | 5=RNDC | 6=1987654321 | 7=XX\n";
    EXPECT_NE(providers_written(claim_with("005010", other)).find("NM1*82*1*LOPEZ*MARIA****XX*1987654321~"),
              std::string::npos);
}

TEST(ClaimProvidersTest, SecondaryIdentifierLimitsOfEachRole) {
    std::string providers = "80 | 18=OPER | 26=ASSIST\n81 | 5=OPRC | 6=1111111112 | 7=XX\n";
    for (int k = 0; k < 6; ++k) {
        providers += "81 | 5=OPRC | 6=OP" + std::to_string(k) + " | 7=G2\n";
        providers += "81 | 5=OOPC | 6=OO" + std::to_string(k) + " | 7=G2\n";
    }
    const std::string lines = providers_written(claim_with("005010", providers));
    EXPECT_NE(lines.find("REF*G2*OP5~"), std::string::npos);  // operating: every one
    EXPECT_NE(lines.find("REF*G2*OO3~"), std::string::npos);  // other operating: four
    EXPECT_EQ(lines.find("REF*G2*OO4~"), std::string::npos);
    // Without any identifier a role's NM1 carries its name only, NM108 left out with NM109.
    EXPECT_NE(lines.find("NM1*ZZ*1*ASSIST~"), std::string::npos);
}

TEST(ClaimProvidersTest, RememberedProvidersForTheLineLevel) {
    WriterBench bench(claim_with("005010", "80 | 14=LOPEZ | 15=MARIA | 18=OPER | 19=OTTO\n" + kAttendingIds));
    institutional::write_claim_provider_loops(bench.x12(), bench.claim());
    const auto& attending = bench.claim().providers.attending;
    EXPECT_TRUE(attending.present);
    EXPECT_EQ(attending.last_name.view(), "LOPEZ");
    EXPECT_EQ(attending.primary_identifier.view(), "1234567893");
    EXPECT_EQ(attending.first_secondary_identifier.view(), "AT55501");
    // A provider written without identifiers is remembered by name; one not written not at all.
    const auto& operating = bench.claim().providers.operating;
    EXPECT_TRUE(operating.present);
    EXPECT_EQ(operating.last_name.view(), "OPER");
    EXPECT_TRUE(operating.primary_identifier.empty());
    EXPECT_FALSE(bench.claim().providers.rendering.present);
}

// Service facility from record 20, against the billing provider 2010AA remembered.
std::string facility_written(const char* version, const std::string& facility, const std::string& record_25,
                             bool billing_is_facility) {
    WriterBench bench(file_header(version) + "20 | 3=PCN0001 | 28=O" + facility + "\n" + record_25 +
                      "\n30 | 2=01 | 18=18 | 28=Y\n");
    if (billing_is_facility) {
        auto& billing = bench.claim().billing;
        billing.name = "MESA VERDE GENERAL HOSPITAL";
        billing.identifier = "1234567893";
        billing.address_1 = "100 CANYON ROAD";
        billing.city = "ALBUQUERQUE";
        billing.state = "NM";
    }
    institutional::write_claim_provider_loops(bench.x12(), bench.claim());
    return bench.take_lines();
}

TEST(ClaimProvidersTest, ServiceFacility) {
    const std::string same =
        " | 39=MESA VERDE GENERAL HOSPITAL | 40=100 CANYON ROAD | 42=ALBUQUERQUE | 43=NM "
        "| 44=871029999 | 55=1234567893";
    const std::string expected_5010 =
        "NM1*77*2*MESA VERDE GENERAL HOSPITAL*****XX*1234567893~\nN3*100 CANYON ROAD~\n"
        "N4*ALBUQUERQUE*NM*871029999~\n";
    EXPECT_EQ(facility_written("005010", same, "25 | 4=OKAFOR", true), "");
    EXPECT_EQ(facility_written("005010", same, "25 | 4=OKAFOR | 13=Y", true), expected_5010);
    EXPECT_EQ(facility_written("005010", same, "25 | 4=OKAFOR", false), expected_5010);
    EXPECT_EQ(facility_written("005010", " | 40=100 CANYON ROAD", "25 | 4=OKAFOR", false), "");  // no name

    // 4010: the facility's tax identifier when it has no NPI, and the references.
    EXPECT_EQ(facility_written("004010",
                               " | 39=EAST CLINIC | 42=TAOS | 43=NM | 44=875710000 | 48=850001234 | 49=E "
                               "| 46=FAC77",
                               "25 | 4=OKAFOR", true),
              "NM1*FA*2*EAST CLINIC*****24*850001234~\nN4*TAOS*NM*87571~\nREF*1G*FAC77~\n");
    EXPECT_EQ(facility_written("004010", " | 39=EAST CLINIC | 55=1234567893 | 48=850001234 | 49=E", "25 | 4=X", false),
              "NM1*FA*2*EAST CLINIC*****XX*1234567893~\nREF*EI*850001234~\n");
    // 5010: a legacy qualifier becomes G2; one outside 0B/G2/LU writes nothing.
    EXPECT_EQ(facility_written("005010", " | 39=EAST CLINIC | 46=FAC77 | 47=1D", "25 | 4=X", false),
              "NM1*77*2*EAST CLINIC~\nREF*G2*FAC77~\n");
    EXPECT_EQ(facility_written("005010", " | 39=EAST CLINIC | 46=FAC77 | 47=EI", "25 | 4=X", false),
              "NM1*77*2*EAST CLINIC~\n");
}

}  // namespace
}  // namespace institutional_test
