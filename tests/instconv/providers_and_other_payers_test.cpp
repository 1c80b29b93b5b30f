// End to end: claims with every claim-level provider role and two other payers with their
// adjustments, amounts and name loops, under each guide, compared with golden files; the
// focused checks name the segments of these loops so that a golden change elsewhere does
// not hide them.
#include <gtest/gtest.h>

#include <string>

#include "conversion_harness.h"
#include "smoke_fixture.h"

namespace instconv_test {
namespace {

std::string header(const char* version) {
    std::string text = kSmokeFileHeader;
    text.replace(text.find("42=005010"), 9, std::string("42=") + version);
    return text;
}

const std::string kProviderClaim =
    "20 | 3=PCN0002 | 7=M | 8=19581107 | 19=20260110 | 20=20260112 | 28=I | 15=NM | 16=87102 "
    "| 39=EAST VALLEY SURGERY CENTER | 40=40 RIO GRANDE BLVD | 42=ALBUQUERQUE | 43=NM | 44=871040000 "
    "| 55=1098765430 | 46=FAC100 | 47=G2\n"
    "25 | 4=GARZA | 5=LUIS | 8=7 SIERRA CT | 10=ALBUQUERQUE\n"
    "30 | 2=02 | 15=M | 16=Y | 17=Y | 18=18 | 27=19581107 | 28=N | 29=FIRST1 | 33=MB | 35=FIRST STATE PLAN "
    "| 38=GARZA | 39=LUIS | 44=FS778 | 42=GRP7 | 25=00000040000 | 47=AUTH55 | 48=G1 | 32=PM778\n"
    "31 | 18=7 SIERRA CT | 20=ALBUQUERQUE | 7=NM | 8=87104 | 21=ORIG77\n"
    "32 | 11=PO BOX 900 | 13=DENVER | 8=CO | 9=802010000\n"
    "37 | 9=MA130 | 14=20260201\n"
    "38 | 5=CO | 6=45 | 7=00000012000 | 8=000 | 9=PR | 10=1 | 11=00000003000 | 12=000\n"
    "39 | 5=D | 6=00000025000 | 7=A8 | 8=00000060000 | 9=O02 | 10=00000000500\n"
    "30 | 2=01 | 15=M | 16=Y | 17=Y | 18=18 | 27=19581107 | 28=Y | 29=NRHP1 | 33=CI "
    "| 35=NORTH RIVER HEALTH PLAN | 38=GARZA | 39=LUIS | 44=NR5550002\n"
    "30 | 2=03 | 15=F | 16=Y | 17=Y | 18=01 | 28=N | 29=THIRD3 | 33=CI | 35=THIRD MUTUAL | 38=GARZA | 39=ELENA "
    "| 44=TM001 | 36=TMFAC | 37=G2\n"
    "38 | 5=OA | 6=23 | 7=00000010000 | 8=000\n"
    "40 | 4=111\n"
    "50 | 4=0360 | 7=00000150000 | 36=47562 | 42=20260110 | 84=00000001\n"
    "53 | 4=STONE | 5=EVA\n"
    "54 | 4=OPRL | 5=1555555550 | 6=XX\n"
    "54 | 4=OPRL | 5=OPL2 | 6=G2 | 7=NRHP1\n"
    "70 | 30=K8020\n"
    "80 | 14=HALE | 15=NORA | 18=STONE | 19=EVA | 22=OTHERS | 23=OMAR | 26=ASH | 27=ADAM | 30=REYES | 31=RAFAEL "
    "| 34=BRANDT | 35=BEA\n"
    "81 | 5=ATTC | 6=1234567893 | 7=XX\n"
    "81 | 5=ATTC | 6=207RG0100X | 7=PXC\n"
    "81 | 5=ATTC | 6=AT9001 | 7=1G\n"
    "81 | 5=ATTC | 6=560009999 | 7=24\n"
    "81 | 5=OPRC | 6=1555555550 | 7=XX\n"
    "81 | 5=OTHC | 6=1666666660 | 7=XX\n"
    "81 | 5=OOPC | 6=1777777770 | 7=XX\n"
    "81 | 5=RNDC | 6=1888888880 | 7=XX\n"
    "81 | 5=REFC | 6=1999999990 | 7=XX\n"
    "90 | 13=00000150000\n";

std::string provider_fixture(const char* version) { return header(version) + kSmokeBatch + kProviderClaim; }

bool has_line(const std::string& lines, const std::string& segment) {
    return lines.find("\n" + segment + "\n") != std::string::npos || lines.rfind(segment + "\n", 0) == 0;
}

TEST(ProvidersAndOtherPayersTest, Claim5010) {
    const std::string lines = convert_and_compare_golden(provider_fixture("005010"), "providers_other_payers_5010");
    for (const char* segment :
         {"NM1*71*1*HALE*NORA****XX*1234567893", "PRV*AT*PXC*207RG0100X", "REF*1G*AT9001",
          "NM1*72*1*STONE*EVA****XX*1555555550", "NM1*ZZ*1*ASH*ADAM****XX*1777777770",
          "NM1*82*1*REYES*RAFAEL****XX*1888888880", "NM1*77*2*EAST VALLEY SURGERY CENTER*****XX*1098765430",
          "N4*ALBUQUERQUE*NM*87104", "REF*G2*FAC100", "NM1*DN*1*BRANDT*BEA****XX*1999999990",
          // first other payer (record 30 number 1)
          "SBR*S*18*GRP7******MB", "CAS*CO*45*120", "CAS*PR*1*30", "AMT*D*250", "AMT*A8*600", "OI***Y***Y",
          "MOA**5*MA130", "NM1*IL*1*GARZA*LUIS****MI*FS778", "NM1*PR*2*FIRST STATE PLAN*****PI*FIRST1",
          "N4*DENVER*CO*80201", "DTP*573*D8*20260201", "REF*F8*ORIG77", "REF*G1*AUTH55",
          // second other payer (record 30 number 3)
          "SBR*T*01*******CI", "CAS*OA*23*100", "NM1*IL*1*GARZA*ELENA****MI*TM001",
          "NM1*PR*2*THIRD MUTUAL*****PI*THIRD3", "NM1*77*2", "REF*G2*TMFAC"}) {
        EXPECT_TRUE(has_line(lines, segment)) << segment;
    }
    // The attending's tax identifier is not a 5010 qualifier; OTHC is a 4010 role; the payer
    // the claim is billed to has no 2320 loop.
    EXPECT_EQ(lines.find("560009999"), std::string::npos);
    EXPECT_EQ(lines.find("NM1*73*"), std::string::npos);
    // (at most its 2010BB NM1: one NM1 with its name in all).
    EXPECT_EQ(lines.find("NM1*PR*2*NORTH RIVER"), lines.rfind("NM1*PR*2*NORTH RIVER"));
    EXPECT_EQ(lines.find("SBR*P"), lines.rfind("SBR*P"));
}

TEST(ProvidersAndOtherPayersTest, Claim4010) {
    const std::string lines = convert_and_compare_golden(provider_fixture("004010"), "providers_other_payers_4010");
    for (const char* segment :
         {"NM1*71*1*HALE*NORA****XX*1234567893", "PRV*AT*ZZ*207RG0100X", "REF*1G*AT9001", "REF*EI*560009999",
          "NM1*72*1*STONE*EVA****XX*1555555550", "NM1*73*1*OTHERS*OMAR****XX*1666666660",
          "NM1*FA*2*EAST VALLEY SURGERY CENTER*****XX*1098765430", "REF*G2*FAC100", "SBR*S*18*GRP7******MB",
          "AMT*C4*400", "DMG*D8*19581107*M", "MOA**5*MA130", "NM1*QC*1******MI*PM778", "DMG*D8*17760704*F",
          "NM1*FA*2"}) {
        EXPECT_TRUE(has_line(lines, segment)) << segment;
    }
    for (const char* absent : {"NM1*ZZ*", "NM1*82*", "NM1*DN*", "NM1*77*"}) {
        EXPECT_EQ(lines.find(absent), std::string::npos) << absent;
    }
}

}  // namespace
}  // namespace instconv_test
