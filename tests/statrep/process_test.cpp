// The statrep program as the billing product starts it: exit codes, messages, and the files
// left behind. Every run takes place in a fresh temporary directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/statrep/process_runner.h"
#include "tests/statrep/test_support.h"

namespace {

using statrep_test::Exists;
using statrep_test::Isa;
using statrep_test::ReadFile;
using statrep_test::TempDir;
using statrep_test::Outcome;
using statrep_test::WriteFile;

// Layout: root/run (the current directory of the run), root/config (XDG_CONFIG_HOME),
// root/home (HOME). RESPCODE.DBF is placed in the run directory unless a test removes it.
class ProcessTest : public ::testing::Test {
protected:
    // A test starts with a valid in.277 and a status code table, so a plain run on in.277 ends
    // with 0 until the test changes something. ANSI277.IMP is not written here: a test that needs
    // /IMPORT to get past loading its specification must write one first, otherwise the run ends
    // with 30.
    void SetUp() override {
        for (const char* d : {"run", "config", "home"}) std::filesystem::create_directory(root_.file(d));
        WriteFile(run("RESPCODE.DBF"), statrep_test::DbaseHeader());
        WriteFile(run("in.277"), statrep_test::StatusFile());
    }

    // Gives the test's view of a file in the run directory. The program itself gets the bare name,
    // such as "out.txt", because that directory is its current one; this keeps the temporary path
    // out of the messages the tests compare.
    std::string run(const std::string& name) const { return root_.file("run/" + name); }

    // Takes the base directory so that one helper serves both places the program looks in:
    // root/config and root/home/.config. The latter does not exist after SetUp, which is why the
    // parents are created as well. A second call replaces the earlier text.
    void settings(const std::string& base, const std::string& text) {
        std::filesystem::create_directories(base + "/Corvantis");
        WriteFile(base + "/Corvantis/Quillfold.ini", text);
    }

    // Passes env_ as it stands at the moment of the call, so a test can change a variable between
    // two runs. Standard error is collected outside the run directory, where it cannot be mistaken
    // for a file the program left behind. A run that had to be killed gives -1, which no test here
    // expects.
    Outcome statrep(const std::vector<std::string>& args) {
        return statrep_test::RunStatrepProcess(root_.file("run"), args, env_, root_.file("stderr.txt"));
    }

