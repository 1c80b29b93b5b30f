// What payers' front ends check beyond the claim content, end to end: the ICD code-list
// qualifiers that follow a claim's dates of service, contact segments that always carry a
// number, and delimiter overrides that never break the interchange.
#include <gtest/gtest.h>

#include <string>

#include "claim_loop_fixtures.h"
#include "conversion_harness.h"
#include "x12_checker.h"

namespace profconv_test {
namespace {

// One claim with a principal and one other diagnosis; CA0 field 43 (the claim's service
// date) and each service line's from-date as given, "-" for a line without date.
std::string diagnosis_claim(const std::string& claim_date, std::initializer_list<const char*> line_dates) {
    std::string text = "CA0 | 3=ICD01 | 8=19600606 | 9=M | 31=1";
    if (!claim_date.empty()) text += " | 43=" + claim_date;
    text += "\nDA0 | 2=01 | 4=P | 17=18 | 36=GRAY | 40=PAYER | 44=M7\nEA0 | 65=J029 | 66=R509\n";
    for (const char* date : line_dates) {
        text += "FA0 | 7=11 | 78=99213 | 87=00000001000 | 88=1";
        if (std::string(date) != "-") text += std::string(" | 5=") + date;
        text += "\n";
    }
    return text + "XA0 | 24=00000001000\n";
}

TEST(DiagnosisCodeLists, QualifiersFollowTheClaimsDatesOfService) {
    struct Case {
        const char* name;
        const char* x12_version;
        const char* batch_type;
        const char* claim_date;
        std::initializer_list<const char*> line_dates;
        const char* expected_hi;
    };
    const char* const icd9 = "HI*BK>J029*BF>R509\n";
    const char* const icd10 = "HI*ABK>J029*ABF>R509\n";
    const Case cases[] = {
        {"day before ICD-10", "005010", "100", "", {"20150930"}, icd9},
        {"first ICD-10 day", "005010", "100", "", {"20151001"}, icd10},
        {"recent visit under the A1 addenda", "005010A1", "100", "", {"20240301"}, icd10},
        {"no date of service at all", "005010", "100", "", {"-"}, icd10},
        {"undated line: the claim date", "005010", "100", "20150930", {"-"}, icd9},
        {"line date earlier than the claim date", "005010", "100", "20151005", {"20150930", "-"}, icd9},
        {"claim date earlier than the line dates", "005010", "100", "20150901", {"20151001", "-"}, icd9},
        {"every line dated: the claim date is not read", "005010", "100", "20150901", {"20151002", "20151001"}, icd10},
        {"earliest of several lines", "005010", "100", "", {"20151002", "20150930", "20151001"}, icd9},
        {"unreadable line date", "005010", "100", "", {"00000000"}, icd10},
        {"dental before ICD-10", "005010", "200", "", {"20150930"}, icd9},
        {"dental recent visit", "005010", "200", "", {"20240305"}, icd10},
        {"4010 keeps ICD-9 for a recent visit", "004010", "100", "", {"20240301"}, icd9},
        {"4010 keeps ICD-9 without a date", "004010", "100", "", {"-"}, icd9},
    };
    for (const Case& c : cases) {
        ConversionResult result =
            convert_fixture(file_and_batch_header(c.x12_version, c.batch_type) + diagnosis_claim(c.claim_date, c.line_dates));
        ASSERT_EQ(result.exit_code, 0) << c.name << ": " << result.errors;
        EXPECT_EQ(lines_starting_with(result.output, {"HI*"}), c.expected_hi) << c.name;
        EXPECT_TRUE(x12check::IsWellFormedX12(result.output)) << c.name;
    }
}

// Contacts that have a name but no number: a billing contact asked for by BA0 field 55, a
// service facility contact with only an extension, an ordering provider without telephone.
// None of them gives a PER; the subscriber's property and casualty contact, with a
// telephone, does. The submitter's PER of 1000A, which has no number here either, is
// written as designed.
TEST(ContactSegments, NoContactWithoutANumberIsWritten) {
    const char* const fixture = R"(
AA0 | 2=SUBMIT01 | 13=SAM SENDER | 15=20260201 | 16=0900 | 17=RECV01 | 21=T | 38=000123 | 50=005010 | @245=501 | 34=CLEARING HOUSE | 56=RECV01 | 57=SENDER BILLING
BA0 | 3=100 | 35=111223333 | 8=E | 49=1234567893 | 57=ACME CLINIC | 29=BILLING DESK | 55=Y
BA1 | 36=1 MAIN ST | 38=SPRINGFIELD | 10=IL | 11=62701 | 12=0000000000
CA0 | 3=PER01 | 8=19800101 | 9=M | 14=IL | 15=62704 | 31=1 | 69=1 A ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=M | 24=19800101 | 33=PAY1 | 35=CI | 36=SMITH | 37=JOHN | 40=PAYER ONE | 44=M1
DA1 | 7=IL | 8=62701 | 40=1 PAYER RD | 42=CHICAGO
DA2 | 9=2175550101 | 24=JOHN SMITH
DAM | 6=PC1234 | 7=Y4
EA0 | 13=Y | 37=Y | 65=J029
EA1 | 54=12 | 55=FRONT DESK
EAL | 2=01 | 4=FACC | 8=77 | 9=2 | 10=SUNNY CLINIC | 14=9 SUN ST | 16=SPRINGFIELD | 17=IL | 18=62701
EAM | 2=01 | 6=3333333333 | 7=XX
FA0 | 5=20260105 | 7=11 | 78=99213 | 87=00000010000 | 88=1
JAL | 2=01 | 5=ORDL | 9=DK | 10=1 | 11=DOE | 12=JANE | 15=7 ORDER AVE | 17=SPRINGFIELD | 18=IL | 19=62704
JAM | 2=01 | 7=8888888888 | 8=XX
XA0 | 24=00000010000
)";
    ConversionResult result = convert_fixture(fixture);
    ASSERT_EQ(result.exit_code, 0) << result.errors;
    EXPECT_TRUE(x12check::IsWellFormedX12(result.output));
    std::string lines = output_lines(result.output);
    // The loops the contacts belong to are written, so only the PER is missing.
    EXPECT_NE(lines.find("NM1*77*2*SUNNY CLINIC"), std::string::npos) << lines;
    EXPECT_NE(lines.find("NM1*DK*1*DOE*JANE"), std::string::npos) << lines;
    EXPECT_EQ(lines_starting_with(result.output, {"PER*"}), "PER*IC*SAM SENDER\nPER*IC*JOHN SMITH*TE*2175550101\n");
}

// The delimiters of an interchange as its ISA declares them: element separator, ISA11,
// ISA16 and the terminator after it.
std::string declared_delimiters(const std::string& output) {
    if (output.size() < 106) return "";
    return {output[3], output[82], output[104], output[105]};
}

TEST(DelimiterOverrides, JudgedAgainstTheFinalSetAndNeverBreakingElements) {
    struct Case {
        const char* name;
        const char* overrides;  // columns 445-452 of the file header
        const char* expected;   // element, repetition, component, terminator
    };
    const Case cases[] = {
        {"repetition takes the component's default once the component moves", "  > :   ", "*>:~"},
        {"element and component swap", ">   *   ", ">^*~"},
        {"collision with a default that stays is refused", "    *   ", "*^>~"},
        {"decimal point refused for every delimiter", ". . . . ", "*^>~"},
        {"hyphen refused for every delimiter", "- - - - ", "*^>~"},
        {"decimal codes of the point and the hyphen refused", "46454645", "*^>~"},
        {"pipe and exclamation mark accepted", "| ! : \\ ", "|!:\\"},
    };
    // A claim with decimal amounts, a date range and a negative amount in its output.
    const std::string claims = R"(
CA0 | 3=DLM01 | 8=19600606 | 9=M | 31=1
DA0 | 2=01 | 4=P | 17=18 | 36=GRAY | 40=PAYER | 44=M7
EA0 | 65=J029
FA0 | 5=20240301 | 6=20240305 | 7=11 | 78=99213 | 87=00000014550 | 88=1
XA0 | 24=00000014550
)";
    for (const Case& c : cases) {
        std::string header = file_and_batch_header("005010");
        header.insert(header.find(" | @245=501"), std::string(" | @444=\"") + c.overrides + "\"");
        ConversionResult result = convert_fixture(header + claims);
        ASSERT_EQ(result.exit_code, 0) << c.name << ": " << result.errors;
        EXPECT_EQ(declared_delimiters(result.output), c.expected) << c.name;
        EXPECT_TRUE(x12check::IsWellFormedX12(result.output)) << c.name;
        // The amount and the service period keep their point and hyphen inside elements.
        std::string lines = output_lines(result.output);
        const char element = c.expected[0];
        EXPECT_NE(lines.find(std::string("145.5") + element + "UN"), std::string::npos) << c.name << "\n" << lines;
        EXPECT_NE(lines.find(std::string("RD8") + element + "20240301-20240305"), std::string::npos)
            << c.name << "\n" << lines;
    }
}

}  // namespace
}  // namespace profconv_test
