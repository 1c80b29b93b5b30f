// The status and service line blocks in memory: a small 277 goes through the report writer
// with the blocks plugged in, and the lines they write are compared with the expected ones.
// Descriptions come from an in-memory table keyed by the same seek keys as the dBASE tables.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "statrep/codetables/code_table_keys.h"
#include "statrep/report/code_cache.h"
#include "statrep/report/report_writer.h"
#include "statrep/report/status_blocks.h"
#include "tests/statrep/test_support.h"

namespace statrep {
namespace {

using statrep_test::Isa;
using statrep_test::TempDir;
using statrep_test::WriteFile;

// Code tables held in memory under their seek keys; a file named in `missing` cannot be
// opened, so its lookups give the empty text as a dBASE table that is not there does.
class MemoryCodeTables : public CodeTables {
public:
    bool StartCodeTables() override { return true; }
    void SetDataDirectory(const std::string&) override {}
    bool OpenStatusCodeTable() override { return true; }
    void CloseStatusCodeTable() override {}
    std::string LookupStatusCode(StatusCodeType type, const std::string& code) override {
        if (code.empty()) return {};
        return find(kStatusResponseCodeTable.file, StatusCodeKey(type, code));
    }
    std::string LookupCodeDescription(int table_number, const std::string& code) override {
        const CodeTableDefinition* table = CodeTableForNumber(table_number);
        if (!table) return {};
        if (missing.count(table->file)) {
            if (open_after_failed_lookup) missing.erase(table->file);
            return {};
        }
        return find(table->file, CodeDescriptionKey(*table, code));
    }

    std::map<std::pair<std::string, std::string>, std::string> descriptions;  // (file, key)
    std::map<std::string, bool> missing;
    bool open_after_failed_lookup = false;  // a missing table can be opened after one failed lookup

private:
    std::string find(const std::string& file, const std::string& key) const {
        auto found = descriptions.find({file, key});
        return found != descriptions.end() ? found->second : kDescriptionNotAvailable;
    }
};

// A description of `words` words, long enough to wrap over many lines.
std::string LongText(int words) {
    std::string text;
    for (int i = 0; i < words; ++i) text += "word" + std::to_string(i % 10) + " ";
    return text;
}

std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

class StatusBlocksTest : public ::testing::Test {
protected:
    StatusBlocksTest() {
        auto status = [this](StatusCodeType type, const char* code, const char* text) {
            tables_.descriptions[{kStatusResponseCodeTable.file, StatusCodeKey(type, code)}] = text;
        };
        status(StatusCodeType::kCategory, "A1", "Received.");
        status(StatusCodeType::kCategory, "A7", "Rejected, invalid information.");
        status(StatusCodeType::kCategory, "F1", "Finalized, paid.");
        status(StatusCodeType::kCategory, "LONG", LongText(200).c_str());
        status(StatusCodeType::kStatus, "20", "Accepted for processing.");
        status(StatusCodeType::kStatus, "21", "Missing or invalid information.");
        status(StatusCodeType::kStatus, "65", "Paid.");
        status(StatusCodeType::kEntity, "85", "Billing provider.");
        status(StatusCodeType::kEntity, "IL", "Subscriber.");
        status(StatusCodeType::kCodeList, "HC", "Procedure codes.");
        auto code = [this](const CodeTableDefinition& table, const char* code, const char* text) {
            tables_.descriptions[{table.file, CodeDescriptionKey(table, code)}] = text;
        };
        code(kProcedureCodeTable, "99213", "Office visit.");
        code(kProcedureCodeTable, "LONG1", LongText(200).c_str());
        code(kModifierCodeTable, "25", "Separate visit.");
        code(kModifierCodeTable, "59", "Distinct service.");
        code(kRevenueCodeTable, "0450", "Emergency room.");
        code(kRevenueCodeTable, "0300", "Laboratory.");
        code(kDiagnosisCodeTable, "E119", "Diabetes.");
    }

