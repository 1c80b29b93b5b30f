// The response store: slots and their counts, element paths, GetValue, the level order and
// clearing.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "statrep/loops/input_file_handling.h"
#include "tests/statrep/test_support.h"

namespace statrep {
namespace {

using statrep_test::Isa;
using statrep_test::TempDir;
using statrep_test::WriteFile;

// A current segment from "ID*E1*E2" text.
TAnsiRecord segment(const std::string& text) {
    // The identifier lands in Fields[0] and element n in Fields[n], so Count ends up one higher
    // than the number of elements: "REF*1K*CLM1" gives Count 3. An empty text still yields one
    // empty field. Callers keep the number of pieces within the size of Fields.
    TAnsiRecord record;
    size_t start = 0;
    for (;;) {
        size_t star = text.find('*', start);
        // For the last piece star is npos, and substr cuts the oversized length at the end of the
        // text. In "TRN*1*T1" the pieces start at 0, 4 and 6, and the one at 6 runs to the end.
        record.Fields[static_cast<size_t>(record.Count++)] = text.substr(start, star - start);
        // This test has to follow the store, or the last element would be lost, and precede the
        // next line, where npos + 1 would wrap to 0 and start the text over.
        if (star == std::string::npos) break;
        start = star + 1;
    }
    return record;
}

// A store whose reader has read an ISA with ':' as component separator.
class StoreTest : public ::testing::Test {
protected:
    // The component separator comes from the interchange header, so paths such as "STC01-2" can be
    // resolved only after this has run. A failed ASSERT leaves this function alone: a derived
    // SetUp that called it goes on, though the test body is then skipped.
    void SetUp() override {
        WriteFile(dir_.file("isa.277"), Isa());
        input_.Reader().OpenInput(dir_.file("isa.277"));
        bool is_interchange = false;
        ASSERT_EQ(input_.Reader().ReadInterchangeHeader(true, is_interchange), 0);
    }
    void store(int slot, const std::string& text) { input_.Store().StoreSegment(slot, segment(text)); }
    // The index picks one record inside a slot that holds several. GetValue reads record 0, so
    // later records are reached through ReadStatusRecords or Record.
    void status(int slot, int index, const std::string& text) {
        input_.Store().StoreStatus(slot, index, segment(text));
    }
    std::string get(const std::string& loop, const std::string& path) {
        return input_.Store().GetValue(loop, path);
    }