    // Must stay declared before env_: members are initialised in the order of declaration, and the
    // initialiser of env_ already asks root_ for paths.
    TempDir root_;
    // Both variables point into the temporary tree, so settings of the user who runs the tests
    // cannot move the data directory. The two directories start out empty, which means a run
    // without a call of settings() looks for its tables in the current directory.
    statrep_test::Environment env_{
        {"XDG_CONFIG_HOME", root_.file("config")}, {"HOME", root_.file("home")}};
};

// The settings file is the POSIX form of the data directory setting; Windows keeps it in the
// registry, which statrep_platform_tests reads under a scratch key (a program run would read
// the user's own).
#ifdef _WIN32
#define SKIP_WITHOUT_SETTINGS_FILE() GTEST_SKIP() << "the data directory setting is in the registry on Windows"
#else
// Expands to a statement without effect, so the macro can be written with a semicolon on either
// platform. The Windows form returns from the function it stands in; it therefore belongs directly
// in a test body, before the first step that needs the settings file.
#define SKIP_WITHOUT_SETTINGS_FILE() (void)0
#endif

// Shared by the tests with no parameter and with one parameter, which expect the same text after
// the caption.
const std::string kUsage = "Usage: STATREP.EXE SOURCE_277_FILE REPORT_OUTPUT_FILE";

// With no output file named, the text can go only to the message channel, here standard error. The
// surviving ANSI277.ERR shows that the parameter count is checked before old files are deleted.
TEST_F(ProcessTest, NoParametersShowsUsage) {
    WriteFile(run("ANSI277.ERR"), "old");
    Outcome o = statrep({});
    EXPECT_EQ(o.code, 4);
    EXPECT_EQ(o.err, "Statrep Message: " + kUsage + "\n");
    EXPECT_TRUE(Exists(run("ANSI277.ERR")));
}

// The single name stands in the place of the source file, and the run ends with 4 before it is
// used. Comparing the contents, not just the existence, also rules out that a file was deleted and
// created again.
TEST_F(ProcessTest, OneParameterDeletesAndCreatesNothing) {
    WriteFile(run("out.txt"), "old");
    WriteFile(run("ANSI277.ERR"), "old");
    Outcome o = statrep({"out.txt"});
    EXPECT_EQ(o.code, 4);
    EXPECT_EQ(o.err, "Statrep Message: " + kUsage + "\n");
    EXPECT_EQ(ReadFile(run("out.txt")), "old");
    EXPECT_EQ(ReadFile(run("ANSI277.ERR")), "old");
}

// Once an output name is known, errors go into that file and standard error stays empty. The exact
// comparison shows that the two older lines were replaced, not appended to, and the old
// ANSI277.ERR is gone even though no input was read.
TEST_F(ProcessTest, MissingInputRecreatesOutputWithTheMessage) {
    WriteFile(run("out.txt"), "an older report\r\nwith two lines\r\n");
    WriteFile(run("ANSI277.ERR"), "old");
    Outcome o = statrep({"missing.277", "out.txt"});
    EXPECT_EQ(o.code, 8);
    EXPECT_EQ(ReadFile(run("out.txt")), "Unable to locate ANSI-277 file 'missing.277'\r\n");
    EXPECT_FALSE(Exists(run("ANSI277.ERR")));
    EXPECT_EQ(o.err, "");
}

// A directory given without /DIR_ALL gets the "locate" message, as if nothing were there. The
// "open" message belongs to entries that exist but cannot be opened as a file, such as the FIFO
// further down.
TEST_F(ProcessTest, InputThatIsADirectoryIsNotFound) {
    std::filesystem::create_directory(run("folder"));
    EXPECT_EQ(statrep({"folder", "out.txt"}).code, 8);
    EXPECT_EQ(ReadFile(run("out.txt")), "Unable to locate ANSI-277 file 'folder'\r\n");
}

// The exit code is the same 8 as for a missing file; the word "directory" in the text is what
// tells the two modes apart.
TEST_F(ProcessTest, MissingDirectoryInDirectoryMode) {
    EXPECT_EQ(statrep({"nowhere", "out.txt", "/DIR_ALL"}).code, 8);
    EXPECT_EQ(ReadFile(run("out.txt")), "Unable to locate ANSI-277 directory 'nowhere'\r\n");
}

// Separates "exists" from "can be opened": the code is 8 as for a missing file, but the message
// says "open" where the missing file gets "locate".
TEST_F(ProcessTest, InputThatExistsButCannotBeOpened) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no FIFOs in its file system";
#else
    // Nobody writes to this FIFO, so an ordinary blocking open for reading would wait until the
    // runner kills the process, and the code would be -1 instead of 8.
    ASSERT_EQ(::mkfifo(run("pipe.277").c_str(), 0600), 0);
#endif
    // The empty text stands for a run without a switch. It is not pushed, because an empty third
    // argument would still count as a parameter. The other loops over modes work the same way.
    for (const char* mode : {"", "/IMPORT"}) {
        std::vector<std::string> args{"pipe.277", "out.txt"};
        if (*mode) args.push_back(mode);
        Outcome o = statrep(args);
        EXPECT_EQ(o.code, 8) << mode;
        EXPECT_EQ(ReadFile(run("out.txt")), "Unable to open ANSI-277 file 'pipe.277'\r\n") << mode;
    }
}

// This failure is reported on standard error with code 10, since the report file that carries the
// other run errors is the very thing that could not be made.
TEST_F(ProcessTest, OutputThatCannotBeCreated) {
    Outcome o = statrep({"in.277", "no/such/dir/out.txt"});
    EXPECT_EQ(o.code, 10);
    EXPECT_EQ(o.err, "Statrep Message: Unable to create report output file 'no/such/dir/out.txt'\n");
    std::filesystem::create_directory(run("outdir"));
    o = statrep({"in.277", "outdir"});
    EXPECT_EQ(o.code, 10);
    EXPECT_EQ(o.err, "Statrep Message: Unable to create report output file 'outdir'\n");
    // Deleting an old output must not take a directory with it: on POSIX, std::remove also removes
    // an empty directory, and outdir is empty.
    EXPECT_TRUE(std::filesystem::is_directory(run("outdir")));
}

