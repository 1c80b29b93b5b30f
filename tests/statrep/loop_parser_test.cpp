// The loop parser: responses of every level type, service lines, the response counters,
// recovery with its error report entries, and structural errors.
#include <gtest/gtest.h>

#include <filesystem>

#include "statrep/loops/input_file_handling.h"
#include "tests/statrep/test_support.h"

namespace statrep {
namespace {

using statrep_test::Exists;
using statrep_test::Isa;
using statrep_test::ReadFile;
using statrep_test::TempDir;
using statrep_test::WriteFile;

// The upper levels of a 277: source, receiver and provider, down to the subscriber's HL.
const std::string kUpper277 =
    "HL*1**20*1~NM1*PR*2*PAYER*****PI*P1~HL*2*1*21*1~NM1*41*2*RECEIVER*****46*R1~"
    "HL*3*2*19*1~NM1*1P*2*CLINIC*****XX*1234567893~";
// HL02 names the parent, here the provider's HL 3 of kUpper277; kPatient in turn hangs below this
// HL 4. The numbers have to fit together when the strings are joined into one body.
const std::string kSubscriber = "HL*4*3*22*1~NM1*IL*1*DOE*JOHN****MI*S1~";
const std::string kPatient = "HL*5*4*23~NM1*QC*1*DOE*JANE****MI*M1~";
// Thirteen elements are more than the reader accepts for a segment, so reading this one gives
// kExitFieldCount. The tests use it to make the reader fail at a chosen place.
const std::string kStc13 = "STC*1*2*3*4*5*6*7*8*9*10*11*12*13~";

// Gathers the return value and the output arguments of one parser call, so that a test can compare
// them together in expect_call.
struct Call {
    int result;
    bool complete;
    bool service_follows;
    int level_type;
};

// Drives the real reader, envelope checks, loop parser and value store over a small file in a
// temporary directory. A test calls open once, then load for each response and line for each
// service line, in the order in which the segments stand in the body. To read a second file it
// closes the input first and calls open again.
class LoopParserTest : public ::testing::Test {
protected:
    // Opens a file with one accepted set whose body follows the BHT, and reads the first
    // segment of the body.
    void open(const std::string& body, const std::string& version = "005010X212") {
        // The version decides which BHT the envelope check accepts: an X214 acknowledgement needs
        // 0085 and TH, the other versions used here 0010 and DG.
        bool acknowledgement = version.find("X214") != std::string::npos;
        std::string bht = acknowledgement ? "BHT*0085*08*B*20250314*0930*TH~" : "BHT*0010*08*B*20250314*0930*DG~";
        WriteFile(dir_.file("in.277"), Isa() + "GS*HN*S*R*20250314*0930*1*X*" + version + "~ST*277*0001~" +
                                           bht + body + "SE*1*0001~GE*1*1~IEA*1*000000001~\r\n");
        // Each check looks at the segment read just before it, so reads and checks must alternate:
        // GS, ST, BHT. The last read puts the first body segment in place, where LoadResponse
        // expects to find it. Counting starts at GS, so that segment is number 4 in the error
        // reports.
        X12Reader& reader = input_.Reader();
        reader.OpenInput(dir_.file("in.277"));
        bool found = false, accepted = false;
        ASSERT_EQ(reader.ReadInterchangeHeader(true, found), 0);
        ASSERT_EQ(reader.ReadSegment(), 0);
        ASSERT_EQ(input_.Envelopes().CheckFunctionalGroup(accepted), 0);
        ASSERT_EQ(reader.ReadSegment(), 0);
        ASSERT_EQ(input_.Envelopes().CheckTransactionSet(accepted), 0);
        ASSERT_EQ(reader.ReadSegment(), 0);
        ASSERT_EQ(input_.Envelopes().CheckBeginningSegment(accepted), 0);
        ASSERT_TRUE(accepted);
        ASSERT_EQ(reader.ReadSegment(), 0);
    }
    // The level type is handed in from the member and written back to it, so each call continues
    // from the level the one before ended on. The copy in the result keeps the value of this call
    // after later calls have changed the member.
    Call load(bool peek = true) {
        Call c{};
        c.result = input_.Loops().LoadResponse(peek, c.complete, c.service_follows, level_type_);
        c.level_type = level_type_;
        return c;
    }
    Call line() {
        Call c{};
        c.result = input_.Loops().LoadServiceLine(c.complete, c.service_follows, level_type_);
        c.level_type = level_type_;
        return c;
    }
    std::string get(const char* loop, const char* path) { return input_.Store().GetValue(loop, path); }
    // Field 0 is the segment's identifier. It shows where the parser stopped, which is the segment
    // the next load or line call begins with.
    std::string current() { return input_.Reader().CurrentSegment().Fields[0]; }
    std::string error_report() { return ReadFile(dir_.file("ANSI277.ERR")); }