    // Members are built in this order and destroyed in reverse. The error list must exist before
    // input_ takes a reference to it, and input_, which opened a file in the directory, is gone
    // before the directory is removed.
    TempDir dir_;
    RunErrors errors_;
    InputFileHandling input_{errors_};
};

// The count is the highest element number a slot keeps, and size is the number of texts behind it,
// with the identifier at index 0. That makes size count + 1 for most rows, but the status slots 7
// and 42 keep 12 elements in 14 texts, and slot 46 has 14 texts with a count of 0.
TEST_F(StoreTest, CountsAsFixedForEachSlot) {
    const ResponseStore& s = input_.Store();
    struct Case {
        int slot;
        int count;
        size_t texts;
    };
    for (const Case& c : {Case{0, 9, 10}, Case{1, 8, 9}, Case{2, 3, 4}, Case{3, 3, 4}, Case{7, 12, 14},
                          Case{8, 2, 3}, Case{10, 2, 3}, Case{16, 2, 3}, Case{26, 3, 4}, Case{41, 7, 8},
                          Case{42, 12, 14}, Case{46, 0, 14}}) {
        EXPECT_EQ(s.Record(c.slot).count, c.count) << c.slot;
        EXPECT_EQ(s.Record(c.slot).size, c.texts) << c.slot;
    }
    // A null fields pointer is how Record reports a position that does not exist: record 10 of a
    // status slot, which ends at 9, record 1 of a slot with a single record, or slot 47 after the
    // last one.
    EXPECT_EQ(s.Record(7, 9).count, 12);
    EXPECT_EQ(s.Record(7, 10).fields, nullptr);
    EXPECT_EQ(s.Record(0, 1).fields, nullptr);
    EXPECT_EQ(s.Record(47).fields, nullptr);
    // This one is an ASSERT because the next lines index entry 6. That entry covers slots 14 to
    // 25, its first slot plus twelve.
    ASSERT_EQ(s.LoopAssociations().size(), 14u);
    EXPECT_EQ(s.LoopAssociations()[6].LoopName, "2200C");
    EXPECT_EQ(s.LoopAssociations()[6].FirstSlot, 14);
    EXPECT_EQ(s.LoopAssociations()[6].SlotCount, 12);
}

TEST_F(StoreTest, StoringKeepsOnlyTheSlotsElements) {
    // The slot keeps two elements, so EXTRA, the third, is dropped on storing. Asking for REF03
    // then gives the empty value, and the slot's count does not grow.
    store(slot::kREF1K_2200D, "REF*1K*CLM1*EXTRA");
    EXPECT_EQ(get("2200D", "REF02*1K"), "CLM1");
    EXPECT_EQ(get("2200D", "REF03*1K"), "");
    EXPECT_EQ(input_.Store().Record(slot::kREF1K_2200D).count, 2);
    // A segment shorter than its slot is fine: the elements it lacks read as empty. The longer one
    // stored next fills NM104, so the short one has not narrowed the slot.
    store(slot::kNM1_2100D, "NM1*IL*1*QUARRY");
    EXPECT_EQ(get("2100D", "NM103"), "QUARRY");
    EXPECT_EQ(get("2100D", "NM109"), "");
    store(slot::kNM1_2100D, "NM1*IL*1*ORCHARD*PAUL");
    EXPECT_EQ(get("2100D", "NM104"), "PAUL");
}

// A stored text replaces the one before it whatever the two lengths, every character of it
// (texts of the same length are overwritten in place).
TEST_F(StoreTest, TextsOfAnyLengthReplaceTheTextsBefore) {
    // The letters run on through the alphabet, so a text that was shifted, cut or partly
    // overwritten differs from the expected one, which a run of one repeated letter would not
    // show.
    auto text = [](size_t length, char first) {
        std::string t;
        for (size_t i = 0; i < length; ++i) t += static_cast<char>(first + static_cast<char>(i % 26));
        return t;
    };
    for (size_t length = 1; length <= 20; ++length) {
        // The earlier text is in turn as long as the new one, one shorter, one longer and empty.
        // At length 1 the shorter one is already empty, so that case simply runs twice.
        for (size_t before_length : {length, length - 1, length + 1, size_t{0}}) {
            const std::string before = std::string(before_length, 'Q');
            const std::string after = text(length, 'a');
            store(slot::kNM1_2100D, "NM1*" + before + "*" + before + "*" + before);
            // The second element is left empty on purpose: a filled text must be replaced by
            // nothing, not merely by another text.
            store(slot::kNM1_2100D, "NM1*" + after + "**" + text(length, 'A'));
            const ResponseStore::RecordView record = input_.Store().Record(slot::kNM1_2100D);
            EXPECT_EQ(record.fields[1], after) << length << " over " << before_length;
            EXPECT_EQ(record.fields[2], "") << length << " over " << before_length;
            EXPECT_EQ(record.fields[3], text(length, 'A')) << length << " over " << before_length;
        }
    }
}

struct PathCase {
    const char* loop;
    const char* path;
    const char* expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PathCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.loop << " " << c.path; }

class GetValueCases : public StoreTest, public ::testing::WithParamInterface<PathCase> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store(slot::kNM1_2100A, "NM1*PR*2*NORTHWIND*****PI*NWHP01");
        store(slot::kTRN_2200A, "TRN*1*BATCH-9");
        // The 009 date is stored before the 050 date although its slot comes second. A bare
        // "DTP03" still has to give 20250319, so slot order decides and not the order of storing.
        store(slot::kDTP009_2200A, "DTP*009*D8*20250320");
        store(slot::kDTP050_2200A, "DTP*050*D8*20250319");
        store(slot::kNM1_2100C_2, "NM1*1P*2*HARBOR CLINIC");
        // Qualified REF slots lie side by side, so an offset from the first reaches the others: +
        // 2 from 0B is the G2 slot, and + 4 from 1K further down is the EJ slot.
        store(slot::kREF0B_2200C + 2, "REF*G2*PROV-G2");
        store(slot::kTRN_2200D, "TRN*2*  PCN-1  ");
        status(slot::kSTC_2200D, 0, "STC*A1:20:PR*20250313*WQ*180.00");
        // A second record in the same slot, there to show that "STC01-1" gives A1 from record 0
        // and not A2.
        status(slot::kSTC_2200D, 1, "STC*A2:21*20250313*WQ*0");
        store(slot::kREF1K_2200D, "REF*1K*CLM88001");
        store(slot::kREF1K_2200D + 4, "REF*EJ*PCN-1");
        store(slot::kSVC_2220D, "SVC*HC:99213:25*180.00*0");
    }
};

