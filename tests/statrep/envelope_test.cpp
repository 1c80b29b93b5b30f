// Envelope validation: the GS, ST and BHT checks, the transaction kind, and the envelope walk
// with its hook points.
#include <gtest/gtest.h>

#include "statrep/reader/envelope.h"
#include "statrep/reader/envelope_walk.h"
#include "statrep/reader/x12_reader.h"
#include "tests/statrep/test_support.h"

namespace statrep {
namespace {

using statrep_test::Isa;
using statrep_test::TempDir;
using statrep_test::WriteFile;

// Both checks take the raw text of the GS element, so wrong lengths and non-digits have to give
// false just as impossible dates and times do.
TEST(GroupDateTime, Validity) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The leap-year rows cover the century rule: 2000 divides by 400 and has a February 29, 1900
    // divides by 100 only and has none. "00000101" has a possible month and day, so only its year
    // 0000 can fail it. "2025-3-1" is eight characters long, so a length check alone would let it
    // through.
    for (const Case& c : {Case{"20250314", true}, Case{"20240229", true}, Case{"20230229", false},
                          Case{"20000229", true}, Case{"19000229", false}, Case{"20250230", false},
                          Case{"20251301", false}, Case{"20250100", false}, Case{"00000101", false},
                          Case{"2025031", false}, Case{"202503145", false}, Case{"2025-3-1", false},
                          Case{"", false}}) {
        EXPECT_EQ(IsValidGroupDate(c.text), c.valid) << c.text;
    }
    // Hour and minute are limited separately: "2400" fails on the hour, "1260" on the minute.
    // "930" is too short, with no leading zero assumed. The longer form with seconds is covered by
    // time_with_seconds in the walk table.
    for (const Case& c : {Case{"0000", true}, Case{"2359", true}, Case{"2400", false},
                          Case{"2360", false}, Case{"1260", false}, Case{"930", false},
                          Case{"09 30", false}, Case{"ab12", false}, Case{"", false}}) {
        EXPECT_EQ(IsValidGroupTime(c.text), c.valid) << c.text;
    }
}

// The reader and the envelope checks of one run: the walk needs no store or loop parser.
struct Input {
    // The reader is declared before the envelope because members are built in declaration order
    // and the envelope's constructor takes the reader. Both report into the caller's RunErrors,
    // which has to outlive this object.
    explicit Input(RunErrors& errors) : reader(errors), envelope(reader, errors) {}
    X12Reader reader;
    Envelope envelope;
};

// Records the hook calls: I interchange, G group (control number), S set (control number),
// R response loop (current segment), s set end, g group end, i interchange end, F file end.
class RecordingHooks : public EnvelopeHooks {
public:
    // Keeps references, so the reader and envelope must be the ones given to WalkEnvelopes and
    // must outlive the hooks. The default loop_result of 1 lets the walk go on; a test passes a
    // larger value to stop it.
    RecordingHooks(X12Reader& reader, Envelope& envelope, int loop_result = 1)
        : reader_(reader), envelope_(envelope), loop_result_(loop_result) {}
    void InterchangeStart() override { add("I"); }
    // Reads the number at the moment of the call, so the trace also proves that the envelope
    // already holds the new group's values when the hook runs.
    void GroupStart() override { add("G" + envelope_.GroupControlNumber()); }
    void SetStart() override { add("S" + envelope_.TransactionSetControlNumber()); }
    // "-" + the segment the group or set was skipped at + ":" + why.
    void GroupSkipped() override { skipped(); }
    // Shares its event with GroupSkipped; the segment name tells the two apart. A group is left at
    // its GS ("-GS:gs01"), a set at its ST or BHT ("-ST:st01", "-BHT:ack").
    void SetSkipped() override { skipped(); }
    // Does not advance the reader, so the walk itself has to pass over the rest of the set. "RHL"
    // in a trace shows that the loop is entered with the segment after the BHT already current.
    int ResponseLoop() override {
        add("R" + reader_.CurrentSegment().Fields[0]);
        return loop_result_;
    }
    void SetEnd() override { add("s"); }
    void GroupEnd() override { add("g"); }
    void InterchangeEnd() override { add("i"); }
    void FileEnd() override { add("F"); }
    std::string trace;

private:
    // Puts a blank between events but none in front of the first, so that "I" and then "G7" give
    // "I G7" and compare equal to the expected text.
    void add(const std::string& event) { trace += (trace.empty() ? "" : " ") + event; }
    void skipped() {
        // Names by SkipCause, in the order of its values.
        static constexpr const char* kCauses[] = {"none", "gs01", "st01", "response", "ack", "version", "information"};
        // The enum value is the index into kCauses, so a new SkipCause needs its word at the same
        // position there.
        add("-" + reader_.CurrentSegment().Fields[0] + ":" + kCauses[static_cast<int>(envelope_.LastSkipCause())]);
    }
    X12Reader& reader_;
    Envelope& envelope_;
    int loop_result_;
};

// Everything is copied out of the run, because the errors, reader and envelope are locals of
// walk(). The kind and version are those left when the walk ended, not those of each group. walk()
// fills the fields by position, so their order here matters.
struct WalkOutcome {
    std::string trace;
    int result;
    std::string message;
    int kind;
    std::string kind_word;
    bool version_4010;
    int groups;
};

// Runs a whole walk on fresh objects, so no state passes from one case to the next. The path needs
// a '/': its folder part is what gets cut out of the message below.
WalkOutcome walk(const std::string& path, int loop_result = 1) {
    RunErrors errors;
    Input input(errors);
    input.reader.OpenInput(path);
    RecordingHooks hooks(input.reader, input.envelope, loop_result);
    int result = WalkEnvelopes(input.reader, input.envelope, hooks);
    std::string message = errors.GetLastMessage();
    std::string folder = path.substr(0, path.rfind('/') + 1);  // messages name the file only
    // Erases each occurrence of the folder, so "Input file '/tmp/d/w.277' ended prematurely"
    // becomes "Input file 'w.277' ended prematurely" and the expected messages can be constants.
    // An empty folder would match at every turn and the loop would not end.
    for (size_t at; (at = message.find(folder)) != std::string::npos;) message.erase(at, folder.size());
    return {hooks.trace, result, message, input.envelope.TransactionKind(),
            input.envelope.KindWord(), input.envelope.Version4010(),
            input.reader.GroupNumber()};
}

// The name w.277 is part of the expected messages, see kInvalid. The directory object lives until
// walk() has returned, as the file is read during the walk.
WalkOutcome walk_text(const std::string& content, int loop_result = 1) {
    TempDir dir;
    WriteFile(dir.file("w.277"), content);
    return walk(dir.file("w.277"), loop_result);
}

TEST(EnvelopeWalk, FixtureWithTwoInterchangesGroupsAndSets) {
    WalkOutcome o = walk(statrep_test::Fixture("status_5010_two_interchanges.x12"));
    // A skipped group gives neither G nor g: between the end of group 41 and the end of its
    // interchange stands only "-GS:gs01".
    EXPECT_EQ(o.trace, "I G41 S0001 RHL s S0002 RHL s g -GS:gs01 i I G43 S0003 RHL s g i F");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.groups, 3);  // the FA group is skipped but counted
    EXPECT_EQ(o.kind, kKindStatusResponse);
    EXPECT_FALSE(o.version_4010);
}