// The input is valid here, so the code 2 comes from the table alone. The output can be created,
// and the message therefore goes there and not to standard error.
TEST_F(ProcessTest, MissingStatusCodeTable) {
    std::filesystem::remove(run("RESPCODE.DBF"));
    EXPECT_EQ(statrep({"in.277", "out.txt"}).code, 2);
    EXPECT_EQ(ReadFile(run("out.txt")), "Unable to open status response code table.\r\n");
}

// The file exists and opens, but its content is no table header. The result is the same as for a
// missing table, so the check has to look at the content and not just at the name.
TEST_F(ProcessTest, StatusCodeTableThatIsNoDbaseTable) {
    WriteFile(run("RESPCODE.DBF"), "this is not a table");
    EXPECT_EQ(statrep({"in.277", "out.txt"}).code, 2);
    EXPECT_EQ(ReadFile(run("out.txt")), "Unable to open status response code table.\r\n");
}

// On a file system that distinguishes case, the name RESPCODE.DBF does not match the renamed file
// directly, so the program has to search the directory for it.
TEST_F(ProcessTest, StatusCodeTableFoundWithoutRegardToCase) {
    std::filesystem::rename(run("RESPCODE.DBF"), run("respcode.dbf"));
    EXPECT_EQ(statrep({"in.277", "out.txt"}).code, 0);
}

// An unknown third parameter is no error: the run ends with 0 and writes no report. Both old files
// are gone afterwards, so deletion does not depend on a recognised switch, and a caller cannot
// take the older report for a new one.
TEST_F(ProcessTest, LowerCaseSwitchIsNoSwitch) {
    WriteFile(run("out.txt"), "old");
    WriteFile(run("ANSI277.ERR"), "old");
    Outcome o = statrep({"in.277", "out.txt", "/dir_one"});
    EXPECT_EQ(o.code, 0);
    EXPECT_FALSE(Exists(run("out.txt")));
    EXPECT_FALSE(Exists(run("ANSI277.ERR")));
    EXPECT_EQ(o.err, "");
}

// The unknown switch suppresses the output, not the checks. The first run still fails with 8 for
// its input; the second has a good input and fails with 2 because its table was removed in
// between.
TEST_F(ProcessTest, NoSwitchStillChecksTheInputAndTheTables) {
    EXPECT_EQ(statrep({"missing.277", "out.txt", "/dir_one"}).code, 8);
    std::filesystem::remove(run("RESPCODE.DBF"));
    EXPECT_EQ(statrep({"in.277", "out.txt", "/dir_one"}).code, 2);
}

// The extra parameter keeps /IMPORT from taking effect: there is no ANSI277.IMP in the directory,
// and an import run would have ended with 30 instead of 0.
TEST_F(ProcessTest, FourParametersDeleteTheOutput) {
    WriteFile(run("out.txt"), "old");
    EXPECT_EQ(statrep({"in.277", "out.txt", "/IMPORT", "extra"}).code, 0);
    EXPECT_FALSE(Exists(run("out.txt")));
}

// Every run mode on a file whose one response is at receiver level: no import record, one
// summary line; a directory given with or without its trailing separator.
TEST_F(ProcessTest, EveryModeOnAReceiverResponse) {
    // Needed for the /IMPORT case, which would end with 30 without a specification file.
    WriteFile(run("ANSI277.IMP"), "! no entries\r\n");
    std::filesystem::create_directory(run("in"));
    WriteFile(run("in/a.277"), statrep_test::StatusFile());
    // The part of the summary line that does not depend on the file name. The last field is
    // appended in each case: the name without its directory, in upper case, so in/a.277 becomes
    // A.277.
    const std::string line = "20250314|0930|SENDER|RECEIVER|000000001|17|0001|0|1|0|0|";
    struct Case {
        std::vector<std::string> args;
        std::string output;
    };
    // The import case expects an output file with nothing in it. The three cases that read
    // in/a.277 expect identical lines, whether the file is named directly or found through its
    // directory.
    for (const Case& c : {Case{{"in.277", "out.txt", "/IMPORT"}, ""},
                          Case{{"in.277", "out.txt", "/DIR_ONE"}, line + "IN.277\r\n"},
                          Case{{"in/a.277", "out.txt", "/DIR_ONE"}, line + "A.277\r\n"},
                          Case{{"in", "out.txt", "/DIR_ALL"}, line + "A.277\r\n"},
                          Case{{"in/", "out.txt", "/DIR_ALL"}, line + "A.277\r\n"}}) {
        Outcome o = statrep(c.args);
        EXPECT_EQ(o.code, 0) << c.args[0] << " " << c.args.back();
        EXPECT_EQ(ReadFile(run("out.txt")), c.output) << c.args[0] << " " << c.args.back();
    }
}