TEST_P(GetValueCases, Value) {
    EXPECT_EQ(get(GetParam().loop, GetParam().path), GetParam().expected)
        << GetParam().loop << " " << GetParam().path;
}

// A path is a segment identifier, a two-digit element number, an optional component after "-", and
// qualifiers after "*" that are matched against elements 1, 2 and so on. With
// "DTP*009*D8*20250320", DTP03*009*D8 matches both and gives the date, while DTP03*009*D9 fails on
// the second. Component 0 gives the whole element. Cases are named by index, since paths hold
// characters a test name cannot, so a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Store, GetValueCases,
    ::testing::ValuesIn(std::vector<PathCase>{
        {"2100A", "NM109", "NWHP01"},
        {"2100A", "NM103", "NORTHWIND"},
        {"2100A", " NM103 ", "NORTHWIND"},
        {"2100A", "NM100", "NM1"},
        {"2200A", "DTP03*050", "20250319"},
        {"2200A", "DTP03*009", "20250320"},
        {"2200A", "DTP03", "20250319"},  // the first DTP slot
        {"2200A", "DTP03* 009 ", "20250320"},
        {"2200A", "DTP03*051", ""},
        {"2200A", "DTP03**D8", "20250319"},  // an empty qualifier places no condition
        {"2200A", "DTP03*009*D8", "20250320"},
        {"2200A", "DTP03*009*D9", ""},
        {"2200A", "TRN02", "BATCH-9"},
        {"2100C", "NM103", ""},  // slot 12 is empty; the 2100C_2 slot is not read
        {"2100C_2", "NM103", "HARBOR CLINIC"},
        {"2200C", "REF02*G2", "PROV-G2"},
        {"2200C", "REF02*0B", ""},
        {"", "NM109", ""},
        {"2300", "NM109", ""},
        {"2100a", "NM109", ""},  // loop names are compared exactly
        {"2200D", "TRN02", "PCN-1"},  // blanks removed
        {"2200D", "STC01-1", "A1"},   // the first STC of the claim only
        {"2200D", "STC01-2", "20"},
        {"2200D", "STC01-3", "PR"},
        {"2200D", "STC01-4", ""},
        {"2200D", "STC01", "A1:20:PR"},
        {"2200D", "STC04", "180.00"},
        {"2200D", "REF02*EJ", "PCN-1"},
        {"2200D", "REF02*1K", "CLM88001"},
        {"2220D", "SVC01-2", "99213"},
        {"2220D", "SVC01-3", "25"},
        {"2220D", "SVC01-5", ""},
        {"2220D", "SVC01-0", "HC:99213:25"},
        {"2220D", "SVC02", "180.00"},
        {"2100A", "NM199", ""},
        // Paths that are empty, short, or carry missing or huge numbers give the empty value.
        {"2100A", "", ""},
        {"2100A", "N", ""},
        {"2100A", "09", ""},
        {"2100A", "NM1", ""},
        {"2100A", "NM1AB", ""},
        {"2100A", "*", ""},
        {"2100A", "-2", ""},
        {"2100A", "NM1-", ""},
        {"2220D", "SVC01-", ""},
        {"2220D", "SVC01-x", ""},
        {"2220D", "SVC01--2", ""},
        {"2220D", "SVC0X-2", ""},
        {"2220D", "SVC01-99999999999999999999999999", ""},
        {"2220D", "SVC01-2147483648", ""},
        {"2200D", "REF02*", "CLM88001"},  // no qualifier: the first REF slot, which is 1K
        {"2200A", "DTP03*****************************050", "20250319"},
        {"2200A", "DTP99999", ""},
        {"2200A", "DTP-1*050", ""},
    }),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST_F(StoreTest, EmptyRefQualifierListTakesTheFirstRefSlot) {
    store(slot::kREF1K_2200D, "REF*1K*CLM1");
    EXPECT_EQ(get("2200D", "REF02*"), "CLM1");
}