TEST(EnvelopeWalk, EveryFixtureWalks) {
    struct Case {
        const char* file;
        const char* trace;
        int kind;
        bool version_4010;
    };
    // Each of these files has one accepted set, so the traces differ only in their control
    // numbers; kind and version tell the rows apart. Only the first row expects the 4010 flag.
    for (const Case& c : {Case{"status_4010_unusual_delimiters.x12", "I G4001 S4001 RHL s g i F",
                               kKindStatusResponse, true},
                          Case{"ack_5010_isa_line_breaks.x12", "I G77 S7001 RHL s g i F",
                               kKindAcknowledgement, false},
                          Case{"status_lf_terminator.x12", "I G5001 S5001 RHL s g i F",
                               kKindStatusResponse, false}}) {
        WalkOutcome o = walk(statrep_test::Fixture(c.file));
        EXPECT_EQ(o.trace, c.trace) << c.file;
        EXPECT_EQ(o.result, 0) << c.file << " " << o.message;
        EXPECT_EQ(o.kind, c.kind) << c.file;
        EXPECT_EQ(o.version_4010, c.version_4010) << c.file;
    }
}

TEST(EnvelopeWalk, EnvelopeValuesOfTheAcceptedGroupAndSet) {
    RunErrors errors;
    Input input(errors);
    input.reader.OpenInput(statrep_test::Fixture("status_5010_two_interchanges.x12"));
    // Takes the values inside the hook, since the envelope holds one group and one set at a time
    // and the next ones replace them. After the walk only set 0003 could be seen.
    struct Capture : EnvelopeHooks {
        Envelope* envelope = nullptr;
        std::vector<std::string> seen;
        int ResponseLoop() override {
            const Envelope& e = *envelope;
            seen.push_back(e.InterchangeControlNumber() + "|" + e.SenderCode() + "|" + e.ReceiverCode() +
                           "|" + e.GroupDate() + "|" + e.GroupTime() + "|" + e.GroupControlNumber() +
                           "|" + e.VersionIdentifier() + "|" + e.TransactionSetControlNumber());
            // 1 keeps the walk going; a result above 1 would end it at the first set and leave one
            // entry instead of three.
            return 1;
        }
    } hooks;
    // Has to come before the walk: ResponseLoop dereferences the pointer, which starts as null.
    hooks.envelope = &input.envelope;
    ASSERT_EQ(WalkEnvelopes(input.reader, input.envelope, hooks), 0);
    EXPECT_EQ(hooks.seen, (std::vector<std::string>{
                              "000000101|CLEARHOUSE01|QUILLPRACT|20250314|0930|41|005010X212|0001",
                              "000000101|CLEARHOUSE01|QUILLPRACT|20250314|0930|41|005010X212|0002",
                              "000000102|CLEARHOUSE01|QUILLPRACT|20250315|1015|43|005010X212A1|0003"}));
}