// Looks for one label of the full report and not for the whole text: together with code 0 and no
// ANSI277.ERR, it shows that a report was written and not an error message, which would also land
// in out.txt.
TEST_F(ProcessTest, EveryFixtureIsAValidFile) {
    for (const char* name : {"status_5010_two_interchanges.x12", "status_4010_unusual_delimiters.x12",
                             "ack_5010_isa_line_breaks.x12", "status_lf_terminator.x12"}) {
        EXPECT_EQ(statrep({statrep_test::Fixture(name), "out.txt"}).code, 0) << name;
        EXPECT_NE(ReadFile(run("out.txt")).find(" Created (GS04/05):       "), std::string::npos) << name;
        EXPECT_FALSE(Exists(run("ANSI277.ERR"))) << name;
    }
}

// A subdirectory, a text file and a FIFO stand next to the one valid file, and none of them may
// end the run with an error. The code 0 is the proof for the FIFO: opening it for reading without
// a writer would block until the run is killed, giving -1.
TEST_F(ProcessTest, DirectoryModeNeverOpensAFifo) {
    std::filesystem::create_directory(run("in"));
    std::filesystem::create_directory(run("in/sub"));
    WriteFile(run("in/a.277"), statrep_test::StatusFile());
    WriteFile(run("in/notes.txt"), "not X12");
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no FIFOs in its file system";
#else
    ASSERT_EQ(::mkfifo(run("in/pipe").c_str(), 0600), 0);
#endif
    Outcome o = statrep({"in", "out.txt", "/DIR_ALL"});
    EXPECT_EQ(o.code, 0);
    EXPECT_TRUE(Exists(run("in/pipe")));
}

// Reader and envelope failures surface with their codes and messages in every mode that
// reads the file.
struct FileFailure {
    // Becomes part of the test name, so it may hold letters, digits and underscores and must be
    // unique in the list.
    const char* name;
    std::string content;
    int code;
    // Without the final CR LF, which the test adds before it compares.
    std::string message;
};

// GoogleTest finds this function through the namespace of the type, so it must stay next to
// FileFailure. Without it, a failed case would be printed from its raw bytes, NUL and long fillers
// included.
void PrintTo(const FileFailure& c, std::ostream* os) { *os << c.name; }

// Joins the directories and the program runner of ProcessTest with GetParam(), so a case has the
// same starting files as an ordinary test.
class FileFailures : public ProcessTest, public ::testing::WithParamInterface<FileFailure> {};

// The input must be called bad.277 because the expected messages contain that name. The empty
// ANSI277.IMP lets /IMPORT get as far as reading the input; without it the code would be 30 in
// that mode. These failures leave no ANSI277.ERR, unlike the service line faults below.
TEST_P(FileFailures, CodeAndMessage) {
    WriteFile(run("bad.277"), GetParam().content);
    WriteFile(run("ANSI277.IMP"), "");
    for (const char* mode : {"", "/IMPORT", "/DIR_ONE"}) {
        std::vector<std::string> args{"bad.277", "out.txt"};
        if (*mode) args.push_back(mode);
        Outcome o = statrep(args);
        EXPECT_EQ(o.code, GetParam().code) << mode;
        EXPECT_EQ(ReadFile(run("out.txt")), GetParam().message + "\r\n") << mode;
        EXPECT_FALSE(Exists(run("ANSI277.ERR"))) << mode;
    }
}

// Thirteen elements are one more than the reader takes for a segment, so reading this segment
// fails with 20 wherever it stands.
const std::string kStc13 = "STC*1*2*3*4*5*6*7*8*9*10*11*12*13~";