    // The report of one set: a receiver response with `receiver` after its TRN (none when
    // empty), a provider, and one claim with `claim` after its TRN.
    std::string report(const std::string& receiver, const std::string& claim) {
        std::string set = "ST*277*0001~BHT*0010*08*B*20250314*0930*DG~HL*1**20*1~NM1*PR*2*P*****PI*P1~"
                          "HL*2*1*21*1~NM1*41*2*R*****46*R1~";
        if (!receiver.empty()) set += "TRN*1*RT~" + receiver;
        set += "HL*3*2*19*1~NM1*1P*2*C*****XX*1~HL*4*3*22*0~NM1*IL*1*DOE*JOHN~TRN*2*C1~" + claim + "SE*1*0001~";
        WriteFile(dir_.file("in.277"),
                  Isa() + "GS*HN*S*R*20250314*0930*1*X*005010X212~" + set + "GE*1*1~IEA*1*000000001~");
        input_.Reader().OpenInput(dir_.file("in.277"));
        std::ostringstream out;
        StatusBlocks blocks(input_, tables_);
        ReportWriter writer(input_, out, &blocks);
        EXPECT_EQ(WalkEnvelopes(input_.Reader(), input_.Envelopes(), writer), 0);
        input_.Reader().CloseInput();
        return out.str();
    }