TEST_F(StoreTest, ComponentsWithoutASeparatorInTheInterchange) {
    RunErrors errors;
    InputFileHandling fresh(errors);  // no ISA read: no component separator
    fresh.Store().StoreSegment(slot::kSVC_2220D, segment("SVC*HC:99213*1"));
    // With nothing to split on, the whole element counts as component 1, colon included, and
    // component 2 is empty.
    EXPECT_EQ(fresh.Store().GetValue("2220D", "SVC01-1"), "HC:99213");
    EXPECT_EQ(fresh.Store().GetValue("2220D", "SVC01-2"), "");
}

TEST_F(StoreTest, ReadStatusElementAndRecords) {
    status(slot::kSTC_2200B, 0, "STC*A1:19*20250320*WQ*240.00");
    status(slot::kSTC_2200B, 1, "STC*A3:21*20250320*U");
    // The pair holds a pointer to the level's status records and the heading printed for them.
    // Reading goes through the pointer, so the store has to outlive its use.
    auto [records, heading] = input_.Store().ReadStatusRecords("2200B");
    EXPECT_EQ(heading, "Receiver Status:");
    const ResponseStore& s = input_.Store();
    EXPECT_EQ(s.ReadStatusElement((*records)[1], "STC01-1"), "A3");
    EXPECT_EQ(s.ReadStatusElement((*records)[1], "XXX01-2"), "21");  // identifier ignored
    EXPECT_EQ(s.ReadStatusElement((*records)[0], "STC04"), "240.00");
    EXPECT_EQ(s.ReadStatusElement((*records)[0], "STC13"), "");
    EXPECT_EQ(s.ReadStatusElement((*records)[0], ""), "");
    EXPECT_EQ(s.ReadStatusElement((*records)[0], "1"), "");
    EXPECT_EQ(s.ReadStatusElement((*records)[0], "01-2"), "19");
    EXPECT_EQ(s.ReadStatusElement((*records)[0], "STC00"), "STC");
    // Record 2 was never stored, and reading it gives the empty value just as an element out of
    // range does.
    EXPECT_EQ(s.ReadStatusElement((*records)[2], "STC01-1"), "");
    struct Case {
        const char* level;
        const char* heading;
    };
    for (const Case& c : {Case{"2200C", "Provider Status:"}, Case{"2200D", "Status General:"},
                          Case{"2220D", "Line Item Status:"}, Case{"2200A", ""}, Case{"", ""}}) {
        EXPECT_EQ(s.ReadStatusRecords(c.level).second, c.heading) << c.level;
    }
    // A level without status records still returns a pointer that can be dereferenced, to records
    // that read as empty, so callers need no null test.
    EXPECT_EQ((*s.ReadStatusRecords("2000A").first)[0].Fields[0], "");
}

TEST_F(StoreTest, TenStatusRecordsPerSlot) {
    // Indexes 10 and 11 are past the last record and must be ignored: they may neither overwrite
    // record 9 nor wrap round to record 0.
    for (int i = 0; i < 12; ++i) status(slot::kSTC_2200D, i, "STC*A" + std::to_string(i));
    const TSTCRecords& records = *input_.Store().ReadStatusRecords("2200D").first;
    EXPECT_EQ(records[9].Fields[1], "A9");
    EXPECT_EQ(records[0].Fields[1], "A0");
}

TEST(LevelOrder, AtOrAbove) {
    struct Case {
        const char* a;
        const char* b;
        bool expected;
    };
    // The letter of the level decides first and the number after it. "2200D" is above "2000E"
    // because D precedes E, although 2200 is the larger number, and "2200C" is not above "2000C",
    // where the letters are equal. A text too short to have a letter sorts before the levels that
    // have one.
    for (const Case& c : {Case{"2000C", "2000C_2", true}, Case{"2000C", "2200C", true},
                          Case{"2000C", "2000D", true}, Case{"2000C", "2000E", true},
                          Case{"2000C", "2200B", false}, Case{"2200C", "2000C", false},
                          Case{"2200D", "2000E", true}, Case{"2200D", "2000D", false},
                          Case{"2000A", "2200A", true}, Case{"2200A", "2000B", true},
                          Case{"", "2000A", true}, Case{"2000A", "", false}, Case{"22", "2000A", true}}) {
        EXPECT_EQ(LevelAtOrAbove(c.a, c.b), c.expected) << c.a << " " << c.b;
    }
}