// The list runs from files without a header to files that end too early. Some limits to know when
// editing: 300 characters in BHT exceed the 256 allowed in an element, 70 characters of the header
// stop short of its 106, and February 30 has the form of a date but is none.
INSTANTIATE_TEST_SUITE_P(
    Process, FileFailures,
    ::testing::ValuesIn(std::vector<FileFailure>{
        {"missing_isa", "GS*HN~\r\n" + statrep_test::StatusFile(), 12,
         "Input file 'bad.277' is not a valid ANSI-277 file (missing ISA segment)"},
        // An empty or blank file is a file without ISA.
        {"empty_file", "", 12, "Input file 'bad.277' is not a valid ANSI-277 file (missing ISA segment)"},
        {"blank_file", " \r\n\r\n  \r\n", 12,
         "Input file 'bad.277' is not a valid ANSI-277 file (missing ISA segment)"},
        // A header with a control character in an element, or with an element one character
        // short, is no fixed-width ISA.
        {"nul_in_isa_control_number",
         [] {
             // Counted from 0, the control number fills positions 90 to 98 of the header, so
             // position 92 lies inside it and the length of the header does not change.
             std::string text = statrep_test::StatusFile();
             text[92] = '\0';
             return text;
         }(),
         12, "Input file 'bad.277' is not a valid ANSI-277 file (invalid ISA segment)"},
        {"isa_element_one_character_short",
         [] {
             // Position 84 is the first character of the version, so "00501" shrinks to "0501" and
             // everything after it moves one place to the left.
             std::string text = statrep_test::StatusFile();
             return text.erase(84, 1);
         }(),
         12, "Input file 'bad.277' is not a valid ANSI-277 file (invalid ISA segment)"},
        {"invalid_gs_date", statrep_test::StatusFile("20250230"), 12,
         "Input file 'bad.277' is not a valid ANSI-277 file (invalid GS segment date/time)"},
        {"field_count", Isa() + "GS*HN*S*R*20250314*0930*1*X*005010X212~ST*277*1~" + kStc13, 20,
         "Field count overflow: Segment STC"},
        // A reader failure inside a claim's STC loop ends the run with the reader's code.
        {"field_count_inside_claim",
         Isa() + "GS*HN*S*R*20250314*0930*1*X*005010X212~ST*277*1~BHT*0010*08*R*20250314*0930*DG~"
                 "HL*1**20*1~NM1*PR*2*P*****PI*1~HL*2*1*21*1~NM1*41*2*R*****46*2~HL*3*2*19*1~"
                 "NM1*1P*2*V*****XX*3~HL*4*3*22*0~NM1*IL*1*S****MI*4~TRN*2*T~STC*A1:20~" + kStc13 +
                 "SE*13*1~GE*1*1~IEA*1*000000001~",
         20, "Field count overflow: Segment STC"},
        {"character_count", Isa() + "GS*HN*S*R*20250314*0930*1*X*005010X212~ST*277*1~BHT*" +
                                std::string(300, 'x') + "~",
         24, "Character count overflow: Segment BHT ; Field 1"},
        {"ended_inside_segment", Isa() + "GS*HN*S*R*20250314*0930*1*X*005010X212~ST*277", 28,
         "Input file 'bad.277' ended prematurely"},
        {"ended_inside_isa", Isa().substr(0, 70), 28, "Input file 'bad.277' ended prematurely"},
        {"ended_without_iea",
         Isa() + "GS*HN*S*R*20250314*0930*1*X*005010X212~ST*277*1~BHT*0010*08*R*20250314*0930*DG~"
                 "HL*1**20*1~NM1*PR*2*P~HL*2*1*21*0~NM1*41*2*R~TRN*1*T~STC*A1:20~SE*8*1~GE*1*1~",
         28, "Input file 'bad.277' ended prematurely"},
        // A line break after the GE is read as an empty segment where a GS or IEA belongs.
        {"line_break_where_iea_belongs",
         Isa() + "GS*HN*S*R*20250314*0930*1*X*005010X212~ST*277*1~BHT*0010*08*R*20250314*0930*DG~"
                 "HL*1**20*1~NM1*PR*2*P~HL*2*1*21*0~NM1*41*2*R~TRN*1*T~STC*A1:20~SE*8*1~GE*1*1~\r\n",
         12, "Input file 'bad.277' is not a valid ANSI-277 file (invalid or missing GS segment)"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// Fronts that real 277 files carry before their first ISA: a UTF-8 byte-order mark, blank
// lines and blanks. Every mode reads the file as without them.
TEST_F(ProcessTest, ByteOrderMarkAndBlankLinesBeforeTheIsa) {
    // Lets the /IMPORT runs below reach the input; an empty specification is accepted.
    WriteFile(run("ANSI277.IMP"), "");
    std::string plain_report;
    // The report of the untouched file is the yardstick. The later inputs are written under the
    // same name in.277, so the file name in the summary line stays the same too.
    ASSERT_EQ(statrep({"in.277", "plain.txt"}).code, 0);
    plain_report = ReadFile(run("plain.txt"));
    const std::string line = "20250314|0930|SENDER|RECEIVER|000000001|17|0001|0|1|0|0|IN.277\r\n";
    for (const std::string& front : {std::string("\xEF\xBB\xBF"), std::string("\r\n\r\n"),
                                     std::string("\xEF\xBB\xBF\r\n  \r\n"), std::string("  \n")}) {
        WriteFile(run("in.277"), front + statrep_test::StatusFile());
        EXPECT_EQ(statrep({"in.277", "out.txt"}).code, 0);
        EXPECT_EQ(ReadFile(run("out.txt")), plain_report);
        EXPECT_EQ(statrep({"in.277", "out.txt", "/DIR_ONE"}).code, 0);
        EXPECT_EQ(ReadFile(run("out.txt")), line);
        EXPECT_EQ(statrep({"in.277", "out.txt", "/IMPORT"}).code, 0);
    }
}

// A file whose service lines the report refuses is refused by every mode, with the same
// message and error report; /DIR_ALL leaves it out like any other invalid file.
TEST_F(ProcessTest, ServiceLineFaultsFailEveryMode) {
    // Without it, the /IMPORT run would stop with 30 before it meets the service line fault.
    WriteFile(run("ANSI277.IMP"), "");
    const std::string upper =
        "ST*277*0001*005010X212~BHT*0010*08*R1*20250314*0930*DG~HL*1**20*1~NM1*PR*2*PAYER*****PI*P1~"
        "HL*2*1*21*1~NM1*41*2*RECEIVER*****46*R1~HL*3*2*19*1~NM1*1P*2*CLINIC*****XX*1~HL*4*3*22*0~"
        "NM1*IL*1*DOE*JOHN****MI*S1~TRN*2*C1~STC*A1:20*20250314*WQ~";
    // An SVC without its STC in a 5010 set, followed by the next claim.
    WriteFile(run("bad.277"), Isa() + "GS*HN*SENDER*RECEIVER*20250314*0930*17*X*005010X212~" + upper +
                                  "SVC*HC:99213*85~TRN*2*C2~STC*A1:20*20250314*WQ~SE*15*0001~GE*1*17~"
                                  "IEA*1*000000001~");
    const std::string message =
        "Input file 'bad.277 is not a valid ANSI-277 file (response load failed). See ANSI277.ERR file for "
        "additional error information.\r\n";
    // With the GS counted as 1 and the ISA not counted, the SVC is segment 14 and the TRN that
    // follows it is segment 15, the number given here.
    const std::string entry = "\r\nSegment Number: 15\r\nCurrent Loop Level: 2220D\r\n\r\nExpected SVC Segment\r\n";
    // The same bad.277 is run three times and ANSI277.ERR must hold exactly one entry after each
    // run, so a run starts that file anew and does not append to it.
    for (const char* mode : {"", "/IMPORT", "/DIR_ONE"}) {
        std::vector<std::string> args{"bad.277", "out.txt"};
        if (*mode) args.push_back(mode);
        EXPECT_EQ(statrep(args).code, 12) << mode;
        EXPECT_EQ(ReadFile(run("out.txt")), message) << mode;
        EXPECT_EQ(ReadFile(run("ANSI277.ERR")), entry) << mode;
    }
    // The refused file is moved next to a good one. The directory run ends with 0 and has a single
    // line for GOOD.277, so one bad file neither stops the run nor leaves a trace in the summary.
    std::filesystem::create_directory(run("in"));
    std::filesystem::rename(run("bad.277"), run("in/bad.277"));
    WriteFile(run("in/good.277"), statrep_test::StatusFile());
    EXPECT_EQ(statrep({"in", "out.txt", "/DIR_ALL"}).code, 0);
    EXPECT_EQ(ReadFile(run("out.txt")), "20250314|0930|SENDER|RECEIVER|000000001|17|0001|0|1|0|0|GOOD.277\r\n");
}

// SetUp writes no ANSI277.IMP, so nothing has to be removed first. The input is valid, and the
// code 30 comes from the specification alone.
TEST_F(ProcessTest, MissingImportSpecification) {
    Outcome o = statrep({"in.277", "out.txt", "/IMPORT"});
    EXPECT_EQ(o.code, 30);
    EXPECT_EQ(ReadFile(run("out.txt")), "Unable to load import field specification file.\r\n");
}

TEST_F(ProcessTest, ImportSpecificationWithABadIndex) {
    // The entry depends on fixed columns: 49 blanks put "2200D" at offset 49, and 15 more blanks
    // put the name at 49 + 5 + 15 = 69. An empty specification is accepted, so it is this entry
    // that causes the 30.
    std::string line(49, ' ');
    line += "2200D" + std::string(15, ' ') + "x_STC01-2";
    WriteFile(run("ANSI277.IMP"), line + "\r\n");
    EXPECT_EQ(statrep({"in.277", "out.txt", "/IMPORT"}).code, 30);
    EXPECT_EQ(ReadFile(run("out.txt")), "Unable to load import field specification file.\r\n");
}

// The counterpart of the table test above: the lower-case name must be found on a file system that
// distinguishes case. The file is empty, so the run shows that it was found, not what is done with
// entries.
TEST_F(ProcessTest, ImportSpecificationFoundWithoutRegardToCase) {
    WriteFile(run("ansi277.imp"), "");
    EXPECT_EQ(statrep({"in.277", "out.txt", "/IMPORT"}).code, 0);
}

// The settings file: its data directory is where RESPCODE.DBF is looked for.
TEST_F(ProcessTest, SettingsFileHonoured) {
    SKIP_WITHOUT_SETTINGS_FILE();
    std::filesystem::create_directory(root_.file("data"));
    std::filesystem::rename(run("RESPCODE.DBF"), root_.file("data/RESPCODE.DBF"));
    EXPECT_EQ(statrep({"in.277", "out.txt"}).code, 2);  // no settings: the current directory
    settings(root_.file("config"), "[General]\r\nDataDirectory=" + root_.file("data") + "\r\n");
    EXPECT_EQ(statrep({"in.277", "out.txt"}).code, 0);
    settings(root_.file("config"), "[General]\nDataDirectory=" + root_.file("data") + "/\n");
    EXPECT_EQ(statrep({"in.277", "out.txt"}).code, 0);
    settings(root_.file("config"), "[Other]\nDataDirectory=" + root_.file("data") + "\n");
    EXPECT_EQ(statrep({"in.277", "out.txt"}).code, 2);
    EXPECT_EQ(ReadFile(root_.file("config/Corvantis/Quillfold.ini")),
              "[Other]\nDataDirectory=" + root_.file("data") + "\n");
}

TEST_F(ProcessTest, SettingsFileUnderHomeWhenXdgIsUnset) {
    SKIP_WITHOUT_SETTINGS_FILE();
    std::filesystem::create_directory(root_.file("data"));
    std::filesystem::rename(run("RESPCODE.DBF"), root_.file("data/RESPCODE.DBF"));
    settings(root_.file("home/.config"), "[General]\nDataDirectory=" + root_.file("data") + "\n");
    // nullopt removes the variable from the environment of the run, so the program falls back to
    // .config under HOME.
    env_["XDG_CONFIG_HOME"] = std::nullopt;
    EXPECT_EQ(statrep({"in.277", "out.txt"}).code, 0);
    // Once the variable is set again, its directory alone decides: it holds no settings file, and
    // the one under HOME is not used instead. The table is then sought in the current directory,
    // where it is missing, hence 2.
    env_["XDG_CONFIG_HOME"] = root_.file("config");
    EXPECT_EQ(statrep({"in.277", "out.txt"}).code, 2);
}

// A configured directory that does not exist counts as no setting. Removing the table from the
// current directory turns the 0 into a 2, which confirms where the first run had found it.
TEST_F(ProcessTest, SettingsNamingNoDirectoryAreIgnored) {
    SKIP_WITHOUT_SETTINGS_FILE();
    settings(root_.file("config"), "[General]\nDataDirectory=" + root_.file("gone") + "\n");
    EXPECT_EQ(statrep({"in.277", "out.txt"}).code, 0);  // the table of the current directory
    std::filesystem::remove(run("RESPCODE.DBF"));
    EXPECT_EQ(statrep({"in.277", "out.txt"}).code, 2);
}

}  // namespace
