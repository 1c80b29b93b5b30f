// A small institutional fixture that the end-to-end tests vary: one file, one batch, one
// outpatient claim billed to the patient's own plan.
#pragma once

#include <string>

namespace instconv_test {

inline const std::string kSmokeFileHeader =
    "01 | 2=SUBM01 | 6=RECV01 | 18=T | 24=ALMA RUIZ | 28=000101 | 36=SENDER01 | 35=RECEIVER01 | @190=60 "
    "| 42=005010 | 48=HARBOR CLAIMS SERVICE | 49=NORTH RIVER HEALTH PLAN\n"
    "02 | 3=5055550100 | 4=TE\n";

inline const std::string kSmokeBatch =
    "10 | 53=1234567893 | 35=560001234 | 15=NM | 16=871020000 | 11=5055550123 | 34=282N00000X\n"
    "11 | 2=MESA VERDE GENERAL HOSPITAL | 3=100 CANYON ROAD | 5=ALBUQUERQUE | 6=BILLING OFFICE\n";

inline const std::string kSmokeClaim =
    "20 | 3=PCN0001 | 7=F | 8=19700412 | 19=20260105 | 20=20260105 | 28=O | 15=NM | 16=87102\n"
    "25 | 4=OKAFOR | 5=NKECHI | 8=12 MESA LANE | 10=ALBUQUERQUE\n"
    "30 | 2=01 | 15=F | 16=Y | 17=Y | 18=18 | 27=19700412 | 28=Y | 29=NRHP1 | 33=CI | 35=NORTH RIVER HEALTH PLAN "
    "| 38=OKAFOR | 39=NKECHI | 44=NR5550001\n"
    "40 | 4=131\n"
    "50 | 4=0450 | 7=00000015000 | 36=99283 | 42=20260105 | 84=00000010\n"
    "90 | 13=00000015000\n";

// A service line without a date or codes, for the tests of claim-level loops: a claim
// cannot be billed without a line, and this one adds no claim-level segment.
inline const std::string kUndatedServiceLine = "50 | 4=0450 | 7=00000015000\n";

inline std::string smoke_fixture() { return kSmokeFileHeader + kSmokeBatch + kSmokeClaim; }

}  // namespace instconv_test