// ClearFrom: which slots a level empties. Every slot is filled, the level cleared, and the
// slots still holding a value listed.
std::string slots_left_after(const std::string& level) {
    RunErrors errors;
    InputFileHandling input(errors);
    for (int s = 0; s < slot::kUnnamed; ++s) {
        input.Store().StoreSegment(s, segment("X*" + std::to_string(s)));
        // Record 9 is filled as well, so that clearing can be checked on the last record of a
        // status slot. Slots with a single record have no record 9, and the loop below passes over
        // them there.
        input.Store().StoreStatus(s, 9, segment("X*" + std::to_string(s)));
    }
    if (level == "service line") {
        input.Store().ClearServiceLine();
    } else {
        input.Store().ClearFrom(level);
    }
    // The filled slots as ranges "first-last", joined by ",".
    std::string left;
    int run_start = -1;
    // The loop goes one step past the last filled slot, where filled is forced to false, so that a
    // run reaching slot 45 is closed too. For slots 0, 1 and 30 to 45 it writes "0-1" at slot 2
    // and "30-45" at slot 46.
    for (int s = 0; s <= slot::kUnnamed; ++s) {
        bool filled = s < slot::kUnnamed && input.Store().Record(s).fields[0] == "X";
        if (s < slot::kUnnamed) {
            auto r9 = input.Store().Record(s, 9);
            if (r9.fields) {
                // Clearing must treat a slot as a whole: if record 0 is emptied, record 9 must be
                // too. An ASSERT would not compile here, because the function returns a value.
                EXPECT_EQ(filled, r9.fields[0] == "X") << level << " slot " << s;
            }
        }
        if (filled && run_start < 0) run_start = s;
        if (!filled && run_start >= 0) {
            left += (left.empty() ? "" : ",") + std::to_string(run_start) + "-" + std::to_string(s - 1);
            run_start = -1;
        }
    }
    return left;
}

TEST(ClearFrom, SlotsLeft) {
    struct Case {
        const char* level;
        const char* left;
    };
    // Clearing is not simply everything below a level. Levels up to 2000E leave slots 30 to 45
    // alone, and 2200D and 2200E stop at slot 40, so slots 41 to 45 are emptied only by
    // ClearServiceLine. Code that starts a new upper level must clear the claim and the service
    // line itself if it needs them empty.
    for (const Case& c : {
             Case{"2000A", "30-45"},
             Case{"2200A", "0-1,30-45"},
             Case{"2000B", "0-4,30-45"},
             Case{"2200B", "0-5,30-45"},
             Case{"2000C", "0-11,30-45"},
             Case{"2000C_2", "0-11,30-45"},
             Case{"2200C", "0-13,30-45"},
             Case{"2000D", "0-25,30-45"},
             Case{"2000E", "0-27,30-45"},
             Case{"2200D", "0-27,41-45"},
             Case{"2200E", "0-29,41-45"},
             Case{"service line", "0-40"},
         }) {
        EXPECT_EQ(slots_left_after(c.level), c.left) << c.level;
    }
}

TEST(ClearFrom, CountsStayAsSet) {
    RunErrors errors;
    InputFileHandling input(errors);
    // One element goes into a slot that keeps nine. Neither this nor the clearing changes the
    // count, which belongs to the slot and not to its contents.
    input.Store().StoreSegment(slot::kNM1_2100A, segment("NM1*PR"));
    input.Store().ClearFrom("2000A");
    EXPECT_EQ(input.Store().Record(slot::kNM1_2100A).count, 9);
}

