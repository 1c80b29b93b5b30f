// The response store: slots and their counts, element paths, GetValue, the level order and
// clearing.
#include <gtest/gtest.h>

#include "statrep/input_file_handling.h"
#include "tests/statrep/test_support.h"

namespace statrep {
namespace {

using statrep_test::Isa;
using statrep_test::TempDir;
using statrep_test::WriteFile;

// A current segment from "ID*E1*E2" text.
TAnsiRecord segment(const std::string& text) {
    TAnsiRecord record;
    size_t start = 0;
    for (;;) {
        size_t star = text.find('*', start);
        record.Fields[static_cast<size_t>(record.Count++)] = text.substr(start, star - start);
        if (star == std::string::npos) break;
        start = star + 1;
    }
    return record;
}

// A store whose reader has read an ISA with ':' as component separator.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(dir_.file("isa.277"), Isa());
        input_.Reader().OpenInput(dir_.file("isa.277"));
        bool is_interchange = false;
        ASSERT_EQ(input_.Reader().ReadInterchangeHeader(true, is_interchange), 0);
    }
    void store(int slot, const std::string& text) { input_.Store().StoreSegment(slot, segment(text)); }
    void status(int slot, int index, const std::string& text) {
        input_.Store().StoreStatus(slot, index, segment(text));
    }
    std::string get(const std::string& loop, const std::string& path) {
        return input_.Store().GetValue(loop, path);
    }

    TempDir dir_;
    RunErrors errors_;
    InputFileHandling input_{errors_};
};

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
    EXPECT_EQ(s.Record(7, 9).count, 12);
    EXPECT_EQ(s.Record(7, 10).fields, nullptr);
    EXPECT_EQ(s.Record(0, 1).fields, nullptr);
    EXPECT_EQ(s.Record(47).fields, nullptr);
    ASSERT_EQ(s.LoopAssociations().size(), 14u);
    EXPECT_EQ(s.LoopAssociations()[6].LoopName, "2200C");
    EXPECT_EQ(s.LoopAssociations()[6].FirstSlot, 14);
    EXPECT_EQ(s.LoopAssociations()[6].SlotCount, 12);
}

TEST_F(StoreTest, StoringKeepsOnlyTheSlotsElements) {
    store(slot::kREF1K_2200D, "REF*1K*CLM1*EXTRA");
    EXPECT_EQ(get("2200D", "REF02*1K"), "CLM1");
    EXPECT_EQ(get("2200D", "REF03*1K"), "");
    EXPECT_EQ(input_.Store().Record(slot::kREF1K_2200D).count, 2);
    store(slot::kNM1_2100D, "NM1*IL*1*QUARRY");
    EXPECT_EQ(get("2100D", "NM103"), "QUARRY");
    EXPECT_EQ(get("2100D", "NM109"), "");
    store(slot::kNM1_2100D, "NM1*IL*1*ORCHARD*PAUL");
    EXPECT_EQ(get("2100D", "NM104"), "PAUL");
}

struct PathCase {
    const char* loop;
    const char* path;
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.loop << " " << c.path; }

class GetValueCases : public StoreTest, public ::testing::WithParamInterface<PathCase> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store(slot::kNM1_2100A, "NM1*PR*2*NORTHWIND*****PI*NWHP01");
        store(slot::kTRN_2200A, "TRN*1*BATCH-9");
        store(slot::kDTP009_2200A, "DTP*009*D8*20250320");
        store(slot::kDTP050_2200A, "DTP*050*D8*20250319");
        store(slot::kNM1_2100C_2, "NM1*1P*2*HARBOR CLINIC");
        store(slot::kREF0B_2200C + 2, "REF*G2*PROV-G2");
        store(slot::kTRN_2200D, "TRN*2*  PCN-1  ");
        status(slot::kSTC_2200D, 0, "STC*A1:20:PR*20250313*WQ*180.00");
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
    EXPECT_EQ(fresh.Store().GetValue("2220D", "SVC01-1"), "HC:99213");
    EXPECT_EQ(fresh.Store().GetValue("2220D", "SVC01-2"), "");
}

TEST_F(StoreTest, ReadStatusElementAndRecords) {
    status(slot::kSTC_2200B, 0, "STC*A1:19*20250320*WQ*240.00");
    status(slot::kSTC_2200B, 1, "STC*A3:21*20250320*U");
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
    EXPECT_EQ(s.ReadStatusElement((*records)[2], "STC01-1"), "");
    struct Case {
        const char* level;
        const char* heading;
    };
    for (const Case& c : {Case{"2200C", "Provider Status:"}, Case{"2200D", "Status General:"},
                          Case{"2220D", "Line Item Status:"}, Case{"2200A", ""}, Case{"", ""}}) {
        EXPECT_EQ(s.ReadStatusRecords(c.level).second, c.heading) << c.level;
    }
    EXPECT_EQ((*s.ReadStatusRecords("2000A").first)[0].Fields[0], "");
}

TEST_F(StoreTest, TenStatusRecordsPerSlot) {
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
    for (int s = 0; s <= slot::kUnnamed; ++s) {
        bool filled = s < slot::kUnnamed && input.Store().Record(s).fields[0] == "X";
        if (s < slot::kUnnamed) {
            auto r9 = input.Store().Record(s, 9);
            if (r9.fields) {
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
    input.Store().StoreSegment(slot::kNM1_2100A, segment("NM1*PR"));
    input.Store().ClearFrom("2000A");
    EXPECT_EQ(input.Store().Record(slot::kNM1_2100A).count, 9);
}

}  // namespace
}  // namespace statrep
