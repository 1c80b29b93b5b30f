// Loop 2300 of institutional claims end to end: whole claims against golden files (5010
// and 4010 inpatient, 5010 outpatient), then the rules whose edges matter, each shown on
// the segments it decides.
#include <gtest/gtest.h>

#include <string>

#include "claim_information_fixtures.h"
#include "conversion_harness.h"
#include "x12_checker.h"

namespace instconv_test {
namespace {

// The claim's patient (the subscriber) and payer: 30 fields 16 and 17 as given.
const std::string kPatient = "25 | 4=OKAFOR | 5=NKECHI | 8=12 MESA LANE | 10=ALBUQUERQUE | 11=LOC-WEST\n";

// Converts one claim of a file of the given X12 version and returns the segments that
// begin with one of the prefixes; the conversion must succeed with well-formed output.
std::string convert_claim(std::string_view x12_version, const std::string& claim_records,
                          std::initializer_list<std::string_view> prefixes) {
    ConversionResult result = convert_fixture(file_and_batch_header(x12_version) + claim_records);
    EXPECT_EQ(result.exit_code, 0) << result.errors;
    EXPECT_TRUE(x12check::IsWellFormedX12(result.output));
    return lines_starting_with(result.output, prefixes);
}

// A claim made of a record 20 with the given fields, the patient, a payer record 30 with
// the given fields, a service line without a date and any further records.
std::string claim(const std::string& header_fields, const std::string& payer_fields = "",
                  const std::string& more_records = "") {
    return "20 | 3=PCN0001 | 7=F | 8=19700412 | 15=NM | 16=87102 | " + header_fields + "\n" + kPatient +
           "30 | 2=01 | 18=18 | 28=Y | 29=NRHP1 | 35=NORTH RIVER HEALTH PLAN | 38=OKAFOR | 39=NKECHI | 44=NR5550001" +
           (payer_fields.empty() ? "" : " | " + payer_fields) + "\n" + kUndatedServiceLine + more_records;
}

// ---- whole claims --------------------------------------------------------------------

// An inpatient stay: admitted at 14:00, discharged at 11, with paperwork, a contract, a
// note, remarks, authorizations, the EPSDT referral, every kind of HI code and home health
// data (written under 4010 only).
const std::string kInpatientClaim =
    "20 | 3=INP-2026-0110 | 7=M | 8=19581103 | 10=1 | 11=7 | 15=NM | 16=87102 | 17=20260110 | 18=14 | 19=20260110 "
    "| 20=20260114 | 21=01 | 22=11 | 23=00000030000 | 24=00000002500 | 27=470 | 28=I | 30=02 | 31=00000120000 "
    "| 32=000800 | 33=CONTRACT7 | 34=000200 | 35=V2 | 50=A | 51=MRN77123 | 52=N | 53=1 | 56=Y | 57=AV | 58=S2\n" +
    kPatient +
    "26 | 4=PWK | 5=OB | 6=BM | 7=AC | 9=ATT-55501 | 10=OPERATIVE NOTE\n"
    "26 | 4=K3 | 9=STATE DATA REQUIREMENT 12\n"
    "26 | 4=NTE | 8=UPI | 9=PATIENT ARRIVED BY AMBULANCE\n"
    "30 | 2=01 | 16=R | 17=Y | 18=18 | 26=00000045000 | 28=Y | 29=NRHP1 | 35=NORTH RIVER HEALTH PLAN | 38=OKAFOR "
    "| 39=NKECHI | 44=NR5550001 | 45=AUTH-111 | 46=G1 | 47=REF-222 | 48=9F | 49=CLM-333 | 50=D9 | 51=004 | 52=000 "
    "| 53=001 | 54=002\n"
    "31 | 21=ORIG-0099\n"
    "34 | 4=LX | 23=IDE-555\n"
    "40 | 4=111 | 8=11 | 9=20260109 | 10=42 | 11=20260114 | 22=70 | 23=20260101 | 24=20260105 | 25=74 | 26=20260108 "
    "| 27=00000000\n"
    "41 | 4=17 | 5=39 | 16=A1 | 17=00000005000 | 18=80 | 19=00000000400\n"
    "70 | 13=0DTJ4ZZ | 14=20260111 | 27=0 | 30=\"K3580  Y\" | 31=\"K5730  N\" | 32=I10 | 33=\"E119   W\" | 55=R1030 "
    "| 59=\"W010XXAY\" | 71=0DB60ZZ20260112 | 72=0W9G3ZZ\n"
    "71 | 5=20251201 | 6=20260101 | 7=20260131 | 8=20260105 | 9=SVC-01 | 10=20251215 | 16=3 | 22=1 | 25=Y "
    "| 26=N | 27=20251120 | 28=20251125 | 29=A | 30=20251201\n"
    "50 | 4=0120 | 7=00000120000 | 36=99223 | 42=20260110 | 84=00000004\n"
    "90 | 13=00000150000 | 15=00000001050 | 18=PATIENT TRANSFERRED FROM COUNTY CLINIC\n";

// An emergency visit: outpatient type of bill 131, no admission hour, a statement period
// of one day, reasons for visit.
const std::string kOutpatientClaim =
    "20 | 3=OUT-2026-0105 | 7=F | 8=19700412 | 15=NM | 16=87102 | 17=20260105 | 19=20260105 | 21=01 | 28=O | 50=C "
    "| 51=MRN-4410\n" +
    kPatient +
    "30 | 2=01 | 16=Y | 17=Y | 18=18 | 28=Y | 29=NRHP1 | 35=NORTH RIVER HEALTH PLAN | 38=OKAFOR | 39=NKECHI "
    "| 44=NR5550001\n"
    "40 | 4=131 | 8=01 | 9=20260104\n"
    "41 | 4=44\n"
    "70 | 30=S6290XA | 31=W1830XA | 55=R1010 | 56=R1010 | 57=R109 | 58=R52\n"
    "50 | 4=0450 | 7=00000015000 | 36=99283 | 42=20260105 | 84=00000001\n"
    "90 | 13=00000015000\n";

TEST(ClaimInformationGolden, Inpatient5010) {
    convert_and_compare_golden(file_and_batch_header("005010") + kInpatientClaim, "claim_information_inpatient_5010");
}

TEST(ClaimInformationGolden, Inpatient4010) {
    convert_and_compare_golden(file_and_batch_header("004010") + kInpatientClaim, "claim_information_inpatient_4010");
}

TEST(ClaimInformationGolden, Outpatient5010) {
    convert_and_compare_golden(file_and_batch_header("005010") + kOutpatientClaim, "claim_information_outpatient_5010");
}

// ---- CLM -----------------------------------------------------------------------------

TEST(ClaimSegment, TotalChargeAndTypeOfBill) {
    struct Case {
        const char* name;
        const char* trailer;       // record 90 fields
        const char* type_of_bill;  // 40 field 4
        const char* clm;
    };
    const Case cases[] = {
        {"both totals zero", "13=00000000000 | 15=00000000000", "131", "CLM*PCN0001*0***13>A>1***Y*Y"},
        {"no trailer amounts", "18=X", "131", "CLM*PCN0001*0***13>A>1***Y*Y"},
        {"covered and non-covered added", "13=00000150000 | 15=00000001050", "111",
         "CLM*PCN0001*1510.5***11>A>1***Y*Y"},
        {"negative non-covered amount", "13=00000001000 | 15=0000000250}", "131", "CLM*PCN0001*-15***13>A>1***Y*Y"},
        {"two-character type of bill: no frequency", "13=00000001000", "13", "CLM*PCN0001*10***13>A***Y*Y"},
        {"one-character type of bill", "13=00000001000", "8", "CLM*PCN0001*10***8>A***Y*Y"},
    };
    for (const Case& c : cases) {
        std::string records = claim("19=20260105 | 28=O", "16=Y | 17=Y",
                                    std::string("40 | 4=") + c.type_of_bill + "\n90 | " + c.trailer + "\n");
        EXPECT_EQ(convert_claim("005010", records, {"CLM*"}), std::string(c.clm) + "\n") << c.name;
    }
}

TEST(ClaimSegment, IndicatorsByGuide) {
    std::string records = claim("19=20260105 | 28=I | 50=A | 52=N | 53=11", "16=R | 17=W", "40 | 4=111\n");
    EXPECT_EQ(convert_claim("005010", records, {"CLM*"}), "CLM*PCN0001*0***11>A>1**A*W*M***********11\n");
    EXPECT_EQ(convert_claim("004010", records, {"CLM*"}), "CLM*PCN0001*0***11>A>1*N*A*W*M*********Y**11\n");
    std::string unsigned_claim = claim("19=20260105 | 28=I", "16=Y | 17=Y", "40 | 4=111\n");
    EXPECT_EQ(convert_claim("004010", unsigned_claim, {"CLM*"}), "CLM*PCN0001*0***11>A>1*Y**Y*Y*********Y\n");
}

// ---- claim dates ----------------------------------------------------------------------

TEST(ClaimDates, DischargeStatementAndAdmissionByGuide) {
    struct Case {
        const char* name;
        const char* x12_version;
        const char* header_fields;  // record 20
        const char* dates;
    };
    const Case cases[] = {
        {"blank discharge hour writes no 096", "005010", "17=20260110 | 19=20260110 | 20=20260114",
         "DTP*434*RD8*20260110-20260114\nDTP*435*D8*20260110\n"},
        {"discharge hour and admission hour", "005010", "17=20260110 | 18=14 | 19=20260110 | 20=20260114 | 22=11",
         "DTP*096*TM*1101\nDTP*434*RD8*20260110-20260114\nDTP*435*DT*202601101401\n"},
        {"hours outside the day become 0001", "005010", "17=20260110 | 18=31 | 19=20260110 | 20=20260114 | 22=24",
         "DTP*096*TM*0001\nDTP*434*RD8*20260110-20260114\nDTP*435*DT*202601100001\n"},
        {"4010 admission without hour: hour 00 minute 01", "004010", "17=20260110 | 19=20260110 | 20=20260114",
         "DTP*434*RD8*20260110-20260114\nDTP*435*DT*202601100001\n"},
        {"5010 period without through-date: from-date twice", "005010", "19=20260110",
         "DTP*434*RD8*20260110-20260110\n"},
        {"5010 zero through-date: from-date twice", "005010", "19=20260110 | 20=00000000",
         "DTP*434*RD8*20260110-20260110\n"},
        {"4010 period without through-date: one date", "004010", "19=20260110", "DTP*434*D8*20260110\n"},
        {"4010 zero through-date: one date", "004010", "19=20260110 | 20=00000000", "DTP*434*D8*20260110\n"},
        {"through-date without from-date: no period", "005010", "20=20260114", ""},
        {"4010 zero admission date with blank hour", "004010", "17=00000000 | 19=20260110 | 20=20260110",
         "DTP*434*RD8*20260110-20260110\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(convert_claim(c.x12_version, claim(std::string(c.header_fields) + " | 28=I"), {"DTP*"}), c.dates)
            << c.name;
    }
}

// ---- PWK, NTE, references -------------------------------------------------------------

TEST(ClaimSupplements, PaperworkNotesAndRemarks) {
    std::string remarks(120, 'R');
    remarks.replace(0, 12, "FIRST EIGHTY");
    std::string records = claim("19=20260105 | 28=O", "",
                                "26 | 4=PWK | 5=OB | 6=BM | 10=NO CONTROL NUMBER\n"
                                "26 | 4=NTE | 8=UPI | 9=FIRST NOTE\n"
                                "26 | 4=PWK | 5=RR | 6=FX | 9=CTL-2 | 10=REPORT\n"
                                "26 | 4=NTE | 8=ADD | 9=SECOND NOTE\n"
                                "90 | 18=" +
                                    remarks + "\n");
    const std::string remarks_80 = "NTE*ADD*" + remarks.substr(0, 80) + "\n";
    EXPECT_EQ(convert_claim("005010", records, {"PWK*", "NTE*"}),
              "PWK*OB*BM\nPWK*RR*FX***AC*CTL-2\nNTE*UPI*FIRST NOTE\nNTE*ADD*SECOND NOTE\n" + remarks_80);
    EXPECT_EQ(convert_claim("004010", records, {"PWK*"}),
              "PWK*OB*BM*****NO CONTROL NUMBER\nPWK*RR*FX***AC*CTL-2*REPORT\n");
}

TEST(ClaimReferences, PairSearchesAndAuthorizationCounts) {
    struct Case {
        const char* name;
        const char* x12_version;
        const char* payer_pairs;  // 30 fields 45 to 50
        const char* references;
    };
    const Case cases[] = {
        {"G1 twice in 4010", "004010", "45=AUTH-1 | 46=G1 | 47=AUTH-2 | 48=G1", "REF*G1*AUTH-1\nREF*G1*AUTH-2\n"},
        {"G1 once in 5010", "005010", "45=AUTH-1 | 46=G1 | 47=AUTH-2 | 48=G1", "REF*G1*AUTH-1\n"},
        {"4010: two of G1 and 9F together", "004010", "45=REF-1 | 46=9F | 47=AUTH-2 | 48=G1 | 49=AUTH-3 | 50=G1",
         "REF*9F*REF-1\nREF*G1*AUTH-2\n"},
        {"5010: one of each", "005010", "45=REF-1 | 46=9F | 47=AUTH-2 | 48=G1 | 49=AUTH-3 | 50=G1",
         "REF*9F*REF-1\nREF*G1*AUTH-2\n"},
        {"a G1 without value is not counted", "004010", "46=G1 | 47=AUTH-2 | 48=G1 | 49=AUTH-3 | 50=9F",
         "REF*G1*AUTH-2\nREF*9F*AUTH-3\n"},
        {"D9 and P4 are not taken from the first pair", "005010", "45=CLM-1 | 46=D9 | 47=PGM-2 | 48=P4",
         "REF*P4*PGM-2\n"},
        {"D9 from the second pair, 4N and G4 from any", "005010",
         "45=SPECIAL | 46=4N | 47=CLM-2 | 48=D9 | 49=PEER | 50=G4", "REF*D9*CLM-2\nREF*4N*SPECIAL\nREF*G4*PEER\n"},
    };
    for (const Case& c : cases) {
        std::string references = convert_claim(c.x12_version, claim("19=20260105 | 28=O", c.payer_pairs),
                                               {"REF*D9", "REF*4N", "REF*G4", "REF*G1", "REF*9F", "REF*P4"});
        EXPECT_EQ(references, c.references) << c.name;
    }
}

TEST(ClaimReferences, ClaimReferenceRecordAndOtherSources) {
    std::string records = claim("19=20260105 | 28=O | 51=MRN-1", "",
                                "31 | 21=ORIG-9\n34 | 4=LX | 10=ZZ | 16=LX | 23=IDE-1 | 24=OTHER | 25=IDE-3\n");
    EXPECT_EQ(convert_claim("005010", records, {"REF*F8", "REF*LX", "REF*LU", "REF*EA"}),
              "REF*F8*ORIG-9\nREF*LX*IDE-1\nREF*LX*IDE-3\nREF*LU*LOC-WEST\nREF*EA*MRN-1\n");
    EXPECT_EQ(convert_claim("004010", records, {"REF*F8", "REF*LX", "REF*LU", "REF*EA"}),
              "REF*F8*ORIG-9\nREF*LX*IDE-1\nREF*EA*MRN-1\n");
}

// A claim billed to its second payer: the references and day counts are that payer's,
// also after the claim reference record 34 (filed under the first payer) is read.
TEST(ClaimReferences, ReadFromThePayerBilled) {
    std::string records =
        "20 | 3=PCN0002 | 7=F | 8=19700412 | 19=20260105 | 28=I\n" + kPatient +
        "30 | 2=01 | 18=18 | 28=N | 29=FIRST | 35=FIRST PLAN | 45=AUTH-FIRST | 46=G1 | 47=PGM-FIRST | 48=P4 | 51=009\n"
        "34 | 4=LX | 23=IDE-1\n"
        "30 | 2=02 | 18=18 | 28=Y | 29=SECOND | 35=SECOND PLAN | 45=AUTH-SECOND | 46=G1 | 47=PGM-SECOND | 48=P4 "
        "| 51=002\n" +
        kUndatedServiceLine;
    // Loop 2300 reads the billed payer; the first payer's authorization follows in its own
    // other payer loop (2320).
    EXPECT_EQ(convert_claim("004010", records, {"REF*LX", "REF*G1", "REF*P4", "QTY*"}),
              "REF*LX*IDE-1\nREF*G1*AUTH-SECOND\nREF*P4*PGM-SECOND\nQTY*CA*2*DA\nREF*G1*AUTH-FIRST\n");
}

// ---- HI ------------------------------------------------------------------------------

// The record 70 fields other_diagnoses(n) fills: the first n other diagnosis fields.
std::string other_diagnoses(int count) {
    std::string fields;
    for (int k = 0; k < count; ++k) fields += " | " + std::to_string(31 + k) + "=D" + std::to_string(100 + k);
    return fields;
}

std::string repeated_entries(const std::string& qualifier, int first, int count) {
    std::string entries;
    for (int k = first; k < first + count; ++k) entries += "*" + qualifier + ">D" + std::to_string(100 + k);
    return entries;
}

TEST(ClaimCodes, OtherDiagnosesTwelveASegment) {
    struct Case {
        int count;
        std::string segments;
    };
    const Case cases[] = {
        {24, "HI" + repeated_entries("BF", 0, 12) + "\nHI" + repeated_entries("BF", 12, 12) + "\n"},
        {13, "HI" + repeated_entries("BF", 0, 12) + "\nHI" + repeated_entries("BF", 12, 1) + "\n"},
        {12, "HI" + repeated_entries("BF", 0, 12) + "\n"},
    };
    for (const Case& c : cases) {
        std::string records = claim("19=20150105 | 28=I", "", "70 | 30=A01" + other_diagnoses(c.count) + "\n");
        EXPECT_EQ(convert_claim("005010", records, {"HI*BF"}), c.segments) << c.count << " other diagnoses";
    }
}

TEST(ClaimCodes, PresentOnAdmissionIndicator) {
    struct Case {
        const char* name;
        const char* field;  // 70 field 31, quoted to keep its blanks
        const char* segment;
    };
    const Case cases[] = {
        {"eight characters ending in Y", "\"E119   Y\"", "HI*BF>E119>>>>>>>Y\n"},
        {"seven-character code with indicator", "\"K5733A1N\"", "HI*BF>K5733A1>>>>>>>N\n"},
        {"seven characters: no indicator", "\"E119   \"", "HI*BF>E119\n"},
        {"indicator without a code: no entry", "\"       Y\"", ""},
    };
    for (const Case& c : cases) {
        std::string records = claim("19=20150105 | 28=I", "", std::string("70 | 31=") + c.field + "\n");
        EXPECT_EQ(convert_claim("005010", records, {"HI*BF"}), c.segment) << c.name;
    }
}

TEST(ClaimCodes, AdmittingDiagnosisAndReasonsForVisit) {
    struct Case {
        const char* name;
        const char* x12_version;
        const char* inpatient;  // 20 field 28
        const char* codes;      // record 70 fields
        const char* segments;
    };
    const Case cases[] = {
        {"5010 inpatient: admitting, then the reasons", "005010", "I", "30=A01 | 55=R1030 | 56=R52",
         "HI*BK>A01\nHI*BJ>R1030\nHI*PR>R52\n"},
        {"5010 outpatient: reasons, the repeat of the first left out", "005010", "O",
         "30=A01 | 55=R1010 | 56=R1010 | 57=R109 | 58=R52", "HI*BK>A01\nHI*PR>R1010*PR>R109*PR>R52\n"},
        {"5010 qualifier BJ on an outpatient claim", "005010", "O", "29=BJ | 30=A01 | 55=R1030 | 56=R52",
         "HI*BK>A01\nHI*BJ>R1030\nHI*PR>R52\n"},
        {"5010 blank admitting diagnosis writes no entry", "005010", "I", "30=A01", "HI*BK>A01\n"},
        {"4010 outpatient: admitting field as reason in the principal segment", "004010", "O",
         "30=A01 | 55=R1010 | 59=\"E8889  Y\"", "HI*BK>A01*ZZ>R1010*BN>E8889>>>>>>>Y\n"},
        {"4010 inpatient without admitting: first reason", "004010", "I", "30=A01 | 56=R52", "HI*BK>A01*ZZ>R52\n"},
        {"4010 qualifier given", "004010", "O", "29=BJ | 30=A01 | 55=R1030", "HI*BK>A01*BJ>R1030\n"},
    };
    for (const Case& c : cases) {
        std::string records =
            claim(std::string("19=20150105 | 28=") + c.inpatient, "", std::string("70 | ") + c.codes + "\n");
        EXPECT_EQ(convert_claim(c.x12_version, records, {"HI*BK", "HI*BJ", "HI*PR"}), c.segments) << c.name;
    }
}

TEST(ClaimCodes, ProceduresSpansOccurrencesValuesAndConditions) {
    std::string records = claim("19=20150105 | 27=470 | 28=I", "",
                                "40 | 8=11 | 9=20150101 | 10=00 | 11=20150102 | 12=42 | 13=00000000 | 14=24 "
                                "| 22=70 | 23=20150101 | 24=00000000 | 25=74 | 53=M2 | 56=M3 | 57=20150102\n"
                                "41 | 4=17 | 5=00 | 6=39 | 16=A1 | 17=00000005000 | 18=80 | 19=0000000000{ | 20=01\n"
                                "70 | 13=0270 | 14=00000000 | 27=9 | 71=8872   20150103 | 72=\"       20150104\"\n");
    EXPECT_EQ(
        convert_claim("005010", records, {"HI*"}),
        "HI*DR>470\nHI*BR>0270\nHI*BQ>8872>D8>20150103\nHI*BI>70>RD8>20150101-20150101*BI>M3>RD8>20150102-20150102\n"
        "HI*BH>11>D8>20150101\nHI*BE>A1>>>50*BE>80>>>0*BE>01\nHI*BG>17*BG>39\n");
    std::string procedure_codes = claim("19=20150105 | 28=I", "", "70 | 13=99213 | 14=20150102 | 27=4 | 71=J1100\n");
    EXPECT_EQ(convert_claim("004010", procedure_codes, {"HI*"}), "HI*BP>99213>D8>20150102\nHI*BO>J1100\n");
    EXPECT_EQ(convert_claim("005010", procedure_codes, {"HI*"}), "HI*BR>99213>D8>20150102\nHI*BQ>J1100\n");
}

// Under 5010 the ICD-10 qualifiers follow the claim's date: the statement period's
// from-date, else the earliest line date; 4010 always ICD-9.
TEST(ClaimCodes, CodeListQualifiersFollowTheClaimsDate) {
    struct Case {
        const char* name;
        const char* x12_version;
        const char* statement_from;  // 20 field 19, "" for none
        const char* line_dates;      // record 50 slot from-dates, with their revenue codes
        const char* segments;
    };
    const char* const icd9 =
        "HI*BK>A01*ZZ>R1010*BN>V001\nHI*DR>470\nHI*BF>E119\nHI*BR>0270\nHI*BQ>8872\nHI*BI>70>RD8>20150101-20150101\n";
    const char* const icd9_5010 =
        "HI*BK>A01\nHI*PR>R1010\nHI*BN>V001\nHI*DR>470\nHI*BF>E119\nHI*BR>0270\nHI*BQ>8872\n"
        "HI*BI>70>RD8>20150101-20150101\n";
    const char* const icd10 =
        "HI*ABK>A01\nHI*APR>R1010\nHI*ABN>V001\nHI*DR>470\nHI*ABF>E119\nHI*BBR>0270\nHI*BBQ>8872\n"
        "HI*BI>70>RD8>20150101-20150101\n";
    const Case cases[] = {
        {"day before ICD-10", "005010", "20150930", "", icd9_5010},
        {"first ICD-10 day", "005010", "20151001", "", icd10},
        {"no date at all", "005010", "", "", icd10},
        {"line date only, before ICD-10", "005010", "", "4=0450 | 42=20150930", icd9_5010},
        {"line date only, first ICD-10 day", "005010", "", "4=0450 | 42=20151001", icd10},
        {"statement date decides over an earlier line date", "005010", "20151001", "4=0450 | 42=20150930", icd10},
        {"earliest of the slots that hold a line", "005010", "",
         "4=0450 | 42=20151005 | 11=0000 | 49=20150101 | 18=0300 | 56=20150930", icd9_5010},
        {"unreadable statement date: the line date", "005010", "00000000", "4=0450 | 42=20150930", icd9_5010},
        {"4010 keeps ICD-9 for a recent claim", "004010", "20240301", "", icd9},
    };
    for (const Case& c : cases) {
        std::string header = "27=470 | 28=O";
        if (*c.statement_from) header += std::string(" | 19=") + c.statement_from;
        std::string lines = *c.line_dates ? std::string("50 | ") + c.line_dates + "\n" : "";
        std::string records = claim(header, "",
                                    "40 | 22=70 | 23=20150101\n70 | 13=0270 | 30=A01 | 31=E119 | 55=R1010 | 59=V001 "
                                    "| 71=8872\n" +
                                        lines);
        EXPECT_EQ(convert_claim(c.x12_version, records, {"HI*"}), c.segments) << c.name;
    }
}

// ---- CN1, AMT, CRC, CR6, QTY ----------------------------------------------------------

TEST(ClaimAmounts, ContractAmountsAndDayCountsByGuide) {
    std::string records = claim("19=20260105 | 23=00000030000 | 24=00000002500 | 28=I | 30=5 | 31=00000120000",
                                "26=00000045000 | 51=004 | 52=000 | 54=012");
    EXPECT_EQ(convert_claim("005010", records, {"CN1*", "AMT*", "QTY*"}), "CN1*5*1200\nAMT*F3*25\n");
    EXPECT_EQ(convert_claim("004010", records, {"CN1*", "AMT*", "QTY*"}),
              "CN1*5*1200\nAMT*C5*450\nAMT*F3*25\nAMT*F5*300\nQTY*CA*4*DA\nQTY*LA*12*DA\n");
}

TEST(ClaimConditions, ScreeningReferralAndHomeHealthByGuide) {
    std::string records = claim("19=20260105 | 28=I | 56=N | 57=AV", "",
                                "71 | 5=20251201 | 6=20260101 | 7=00000000 | 9=SVC-1 | 16=3 | 27=00000000 "
                                "| 28=20251125\n");
    EXPECT_EQ(convert_claim("005010", records, {"CRC*", "CR6*"}), "CRC*ZZ*N*NU\n");
    // A period with a zero date writes neither RD8 nor the period.
    EXPECT_EQ(convert_claim("004010", records, {"CRC*", "CR6*"}), "CR6*3*20251201********ID*SVC-1******F\n");
}

}  // namespace
}  // namespace instconv_test