    TempDir dir_;
    RunErrors errors_{dir_.file("ANSI277.ERR")};
    InputFileHandling input_{errors_};
    MemoryCodeTables tables_;
};

struct BlockCase {
    const char* name;
    const char* receiver;  // segments of the receiver response, after its TRN
    const char* claim;     // segments of the claim, after its TRN
    std::vector<std::string> expected;  // consecutive lines of the report
};

class StatusBlockCases : public StatusBlocksTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(StatusBlockCases, WritesTheExpectedLines) {
    const BlockCase& c = GetParam();
    std::string text = report(c.receiver, c.claim);
    EXPECT_NE(text.find(CrLfLines(c.expected)), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Report, StatusBlockCases,
    ::testing::ValuesIn(std::vector<BlockCase>{
        // The same STC02 to STC12 twice: one heading, entries numbered on.
        {"RepeatedValuesShowTheHeadingOnce", "", "STC*A1:20*20250314*WQ~STC*A7:21:85*20250314*WQ~",
         {"  Trace #: C1", "", "Status General:", "  Status Date: 03/14/2025", "",
          "Status Response #1: (Accepted)", "  Category:  A1 - Received.", "  Status:    20 - Accepted for processing.",
          "", "Status Response #2: (Accepted)", "  Category:  A7 - Rejected, invalid information.",
          "  Status:    21 - Missing or invalid information.", "  Entity:    85 - Billing provider.", "", "",
          "Total Responses In This Transaction Set:  1"}},
        // A value that changes brings the heading again, with every value of the new STC.
        {"AChangedValueRepeatsTheHeading", "", "STC*A1:20*20250314*WQ~STC*A1:20*20250314*WQ*15~",
         {"Status Response #1: (Accepted)", "  Category:  A1 - Received.", "  Status:    20 - Accepted for processing.",
          "", "Status General:", "  Status Date: 03/14/2025", "  Total Submitted Charges: $15.00", "",
          "Status Response #2: (Accepted)"}},
        // STC10 and STC11 get the numbers after STC01; the next STC goes on from there.
        {"CompositesAreNumberedOn", "", "STC*A7:21:IL*20250314*U*******A7:65:85*F1:20~STC*A1:20*20250314*U~",
         {"Status Response #1: (Rejected)", "  Category:  A7 - Rejected, invalid information.",
          "  Status:    21 - Missing or invalid information.", "  Entity:    IL - Subscriber.", "",
          "Status Response #2: (Rejected)", "  Category:  A7 - Rejected, invalid information.",
          "  Status:    65 - Paid.", "  Entity:    85 - Billing provider.", "", "Status Response #3: (Rejected)",
          "  Category:  F1 - Finalized, paid.", "  Status:    20 - Accepted for processing.", "",
          "Status Response #4: (Rejected)"}},
        // A code list qualifier replaces the lookup of the status code.
        {"QualifiedStatusCodes", "", "STC*A1:N12:85:RX*20250314~STC*A1:20::ZZ*20250314~",
         {"Status Response #1:", "  Category:  A1 - Received.",
          "  Status:   N12 - Description Unavailable (NCPDP Reject/Payment Code)", "  Entity:    85 - Billing provider.",
          "", "Status Response #2:", "  Category:  A1 - Received.", "  Status:    20 - Unknown Status Code Type", ""}},
        // Codes not in the table, and an empty category, still get their lines.
        {"MissingAndEmptyCodes", "", "STC*:999:QQ*20250314~",
         {"Status Response #1:", "  Category:     - ", "  Status:   999 - *** Code Description Not Available ***",
          "  Entity:    QQ - *** Code Description Not Available ***", ""}},
        // Action texts belong to claims and service lines only.
        {"NoActionTextAboveTheClaim", "STC*A1:20*20250314*WQ~", "STC*A1:20*20250314*X~",
         {"Receiver Status:", "  Status Date: 03/14/2025", "", "Status Response #1:", "  Category:  A1 - Received."}},
        {"ClaimActionTextOnlyForWqAndU", "", "STC*A1:20*20250314*X~",
         {"Status General:", "  Status Date: 03/14/2025", "", "Status Response #1:", "  Category:  A1 - Received."}},
        {"PaymentByCheck", "", "STC*F1:65*20250314*WQ*1234.5*1200*20250401*CHK*20250402*EFT77~",
         {"Status General:", "  Status Date: 03/14/2025", "  Total Submitted Charges: $1,234.50",
          "  Claim Payment Amt: $1,200.00   Payment Date: 04/01/2025  Method: Check",
          "  Check Issue/EFT Eff Date: 04/02/2025  Check/EFT Trace #: EFT77", "", "Status Response #1: (Accepted)"}},
        {"PaymentByWireWithoutDates", "", "STC*F1:65*20250314*WQ**1200**FWT**EFT77~",
         {"  Status Date: 03/14/2025", "  Claim Payment Amt: $1,200.00  Method: Wire", "  Check/EFT Trace #: EFT77",
          "", "Status Response #1: (Accepted)"}},
        {"OtherPaymentMethodIsShownAsItsCode", "", "STC*F1:65*20250314*WQ**0*20250401*ACH~",
         {"  Claim Payment Amt: $0.00   Payment Date: 04/01/2025  Method: ACH", "", "Status Response #1: (Accepted)"}},
        // Charges that are no number leave an empty line; payment date, method and trace need
        // a payment amount; a payment amount that is no number leaves no line when nothing
        // follows it.
        {"PaymentDetailsNeedAnAmount", "", "STC*F1:65*20250314*WQ*abc**20250401*CHK*20250402*EFT77~STC*F1:65****x~",
         {"Status General:", "  Status Date: 03/14/2025", "", "", "Status Response #1: (Accepted)",
          "  Category:  F1 - Finalized, paid.", "  Status:    65 - Paid.", "", "Status General:", "",
          "Status Response #2:"}},
        // STC12 wraps at 61 under its label.
        {"StatusMessageWrapsAt61", "",
         "STC*A1:20*20250314*WQ*********Your claim is held: see the letter we sent about the missing referral forms.~",
         {"  Status Date: 03/14/2025", "  Status Desc: Your claim is held: see the letter we sent about the",
          "               missing referral forms.", "", "Status Response #1: (Accepted)"}},
        // A description that needs more than ten lines shows its first ten.
        {"LongDescriptionIsCutAtTenLines", "", "STC*LONG:20*20250314~",
         {"  Category:LONG - word0 word1 word2 word3 word4 word5 word6 word7 word8",
          "                  word9 word0 word1 word2 word3 word4 word5 word6 word7",
          "                  word8 word9 word0 word1 word2 word3 word4 word5 word6",
          "                  word7 word8 word9 word0 word1 word2 word3 word4 word5",
          "                  word6 word7 word8 word9 word0 word1 word2 word3 word4",
          "                  word5 word6 word7 word8 word9 word0 word1 word2 word3",
          "                  word4 word5 word6 word7 word8 word9 word0 word1 word2",
          "                  word3 word4 word5 word6 word7 word8 word9 word0 word1",
          "                  word2 word3 word4 word5 word6 word7 word8 word9 word0",
          "                  word1 word2 word3 word4 word5 word6 word7 word8 word9",
          "  Status:    20 - Accepted for processing."}},
        // A service line: codes with descriptions, a modifier in position 2, amounts, and the
        // status block indented by two blanks.
        {"ServiceLineBlock", "",
         "STC*A1:20*20250314*WQ~SVC*HC:99213::25*100*80*0450***2~STC*F1:65:IL*20250314*U~REF*FJ*7~REF*XZ*RX9~"
         "DTP*472*D8*20250301~",
         {"", "--- Claim # 1 Service Line Status Response # 1 ---", "", "  Service Line Item Identification: 7",
          "  Service Line Date:                03/01/2025", "  Type:       HC - Procedure codes.",
          "  Code:    99213 - Office visit.", "  Mod #2:     25 - Separate visit.", "  Rev Code: 0450 - Emergency room.",
          "  Line Item Charge Amount:          $100.00", "  Line Item (Provider) Payment Amt: $80.00",
          "  Original Units of Service Count:  2", "  Pharmacy Prescription No:         RX9", "",
          "  Line Item Status:", "    Status Date: 03/14/2025", "", "  Status Response #1: (Rejected)",
          "    Category:  F1 - Finalized, paid.", "    Status:    65 - Paid.", "    Entity:    IL - Subscriber.", "",
          "", "Total Responses In This Transaction Set:  1"}},
        {"ModifiersInEveryPosition", "", "STC*A1:20~SVC*HC:99213:59:25:QX:59*10~STC*A1:20~",
         {"  Code:    99213 - Office visit.", "  Mod #1:     59 - Distinct service.", "  Mod #2:     25 - Separate visit.",
          "  Mod #3:     QX - *** Code Description Not Available ***", "  Mod #4:     59 - Distinct service.",
          "  Line Item Charge Amount:          $10.00"}},
        {"ModifierInTheLastPositionOnly", "", "STC*A1:20~SVC*HC:99213::::25*10~STC*A1:20~",
         {"  Code:    99213 - Office visit.", "  Mod #4:     25 - Separate visit.",
          "  Line Item Charge Amount:          $10.00"}},
        // Only AD, HC, ID and NU have a table; a charge that is no number keeps its indentation.
        {"UnknownQualifierHasNoTable", "", "STC*A1:20~SVC*WK:A1234*abc~STC*A1:20~",
         {"  Type:       WK - *** Code Description Not Available ***",
          "  Code:    A1234 - Descriptions for this code type (WK) are not on file", "  ", "", "  Status Response #1:"}},
        {"DiagnosisAndRevenueQualifiers", "", "STC*A1:20~SVC*ID:E119*10~STC*A1:20~SVC*NU:0300*10~STC*A1:20~",
         {"  Code:     E119 - Diabetes.", "  Line Item Charge Amount:          $10.00", "", "  Status Response #1:",
          "    Category:  A1 - Received.", "    Status:    20 - Accepted for processing.", "",
          "--- Claim # 1 Service Line Status Response # 2 ---", "", "  Type:       NU - *** Code Description Not Available ***",
          "  Code:     0300 - Laboratory."}},
        // Service line descriptions wrap at 59 after the two-blank indentation.
        {"ServiceLineStatusWrapsAt59", "", "STC*A1:20~SVC*HC:99213*10~STC*LONG:20~",
         {"  Status Response #1:", "    Category:LONG - word0 word1 word2 word3 word4 word5 word6 word7 word8",
          "                    word9 word0 word1 word2 word3 word4 word5 word6"}},
        {"LongCodeDescriptionIsCutAtTenLines", "", "STC*A1:20~SVC*HC:LONG1*10~STC*A1:20~",
         {"  Code:    LONG1 - word0 word1 word2 word3 word4 word5 word6 word7 word8",
          "                   word9 word0 word1 word2 word3 word4 word5 word6 word7",
          "                   word8 word9 word0 word1 word2 word3 word4 word5 word6",
          "                   word7 word8 word9 word0 word1 word2 word3 word4 word5",
          "                   word6 word7 word8 word9 word0 word1 word2 word3 word4",
          "                   word5 word6 word7 word8 word9 word0 word1 word2 word3",
          "                   word4 word5 word6 word7 word8 word9 word0 word1 word2",
          "                   word3 word4 word5 word6 word7 word8 word9 word0 word1",
          "                   word2 word3 word4 word5 word6 word7 word8 word9 word0",
          "                   word1 word2 word3 word4 word5 word6 word7 word8 word9",
          "  Line Item Charge Amount:          $10.00"}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusBlocksTest, AMissingCodeTableLeavesTheDescriptionEmpty) {
    tables_.missing[kModifierCodeTable.file] = true;
    std::string text = report("", "STC*A1:20~SVC*HC:99213:25*10~STC*A1:20~");
    EXPECT_NE(text.find("\r\n  Mod #1:     25 - \r\n"), std::string::npos) << text;
}

// A table that cannot be opened is tried again at the next lookup, so the empty text of one
// service line is not kept for the next: here the table can be opened after the first try.
TEST_F(StatusBlocksTest, ATableThatAppearsLaterDescribesTheNextLine) {
    tables_.missing[kModifierCodeTable.file] = true;
    tables_.open_after_failed_lookup = true;
    std::string text = report("", "STC*A1:20~SVC*HC:99213:25*10~STC*A1:20~SVC*HC:99213:25*10~STC*A1:20~");
    std::size_t first = text.find("\r\n  Mod #1:     25 - \r\n");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("\r\n  Mod #1:     25 - Separate visit.\r\n", first), std::string::npos) << text;
}

}  // namespace
}  // namespace statrep

namespace statrep {
namespace {

// The described-code cache answers only with the wrapping kept for exactly that kind, width
// and code, also after it has started over because too many codes came.
TEST(DescribedCodeCache, AnswersOnlyForTheKindWidthAndCodeKept) {
    DescribedCodeCache cache;
    auto wrapping_of = [](int kind, std::size_t width, const std::string& code) {
        return WrapText("kind " + std::to_string(kind) + " code " + code + " described at some length", width);
    };
    std::vector<std::string> codes;
    for (int i = 0; i < 3000; ++i) codes.push_back(std::to_string(i));
    const int kinds[] = {0, 1, 17};
    const std::size_t widths[] = {59, 60, 61};
    for (const std::string& code : codes) {
        for (int kind : kinds) {
            for (std::size_t width : widths) cache.Keep(kind, width, code, wrapping_of(kind, width, code));
        }
    }
    int found = 0;
    for (const std::string& code : codes) {
        for (int kind : kinds) {
            for (std::size_t width : widths) {
                const WrappedText* kept = cache.Find(kind, width, code);
                if (!kept) continue;
                ++found;
                const WrappedText expected = wrapping_of(kind, width, code);
                ASSERT_EQ(kept->count, expected.count) << code;
                ASSERT_EQ(kept->lines, expected.lines) << code;
            }
        }
    }
    EXPECT_GT(found, 0);
    // A few hundred codes, as a file brings, are all kept: none pushes another out.
    DescribedCodeCache small;
    for (int i = 0; i < 300; ++i) small.Keep(i % 3, 60, codes[static_cast<std::size_t>(i)], WrapText(codes[static_cast<std::size_t>(i)], 60));
    for (int i = 0; i < 300; ++i) {
        const WrappedText* kept = small.Find(i % 3, 60, codes[static_cast<std::size_t>(i)]);
        ASSERT_NE(kept, nullptr) << i;
        EXPECT_EQ(kept->lines[0], codes[static_cast<std::size_t>(i)]);
    }
    // A code too long to keep is handed back as passed and never found.
    const std::string long_code(DescribedCodeCache::kMaxCodeLength + 1, 'X');
    const WrappedText wrapped = WrapText("long", 60);
    EXPECT_EQ(&cache.Keep(0, 60, long_code, wrapped), &wrapped);
    EXPECT_EQ(cache.Find(0, 60, long_code), nullptr);
    EXPECT_EQ(cache.Find(0, 60, long_code.substr(0, DescribedCodeCache::kMaxCodeLength)), nullptr);
}

}  // namespace
}  // namespace statrep
