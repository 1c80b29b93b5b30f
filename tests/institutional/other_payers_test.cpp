// The other-payer loops written alone over small claims: which records 30 get a 2320 loop,
// the CAS grouping, the AMT, DMG, MIA and MOA rules, and the 2330 name loops.
#include "institutional/other_payers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "writer_bench.h"

namespace institutional_test {
namespace {

std::string claim_with(const char* version, const std::string& payers) {
    return file_header(version) + "20 | 3=PCN0001 | 7=F | 8=19700412 | 28=O\n" + "25 | 4=OKAFOR\n" + payers;
}

std::string other_payers_written(const std::string& fixture) {
    WriterBench bench(fixture);
    institutional::write_other_payer_loops(bench.x12(), bench.claim());
    return bench.take_lines();
}

// A record 30 named by its payer name, with the billed-to mark.
std::string payer(const char* name, const char* billed) {
    return std::string("30 | 2=01 | 18=18 | 28=") + billed + " | 35=" + name + "\n";
}

// The payer names of the NM1*PR segments written, in order.
std::vector<std::string> other_payer_names(const std::string& lines) {
    std::vector<std::string> names;
    for (size_t at = lines.find("NM1*PR*2*"); at != std::string::npos; at = lines.find("NM1*PR*2*", at + 1)) {
        size_t start = at + 9;
        names.push_back(lines.substr(start, lines.find_first_of("*~", start) - start));
    }
    return names;
}

TEST(OtherPayersTest, EveryRecord30ButTheClaimsPayer) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string payers;
        int payer_sequence;
        V others;
    } cases[] = {
        {"N Y N: the second is the payer", payer("ONE", "N") + payer("TWO", "Y") + payer("THREE", "N"), 2,
         V{"ONE", "THREE"}},
        {"none marked: the first is the payer and not written again",
         payer("ONE", "N") + payer("TWO", "N") + payer("THREE", ""), 1, V{"TWO", "THREE"}},
        {"two marked: the second one marked is an other payer", payer("ONE", "Y") + payer("TWO", "Y"), 1, V{"TWO"}},
        {"a single record 30 has no other payer", payer("ONE", "Y"), 1, V{}},
    };
    for (const Case& c : cases) {
        WriterBench bench(claim_with("005010", c.payers));
        EXPECT_EQ(bench.claim().payer.sequence, c.payer_sequence) << c.name;
        institutional::write_other_payer_loops(bench.x12(), bench.claim());
        const std::string lines = bench.take_lines();
        EXPECT_EQ(other_payer_names(lines), c.others) << c.name;
        // The cursor is back on the claim's payer for the loops after these.
        EXPECT_EQ(bench.claim().records.cursor(30), bench.claim().payer.item) << c.name;
        EXPECT_EQ(bench.claim().payer_sequence, c.payer_sequence) << c.name;
    }
}

TEST(OtherPayersTest, ChildRecordsAreReadFromTheirOwnRecord30) {
    const std::string lines = other_payers_written(claim_with("005010",
                                                              "30 | 2=01 | 18=18 | 28=Y | 35=BILLED\n"
                                                              "32 | 11=1 BILLED WAY | 13=SANTA FE | 8=NM | 9=87501\n"
                                                              "38 | 5=CO | 6=45 | 7=00000001000 | 8=000\n"
                                                              "30 | 2=12 | 18=18 | 28=N | 35=SECOND | 29=SEC01\n"
                                                              "32 | 11=2 SECOND ST | 13=TAOS | 8=NM | 9=875710000\n"
                                                              "37 | 14=20260120\n"
                                                              "38 | 5=PR | 6=2 | 7=00000002500 | 8=001000\n"));
    EXPECT_EQ(lines,
              "SBR*S*18~\n"
              "CAS*PR*2*25*1~\n"
              "NM1*PR*2*SECOND*****PI*SEC01~\n"
              "N3*2 SECOND ST~\n"
              "N4*TAOS*NM*87571~\n"
              "DTP*573*D8*20260120~\n");
}

// Only the segments of one kind, in order.
std::string segments_of(const std::string& lines, const std::string& id) {
    std::string out;
    for (size_t start = 0, end; start < lines.size(); start = end + 1) {
        end = lines.find('\n', start);
        if (lines.compare(start, id.size() + 1, id + "*") == 0) out += lines.substr(start, end - start + 1);
    }
    return out;
}

const std::string kBilled = "30 | 2=01 | 18=18 | 28=Y | 35=BILLED\n";

