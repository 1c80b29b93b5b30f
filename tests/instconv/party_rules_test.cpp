// The rules of the party loops that vary with one input value, each seen through the
// segments it decides: submitter contacts, identifiers without qualifier, the billing
// provider's telephone and postal code, the pay-to skip rules, SBR01, the subscriber who is
// the patient, PAT01 and the patient's DMG and references.
#include <gtest/gtest.h>

#include <string>

#include "conversion_harness.h"
#include "party_fixtures.h"
#include "smoke_fixture.h"
#include "x12_checker.h"

namespace instconv_test {
namespace {

// Converts, requires success and a well-formed interchange, and returns the output lines
// that begin with one of the prefixes.
std::string converted_lines(const std::string& fixture, std::initializer_list<std::string_view> prefixes) {
    ConversionResult result = convert_fixture(fixture);
    EXPECT_EQ(result.exit_code, 0) << result.errors;
    EXPECT_TRUE(x12check::IsWellFormedX12(result.output));
    return lines_starting_with(result.output, prefixes);
}

std::string header_with_contacts(const std::string& version, const std::string& fields_01,
                                 const std::string& contacts) {
    return "01 | 2=SUBM01 | 6=RECV01 | 28=000101 | @190=60 | 42=" + version + " | 48=HARBOR CLAIMS" + fields_01 + "\n" +
           contacts;
}

// The first contact of 1000A is always written; a second one only from a second record 02
// that holds a number; pairs without a number leave no elements; the name rule per guide.
TEST(SubmitterContact, Records02AndNameRule) {
    struct Case {
        const char* version;
        const char* fields_01;
        const char* contacts;
        const char* expected;
    };
    const Case cases[] = {
        {"005010", " | 24=ALMA RUIZ", "", "PER*IC*ALMA RUIZ\n"},
        {"004010", "", "", "PER*IC*UNKNOWN\n"},
        {"005010", "", "02 | 5=5055550100 | 6=TE\n", "PER*IC**TE*5055550100\n"},
        {"005010", " | 24=ALMA RUIZ", "02 | 3=5055550100 | 4=TE | 7=5055550101 | 8=FX\n02 | 4=TE\n",
         "PER*IC*ALMA RUIZ*TE*5055550100*FX*5055550101\n"},
        {"004010", " | 24=ALMA RUIZ", "02 | 3=5055550100\n02 | 7=a@b.example | 8=EM\n02 | 3=5055550199\n",
         "PER*IC*ALMA RUIZ*ED*5055550100\nPER*IC*ALMA RUIZ*EM*a@b.example\n"},
        {"005010", " | 24=ALMA RUIZ", "02 | 3=5055550100\n02 | 5=5055550101 | 6=FX\n",
         "PER*IC*ALMA RUIZ*ED*5055550100\nPER*IC**FX*5055550101\n"},
    };
    for (const Case& c : cases) {
        std::string fixture = header_with_contacts(c.version, c.fields_01, c.contacts) + batch() + self_claim();
        EXPECT_EQ(converted_lines(fixture, {"PER*IC*"}).substr(0, std::string(c.expected).size()), c.expected)
            << c.contacts;
        EXPECT_EQ(converted_lines(fixture, {"NM1*41*"}), "NM1*41*2*HARBOR CLAIMS*****46*SUBM01\n");
    }
}

// NM108 is written only together with NM109.
TEST(NameIdentifiers, NoQualifierWithoutIdentifier) {
    const std::string bare_header = "01 | @190=60 | 42=005010 | 48=HARBOR CLAIMS | 49=NORTH RIVER\n";
    const std::string bare_4010_batch = "10 | 15=NM | 16=87102\n11 | 2=MESA VERDE GENERAL HOSPITAL | 8=MESA BILLING\n";
    const std::string payer_without_ids =
        "20 | 3=PCN0001 | 8=19700412\n30 | 2=01 | 18=18 | 28=Y | 35=NORTH RIVER HEALTH PLAN | 38=OKAFOR | 39=N\n" +
        kUndatedServiceLine;
    std::string lines = converted_lines(bare_header + batch() + payer_without_ids, {"NM1*"});
    EXPECT_EQ(lines,
              "NM1*41*2*HARBOR CLAIMS\n"
              "NM1*40*2*NORTH RIVER\n"
              "NM1*85*2*MESA VERDE GENERAL HOSPITAL*****XX*1234567893\n"
              "NM1*IL*1*OKAFOR*N\n"
              "NM1*PR*2*NORTH RIVER HEALTH PLAN\n");
    lines = converted_lines("01 | @190=60 | 42=004010\n" + bare_4010_batch +
                                "20 | 3=PCN0001 | 8=19700412\n30 | 2=01 | 18=01 | 28=Y | 38=OKAFOR\n"
                                "25 | 4=OKAFOR | 5=ADA\n" +
                                kUndatedServiceLine,
                            {"NM1*85*", "NM1*87*", "NM1*QC*"});
    EXPECT_EQ(lines,
              "NM1*85*2*MESA VERDE GENERAL HOSPITAL\n"
              "NM1*87*2*MESA BILLING\n"
              "NM1*QC*1*OKAFOR*ADA\n");
}

// PER of 2010AA: a blank or zero telephone is written 9999999999, a zero fax is left out,
// the e-mail only in 5010; the contact name is "UNKNOWN" when blank.
TEST(BillingProviderContact, TelephoneFaxAndEmail) {
    struct Case {
        const char* version;
        std::string fields_10;
        std::string fields_11;
        const char* expected;
    };
    const Case cases[] = {
        {"005010", " | 11=5055550123", "", "PER*IC*BILLING OFFICE*TE*5055550123\n"},
        {"005010", "", "", "PER*IC*BILLING OFFICE*TE*9999999999\n"},
        {"005010", " | 11=0000000000 | 17=0000000000", "", "PER*IC*BILLING OFFICE*TE*9999999999\n"},
        {"005010", " | 11=00000 | 17=5055550124", " | 7=b@mesa.example",
         "PER*IC*BILLING OFFICE*TE*9999999999*FX*5055550124*EM*b@mesa.example\n"},
        {"004010", " | 11=5055550123", " | 7=b@mesa.example", "PER*IC*BILLING OFFICE*TE*5055550123\n"},
    };
    for (const Case& c : cases) {
        std::string batch_records = "10 | 53=1234567893 | 15=NM | 16=87102" + c.fields_10 +
                                    "\n11 | 2=MESA VERDE | 6=BILLING OFFICE" + c.fields_11 + "\n";
        EXPECT_EQ(converted_lines(file_header(c.version) + batch_records + self_claim(), {"PER*IC*B"}), c.expected)
            << c.fields_10 << c.fields_11;
    }
    std::string unnamed = "10 | 53=1234567893\n11 | 2=MESA VERDE\n";
    EXPECT_EQ(converted_lines(file_header("005010") + unnamed + self_claim(), {"PER*IC*U"}),
              "PER*IC*UNKNOWN*TE*9999999999\n");
}

// The postal code rule of every N4: five leading zeros give an empty code, four trailing
// zeros after the fifth character are dropped, anything else stays.
TEST(PostalCodes, RuleOfEveryN4) {
    struct Case {
        const char* postal_code;
        const char* expected_n4;
    };
    const Case cases[] = {
        {"871020000", "N4*ALBUQUERQUE*NM*87102\n"}, {"871021234", "N4*ALBUQUERQUE*NM*871021234\n"},
        {"87102", "N4*ALBUQUERQUE*NM*87102\n"},     {"000000000", "N4*ALBUQUERQUE*NM\n"},
        {"000001234", "N4*ALBUQUERQUE*NM\n"},       {"8710", "N4*ALBUQUERQUE*NM*8710\n"},
    };
    for (const Case& c : cases) {
        std::string code = c.postal_code;
        std::string fixture = file_header("005010") + "10 | 53=1234567893 | 15=NM | 16=" + code +
                              "\n11 | 2=MESA VERDE | 5=ALBUQUERQUE\n" +
                              claim(" | 18=01",
                                    "31 | 7=NM | 8=" + code + " | 20=ALBUQUERQUE\n32 | 8=NM | 9=" + code +
                                        " | 11=PO BOX 9 | 13=ALBUQUERQUE\n",
                                    "");
        std::string n4 = converted_lines(fixture, {"N4*ALBUQUERQUE*NM"});
        // Billing provider, subscriber and payer; the patient's own postal code follows.
        std::string expected = std::string(c.expected_n4) + c.expected_n4 + c.expected_n4;
        EXPECT_EQ(n4.substr(0, expected.size()), expected) << code;
    }
}

// 2010AB is left out without a pay-to name (4010) or address (5010), and when it repeats the
// billing provider (under 4010 its name and identifier too) unless 10 field 58 is "Y".
TEST(PayToProvider, SkipAndForceRules) {
    // The billing provider of every case: 100 CANYON ROAD, ALBUQUERQUE NM 87102, NPI.
    const std::string billing_10 = "10 | 53=1234567893 | 15=NM | 16=87102";
    const std::string billing_11 = "\n11 | 2=MESA VERDE | 3=100 CANYON ROAD | 5=ALBUQUERQUE";
    const std::string same_address = " | 28=NM | 29=87102";
    const std::string same_address_11 = " | 9=100 CANYON ROAD | 11=ALBUQUERQUE";
    struct Case {
        const char* name;
        const char* version;
        std::string fields_10;
        std::string fields_11;
        const char* expected;
    };
    const Case cases[] = {
        {"5010 other address", "005010", " | 28=NM | 29=87110", " | 9=PO BOX 77 | 11=ALBUQUERQUE",
         "NM1*87*2\nN3*PO BOX 77\nN4*ALBUQUERQUE*NM*87110\n"},
        {"5010 no address", "005010", " | 28=NM | 29=87110", " | 8=MESA PAY | 11=ALBUQUERQUE", ""},
        {"5010 billing address", "005010", same_address, same_address_11, ""},
        {"5010 billing address forced", "005010", same_address + " | 58=Y", same_address_11,
         "NM1*87*2\nN3*100 CANYON ROAD\nN4*ALBUQUERQUE*NM*87102\n"},
        {"5010 other postal code", "005010", " | 28=NM | 29=871020000", same_address_11,
         "NM1*87*2\nN3*100 CANYON ROAD\nN4*ALBUQUERQUE*NM*87102\n"},
        {"4010 no name", "004010", same_address + " | 58=Y", same_address_11, ""},
        {"4010 billing name, address and NPI", "004010", same_address + " | 54=1234567893",
         same_address_11 + " | 8=MESA VERDE", ""},
        {"4010 billing name and address, tax identifier", "004010", same_address + " | 30=850000001 | 31=E",
         same_address_11 + " | 8=MESA VERDE",
         "NM1*87*2*MESA VERDE*****24*850000001\nN3*100 CANYON ROAD\nN4*ALBUQUERQUE*NM*87102\n"},
        {"4010 another name", "004010", same_address + " | 54=1234567893", same_address_11 + " | 8=MESA PAY",
         "NM1*87*2*MESA PAY*****XX*1234567893\nN3*100 CANYON ROAD\nN4*ALBUQUERQUE*NM*87102\n"},
        {"4010 references", "004010",
         " | 28=NM | 29=87110 | 30=850000001 | 31=S | 36=PT1 | 37=XX | 49=PT2 | 50=1B | 51=PT3 | 52=G2",
         " | 8=MESA PAY | 9=PO BOX 77 | 11=ALBUQUERQUE",
         "NM1*87*2*MESA PAY*****34*850000001\nN3*PO BOX 77\nN4*ALBUQUERQUE*NM*87110\nREF*1B*PT2\nREF*G2*PT3\n"},
        {"4010 tax identifier besides the NPI", "004010", " | 28=NM | 29=87110 | 30=850000001 | 31=S | 54=1497758544",
         " | 8=MESA PAY | 9=PO BOX 77 | 11=ALBUQUERQUE",
         "NM1*87*2*MESA PAY*****XX*1497758544\nN3*PO BOX 77\nN4*ALBUQUERQUE*NM*87110\nREF*SY*850000001\n"},
    };
    for (const Case& c : cases) {
        std::string fixture =
            file_header(c.version) + billing_10 + c.fields_10 + billing_11 + c.fields_11 + "\n" + self_claim();
        ConversionResult result = convert_fixture(fixture);
        ASSERT_EQ(result.exit_code, 0) << c.name << result.errors;
        EXPECT_TRUE(x12check::IsWellFormedX12(result.output)) << c.name;
        std::string lines = output_lines(result.output);
        size_t begin = lines.find("NM1*87*");
        size_t end = lines.find("HL*2*");
        std::string pay_to = begin == std::string::npos ? "" : lines.substr(begin, end - begin);
        // Drop the billing provider's PER, which precedes the loop.
        EXPECT_EQ(pay_to, c.expected) << c.name;
    }
}

// SBR01 from the second character of 30 field 2; a shorter code has no second character.
TEST(SubscriberSegment, ResponsibilityFromTheSequenceCode) {
    struct Case {
        const char* sequence;
        const char* expected;
    };
    const Case cases[] = {{"01", "SBR*P*18"}, {"0A", "SBR*P*18"}, {"02", "SBR*S*18"}, {"0B", "SBR*S*18"},
                          {"03", "SBR*T*18"}, {"0C", "SBR*T*18"}, {"0X", "SBR**18"},  {"1", "SBR**18"}};
    for (const Case& c : cases) {
        std::string fixture = file_header("005010") + batch() + "20 | 3=PCN0001 | 8=19700412\n30 | 2=" + c.sequence +
                              " | 18=18 | 28=Y | 38=OKAFOR | 39=N\n" + kUndatedServiceLine;
        EXPECT_EQ(converted_lines(fixture, {"SBR*"}), std::string(c.expected) + "\n") << c.sequence;
    }
}

// A subscriber who is the patient: HL04 "0", SBR02 "18", no patient level, and the birth
// date and gender of record 20 when record 30 has none.
TEST(SubscriberIsPatient, OneLevelWithThePatientsDemographics) {
    struct Case {
        const char* fields_30;
        const char* expected;
    };
    const Case cases[] = {
        {" | 18=18", "HL*2*1*22*0\nSBR*P*18\nDMG*D8*19700412*F\n"},
        {" | 18=18 | 27=00000000 | 15=Z", "HL*2*1*22*0\nSBR*P*18\nDMG*D8*19700412*F\n"},
        {" | 18=18 | 27=19690101 | 15=M", "HL*2*1*22*0\nSBR*P*18\nDMG*D8*19690101*M\n"},
        {" | 18=18 | 15=U", "HL*2*1*22*0\nSBR*P*18\nDMG*D8*19700412*U\n"},
        {" | 18=01 | 27=19690101", "HL*2*1*22*1\nSBR*P\nDMG*D8*19690101*U\nHL*3*2*23*0\nDMG*D8*19700412*F\n"},
        {" | 18=01", "HL*2*1*22*1\nSBR*P\nHL*3*2*23*0\nDMG*D8*19700412*F\n"},
    };
    for (const Case& c : cases) {
        std::string fixture = file_header("005010") + batch() +
                              "20 | 3=PCN0001 | 7=F | 8=19700412\n25 | 4=OKAFOR | 5=ADA\n30 | 2=01 | 28=Y | 38=OKAFOR "
                              "| 39=N" +
                              c.fields_30 + "\n" + kUndatedServiceLine;
        EXPECT_EQ(converted_lines(fixture, {"HL*2", "HL*3", "SBR*", "DMG*"}), c.expected) << c.fields_30;
    }
}

// The patient level: PAT01 under each guide, the DMG only with a birth date, the patient's
// references.
TEST(PatientLevel, RelationshipBirthDateAndReferences) {
    struct Case {
        const char* version;
        const char* fields_20;
        const char* fields_30;
        const char* expected;
    };
    const Case cases[] = {
        {"005010", " | 8=20100303", " | 18=19", "PAT*19\nDMG*D8*20100303*F\n"},
        {"005010", " | 8=20100303", " | 18=05", "PAT*G8\nDMG*D8*20100303*F\n"},
        {"004010", " | 8=20100303", " | 18=05", "PAT*05\nDMG*D8*20100303*F\n"},
        {"005010", "", " | 18=19", "PAT*19\n"},
        {"005010", " | 8=00000000", " | 18=19", "PAT*19\n"},
        {"005010", " | 8=20100303", " | 18=19 | 47=CLM9 | 48=Y4 | 49=PATSSN | 50=SYP",
         "PAT*19\nDMG*D8*20100303*F\nREF*Y4*CLM9\n"},
        {"005010B2", " | 8=20100303", " | 18=19 | 47=CLM9 | 48=Y4 | 49=PATSSN | 50=SYP",
         "PAT*19\nDMG*D8*20100303*F\nREF*Y4*CLM9\nREF*SY*PATSSN\n"},
        {"005010B2", " | 8=20100303", " | 18=19 | 47=PAT1W | 48=1W | 49=PATSSN | 50=SYP",
         "PAT*19\nDMG*D8*20100303*F\nREF*1W*PAT1W\n"},
    };
    for (const Case& c : cases) {
        std::string fixture = file_header(c.version) + batch() + "20 | 3=PCN0001 | 7=F" + c.fields_20 +
                              "\n25 | 4=OKAFOR | 5=ADA\n30 | 2=01 | 28=Y | 38=OKAFOR | 39=N" + c.fields_30 + "\n" +
                              kUndatedServiceLine;
        // The lines of the patient level, from its HL on.
        std::string lines = converted_lines(fixture, {"HL*3*", "PAT*", "DMG*", "REF*"});
        EXPECT_EQ(lines.substr(lines.find("HL*3*") + std::string("HL*3*2*23*0\n").size()), c.expected)
            << c.version << c.fields_20 << c.fields_30;
    }
}

}  // namespace
}  // namespace instconv_test