// One segment of the kind the loop parser stores into each slot (none for the unnamed one).
const std::array<const char*, slot::kSlotCount> kParserSegments = {
    "NM1*PR*2*PAYER*****PI*P1", "PER*IC*CONTACT*TE*5551234", "TRN*1*T1", "DTP*050*D8*20250301",
    "DTP*009*D8*20250302", "NM1*41*2*RECEIVER*****46*R1", "TRN*2*RT", "STC*A1:20*20250301*WQ*10",
    "QTY*90*2", "QTY*AA*1", "AMT*YU*10", "AMT*YY*5", "NM1*85*2*CLINIC*****XX*1",
    "NM1*1P*2*SECOND*****XX*2", "TRN*1*PT", "STC*A1:19", "REF*0B*P0B", "REF*1G*P1G", "REF*G2*PG2",
    "REF*LU*PLU", "REF*SY*PSY", "REF*TJ*PTJ", "QTY*QA*3", "QTY*QC*4", "AMT*YU*20", "AMT*YY*6",
    "DMG*D8*19500101*F", "NM1*IL*1*DOE*JOHN****MI*S1", "DMG*D8*19800101*M", "NM1*QC*1*DOE*JANE****MI*M1",
    "TRN*2*C1", "STC*A2:20*20250301*WQ*100", "REF*1K*ICN", "REF*BLT*B", "REF*EA*MR", "REF*LU*L",
    "REF*EJ*PCN", "REF*XZ*RX", "REF*VV*V", "REF*D9*D", "DTP*472*D8*20250303", "SVC*HC:99213:25*85*70",
    "STC*A1:20", "REF*FJ*LINE", "REF*XZ*LRX", "DTP*472*D8*20250304", nullptr,
};

// A search narrowed by the path's precomputed slots finds what the plain search through every
// slot of the loop finds, whatever the slots hold: the segments the parser stores, segments
// of another identifier or qualifier, and emptied slots.
struct StoreScenario {
    // Also used as the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::vector<std::pair<int, const char*>> stores;  // after the parser's segments; "" empties
    std::vector<PathCase> expected;
};

void PrintTo(const StoreScenario& c, std::ostream* os) { *os << c.name; }

class PreparedPathScenarios : public StoreTest, public ::testing::WithParamInterface<StoreScenario> {};

TEST_P(PreparedPathScenarios, SameValuesAsThePlainSearch) {
    // The unnamed slot is left out because its table entry is null, and a std::string must not be
    // built from a null pointer.
    for (int s = 0; s < slot::kUnnamed; ++s) store(s, kParserSegments[static_cast<size_t>(s)]);
    // The changes are applied in the order listed, which the last scenario depends on: it first
    // puts an unusual segment into a slot and then a usual one back.
    for (const auto& [target, text] : GetParam().stores) {
        if (*text == '\0') {
            input_.Store().ClearSlots(SlotBits(target, target));
        } else {
            store(target, text);
        }
    }
    const ResponseStore& s = input_.Store();
    // The entries are copied so that odd ranges can be added without touching the store: one
    // running past the last slot, one starting before slot 0 and one with a negative count.
    std::vector<TLoopAssociationEntry> loops = s.LoopAssociations();
    loops.push_back({"beyond the slots", 40, 100});
    loops.push_back({"before the slots", -5, 6});
    loops.push_back({"no slots", 3, -2});
    for (const char* text : {"NM103", "NM109", "NM101", "NM100", "NM101*Z", "PER02", "TRN02", "DTP03",
                             "DTP03*050", "DTP03*009", "DTP03*009*D8", "DTP03*009*D9", "DTP03**D8",
                             "REF02", "REF02*", "REF02*1K", "REF02*EJ", "REF02*EJ*PCN", "REF02*ZZ",
                             "REF01*XZ", "STC01-2", "STC04", "QTY02*AA", "AMT02*YY", "SVC01-2", "SVC02",
                             "DMG02", "XYZ01", "TRN99"}) {
        const ElementPath prepared = ParseElementPath(text);
        ElementPath plain = prepared;
        // With prepared off, the same path is looked up by scanning the loop's slots. The two
        // results must agree for each loop and path, which is what allows the shortcut to be used
        // at all.
        plain.prepared = false;
        for (const TLoopAssociationEntry& loop : loops) {
            EXPECT_EQ(s.GetValueView(&loop, prepared), s.GetValueView(&loop, plain))
                << "loop '" << loop.LoopName << "' path " << text;
        }
    }
    // Agreement alone would also hold if both searches were wrong in the same way, so some values
    // are checked against fixed texts.
    for (const PathCase& c : GetParam().expected) {
        EXPECT_EQ(get(c.loop, c.path), c.expected) << c.loop << " " << c.path;
    }
}