TEST(OtherPayersTest, AdjustmentsGroupedSixTripletsPerSegment) {
    std::string adjustments = "38 | 5=PR | 6=1 | 7=00000000500 | 8=000\n38";
    for (int k = 0; k < 7; ++k) {
        const int field = 5 + 4 * (k % 6);
        if (k == 6) adjustments += "\n38";
        adjustments += " | " + std::to_string(field) + "=CO | " + std::to_string(field + 1) + "=" +
                       std::to_string(10 + k) + " | " + std::to_string(field + 2) + "=00000000100";
    }
    // A blank group ends a record's rows: the reason after it is never read.
    adjustments += " | 13=OA | 14=99\n";
    const std::string lines = other_payers_written(claim_with("005010", kBilled + payer("OTHER", "N") + adjustments));
    EXPECT_EQ(segments_of(lines, "CAS"),
              "CAS*CO*10*1**11*1**12*1**13*1**14*1**15*1~\n"
              "CAS*CO*16*1~\n"
              "CAS*PR*1*5~\n");
}

TEST(OtherPayersTest, AmountsByGuide) {
    struct Case {
        const char* name;
        const char* version;
        std::string records;
        const char* expected;
    } cases[] = {
        {"5010 paid amount D of zero is written", "005010",
         "30 | 2=02 | 28=N | 25=00000009900\n39 | 5=D | 6=00000000000 | 7=EAF | 8=00000001500 | 9=B6 | 10=1\n",
         "AMT*D*0~\nAMT*EAF*15~\n"},
        {"5010 without row D: the prior payment, zero writes nothing", "005010",
         "30 | 2=02 | 28=N | 25=00000000000\n39 | 5=A8 | 6=00000000700\n", "AMT*A8*7~\n"},
        {"5010 without row D: a prior payment", "005010", "30 | 2=02 | 28=N | 25=00000009900\n", "AMT*D*99~\n"},
        {"4010 paid amount C4 and the 4010 keys", "004010",
         "30 | 2=02 | 28=N\n39 | 5=C4 | 6=00000002000 | 7=T3 | 8=00000000100 | 9=YT | 10=00000000200 | 11=EAF "
         "| 12=1\n",
         "AMT*C4*20~\nAMT*T3*1~\nAMT*YT*2~\n"},
    };
    for (const Case& c : cases) {
        const std::string lines = other_payers_written(claim_with(c.version, kBilled + c.records));
        EXPECT_EQ(segments_of(lines, "AMT"), c.expected) << c.name;
    }
}

TEST(OtherPayersTest, OtherSubscriberDemographicsUnder4010) {
    struct Case {
        const char* name;
        const char* version;
        const char* record_30;
        const char* expected;
    } cases[] = {
        {"a name without birth date gets the placeholder date", "004010", "30 | 18=01 | 28=N | 38=ROSS | 39=ANA",
         "DMG*D8*17760704*U~\n"},
        {"birth date and gender", "004010", "30 | 18=01 | 28=N | 38=ROSS | 27=19610203 | 15=F", "DMG*D8*19610203*F~\n"},
        {"an organisation without birth date has none", "004010", "30 | 18=01 | 28=N | 38=ROSS TRUST", ""},
        {"the patient is the subscriber: the patient's date", "004010", "30 | 18=18 | 28=N", "DMG*D8*19700412*F~\n"},
        {"no DMG under 5010", "005010", "30 | 18=01 | 28=N | 38=ROSS | 39=ANA", ""},
    };
    for (const Case& c : cases) {
        const std::string lines = other_payers_written(claim_with(c.version, kBilled + c.record_30 + "\n"));
        EXPECT_EQ(segments_of(lines, "DMG"), c.expected) << c.name;
    }
}

TEST(OtherPayersTest, AdjudicationSegments) {
    const std::string records =
        "30 | 2=02 | 28=N | 16=R | 17=Y\n"
        "37 | 4=MA01 | 5=N1 | 8=N4 | 9=MA02 | 13=MA05\n"
        "39 | 5=I01 | 6=00000000300 | 7=I02 | 8=00000000400 | 9=I24 | 10=00000000000 | 11=O02 | 12=00000001000 "
        "| 13=O09 | 14=00000000050\n";
    struct Case {
        const char* version;
        const char* expected;
    } cases[] = {
        {"005010", "OI***Y***M~\nMIA*3****MA01***************N1***N4*0~\nMOA**10*MA02****MA05**.5~\n"},
        {"004010", "OI***Y***M~\nMIA*3*4***MA01***************N1***N4*0~\nMOA**10*MA02****MA05**.5~\n"},
    };
    for (const Case& c : cases) {
        const std::string lines = other_payers_written(claim_with(c.version, kBilled + records));
        EXPECT_EQ(segments_of(lines, "OI") + segments_of(lines, "MIA") + segments_of(lines, "MOA"), c.expected)
            << c.version;
    }
}

