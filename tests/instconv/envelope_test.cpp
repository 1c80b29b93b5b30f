// instconv's envelopes end to end: the fixed widths of ISA whatever record 01 holds, the
// envelope breaks that records and version changes ask for, a new billing provider level
// when a later batch names another provider, and the delimiter overrides of record 01.
#include <gtest/gtest.h>

#include <string>

#include "conversion_harness.h"
#include "party_fixtures.h"
#include "x12_checker.h"
#include "x12out/envelope_writers.h"
#include "x12out/output.h"
#include "x12out/output_file.h"

namespace instconv_test {
namespace {

std::string first_line(const std::string& output) {
    std::string lines = output_lines(output);
    return lines.substr(0, lines.find('\n'));
}

// ISA02/ISA04 take exactly 10 characters and ISA06/ISA08 exactly 15, whether the fields
// are blank, short or full; ISA15 is "P" only for a production usage indicator.
TEST(InterchangeHeader, FixedWidthsFromRecord01) {
    struct Case {
        const char* fields;
        const char* expected_isa;
    };
    const Case cases[] = {
        {" | 18=P | 43=AUTHORIZ10 | 44=SECURITY10 | 45=SENDER000000015 | 41=RECEIVER0000015 | 47=000000777",
         "ISA*03*AUTHORIZ10*01*SECURITY10*ZZ*SENDER000000015*ZZ*RECEIVER0000015*260203*1705*^*00501*000000777*0*P*>"},
        {" | 18=T | 25=01 | 26=14 | 46=1",
         "ISA*00*          *00*          *01*SENDER01       *14*RECV01         *260203*1705*^*00501*533025000*1*T*>"},
        {" | 18=X | 47=ABC",
         "ISA*00*          *00*          *ZZ*SENDER01       *ZZ*RECV01         *260203*1705*^*00501*533025000*0*T*>"},
    };
    for (const Case& c : cases) {
        ConversionResult result = convert_fixture(file_header("005010", c.fields) + batch() + self_claim());
        ASSERT_EQ(result.exit_code, 0) << result.errors;
        EXPECT_TRUE(x12check::IsWellFormedX12(result.output));
        EXPECT_EQ(first_line(result.output), c.expected_isa) << c.fields;
        EXPECT_EQ(result.output.find('~'), 105u) << "the ISA is 106 characters";
    }
}

// Header values longer than their ISA element (as another source could give them) are cut,
// and a run's thousandth interchange keeps a nine-digit control number.
TEST(InterchangeHeader, LongValuesAreCutAndTheSegmentStays106Characters) {
    TempDirectory directory;
    std::string text;
    {
        x12out::OutputFile file(directory.file("ANSI837.DAT"));
        x12out::Output x12(x12out::DelimiterSet{}, file, test_clock());
        x12.guide = x12out::guide_for_version(x12out::ClaimFamily::kInstitutional, "005010");
        x12.envelope.interchange_counter = 1234;
        x12out::InterchangeHeader header{"AUTHORIZATION-TOO-LONG",
                                         "SECURITY-TOO-LONG",
                                         "ZZZ",
                                         "SENDER-NAME-LONGER-THAN-15",
                                         "ZZ",
                                         "RECEIVER-LONGER-THAN-15",
                                         "",
                                         "1",
                                         "P"};
        x12out::ISA_0000(x12, header);
        file.close();
    }
    text = read_file(directory.file("ANSI837.DAT"));
    EXPECT_EQ(
        text,
        "ISA*03*AUTHORIZAT*01*SECURITY-T*ZZ*SENDER-NAME-LON*ZZ*RECEIVER-LONGER*260203*1705*^*00501*533025234*1*P*>~");
    EXPECT_EQ(text.size(), 106u);
}

// Which envelopes a second claim opens, for each way of asking for a break.
TEST(EnvelopeBreaks, TransactionGroupAndInterchange) {
    struct Case {
        const char* name;
        std::string fixture;
        int interchanges, groups, transactions;
    };
    const std::string kClaim = self_claim();
    const std::string kTransactionBreakClaim = claim(" | 18=18", "", " | 36=Y");
    const Case cases[] = {
        {"no break", file_header("005010") + batch() + kClaim + kClaim, 1, 1, 1},
        {"20 field 36", file_header("005010") + batch() + kTransactionBreakClaim + kClaim, 1, 1, 2},
        {"95 with 01 field 34", file_header("005010", " | 34=Y") + batch() + kClaim + "95\n" + batch() + kClaim, 1, 2,
         2},
        {"95 without 01 field 34", file_header("005010") + batch() + kClaim + "95\n" + batch() + kClaim, 1, 1, 1},
        {"99 with 01 field 32",
         file_header("005010", " | 32=Y") + batch() + kClaim + "99\n" + file_header("005010") + batch() + kClaim, 2, 2,
         2},
        {"99 with 01 field 33",
         file_header("005010", " | 33=Y") + batch() + kClaim + "99\n" + file_header("005010") + batch() + kClaim, 1, 2,
         2},
        {"99 without flags",
         file_header("005010") + batch() + kClaim + "99\n" + file_header("005010") + batch() + kClaim, 1, 1, 1},
        {"addenda added", file_header("005010") + batch() + kClaim + file_header("005010A1") + batch() + kClaim, 1, 2,
         2},
        {"4010 to 5010", file_header("004010") + batch() + kClaim + file_header("005010") + batch() + kClaim, 2, 2, 2},
    };
    for (const Case& c : cases) {
        ConversionResult result = convert_fixture(c.fixture);
        ASSERT_EQ(result.exit_code, 0) << c.name << result.errors;
        EXPECT_TRUE(x12check::IsWellFormedX12(result.output)) << c.name;
        EXPECT_EQ(count_lines(result.output, "ISA*"), c.interchanges) << c.name;
        EXPECT_EQ(count_lines(result.output, "GS*"), c.groups) << c.name;
        EXPECT_EQ(count_lines(result.output, "ST*"), c.transactions) << c.name;
        // Every transaction set opens with its submitter, receiver and billing provider.
        EXPECT_EQ(count_lines(result.output, "NM1*41*"), c.transactions) << c.name;
        EXPECT_EQ(count_lines(result.output, "NM1*85*"), c.transactions) << c.name;
    }
}

// A later batch inside the same transaction set opens a new billing provider level only when
// its record 10 differs in the columns that name the provider.
TEST(BillingProviderChange, NewLevelOnlyForAnotherProvider) {
    struct Case {
        const char* name;
        std::string second_batch;
        const char* expected_billing_lines;
    };
    const Case cases[] = {
        {"identical batch", batch(), "HL*1**20*1\nNM1*85*2*MESA VERDE GENERAL HOSPITAL*****XX*1234567893\n"},
        {"another telephone", batch(" | 17=5055559999"),
         "HL*1**20*1\nNM1*85*2*MESA VERDE GENERAL HOSPITAL*****XX*1234567893\n"
         "HL*3**20*1\nNM1*85*2*MESA VERDE GENERAL HOSPITAL*****XX*1234567893\n"},
        {"another NPI",
         "10 | 53=1497758544 | 35=560001234 | 15=NM | 16=871020000 | 11=5055550123\n"
         "11 | 2=SANDIA CLINIC | 3=100 CANYON ROAD | 5=ALBUQUERQUE | 6=BILLING OFFICE\n",
         "HL*1**20*1\nNM1*85*2*MESA VERDE GENERAL HOSPITAL*****XX*1234567893\n"
         "HL*3**20*1\nNM1*85*2*SANDIA CLINIC*****XX*1497758544\n"},
        {"only the batch's application codes differ", batch(" | 32=OTHERSENDER"),
         "HL*1**20*1\nNM1*85*2*MESA VERDE GENERAL HOSPITAL*****XX*1234567893\n"},
    };
    for (const Case& c : cases) {
        ConversionResult result =
            convert_fixture(file_header("005010") + batch() + self_claim() + c.second_batch + self_claim());
        ASSERT_EQ(result.exit_code, 0) << c.name << result.errors;
        EXPECT_TRUE(x12check::IsWellFormedX12(result.output)) << c.name;
        EXPECT_EQ(lines_starting_with(result.output, {"HL*1**", "HL*3**", "NM1*85*"}), c.expected_billing_lines)
            << c.name;
        EXPECT_EQ(count_lines(result.output, "ST*"), 1) << c.name;
    }
}

// Record 01 columns 376-383 replace the element separator and the segment terminator; the
// characters are blanked where the input holds them.
TEST(DelimiterOverrides, ElementSeparatorAndTerminatorFromRecord01) {
    ConversionResult result = convert_fixture(file_header("005010", " | @375=\"|\" | @381=!") + batch() + self_claim());
    ASSERT_EQ(result.exit_code, 0) << result.errors;
    EXPECT_TRUE(x12check::IsWellFormedX12(result.output));
    EXPECT_EQ(result.output.substr(0, 8), "ISA|00| ");
    EXPECT_EQ(result.output[105], '!');
    EXPECT_NE(result.output.find("!NM1|85|2|MESA VERDE GENERAL HOSPITAL|||||XX|1234567893!"), std::string::npos);
    EXPECT_EQ(result.output.find('*'), std::string::npos);
    EXPECT_EQ(result.output.find('~'), std::string::npos);
}

}  // namespace
}  // namespace instconv_test