// What a slot holds decides, not what it is meant for. With slot 32 emptied, "REF02" moves on to
// slot 33 and gives B. With "REF*EJ*OTHER" in slot 32, "REF02*EJ" finds OTHER before the PCN in
// slot 36, and finds PCN again once slot 32 is back to 1K.
INSTANTIATE_TEST_SUITE_P(
    Store, PreparedPathScenarios,
    ::testing::ValuesIn(std::vector<StoreScenario>{
        {"parser_segments", {}, {{"2200D", "REF02*EJ", "PCN"}, {"2200A", "DTP03", "20250301"}}},
        {"other_qualifier_and_identifier",
         {{slot::kREF1K_2200D, "REF*EJ*OTHER"}, {slot::kNM1_2100A, "TRN*9*X"}, {slot::kDTP_2200D, "REF*1K*DTPSLOT"},
          {slot::kUnnamed, "NM1*Z*Y"}, {slot::kDTP050_2200A, "DTP*009*D8*20240101"}},
         {{"2200D", "REF02*EJ", "OTHER"},  // slot 32 comes before slot 36
          {"2200D", "REF02*1K", "DTPSLOT"},
          {"2100A", "TRN02", "X"},
          {"2100A", "NM103", ""},
          {"", "NM100", "NM1"},
          {"", "NM101", ""},  // the unnamed slot keeps no element
          {"2200A", "DTP03*009", "20240101"}}},
        {"emptied_slots",
         {{slot::kDTP050_2200A, ""}, {slot::kREF1K_2200D, ""}, {slot::kNM1_2100C, ""}, {slot::kSTC_2200D, ""}},
         {{"2200A", "DTP03", "20250302"}, {"2200D", "REF02", "B"}, {"2100C", "NM103", ""}, {"2200D", "STC01-2", ""}}},
        {"irregular_then_parser_segment_again",
         {{slot::kREF1K_2200D, "REF*EJ*OTHER"}, {slot::kREF1K_2200D, "REF*1K*AGAIN"}},
         {{"2200D", "REF02*EJ", "PCN"}, {"2200D", "REF02*1K", "AGAIN"}}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// A loop entry made elsewhere whose slot range reaches beyond the slots reads the slots
// there are, and one of no slots reads empty values.
TEST_F(StoreTest, LoopEntriesBeyondTheSlotsAreCut) {
    store(slot::kNM1_2100A, "NM1*PR*2*PAYER");
    store(slot::kDTP_2220D, "DTP*472*D8*20250304");
    struct Case {
        TLoopAssociationEntry loop;
        const char* path;
        const char* expected;
    };
    // The range is first slot plus count, cut to the slots that exist. From -5, six slots end at
    // slot 0 and find PAYER, while three end at -3 and find nothing.
    for (const Case& c : std::vector<Case>{{{"beyond", 40, 100}, "DTP03", "20250304"},
                                           {{"before", -5, 6}, "NM103", "PAYER"},
                                           {{"before all", -5, 3}, "NM103", ""},
                                           {{"after all", 47, 1}, "DTP03", ""},
                                           {{"none", 0, 0}, "NM103", ""},
                                           {{"negative", 3, -2}, "NM103", ""}}) {
        EXPECT_EQ(input_.Store().GetValue(&c.loop, ParseElementPath(c.path)), c.expected) << c.loop.LoopName;
    }
}

// Every text of every record of every slot, for comparing two stores.
std::vector<std::string> store_texts(const ResponseStore& store) {
    std::vector<std::string> texts;
    for (int s = 0; s < slot::kSlotCount; ++s) {
        // The end of a slot's records is recognised by the null fields pointer, so one loop serves
        // slots with one record and slots with ten.
        for (int index = 0;; ++index) {
            const ResponseStore::RecordView record = store.Record(s, index);
            if (!record.fields) break;
            for (size_t i = 0; i < record.size; ++i) {
                // Each text carries its slot, record and element, as in "31/3/1 A7:1", so a failed
                // comparison shows where the stores differ.
                texts.push_back(std::to_string(s) + "/" + std::to_string(index) + "/" + std::to_string(i) + " " +
                                record.fields[i]);
            }
        }
    }
    return texts;
}

// Slots marked for clearing and then stored into end up as if they had been cleared first:
// the other records of the slot, elements the new segment lacks and slots no segment came
// for are empty, texts of any length replace those before them.
struct MarkStep {
    std::uint64_t slots;  // marked (or cleared) when not 0
    // This and the two fields after it are read only when slots is 0. In marking steps the text is
    // null and must not reach segment().
    int target;
    int index;
    const char* text;
};

TEST(MarkedClearing, SameAsClearingFirst) {
    const std::uint64_t claim = SlotsClearedFrom("2200D");
    const std::uint64_t subscriber = SlotsClearedFrom("2000D");
    const std::uint64_t status = SlotBits(slot::kSTC_2200D, slot::kSTC_2200D);
    struct Case {
        const char* name;
        std::vector<MarkStep> steps;
    };
    // Each case aims at one way for old text to survive: record 3 stored into a marked slot that
    // still has records 0, 1 and 9, a segment stored between two markings, texts that shrink and
    // grow, and a shorter segment stored where nothing was marked.
    for (const Case& c : std::vector<Case>{
             {"next_claim",
              {{subscriber, 0, 0, nullptr}, {0, slot::kDMG_2000D, 0, "DMG*D8*19611231"},
               {0, slot::kNM1_2100D, 0, "NM1*IL*1*ROE"}, {claim, 0, 0, nullptr},
               {0, slot::kTRN_2200D, 0, "TRN*2*C1"}, {0, slot::kSTC_2200D, 0, "STC*A1:21*20250301"},
               {0, slot::kREF1K_2200D + 4, 0, "REF*EJ*PCN-LONGER-THAN-BEFORE"}}},
             {"status_record_other_than_the_first", {{status, 0, 0, nullptr}, {0, slot::kSTC_2200D, 3, "STC*A7:1"}}},
             {"marked_twice_without_a_segment",
              {{claim, 0, 0, nullptr}, {0, slot::kTRN_2200D, 0, "TRN*2*C9"}, {claim, 0, 0, nullptr}}},
             {"same_and_other_lengths",
              {{subscriber, 0, 0, nullptr}, {0, slot::kNM1_2100D, 0, "NM1*IL*1*ABCDEFGHIJKLMNOPQRSTUVWXYZ*Q"},
               {subscriber, 0, 0, nullptr}, {0, slot::kNM1_2100D, 0, "NM1*IL**ZYXWVUTSRQPONMLKJIHGFEDCBA"},
               {subscriber, 0, 0, nullptr}, {0, slot::kNM1_2100D, 0, "NM1*IL*2*AB"}}},
             {"stored_over_without_clearing",
              {{0, slot::kREF1K_2200D, 0, "REF*1K"}, {0, slot::kNM1_2100D, 0, "NM1*IL*1"}}},
         }) {
        RunErrors errors;
        InputFileHandling cleared_first(errors), marked(errors);
        // Both stores start from the same full contents, with records 0, 1 and 9 of the status
        // slots filled, so whatever fails to be emptied shows up as a difference.
        for (InputFileHandling* input : {&cleared_first, &marked}) {
            for (int s = 0; s < slot::kUnnamed; ++s) {
                input->Store().StoreSegment(s, segment(kParserSegments[static_cast<size_t>(s)]));
                input->Store().StoreStatus(s, 9, segment("STC*A9:9*20250309"));
                input->Store().StoreStatus(s, 1, segment("STC*A8:8*20250308*WQ*1.00"));
            }
        }
        for (const MarkStep& step : c.steps) {
            // This is the one point where the two stores are treated differently: one is emptied
            // at once, the other only marked. Storing is the same for both.
            if (step.slots != 0) {
                cleared_first.Store().ClearSlots(step.slots);
                marked.Store().MarkForClearing(step.slots);
            } else {
                cleared_first.Store().StoreStatus(step.target, step.index, segment(step.text));
                marked.Store().StoreStatus(step.target, step.index, segment(step.text));
            }
        }
        // Slots that were marked but received no segment are settled here. The two stores are
        // expected to be equal only after this call, so it has to come before the comparison.
        marked.Store().ClearMarkedSlots();
        EXPECT_EQ(store_texts(marked.Store()), store_texts(cleared_first.Store())) << c.name;
        // Lookups are compared as well as raw texts, because a search narrowed by precomputed
        // slots could still go wrong in a store whose texts are right.
        for (const char* path : {"STC01-2", "NM103", "NM102", "REF02*EJ", "TRN02", "DMG02"}) {
            for (const char* loop : {"2200D", "2100D", "2000D"}) {
                EXPECT_EQ(marked.Store().GetValue(loop, path), cleared_first.Store().GetValue(loop, path))
                    << c.name << " " << loop << " " << path;
            }
        }
    }
}

}  // namespace
}  // namespace statrep