// One interchange holding the given groups (each "GS...~" to "GE...~").
std::string interchange(const std::string& groups) { return Isa() + "\r\n" + groups + "IEA*1*000000001~\r\n"; }

// Writes GS01 to GS08 in order, the version last, and repeats the control number in the GE. GE01
// stays 1 however many sets are given; cases with two sets still end with result 0, so the walk
// does not compare this count. The default control number is the "G7" of the traces.
std::string group(const std::string& gs01, const std::string& date, const std::string& time,
                  const std::string& version, const std::string& sets, const std::string& control = "7") {
    return "GS*" + gs01 + "*S*R*" + date + "*" + time + "*" + control + "*X*" + version + "~" + sets +
           "GE*1*" + control + "~";
}

// The bht text brings its own "~", and an empty one gives a set without BHT. The SE count is fixed
// at 3 although ST, BHT, HL and SE make four segments; accepted sets show that the walk does not
// check it.
std::string set(const std::string& st01, const std::string& control, const std::string& bht) {
    return "ST*" + st01 + "*" + control + "~" + bht + "HL*1**20*1~SE*3*" + control + "~";
}

// Belongs with the 005010X212 and 004010X093 versions. In an acknowledgement group (005010X214)
// the same BHT gets the set skipped with cause "ack".
const std::string kBhtStatus = "BHT*0010*08*R*20250314*0930*DG~";
const std::string kBhtAck = "BHT*0085*08*R*20250314*0930*TH~";

// The table below fills these fields by position. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores. The message is empty where the
// result is 0.
struct WalkCase {
    const char* name;
    std::string content;
    std::string trace;
    int result;
    std::string message;
    int kind;
    int groups;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WalkCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class WalkCases : public ::testing::TestWithParam<WalkCase> {};

// The trace shows how far the walk came before a failure. A bad GS date stops it after "I" with 0
// groups, yet the kind is already set, so the version is evaluated before the date. A file that
// ends early still gets its "s g i F" calls and only then returns 28.
TEST_P(WalkCases, Outcome) {
    const WalkCase& c = GetParam();
    WalkOutcome o = walk_text(c.content);
    EXPECT_EQ(o.trace, c.trace);
    EXPECT_EQ(o.result, c.result);
    EXPECT_EQ(o.message, c.message);
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.groups, c.groups);
}

// Ends before the word "file"; each case adds "file (reason)" itself.
const std::string kInvalid = "Input file 'w.277' is not a valid ANSI-277 ";

