// The report writer in memory: the line buffer, the places where the status and service line
// blocks plug in, and totals of kinds that have none.
#include <gtest/gtest.h>

#include <sstream>

#include "statrep/report/report_writer.h"
#include "tests/statrep/test_support.h"

namespace statrep {
namespace {

using statrep_test::Isa;
using statrep_test::TempDir;
using statrep_test::WriteFile;

// A line can be built from several Append calls and is closed by EndLine, while AddLine("") gives
// an empty line that is only CR LF.
TEST(LineBuffer, WritesLinesInOrderWithCrLf) {
    std::ostringstream out;
    LineBuffer lines(out);
    lines.Append("Name: ");
    lines.Append("DOE");
    lines.EndLine();
    lines.AddLine("");
    // Nothing may reach the stream before FlushLines, even though two lines are complete by now.
    EXPECT_EQ(out.str(), "");
    lines.FlushLines();
    EXPECT_EQ(out.str(), "Name: DOE\r\n\r\n");
    EXPECT_EQ(lines.WriteIndex(), 0u);
    // A second flush with nothing new must write nothing, so the lines already written may not
    // stay queued.
    lines.FlushLines();
    EXPECT_EQ(out.str(), "Name: DOE\r\n\r\n");
}

// The loop passes the slot count by ten lines without ending a block, so a full buffer has to make
// room itself, neither dropping nor overwriting lines.
TEST(LineBuffer, ABlockLongerThanTheBufferKeepsEveryLine) {
    std::ostringstream out;
    LineBuffer lines(out);
    std::string expected;
    for (size_t i = 0; i < kLineBufferSlots + 10; ++i) {
        lines.AddLine(std::to_string(i));
        expected += std::to_string(i) + "\r\n";
    }
    lines.FlushLines();
    EXPECT_EQ(out.str(), expected);
}

// Ended blocks are kept until a large piece has gathered; whatever is written out, and when,
// the file receives every line once and in order.
TEST(LineBuffer, EndedBlocksAreWrittenInOrderInLargePieces) {
    std::ostringstream out;
    LineBuffer lines(out);
    std::string expected;
    lines.AddLine("first");
    lines.EndBlock();
    expected += "first\r\n";
    EXPECT_EQ(out.str(), "");
    // Overwritten after each block, so it ends up holding the number of bytes that reached the
    // stream before the final flush.
    std::size_t written_before_end = 0;
    // Lines run from 25 bytes ("0.0", 20 dashes, CR LF) to 28 bytes (from block 1000 on), about
    // 274,000 bytes in all. The total has to stay well above the size of one written piece, or
    // nothing would be written before the final flush and the check for that would fail.
    for (int block = 0; block < 2000; ++block) {
        for (int line = 0; line < 5; ++line) {
            std::string text = std::to_string(block) + "." + std::to_string(line) + std::string(20, '-');
            lines.AddLine(text);
            expected += text + "\r\n";
        }
        lines.EndBlock();
        // The write index restarts at 0 after each ended block, whether or not that block's text
        // has gone to the stream yet.
        EXPECT_EQ(lines.WriteIndex(), 0u);
        written_before_end = static_cast<std::size_t>(out.tellp());
    }
    // These two bounds show that some text was written early and some was still held back; the
    // comparison after them shows that the early part is an exact beginning of the whole.
    EXPECT_GT(written_before_end, 0u);
    EXPECT_LT(written_before_end, expected.size());
    EXPECT_EQ(out.str(), expected.substr(0, written_before_end));
    lines.FlushLines();
    EXPECT_EQ(out.str(), expected);
}

// Empty texts before the first line, when the buffer has no storage yet, copy nothing (a
// copy of zero bytes from or to no storage at all is undefined, which the sanitizer build
// reports); the lines after them are whole.
TEST(LineBuffer, EmptyTextsBeforeAnyStorageAddNothing) {
    std::ostringstream out;
    LineBuffer lines(out);
    lines.Append("");
    lines.Append(std::string_view());
    lines.AppendBlanks(0);
    // A text that is no X12 date adds nothing, so the line stays empty, and ending a block without
    // any lines writes no line end either.
    lines.AppendX12Date("not a date");
    lines.EndBlock();
    lines.FlushLines();
    EXPECT_EQ(out.str(), "");
    lines.Append(std::string_view());
    lines.AddLine("");
    // AddLine finishes a line already begun: two blanks, an empty text and "x" become the single
    // line "  x".
    lines.AppendBlanks(2);
    lines.Append(std::string_view());
    lines.AddLine("x");
    lines.FlushLines();
    EXPECT_EQ(out.str(), "\r\n  x\r\n");
}

// Marks where the writer calls the detail blocks.
class RecordingBlocks : public ReportDetailBlocks {
public:
    // The level is put into the marker, so a test sees both where the block was called and for
    // which loop, such as 2200B for the receiver.
    void WriteStatusBlock(std::string_view level, LineBuffer& lines) override {
        lines.AddLine("<status " + std::string(level) + ">");
    }
    void WriteServiceLineBlock(int number, LineBuffer& lines) override {
        lines.AddLine("<service line " + std::to_string(number) + ">");
    }
};

// Runs whole interchanges through the reader, the envelope walk and the writer, with the report
// caught in a string.
class ReportWriterTest : public ::testing::Test {
protected:
    // Takes only the GS to GE part of an interchange; `details` may be null, which leaves the
    // detail blocks out. The text is taken while the writer still exists, so the writer must have
    // flushed everything by the time the walk returns, not in its destructor.
    std::string report(const std::string& groups, ReportDetailBlocks* details, int expected_result = 0) {
        // The control number in IEA is the one that the report's closing interchange banner shows.
        WriteFile(dir_.file("in.277"), Isa() + groups + "IEA*1*000000001~");
        input_.Reader().OpenInput(dir_.file("in.277"));
        std::ostringstream out;
        ReportWriter writer(input_, out, details);
        EXPECT_EQ(WalkEnvelopes(input_.Reader(), input_.Envelopes(), writer), expected_result);
        input_.Reader().CloseInput();
        return out.str();
    }
    static bool contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    // The order of these members matters: errors_ takes a path inside dir_, and input_ is built on
    // errors_, so each must be declared after what it uses.
    TempDir dir_;
    RunErrors errors_{dir_.file("ANSI277.ERR")};
    InputFileHandling input_{errors_};
};

// One set with a trace at the receiver (RT), provider (PT) and claim (C1) levels, each followed by
// a status, and two service lines with statuses of their own under the claim.
const std::string kSet =
    "ST*277*0001~BHT*0010*08*B*20250314*0930*DG~HL*1**20*1~NM1*PR*2*P*****PI*P1~HL*2*1*21*1~"
    "NM1*41*2*R*****46*R1~TRN*1*RT~STC*A1:20~HL*3*2*19*1~NM1*1P*2*C*****XX*1~TRN*1*PT~STC*A1:20~"
    "HL*4*3*22*0~NM1*IL*1*DOE*JOHN~TRN*2*C1~STC*A1:20~SVC*HC:1*1~STC*A1:20~SVC*HC:2*2~STC*A1:20~SE*1*0001~";

TEST_F(ReportWriterTest, DetailBlocksPlugInAtTheirPlaces) {
    RecordingBlocks blocks;
    std::string text = report("GS*HN*S*R*20250314*0930*1*X*005010X212~" + kSet + "GE*1*1~", &blocks);
    EXPECT_TRUE(contains(text, "  Receiver Trace #: RT\r\n<status 2200B>\r\n"));
    EXPECT_TRUE(contains(text, "  Provider Trace #: PT\r\n<status 2200C>\r\n"));
    // The statuses after each SVC give no further status marker at claim level, as they belong to
    // the service line blocks. The total of 3 counts the responses for RT, PT and C1, not the two
    // service lines.
    EXPECT_TRUE(contains(text, "  Trace #: C1\r\n<status 2200D>\r\n<service line 1>\r\n<service line 2>\r\n\r\n\r\n"
                               "Total Responses In This Transaction Set:  3\r\n"));
}

TEST_F(ReportWriterTest, WithoutDetailBlocksNothingStandsInTheirPlace) {
    std::string text = report("GS*HN*S*R*20250314*0930*1*X*005010X212~" + kSet + "GE*1*1~", nullptr);
    // Without blocks, the trace line is followed directly by the two empty lines that close a
    // response.
    EXPECT_TRUE(contains(text, "  Receiver Trace #: RT\r\n\r\n\r\n*** Provider of Service Status Response # 1 ***"));
    EXPECT_TRUE(contains(text, "  Trace #: C1\r\n\r\n\r\nTotal Responses In This Transaction Set:  3\r\n"));
}

// A set whose BHT is a request changes the kind to 4: the set is skipped, with its banner,
// and the group's totals line is left out; the kind word of later headers is "Information
// Item".
TEST_F(ReportWriterTest, KindsWithoutTotals) {
    std::string text = report("GS*HN*S*R*20250314*0930*1*X*005010X212~ST*277*0001~BHT*0010*13*B*20250314*0930*RQ~"
                              "SE*2*0001~GE*1*1~GS*HN*S*R*20250315*1000*2*X*005010X222~GE*0*2~",
                              nullptr);
    // The whole text is compared, since a search for parts would not notice a totals line that
    // should be absent.
    EXPECT_EQ(text,
              "Status Response Created (GS04/05):       03/14/2025  09:30\r\n"
              "Sender Code (GS02):                      S\r\n"
              "Receiver Code (GS03):                    R\r\n"
              "\r\n"
              "\r\n\r\n*** SKIPPED TRANSACTION SET (ST/SE) # 0001 - NOT A CLAIM STATUS RESPONSE "
              "(BHT01 0010, BHT02 13, BHT06 RQ) ***\r\n\r\n"
              "\r\n\r\n*** END FUNCTIONAL GROUP (GS/GE) # 1 ***\r\n"
              "\r\n\r\n*** START NEW FUNCTIONAL GROUP (GS/GE) # 2 ***\r\n\r\n"
              "Information Item Created (GS04/05):       03/15/2025  10:00\r\n"
              "Sender Code (GS02):                      S\r\n"
              "Receiver Code (GS03):                    R\r\n"
              "\r\n"
              "\r\n\r\n*** END FUNCTIONAL GROUP (GS/GE) # 2 ***\r\n"
              "\r\n\r\n*** END INTERCHANGE ENVELOPE (ISA/IEA) # 000000001 ***\r\n"
              "\r\n\r\n");
}

// A skipped group or set leaves one banner line where it stood, naming it and why it was
// skipped; the report goes on with the next group or set as before.
struct SkipCase {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::string groups;
    // When empty, the case does not check what precedes the banner.
    std::string before;  // the text just before the banner's two empty lines
    std::string banner;
    std::string after;   // the text just after the banner's empty line
};

// Lets GoogleTest show a case by its name in its output instead of dumping the bytes of the
// struct.
void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface because ReportWriterTest already derives from Test; TestWithParam would
// bring in a second Test base.
class SkipBanners : public ReportWriterTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipBanners, StandWhereTheGroupOrSetStood) {
    const SkipCase& c = GetParam();
    std::string text = report(c.groups, nullptr);
    const std::string expected = c.before + "\r\n\r\n" + c.banner + "\r\n\r\n" + c.after;
    EXPECT_TRUE(contains(text, expected)) << text;
    // The first and last finds agree when the banner occurs once, but also when it is missing, so
    // this check relies on the one before it.
    EXPECT_EQ(text.find(c.banner), text.rfind(c.banner)) << text;
}

// Left open without a GE, so that each case can add its own sets and closing segment.
const std::string kGroup1 = "GS*HN*S*R*20250314*0930*1*X*005010X212~";
// Ends with the receiver line; a case that expects the empty line after the header adds it itself.
const std::string kHeader1 =
    "Status Response Created (GS04/05):       03/14/2025  09:30\r\nSender Code (GS02):                      S\r\n"
    "Receiver Code (GS03):                    R\r\n";
// A complete claim status set with one traced claim. Its number 0002 tells it apart in the banners
// from the sets 0001 and 0003 that the cases put beside it.
const std::string kClaimSet2 =
    "ST*277*0002~BHT*0010*08*B*20250314*0930*DG~HL*1**20*1~NM1*PR*2*P~HL*2*1*21*1~NM1*41*2*R~HL*3*2*19*1~"
    "NM1*1P*2*C~HL*4*3*22*0~NM1*IL*1*DOE*JOHN~TRN*2*C1~STC*A1:20~SE*1*0002~";

// The reason in a banner depends on the group as well as the set: the same set 0002 is reported in
// a 005010X212 group, is no acknowledgement under 005010X214, and has an unsupported version under
// 005010X222. In the last case it is skipped even under 005010X212, because the set before it has
// NO in BHT06. A set that is not the first in its group gets its start banner before the skip
// banner.
INSTANTIATE_TEST_SUITE_P(
    Report, SkipBanners,
    ::testing::ValuesIn(std::vector<SkipCase>{
        {"group_of_another_kind_first",
         "GS*FA*S*R*20250314*0930*9*X*005010X231A1~ST*999*0001~AK1*HC*1~SE*3*0001~GE*1*9~" + kGroup1 + kClaimSet2 +
             "GE*1*1~",
         "", "*** SKIPPED FUNCTIONAL GROUP (GS/GE) # 9 - NOT A CLAIM STATUS GROUP (GS01 FA) ***", kHeader1},
        {"group_of_another_kind_between_groups",
         kGroup1 + kClaimSet2 + "GE*1*1~GS*FA*S*R*20250314*0930*9*X*005010X231A1~GE*0*9~" +
             "GS*HN*S*R*20250314*0930*3*X*005010X212~" + kClaimSet2 + "GE*1*3~",
         "*** END FUNCTIONAL GROUP (GS/GE) # 1 ***\r\n",
         "*** SKIPPED FUNCTIONAL GROUP (GS/GE) # 9 - NOT A CLAIM STATUS GROUP (GS01 FA) ***",
         "\r\n\r\n*** START NEW FUNCTIONAL GROUP (GS/GE) # 3 ***\r\n"},
        {"set_of_another_kind", kGroup1 + "ST*999*0001~AK1*HC*1~SE*3*0001~" + kClaimSet2 + "GE*2*1~",
         kHeader1 + "\r\n",
         "*** SKIPPED TRANSACTION SET (ST/SE) # 0001 - "
         "NOT A CLAIM STATUS TRANSACTION SET (ST01 999) ***",
         "*** Claim Status Response # 1 ***\r\n"},
        {"second_set_not_a_status_response",
         kGroup1 + kClaimSet2 + "ST*277*0003~BHT*0010*08*B*20250314*0930*RQ~SE*2*0003~GE*2*1~",
         "\r\n\r\n*** START NEW TRANSACTION SET (ST/ST) # 0003 ***\r\n\r\n",
         "*** SKIPPED TRANSACTION SET (ST/SE) # 0003 - "
         "NOT A CLAIM STATUS RESPONSE (BHT01 0010, BHT02 08, BHT06 RQ) ***",
         "\r\n\r\n*** END FUNCTIONAL GROUP (GS/GE) # 1 ***\r\n"},
        {"status_set_in_acknowledgement_group",
         "GS*HN*S*R*20250314*0930*1*X*005010X214~" + kClaimSet2 + "GE*1*1~",
         "Receiver Code (GS03):                    R\r\n\r\n",
         "*** SKIPPED TRANSACTION SET (ST/SE) # 0002 - "
         "NOT A CLAIM ACKNOWLEDGEMENT (BHT01 0010, BHT02 08, BHT06 DG) ***",
         "\r\n\r\nTotal Acknowledgements In This Functional Group:  0\r\n"},
        {"group_of_another_guide_first",
         "GS*HN*S*R*20250314*0930*1*X*005010X222~" + kClaimSet2 + "GE*1*1~",
         "Receiver Code (GS03):                    R\r\n\r\n",
         "*** SKIPPED TRANSACTION SET (ST/SE) # 0002 - VERSION NOT SUPPORTED (GS08 005010X222) ***",
         "\r\n\r\n*** END FUNCTIONAL GROUP (GS/GE) # 1 ***\r\n"},
        {"set_after_an_information_item",
         kGroup1 + "ST*277*0001~BHT*0010*08*B*20250314*0930*NO~SE*2*0001~" + kClaimSet2 + "GE*2*1~",
         "\r\n\r\n*** START NEW TRANSACTION SET (ST/ST) # 0002 ***\r\n\r\n",
         "*** SKIPPED TRANSACTION SET (ST/SE) # 0002 - "
         "FOLLOWS AN INFORMATION ITEM SET (BHT01 0010, BHT02 08, BHT06 DG) ***",
         "\r\n\r\n*** END FUNCTIONAL GROUP (GS/GE) # 1 ***\r\n"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace statrep