    // The order of these members matters: the error report path is built from dir_, and input_
    // takes errors_, so each must be constructed before the one that uses it.
    TempDir dir_;
    RunErrors errors_{dir_.file("ANSI277.ERR")};
    InputFileHandling input_{errors_};
    int level_type_ = 0;
};

void expect_call(const Call& c, int result, bool complete, bool service_follows, int level_type) {
    EXPECT_EQ(c.result, result);
    EXPECT_EQ(c.complete, complete);
    EXPECT_EQ(c.service_follows, service_follows);
    EXPECT_EQ(c.level_type, level_type);
}

// In an acknowledgement the trace under the source already forms a response, so this body gives
// four: transmission, receiver, provider and claim, one for each HL.
TEST_F(LoopParserTest, AcknowledgementBeginsWithTheTransmission) {
    open("HL*1**20*1~NM1*PR*2*SOURCE*****46*S1~TRN*1*BATCH~DTP*009*D8*20250302~DTP*050*D8*20250301~"
         "HL*2*1*21*1~NM1*41*2*RECEIVER*****46*R1~TRN*2*RT~STC*A1:20~QTY*90*2~AMT*YU*10~"
         "HL*3*2*19*1~NM1*85*2*CLINIC*****XX*1~TRN*1*PT~"
         "HL*4*3*PT~NM1*QC*1*DOE*JANE****MI*M1~TRN*2*CT~STC*A2:20~",
         "005010X214");
    // The response is complete as soon as the next HL is read. That HL stays the current segment
    // and starts the following load.
    expect_call(load(), 0, true, false, kLevelTransmission);
    EXPECT_EQ(current(), "HL");
    // The qualifier after the asterisk picks the DTP, not its position: 050 is found although 009
    // comes first in the file.
    EXPECT_EQ(get("2200A", "DTP03*050"), "20250301");
    EXPECT_EQ(get("2200A", "DTP03*009"), "20250302");
    expect_call(load(), 0, true, false, kLevelReceiver);
    EXPECT_EQ(get("2200B", "AMT02*YU"), "10");
    // The provider's STC is situational in an acknowledgement: a trace alone is a response.
    expect_call(load(), 0, true, false, kLevelProvider);
    EXPECT_EQ(get("2200C", "TRN02"), "PT");
    expect_call(load(), 0, true, false, kLevelClaim);
    EXPECT_EQ(get("2100D", "NM103"), "DOE");
    // At the end of the set the result is 1 with nothing complete, and the level type keeps its
    // last value.
    expect_call(load(), 1, false, false, kLevelClaim);
    EXPECT_EQ(input_.Loops().ResponsesInSet(), 4);
    for (int type : {0, 1, 2, 3}) EXPECT_EQ(input_.Loops().ResponseNumber(type), "1") << type;
    EXPECT_FALSE(Exists(dir_.file("ANSI277.ERR")));
}

// The source, receiver and provider have no TRN here, so they only supply values and produce no
// response of their own.
TEST_F(LoopParserTest, StatusResponseWithoutTransmissionGoesStraightToTheClaim) {
    open(kUpper277 + kSubscriber + "TRN*2*C1~STC*A1:20~TRN*2*C2~STC*A2:20~REF*1K*ICN2~");
    expect_call(load(), 0, true, false, kLevelClaim);
    EXPECT_EQ(get("2200D", "TRN02"), "C1");
    EXPECT_TRUE(input_.Loops().SubscriberIsPatient());
    // A second TRN under the same subscriber: a second claim with the same subscriber values.
    expect_call(load(), 0, true, false, kLevelClaim);
    EXPECT_EQ(get("2200D", "TRN02"), "C2");
    EXPECT_EQ(get("2200D", "REF02*1K"), "ICN2");
    EXPECT_EQ(get("2100D", "NM109"), "S1");
    expect_call(load(), 1, false, false, kLevelClaim);
    EXPECT_EQ(input_.Loops().ResponsesInSet(), 2);
    // Claims of subscribers and of patients share one counter: two subscriber claims also give 2
    // when asked for the patient type.
    EXPECT_EQ(input_.Loops().ResponseNumber(kLevelPatientClaim), "2");
    // Only the count of the set goes back to zero; the running response number continues across
    // the reset.
    input_.Loops().ResetResponsesInSet();
    EXPECT_EQ(input_.Loops().ResponsesInSet(), 0);
    EXPECT_EQ(input_.Loops().ResponseNumber(kLevelClaim), "2");
}

TEST_F(LoopParserTest, TenStatusSegmentsAreKept) {
    std::string stcs;
    // Eleven segments for ten slots, numbered in the second component so that each slot shows
    // which segment it holds.
    for (int i = 1; i <= 11; ++i) stcs += "STC*A1:" + std::to_string(i) + "~";
    open(kUpper277 + kSubscriber + "TRN*2*C1~" + stcs + "REF*EJ*PCN~");
    expect_call(load(), 0, true, false, kLevelClaim);
    auto [records, heading] = input_.Store().ReadStatusRecords("2200D");
    EXPECT_EQ(heading, "Status General:");
    // Index 9 is the last slot and still holds number 10, so the eleventh STC was read without
    // overwriting it. The REF after it is loaded as usual, and the parser ends on SE.
    EXPECT_EQ(input_.Store().ReadStatusElement((*records)[9], "STC01-2"), "10");
    EXPECT_EQ(get("2200D", "REF02*EJ"), "PCN");
    EXPECT_EQ(current(), "SE");
}

// Each claim and each service line starts from empty slots of its level: the statuses,
// references and dates of the one before do not stay behind, while the subscriber's do.
TEST_F(LoopParserTest, NothingOfTheClaimOrLineBeforeStaysBehind) {
    // The first claim fills three status slots, two references and a date, and its first line a
    // reference and a date. The second line and the second claim bring fewer segments, so a value
    // left in a slot would show.
    open(kUpper277 + kSubscriber +
         "TRN*2*C1~STC*A1:20~STC*A2:21~STC*A3:22~REF*EJ*PCN1~REF*1K*ICN1~DTP*472*D8*20250301~"
         "SVC*HC:99213*85~STC*A1:20~REF*FJ*L1~DTP*472*D8*20250302~SVC*HC:99214*90~STC*A1:21~"
         "TRN*2*C2~STC*A4:23~REF*1K*ICN22~");
    expect_call(load(), 0, true, true, kLevelClaim);
    expect_call(line(), 0, true, true, kLevelServiceLine);
    EXPECT_EQ(get("2220D", "REF02*FJ"), "L1");
    // No further line follows, since the segment after the second line's STC is the TRN of the
    // next claim.
    expect_call(line(), 0, true, false, kLevelServiceLine);
    EXPECT_EQ(get("2220D", "SVC01-2"), "99214");
    EXPECT_EQ(get("2220D", "REF02*FJ"), "");
    EXPECT_EQ(get("2220D", "DTP03"), "");
    expect_call(load(), 0, true, false, kLevelClaim);
    const TSTCRecords& status = *input_.Store().ReadStatusRecords("2200D").first;
    // Field 0 is the segment identifier and field 1 the first element. The new claim has one STC,
    // so slot 0 is replaced and slots 1 and 2 must be empty again.
    EXPECT_EQ(status[0].Fields[1], "A4:23");
    EXPECT_EQ(status[1].Fields[0], "");
    EXPECT_EQ(status[2].Fields[1], "");
    EXPECT_EQ(get("2200D", "TRN02"), "C2");
    EXPECT_EQ(get("2200D", "REF02*EJ"), "");
    EXPECT_EQ(get("2200D", "REF02*1K"), "ICN22");
    EXPECT_EQ(get("2200D", "DTP03"), "");
    // The second TRN stands under the same subscriber HL, so the name loaded with the first claim
    // must survive the clearing of the claim level.
    EXPECT_EQ(get("2100D", "NM104"), "JOHN");
}

// The patient's claims: a second TRN under the 2000E and a claim after the service lines of
// a 2000E stay patient claims and keep the patient's values.
TEST_F(LoopParserTest, PatientClaimsStayPatientClaims) {
    // The patient has the claims P1, P2 and P3, with a service line between the last two. HL 6
    // then begins a new subscriber, who is the patient of claim S1.
    open(kUpper277 + kSubscriber + kPatient + "TRN*2*P1~STC*A1:20~TRN*2*P2~STC*A1:20~" +
         "SVC*HC:99213*85~STC*A1:20~TRN*2*P3~STC*A1:20~HL*6*3*22*0~NM1*IL*1*ROE*RAY~TRN*2*S1~STC*A1:20~");
    for (const char* trace : {"P1", "P2"}) {
        Call c = load();
        EXPECT_EQ(c.level_type, kLevelPatientClaim) << trace;
        EXPECT_FALSE(input_.Loops().SubscriberIsPatient()) << trace;
        // The claim values of a patient are also found under 2200D; only the patient's name has
        // its own loop, 2100E.
        EXPECT_EQ(get("2200D", "TRN02"), trace);
        EXPECT_EQ(get("2100E", "NM109"), "M1") << trace;
    }
    // The line takes its level from the claim above it: 2220E under a patient claim, where a
    // subscriber claim gives 2220D.
    expect_call(line(), 0, true, false, kLevelPatientServiceLine);
    EXPECT_EQ(input_.Loops().CurrentLoopLevel(), "2220E");
    expect_call(load(), 0, true, false, kLevelPatientClaim);
    EXPECT_EQ(get("2200D", "TRN02"), "P3");
    EXPECT_FALSE(input_.Loops().SubscriberIsPatient());
    EXPECT_EQ(get("2100E", "NM103"), "DOE");
    expect_call(load(), 0, true, false, kLevelClaim);
    EXPECT_TRUE(input_.Loops().SubscriberIsPatient());
    // A new subscriber HL clears the patient level, otherwise S1 would be reported with the
    // patient of the claims before.
    EXPECT_EQ(get("2100E", "NM103"), "");
    // P1, P2, P3 and S1 make four; the service line does not count as a response.
    EXPECT_EQ(input_.Loops().ResponseNumber(kLevelClaim), "4");
}

// With peek the claim load stops at the first SVC and reports that a line follows, and the caller
// fetches the lines one at a time. Without peek the same load reads through the lines up to the
// next claim.
TEST_F(LoopParserTest, ServiceLinesInReportModeAndCheckedAndDroppedOtherwise) {
    const std::string body = kUpper277 + kSubscriber + "TRN*2*C1~STC*A1:20~" +
                             "SVC*HC:99213*85~STC*A1:20~REF*FJ*L1~DTP*472*D8*20250301~" +
                             "SVC*HC:99214*95~STC*A2:20~TRN*2*C2~STC*A1:20~";
    open(body);
    expect_call(load(true), 0, true, true, kLevelClaim);
    expect_call(line(), 0, true, true, kLevelServiceLine);
    EXPECT_EQ(get("2220D", "REF02*FJ"), "L1");
    expect_call(line(), 0, true, false, kLevelServiceLine);
    EXPECT_EQ(get("2220D", "SVC01-2"), "99214");
    EXPECT_EQ(get("2220D", "REF02*FJ"), "");
    EXPECT_EQ(get("2220D", "DTP03"), "");
    expect_call(load(true), 0, true, false, kLevelClaim);
    EXPECT_EQ(get("2200D", "TRN02"), "C2");

    // Without peek the lines are read with the claim and nothing of them is kept.
    input_.Reader().CloseInput();
    open(body);
    // No service line is announced although the body has two, because they are already read. The
    // current segment is therefore the TRN of the second claim.
    expect_call(load(false), 0, true, false, kLevelClaim);
    EXPECT_EQ(current(), "TRN");
    EXPECT_EQ(get("2220D", "SVC01-2"), "");
    EXPECT_EQ(get("2220D", "REF02*FJ"), "");
    expect_call(load(false), 0, true, false, kLevelClaim);
    EXPECT_EQ(get("2200D", "TRN02"), "C2");
    // The number is 2 and not 4, although four claims were loaded in this test: numbering starts
    // again when the file is opened a second time.
    EXPECT_EQ(input_.Loops().ResponseNumber(kLevelClaim), "2");
}

TEST_F(LoopParserTest, ServiceLineEnds4010WithoutStatusAnd5010OnlyWithIt) {
    // In a 4010 set the TRN after the line's date completes the line, even though no STC was read
    // for it.
    open(kUpper277 + kSubscriber + "TRN*2*C1~STC*A1:20~SVC*HC:99213*85~REF*FJ*L1~DTP*472*D8*20250301~TRN*2*C2~STC*A1:20~",
         "004010X093A1");
    expect_call(load(), 0, true, true, kLevelClaim);
    expect_call(line(), 0, true, false, kLevelServiceLine);
    EXPECT_EQ(get("2220D", "REF02*FJ"), "L1");
    EXPECT_EQ(get("2220D", "DTP03"), "20250301");

    // In a 5010 set an SVC without STC is overwritten by the next SVC, leaving nothing behind.
    input_.Reader().CloseInput();
    // One line call consumes both SVC segments. The first has no STC, so the second takes its
    // place, and the OLD reference and the date must go with it. The call returns only HC:2, with
    // no line following.
    open(kUpper277 + kSubscriber + "TRN*2*C1~STC*A1:20~SVC*HC:1*1~REF*FJ*OLD~DTP*472*D8*20250301~" +
         "SVC*HC:2*2~STC*A1:20~");
    expect_call(load(), 0, true, true, kLevelClaim);
    expect_call(line(), 0, true, false, kLevelServiceLine);
    EXPECT_EQ(get("2220D", "SVC01-2"), "2");
    EXPECT_EQ(get("2220D", "REF02*FJ"), "");
    EXPECT_EQ(get("2220D", "DTP03"), "");
}

// Service lines that the report's loads refuse are refused, with the same error entry, when
// the parser reads them itself (no peek): a file is valid or not whatever the mode.
struct ServiceLineFault {
    // The name becomes part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::string body;
    int level_type;  // of the response the lines follow
    // The complete text expected in ANSI277.ERR, compared character by character, including the
    // empty lines.
    std::string entry;
};

// GoogleTest finds this overload through the type's namespace and prints the short name for a
// parameter in place of its raw bytes.
void PrintTo(const ServiceLineFault& c, std::ostream* os) { *os << c.name; }

// Joins the file-building fixture with the parameter interface, which TEST_P needs for GetParam.
class ServiceLineFaults : public LoopParserTest, public ::testing::WithParamInterface<ServiceLineFault> {};

TEST_P(ServiceLineFaults, SameEntryWithAndWithoutPeek) {
    const ServiceLineFault& c = GetParam();
    open(c.body);
    // With peek the claim itself is accepted, because the load stops in front of the SVC. The
    // error comes from the line call after it.
    expect_call(load(true), 0, true, true, c.level_type);
    Call report_line = line();
    EXPECT_EQ(report_line.result, 4);
    // Result 4 ends processing and leaves the error report closed.
    EXPECT_FALSE(errors_.ErrorReportOpen());
    EXPECT_EQ(error_report(), c.entry);

    input_.Reader().CloseInput();
    // The first report is deleted and the level set back to zero, so that the second pass starts
    // like the first and its entry is compared on its own.
    std::filesystem::remove(dir_.file("ANSI277.ERR"));
    level_type_ = 0;
    open(c.body);
    // Here a single call has to find the error, since the claim load reads the service lines too.
    Call other_modes = load(false);
    EXPECT_EQ(other_modes.result, 4);
    EXPECT_FALSE(errors_.ErrorReportOpen());
    EXPECT_EQ(error_report(), c.entry);
}

// The segment numbers can be counted from GS as 1. In the first case GS, ST and BHT are 1 to 3,
// the upper levels 4 to 9, the subscriber 10 and 11, TRN 12, STC 13 and SVC 14, so the error is
// noticed at the next TRN, number 15. The REF in the second case moves it to 16.
INSTANTIATE_TEST_SUITE_P(
    LoopParser, ServiceLineFaults,
    ::testing::ValuesIn(std::vector<ServiceLineFault>{
        {"svc_without_stc_before_trn_in_5010",
         kUpper277 + kSubscriber + "TRN*2*C1~STC*A1:20~SVC*HC:1*1~TRN*2*C2~STC*A1:20~", kLevelClaim,
         "\r\nSegment Number: 15\r\nCurrent Loop Level: 2220D\r\n\r\nExpected SVC Segment\r\n"},
        {"svc_without_stc_before_hl_in_5010",
         kUpper277 + kSubscriber + "TRN*2*C1~STC*A1:20~SVC*HC:1*1~REF*FJ*L1~" + kSubscriber + "TRN*2*C2~STC*A1:20~",
         kLevelClaim, "\r\nSegment Number: 16\r\nCurrent Loop Level: 2220D\r\n\r\nExpected SVC Segment\r\n"},
        {"svc_after_a_receiver_response",
         "HL*1**20*1~NM1*PR*2*P~HL*2*1*21*0~NM1*41*2*R~TRN*1*RT~STC*A1:20~SVC*HC:1*1~STC*A1:20~", kLevelReceiver,
         "\r\nSegment Number: 10\r\nCurrent Loop Level: 2200B\r\n\r\n"
         "Expected current level to be 2200D or 2200E\r\n"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// A status segment after a claim's references, where only a service line or the next
// response may stand, ends processing at the next load in every mode; without peek it was
// once passed over with the service line segments.
TEST_F(LoopParserTest, StatusAfterTheClaimReferencesEndsProcessingInEveryMode) {
    const std::string body = kUpper277 + kSubscriber + "TRN*2*C1~STC*A1:20~REF*EJ*P1~STC*A1:21~TRN*2*C2~STC*A1:20~";
    for (bool peek : {true, false}) {
        open(body);
        // The claim is complete once its references end, so this load still succeeds and leaves
        // the STC as the current segment. The following load has to begin with HL or TRN and
        // therefore fails.
        expect_call(load(peek), 0, true, false, kLevelClaim);
        EXPECT_EQ(current(), "STC") << peek;
        EXPECT_EQ(load(peek).result, 4) << peek;
        EXPECT_NE(error_report().find("\r\nExpected HL or TRN Segment\r\n"), std::string::npos) << peek;
        input_.Reader().CloseInput();
    }
}

TEST_F(LoopParserTest, UnmappedHierarchyCodeEndsProcessing) {
    // At the start of a set (no level yet) and while a claim level is current.
    for (const std::string& body : {std::string("HL*1**24*1~NM1*PR*2*P~"),
                                    kUpper277 + kSubscriber + "TRN*2*C1~STC*A1:20~HL*9*4*24~NM1*QC*1*X~TRN*2*C2~STC*A1:20~"}) {
        // The first body fails on its first load. The second returns claim C1 before it reaches
        // the HL with code 24, hence the second load when the first gives 0.
        open(body);
        Call c = load();
        if (c.result == 0) c = load();
        EXPECT_EQ(c.result, 4) << body;
        EXPECT_FALSE(c.complete);
        std::string report = error_report();
        EXPECT_NE(report.find("\r\n\r\nUnexpected Segment Encountered - HL\r\n"), std::string::npos) << report;
        // An HL whose code has no level leaves no loop to name, so the entry goes without that
        // line even when a claim was current before.
        EXPECT_EQ(report.find("Current Loop Level:"), std::string::npos) << report;
        EXPECT_FALSE(errors_.ErrorReportOpen());
        input_.Reader().CloseInput();
    }
}

TEST_F(LoopParserTest, UnexpectedFirstSegmentHasNoLoopLevel) {
    // The set starts with NM1, before an HL has set a level. The entry has the segment number 4,
    // after GS, ST and BHT, and no loop line.
    open("NM1*PR*2*P~");
    expect_call(load(), 4, false, false, 0);
    EXPECT_EQ(error_report(), "\r\nSegment Number: 4\r\n\r\nExpected HL or TRN Segment\r\n");
}

// Recoverable errors: each writes its entry, skips forward and the next complete response
// comes back with result 2.
TEST_F(LoopParserTest, RecoveryAfterSegmentsOutOfOrder) {
    struct Case {
        const char* name;
        std::string body;
        std::string version;
        std::string message;
        const char* level;
        int result;
    };
    // A well-formed subscriber and claim placed after the bad segments, for the recovery to find.
    // Its load reports 2 instead of 0, which tells the caller that an entry was written on the
    // way.
    const std::string next_claim = "HL*8*3*22*0~NM1*IL*1*NEXT~TRN*2*N1~STC*A1:20~";
    for (const Case& c : {
             Case{"subscriber without NM1", kUpper277 + "HL*4*3*22*0~TRN*2*C1~STC*A1:20~" + next_claim,
                  "005010X212", "Expected NM1 2100D", "2000D", 2},
             Case{"subscriber followed by DTP", kUpper277 + "HL*4*3*22*0~NM1*IL*1*A~DTP*472*D8*20250101~" + next_claim,
                  "005010X212", "Unexpected Segment - Should be HL2000E or TRN2200D - DTP", "2000D", 2},
             Case{"claim without STC", kUpper277 + kSubscriber + "TRN*2*C1~REF*1K*X~" + next_claim, "005010X212",
                  "Expected STC 2000D/E", "2200D", 2},
             Case{"acknowledgement subscriber with HL03 22",
                  "HL*1**20*1~NM1*PR*2*P~TRN*1*B~DTP*050*D8*20250101~HL*2*1*21*1~NM1*41*2*R~HL*3*2*19*1~"
                  "NM1*85*2*C~HL*4*3*22~NM1*QC*1*A~TRN*2*C1~STC*A1:20~HL*5*3*PT~NM1*QC*1*B~TRN*2*C2~STC*A1:20~",
                  "005010X214", "Expected HL 2000D", "2000D", 2},
             // Inside 2200C the recovery skips to the end of the set.
             Case{"provider status without STC", kUpper277 + "TRN*1*PT~REF*0B*X~" + kSubscriber +
                                                     "TRN*2*C1~STC*A1:20~",
                  "005010X212", "Expected STC 2000C", "2200C", 2},
             // The recovery runs into the end of the file instead of finding its segment.
             Case{"source without receiver", "HL*1**20*1~NM1*PR*2*P~", "005010X212", "Expected HL 2000B", "2000B", 2},
         }) {
        open(c.body, c.version);
        Call call = load();
        // The acknowledgement case first returns its valid transmission response with 0; the
        // subscriber with the wrong code is only met by the next load.
        if (c.version == "005010X214" && call.result == 0 && call.level_type == kLevelTransmission) call = load();
        EXPECT_EQ(call.result, c.result) << c.name;
        // The report is read while it is still open, so the entry must have reached the file by
        // the time the load returns.
        std::string report = error_report();
        EXPECT_NE(report.find("Current Loop Level: " + std::string(c.level) + "\r\n\r\n" + c.message + "\r\n"),
                  std::string::npos)
            << c.name << ": " << report;
        // Processing goes on after a recoverable error, so the report stays open for further
        // entries, unlike after result 4. The test closes it before the next case.
        EXPECT_TRUE(errors_.ErrorReportOpen()) << c.name;
        errors_.CloseErrorReport();
        input_.Reader().CloseInput();
    }
}

// A reader failure inside any of the loops ends the call with the reader's result.
TEST_F(LoopParserTest, ReaderFailuresInsideLoopsArePassedUp) {
    struct Case {
        const char* name;
        std::string body;
        std::string version;
    };
    // Each body places a segment with thirteen elements directly behind a valid one of the loop
    // named, so that the read inside that loop is the one that fails.
    for (const Case& c : {
             Case{"claim STC loop", kUpper277 + kSubscriber + "TRN*2*C1~STC*A1:20~" + kStc13, "005010X212"},
             Case{"claim references", kUpper277 + kSubscriber + "TRN*2*C1~STC*A1:20~REF*1K*1~" +
                                          "REF*1*2*3*4*5*6*7*8*9*10*11*12*13~", "005010X212"},
             Case{"receiver QTY/AMT loop", "HL*1**20*1~NM1*PR*2*P~HL*2*1*21*0~NM1*41*2*R~TRN*1*T~STC*A1:20~QTY*90*1~" +
                                               std::string("AMT*1*2*3*4*5*6*7*8*9*10*11*12*13~"), "005010X212"},
             Case{"provider REF loop", kUpper277 + "TRN*1*PT~STC*A1:20~REF*0B*1~" +
                                           std::string("QTY*1*2*3*4*5*6*7*8*9*10*11*12*13~"), "005010X212"},
             Case{"transmission DTP loop", "HL*1**20*1~NM1*PR*2*P~TRN*1*B~DTP*050*D8*20250101~" +
                                               std::string("DTP*1*2*3*4*5*6*7*8*9*10*11*12*13~"), "005010X214"},
         }) {
        open(c.body, c.version);
        Call call = load();
        EXPECT_EQ(call.result, kExitFieldCount) << c.name;
        // Searching backwards from position 0 can match only at the start, so this checks how the
        // message begins.
        EXPECT_EQ(errors_.GetLastMessage().rfind("Field count overflow: Segment ", 0), 0u) << c.name;
        input_.Reader().CloseInput();
    }
    // The same inside a service line's STC loop.
    open(kUpper277 + kSubscriber + "TRN*2*C1~STC*A1:20~SVC*HC:1*1~STC*A1:20~" + kStc13);
    // The claim load stops at the SVC and does not reach the oversized STC; the line call reads
    // the first STC and then fails on the second.
    EXPECT_EQ(load().result, 0);
    EXPECT_EQ(line().result, kExitFieldCount);
}

}  // namespace
}  // namespace statrep