TEST(OtherPayersTest, NameLoopsAndReferences) {
    const std::string records =
        "30 | 2=02 | 18=01 | 28=N | 35=SECOND PLAN | 5=SP5 | 38=ROSS | 39=ANA | 44=M123 | 32=PAT9 "
        "| 45=AUTH1 | 46=G1 | 47=REF9 | 48=9F | 49=777 | 50=EI | 36=FAC1 | 37=G2\n"
        "31 | 18=9 ELM ST | 20=RATON | 7=NM | 8=87740 | 21=ORIG1\n"
        "32 | 11=PO BOX 5 | 13=TAOS\n";
    const std::string lines_5010 = other_payers_written(claim_with("005010", kBilled + records));
    EXPECT_EQ(segments_of(lines_5010, "NM1") + segments_of(lines_5010, "REF") + segments_of(lines_5010, "N4"),
              "NM1*IL*1*ROSS*ANA****MI*M123~\n"
              "NM1*PR*2*SECOND PLAN*****PI*SP5~\n"
              "NM1*77*2~\n"
              "REF*F8*ORIG1~\n"
              "REF*EI*777~\n"
              "REF*G1*AUTH1~\n"
              "REF*9F*REF9~\n"
              "REF*G2*FAC1~\n"
              "N4*RATON*NM*87740~\n");
    // 4010: TJ for EI, one prior authorization or referral in all, the patient's identifier
    // at the payer, and FA for the facility. The payer N4 without state is left out.
    const std::string lines = other_payers_written(claim_with("004010", kBilled + records));
    EXPECT_EQ(segments_of(lines, "NM1") + segments_of(lines, "REF"),
              "NM1*IL*1*ROSS*ANA****MI*M123~\n"
              "NM1*PR*2*SECOND PLAN*****PI*SP5~\n"
              "NM1*QC*1******MI*PAT9~\n"
              "NM1*FA*2~\n"
              "REF*F8*ORIG1~\n"
              "REF*TJ*777~\n"
              "REF*G1*AUTH1~\n"
              "REF*G2*FAC1~\n");
}

TEST(OtherPayersTest, OtherPayerWithoutIdentifierHasNoQualifier) {
    const std::string lines =
        other_payers_written(claim_with("005010", kBilled + "30 | 28=N | 35=PLAN WITHOUT ID\n32 | 11=1 MAIN ST\n"));
    EXPECT_EQ(segments_of(lines, "NM1") + segments_of(lines, "N3"), "NM1*PR*2*PLAN WITHOUT ID~\nN3*1 MAIN ST~\n");
    // The payer number stands in for a blank payer identifier.
    EXPECT_EQ(segments_of(other_payers_written(claim_with("005010", kBilled + "30 | 28=N | 35=P | 5=NUM5\n")), "NM1"),
              "NM1*PR*2*P*****PI*NUM5~\n");
}

TEST(OtherPayersTest, OtherSubscriberWithoutMemberIdHasNoQualifier) {
    struct Case {
        const char* version;
        const char* record_30;
        const char* expected;
    } cases[] = {
        {"005010", "30 | 18=01 | 28=N | 38=ROSS | 39=ANA", "NM1*IL*1*ROSS*ANA~\n"},
        {"005010", "30 | 18=20 | 28=N | 38=ROSS TRUST | 44=T1", "NM1*IL*2*ROSS TRUST*****MI*T1~\n"},
        {"005010", "30 | 18=01 | 28=N | 38=ROSS TRUST | 44=T1", "NM1*IL*1*ROSS TRUST*****MI*T1~\n"},
        {"004010", "30 | 18=01 | 28=N | 38=ROSS TRUST | 44=T1", "NM1*IL*2*ROSS TRUST*****MI*T1~\n"},
    };
    for (const Case& c : cases) {
        const std::string lines = other_payers_written(claim_with(c.version, kBilled + c.record_30 + "\n"));
        EXPECT_EQ(segments_of(lines, "NM1").substr(0, segments_of(lines, "NM1").find('\n') + 1), c.expected)
            << c.record_30;
    }
}

}  // namespace
}  // namespace institutional_test