// An unsupported version does not skip the group at its GS: the set is started and then skipped at
// its BHT, "S1 -BHT:version". A BHT06 of RQ or NO changes the kind for the rest of the group, so a
// following valid set is skipped as "information"; the next GS sets the kind anew, and set 2 of
// group 8 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Envelope, WalkCases,
    ::testing::ValuesIn(std::vector<WalkCase>{
        {"accepted_status_set",
         interchange(group("HN", "20250314", "0930", "005010X212", set("277", "1", kBhtStatus))),
         "I G7 S1 RHL s g i F", 0, "", kKindStatusResponse, 1},
        {"fa_group_skipped_and_counted",
         interchange(group("FA", "20250314", "0930", "005010X231", set("999", "1", "")) +
                     group("HN", "20250314", "0930", "005010X212", set("277", "2", kBhtStatus), "8")),
         "I -GS:gs01 G8 S2 RHL s g i F", 0, "", kKindStatusResponse, 2},
        {"february_30", interchange(group("HN", "20250230", "0930", "005010X212", "")), "I", 12,
         kInvalid + "file (invalid GS segment date/time)", kKindStatusResponse, 0},
        {"hour_24", interchange(group("HN", "20250314", "2460", "005010X212", "")), "I", 12,
         kInvalid + "file (invalid GS segment date/time)", kKindStatusResponse, 0},
        {"time_with_seconds",
         interchange(group("HN", "20250314", "235959", "005010X212", set("277", "1", kBhtStatus))),
         "I G7 S1 RHL s g i F", 0, "", kKindStatusResponse, 1},
        {"acknowledgement_a1",
         interchange(group("HN", "20250314", "0930", "005010X214A1", set("277", "1", kBhtAck))),
         "I G7 S1 RHL s g i F", 0, "", kKindAcknowledgement, 1},
        {"status_bht_in_acknowledgement_group",
         interchange(group("HN", "20250314", "0930", "005010X214", set("277", "1", kBhtStatus))),
         "I G7 S1 -BHT:ack g i F", 0, "", kKindAcknowledgement, 1},
        {"unsupported_version_in_first_group",
         interchange(group("HN", "20250314", "0930", "005010X222", set("277", "1", kBhtStatus))),
         "I G7 S1 -BHT:version g i F", 0, "", kKindNone, 1},
        {"st01_999_skipped",
         interchange(group("HN", "20250314", "0930", "005010X212",
                           set("999", "1", kBhtStatus) + set("277", "2", kBhtStatus))),
         "I G7 -ST:st01 S2 RHL s g i F", 0, "", kKindStatusResponse, 1},
        {"bht06_rq_skips_the_rest_of_the_group",
         interchange(group("HN", "20250314", "0930", "005010X212",
                           set("277", "1", "BHT*0010*13*R*20250314*0930*RQ~") +
                               set("277", "2", kBhtStatus))),
         "I G7 S1 -BHT:response S2 -BHT:information g i F", 0, "", kKindInformationRQ, 1},
        {"bht06_no_then_next_group_accepted",
         interchange(group("HN", "20250314", "0930", "005010X212",
                           set("277", "1", "BHT*0010*08*R*20250314*0930*NO~")) +
                     group("HN", "20250314", "0930", "005010X212", set("277", "2", kBhtStatus), "8")),
         "I G7 S1 -BHT:response g G8 S2 RHL s g i F", 0, "", kKindStatusResponse, 2},
        {"missing_gs", interchange("ST*277*1~"), "I", 12,
         kInvalid + "file (invalid or missing GS segment)", kKindNone, 0},
        {"missing_st",
         interchange(group("HN", "20250314", "0930", "005010X212", "BHT*0010~")), "I G7", 12,
         kInvalid + "file (invalid or missing ST segment)", kKindStatusResponse, 1},
        {"missing_bht",
         interchange(group("HN", "20250314", "0930", "005010X212", "ST*277*1~HL*1~SE*2*1~")),
         "I G7 S1", 12, kInvalid + "file (invalid or missing BHT segment)", kKindStatusResponse, 1},
        {"missing_se_fails_at_the_next_st_check",
         interchange("GS*HN*S*R*20250314*0930*7*X*005010X212~ST*277*1~" + kBhtStatus +
                     "HL*1~GE*1*7~"),
         "I G7 S1 RHL s", 12, kInvalid + "file (invalid or missing ST segment)", kKindStatusResponse, 1},
        {"missing_iea_at_end_of_file",
         Isa() + group("HN", "20250314", "0930", "005010X212", set("277", "1", kBhtStatus)),
         "I G7 S1 RHL s g i F", 28, "Input file 'w.277' ended prematurely", kKindStatusResponse, 1},
        {"missing_ge_and_iea",
         Isa() + "GS*HN*S*R*20250314*0930*7*X*005010X212~" + set("277", "1", kBhtStatus),
         "I G7 S1 RHL s g i F", 28, "Input file 'w.277' ended prematurely", kKindStatusResponse, 1},
        {"reader_failure_in_set",
         interchange(group("HN", "20250314", "0930", "005010X212",
                           "ST*277*1~" + kBhtStatus + "STC*1*2*3*4*5*6*7*8*9*10*11*12*13~SE*1*1~")),
         "I G7 S1", 20, "Field count overflow: Segment STC", kKindStatusResponse, 1},
        // An empty or blank file is a file without ISA.
        {"empty_file", "", "", 12, kInvalid + "file (missing ISA segment)", kKindNone, 0},
        {"blank_file", "  \r\n\r\n \t", "", 12, kInvalid + "file (missing ISA segment)", kKindNone, 0},
        {"byte_order_mark_only", "\xEF\xBB\xBF\r\n", "", 12, kInvalid + "file (missing ISA segment)", kKindNone,
         0},
        {"trailing_line_breaks",
         interchange(group("HN", "20250314", "0930", "005010X212", set("277", "1", kBhtStatus))) + "\r\n",
         "I G7 S1 RHL s g i F", 0, "", kKindStatusResponse, 1},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// The closing hooks are not called either: the trace stops at "RHL" with no s, g, i or F, and the
// loop's 4 comes back unchanged as the walk's result.
TEST(EnvelopeWalk, ResponseLoopResultAboveOneEndsTheWalkAtOnce) {
    std::string content =
        interchange(group("HN", "20250314", "0930", "005010X212",
                          set("277", "1", kBhtStatus) + set("277", "2", kBhtStatus)));
    WalkOutcome o = walk_text(content, 4);
    EXPECT_EQ(o.trace, "I G7 S1 RHL");
    EXPECT_EQ(o.result, 4);
}

TEST(EnvelopeChecks, KindWords) {
    std::string content =
        interchange(group("HN", "20250314", "0930", "005010X212",
                          set("277", "1", "BHT*0010*08*R*20250314*0930*NO~")));
    // By its version this group would be a "Status Response"; the NO in BHT06 replaces that kind.
    EXPECT_EQ(walk_text(content).kind_word, "Information Item");
    EXPECT_EQ(walk_text(interchange(group("HN", "20250314", "0930", "004010X093A1",
                                          set("277", "1", kBhtStatus))))
                  .kind_word,
              "Status Response");
    // The group has no set, so the version flag can only come from the GS. The acknowledgement
    // check below relies on the same for the kind.
    EXPECT_TRUE(walk_text(interchange(group("HN", "20250314", "0930", "004010X093", "")))
                    .version_4010);
    EXPECT_EQ(walk_text(interchange(group("HN", "20250314", "0930", "005010X214A1", "")))
                  .kind_word,
              "Acknowledgement");
}

// A response loop that consumes nothing: the walk skips every accepted set to its SE.
class SkippingHooks : public EnvelopeHooks {
public:
    int ResponseLoop() override { return 1; }
};

TEST(EnvelopeWalk, ResponseLoopThatConsumesNothingSkipsEverySet) {
    RunErrors errors;
    Input input(errors);
    input.reader.OpenInput(statrep_test::Fixture("status_5010_two_interchanges.x12"));
    SkippingHooks hooks;
    EXPECT_EQ(WalkEnvelopes(input.reader, input.envelope, hooks), 0);
    // After the end of the file the reader still shows the last segment read, and the envelope
    // keeps the number of the last set although its group and interchange have ended.
    EXPECT_EQ(input.reader.CurrentSegment().Fields[0], "IEA");
    EXPECT_EQ(input.envelope.TransactionSetControlNumber(), "0003");
}

}  // namespace
}  // namespace statrep
