// Billing and pay-to provider loops end to end: person and organisation, with and
// without national identifier, the 4010 REF limit, the PER rules and the pay-to provider
// left out or written, under 4010 and 5010, compared with the golden output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden_conversion.h"

namespace profconv_test {
namespace {

// File 1, 4010.
//  Batch 1: a person with NPI and twelve identifiers (8 REF at most), taxonomy hint PT,
//   no contact name (the display name stands in), an all-zero telephone, a 4-zero ZIP
//   extension; the pay-to is an organisation at the same address: another name, so it
//   is written, with its identifier pairs (an "XX" pair is not a reference) and its tax
//   identifier not repeated. Two claims share the loop.
//  Batch 2: a group without PRV request and without NPI: NM108 24 with the tax
//   identifier, which REF does not repeat; a zero ZIP; the contact is the submitter
//   contact, so no PER; the pay-to has the same name, identifier and address: left out.
//  Batch 3: the same provider asking for PER (BA0 field 55) and the pay-to (field 56).
//  Batch 4: dental (a new group): no UPIN, no PER; a pay-to with a name but no
//   identifier writes nothing of 2010AB.
// File 2, 5010.
//  Batch 5: a person without NPI (NM1 ends at NM107); tax identifier, UPIN and licence
//   from the identifier pairs; a G2 pair kept for 2010BB and an unlisted one dropped; a
//   three-zero telephone left out; e-mail.
//  Batch 6: no billing address line: N3 and N4 take the pay-to address, which then
//   equals it, so no pay-to loop; PRV01 is BI under 5010 whatever the hint.
//  Batch 7: a pay-to with the billing address line and no city, state or ZIP shares the
//   billing address: left out. Its contact has a name but no number: no PER.
//  Batch 8: a pay-to at another address: NM1, N3 and N4 of 2010AB, no REF under 5010; no
//   PER, as in batch 7.
constexpr const char* kFixture = R"(
AA0 | 2=SUBM01 | 13=PAT CLERK | 15=20260201 | 16=0900 | 17=RECV01 | 38=7 | 50=004010 | @245=501 | 34=CLEARING HOUSE | 56=RECV01 | 57=SUBMITTER INC
BA0 | 3=100 | 8=S | 35=123456789 | 49=1234567893 | 58=WINTERS | 59=ADA | 60=K | 61=JR | 30=207Q00000X | 50=PT | 51=ID51 | 52=0B | 44=ID44 | 45=1G | 46=ID46 | 47=LU | 9=ID09 | 12=ID12 | 13=ID13 | 14=ID14 | 15=ID15 | 16=ID16 | 42=N5 | 17=ID17 | 43=N7 | 10=UPIN10
BA1 | 36=10 ELM ST | 38=RIVERTON | 10=TN | 11=372010000 | 12=0000000000 | 42=6155550100 | 20=WINTERS PAYMENTS LLC | 24=987654321 | 25=E | 39=10 ELM ST | 41=RIVERTON | 16=TN | 17=372010000 | 26=PAY26 | 27=1C | 31=PAY31 | 32=XX | 33=PAY33 | 34=N5
CA0 | 3=P1A
DA0
FA0 | 9=99213
XA0
CA0 | 3=P1B
DA0
FA0 | 9=99213
XA0
BA0 | 3=100 | 8=E | 35=555666777 | 31=G | 30=207Q00000X | 57=HILLSIDE GROUP | 29=PAT CLERK | 10=UPIN22
BA1 | 36=20 OAK AVE | 38=HILLSIDE | 10=TN | 11=000001234 | 12=6155550111 | 20=HILLSIDE GROUP | 24=555666777 | 25=E | 39=20 OAK AVE | 41=HILLSIDE | 16=TN | 17=000001234
CA0 | 3=P2
DA0
FA0 | 9=99213
XA0
BA0 | 3=100 | 8=E | 35=555666777 | 31=G | 30=207Q00000X | 57=HILLSIDE GROUP | 29=PAT CLERK | 10=UPIN22 | 55=Y | 56=Y
BA1 | 36=20 OAK AVE | 38=HILLSIDE | 10=TN | 11=000001234 | 12=6155550111 | 20=HILLSIDE GROUP | 24=555666777 | 25=E | 39=20 OAK AVE | 41=HILLSIDE | 16=TN | 17=000001234
CA0 | 3=P3
DA0
FA0 | 9=99213
XA0
BA0 | 3=200 | 8=E | 35=444555666 | 49=1444555666 | 57=SMILE DENTAL | 10=UPIN44 | 29=DR SMILE
BA1 | 36=5 BAY RD | 38=PORT | 10=TN | 11=37209 | 12=6155550144 | 20=SMILE PAYEE | 39=PO BOX 5 | 41=PORT | 16=TN | 17=37209
CA0 | 3=P4
DA0
FA0 | 9=99213
XA0
AA0 | 2=SUBM01 | 13=PAT CLERK | 15=20260202 | 16=0900 | 17=RECV01 | 38=7 | 50=005010 | @245=501 | 34=CLEARING HOUSE | 56=RECV01 | 57=SUBMITTER INC
BA0 | 3=100 | 8=E | 35=222333444 | 58=NGUYEN | 59=LINH | 60=T | 61=MD | 30=208100000X | 44=UP5010 | 45=1G | 46=LIC77 | 47=0B | 62=GRP62 | 63=G2 | 64=LUX64 | 65=ZZ | 29=FRONT DESK
BA1 | 36=7 PINE CT | 38=LAKEVIEW | 10=TN | 11=37210 | 12=000 | 42=6155550177
BA2 | 2=desk@nguyen.example
CA0 | 3=Q5
DA0
FA0 | 9=99213
XA0
BA0 | 3=100 | 35=333444555 | 49=1333444555 | 57=NORTH LAB | 30=291U00000X | 50=PT | 29=LAB DESK
BA1 | 39=PO BOX 66 | 41=NORTHTOWN | 16=TN | 17=37211 | 12=6155550166
CA0 | 3=Q6
DA0
FA0 | 9=99213
XA0
BA0 | 3=100 | 35=777888999 | 49=1777888999 | 57=EAST CLINIC | 29=EAST DESK
BA1 | 36=9 HILL RD | 38=EASTON | 10=TN | 11=37212 | 39=9 HILL RD
CA0 | 3=Q7
DA0
FA0 | 9=99213
XA0
BA0 | 3=100 | 35=777888999 | 49=1777888999 | 57=EAST CLINIC | 29=EAST DESK
BA1 | 36=9 HILL RD | 38=EASTON | 10=TN | 11=37212 | 39=PO BOX 900 | 41=EASTON | 16=TN | 17=372120900 | 26=PAY26 | 27=1C

CA0 | 3=Q8
DA0
FA0 | 9=99213
XA0)";

// The billing provider loops of the output, one per 2000A: the lines from an HL with
// level code 20 up to the next HL.
std::vector<std::vector<std::string>> billing_provider_loops(const std::string& lines) {
    std::vector<std::vector<std::string>> loops;
    bool inside = false;
    for (const std::string& line : split_lines(lines)) {
        if (line.rfind("HL*", 0) == 0) {
            inside = element_of(line, 3) == "20";
            if (inside) loops.emplace_back();
            continue;
        }
        if (line.rfind("SE*", 0) == 0) inside = false;
        if (inside) loops.back().push_back(line);
    }
    return loops;
}

size_t count_with_prefix(const std::vector<std::string>& loop, const std::string& prefix) {
    size_t n = 0;
    for (const std::string& line : loop) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

TEST(BillingProvider, PersonOrganisationAndPayToVariantsMatchTheGolden) {
    std::string lines = convert_and_compare_golden(kFixture, "billing_provider");

    // One 2000A per billing provider: the second claim of batch 1 reuses it.
    std::vector<std::vector<std::string>> loops = billing_provider_loops(lines);
    ASSERT_EQ(loops.size(), 8u);

    struct Expectation {
        size_t references;   // REF of 2010AA and 2010AB
        size_t contacts;     // PER 2010AA
        size_t pay_to;       // NM1*87
    };
    const Expectation expected[] = {
        {8 + 2, 1, 1},  // 4010 limit of 8 billing REF, two pay-to REF
        {1, 0, 0},      // UPIN only; contact is the submitter's; pay-to is the billing provider
        {1, 1, 1},      // both asked for
        {1, 0, 0},      // dental 4010
        {3, 1, 0},      // tax identifier, UPIN, licence
        {1, 1, 0},      // billing address taken from the pay-to fields
        {1, 0, 0},      // pay-to without city shares the billing address; a contact without number
        {1, 0, 1},      // pay-to elsewhere; a contact without number
    };
    for (size_t i = 0; i < loops.size(); ++i) {
        EXPECT_EQ(count_with_prefix(loops[i], "REF*"), expected[i].references) << "billing provider " << i + 1;
        EXPECT_EQ(count_with_prefix(loops[i], "PER*"), expected[i].contacts) << "billing provider " << i + 1;
        EXPECT_EQ(count_with_prefix(loops[i], "NM1*87*"), expected[i].pay_to) << "billing provider " << i + 1;
    }
}

}  // namespace
}  // namespace profconv_test
