// The record store: claims split at their record 20 and at file and batch headers, lines
// skipped, payer and service line children found through their parents, the billing
// provider comparison between batches, and the fatal input conditions.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "emc/fatal_error.h"
#include "ub92/record_store.h"
#include "tests/support/temp_directory.h"

namespace {

using ub92::RecordSpec;
using ub92::RecordStore;

// Field 2 of every record the tests use: columns 3-12.
RecordSpec test_spec() {
    std::string bytes;
    for (const char* record : {"01", "02", "10", "11", "20", "30", "31", "32", "50", "53", "60", "61", "63", "95", "99"}) {
        bytes += std::string(record) + "02002010X\r\n";
    }
    return RecordSpec::parse(bytes);
}

class Input {
public:
    explicit Input(const std::string& bytes) : file_(test_support::make_temp_file()) {
        std::fwrite(bytes.data(), 1, bytes.size(), file_);
        std::rewind(file_);
        source_ = std::make_unique<emc::LineSource>(file_, RecordStore::kMaxLineRead);
    }
    ~Input() { std::fclose(file_); }
    emc::LineSource& source() { return *source_; }

private:
    std::FILE* file_;
    std::unique_ptr<emc::LineSource> source_;
};

// Lines joined with CR LF.
std::string lines(std::initializer_list<std::string> records) {
    std::string text;
    for (const std::string& record : records) text += record + "\r\n";
    return text;
}

std::string field(RecordStore& store, int number, int occurrence = 0) {
    emc::FieldValue value;
    store.get_field(number, occurrence, 2, value);
    return std::string(value.view());
}

class RecordStoreTest : public ::testing::Test {
protected:
    RecordSpec spec_ = test_spec();
    RecordStore store_{spec_, "*^>~"};
};

TEST_F(RecordStoreTest, ClaimsEndAtTheirNextHeader) {
    Input input(lines({"01FILE", "10BATCH1", "20CLAIM1", "30PAYER1", "47UNKNOWN", "20CLAIM2", "99END", "01FILE2",
                       "10BATCH2", "20CLAIM3"}));
    std::vector<std::string> claims;
    while (store_.load_next_claim(input.source())) {
        claims.push_back(field(store_, 1) + "|" + field(store_, 10) + "|" + field(store_, 20) + "|" +
                         std::to_string(store_.count(30)) + "|" + std::to_string(store_.count(99)));
    }
    // Record 47 is skipped without ending claim 1; record 99 belongs to claim 2.
    EXPECT_EQ(claims, (std::vector<std::string>{"FILE|BATCH1|CLAIM1|1|0", "FILE|BATCH1|CLAIM2|0|1",
                                                "FILE2|BATCH2|CLAIM3|0|0"}));
}

TEST_F(RecordStoreTest, ChildrenAreFoundThroughTheirParents) {
    Input input(lines({"01FILE", "10BATCH", "20CLAIM", "30PAYER A", "31A-31", "32A-32", "30PAYER B", "31B-31",
                       "61LINE 1", "63L1-63", "60LINE 2", "63L2-63", "50LINE 3", "53L3-53"}));
    ASSERT_TRUE(store_.load_next_claim(input.source()));
    EXPECT_EQ(field(store_, 31, RecordStore::kFirst), "A-31");
    EXPECT_EQ(field(store_, 32), "A-32");
    EXPECT_EQ(field(store_, 31, RecordStore::kNext), "B-31");
    EXPECT_EQ(field(store_, 32), "");  // the second payer has none
    // A 63 under a 61 is found through record 61 when record 60 gives no item.
    EXPECT_EQ(field(store_, 63, RecordStore::kLast), "L2-63");
    store_.move_cursor(60, RecordStore::kNext);  // past the last record 60: none
    EXPECT_EQ(field(store_, 63), "L1-63");
    EXPECT_EQ(field(store_, 53, RecordStore::kFirst), "L3-53");
}

TEST_F(RecordStoreTest, InputIsCleanedBeforeItIsStored) {
    // Delimiters become blanks; a bare LF and a last line without line end keep their data.
    Input input("01FILE\n10BAT*H~>^X\r\n20CLAIM");
    ASSERT_TRUE(store_.load_next_claim(input.source()));
    EXPECT_EQ(field(store_, 1), "FILE");
    EXPECT_EQ(field(store_, 10), "BAT H   X");
    EXPECT_EQ(field(store_, 20), "CLAIM");
}

// The billing provider flag of each claim of a file with three batches, the second and third
// compared with the one before.
std::vector<bool> provider_changes(const RecordSpec& spec, const std::string& batch2, const std::string& batch3,
                                   const std::string& between = "") {
    RecordStore store(spec, "*^>~");
    std::vector<std::string> records = {"01FILE", "10" + std::string(200, 'A'), "20C1", "20C2", "90", "10" + batch2};
    if (!between.empty()) records.push_back(between);
    for (const std::string& record :
         {std::string("20C3"), std::string("20C4"), std::string("90"), "10" + batch3, std::string("20C5")}) {
        records.push_back(record);
    }
    std::string bytes;
    for (const std::string& record : records) bytes += record + "\r\n";
    Input input(bytes);
    std::vector<bool> flags;
    while (store.load_next_claim(input.source())) flags.push_back(store.billing_provider_changed());
    return flags;
}

TEST_F(RecordStoreTest, BillingProviderComparedBetweenBatches) {
    const std::string same(200, 'A');
    std::string other_name = same;
    other_name[50] = 'B';
    EXPECT_EQ(provider_changes(spec_, same, same), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(provider_changes(spec_, other_name, other_name), (std::vector<bool>{false, false, true, false, false}));
    // Only the first claim after the new batch header carries the flag; the third batch
    // is compared with the second.
    EXPECT_EQ(provider_changes(spec_, other_name, same), (std::vector<bool>{false, false, true, false, true}));
    // A record past column 321 in one batch and not the other is another provider.
    EXPECT_EQ(provider_changes(spec_, same + std::string(200, ' ') + "X", same),
              (std::vector<bool>{false, false, true, false, true}));
    // A difference outside the compared columns is none.
    std::string other_batch_number = same;
    other_batch_number[2] = 'Z';
    EXPECT_EQ(provider_changes(spec_, other_batch_number, same), (std::vector<bool>{false, false, false, false, false}));
    // A skipped line between the batch header and its first claim keeps the saved copy.
    EXPECT_EQ(provider_changes(spec_, other_name, other_name, "47SKIPPED"),
              (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(RecordStoreTest, FatalInput) {
    struct Case {
        const char* name;
        std::string bytes;
        int exit_code;
        const char* message;
    };
    const Case cases[] = {
        {"empty line", lines({"01FILE", "", "20C"}), 20, "\n\n Blank Record ID on Input File\n Program Terminated"},
        // 996 characters and CR LF: the read of 998 characters is an overrun.
        {"line too long", lines({"01FILE", "20" + std::string(994, 'X')}), 18,
         "\n\n Input Record Length Overrun on ID 20X\n Program Terminated"},
        // Out of sequence, naming the record number and its line; skipped lines count.
        {"batch header inside a claim", lines({"01FILE", "10B", "20C", "30P", "10B2"}), 12,
         "\n\n EMC Record Out of Sequence: 10 on Input Line 5\n Program Terminated"},
        {"payer child before any claim", lines({"01FILE", "10B", "47SKIPPED", "31ORPHAN", "20C"}), 12,
         "\n\n EMC Record Out of Sequence: 31 on Input Line 4\n Program Terminated"},
        {"line child after the claim trailer", lines({"01FILE", "10B", "20C", "50L", "90", "53LATE"}), 12,
         "\n\n EMC Record Out of Sequence: 53 on Input Line 6\n Program Terminated"},
    };
    for (const Case& c : cases) {
        Input input(c.bytes);
        RecordStore store(spec_, "*^>~");  // a run ends at its first fatal error
        try {
            while (store.load_next_claim(input.source())) {
            }
            ADD_FAILURE() << c.name << ": no error";
        } catch (const emc::FatalError& error) {
            EXPECT_EQ(error.exit_code(), c.exit_code) << c.name;
            EXPECT_EQ(std::string(error.message()), c.message) << c.name;
        }
    }
}

TEST_F(RecordStoreTest, LongestLineIsKept) {
    Input input(lines({"01FILE", "20" + std::string(993, 'X')}));  // 995 characters and CR LF
    ASSERT_TRUE(store_.load_next_claim(input.source()));
    EXPECT_EQ(field(store_, 20), std::string(10, 'X'));
}

TEST_F(RecordStoreTest, ClaimWithTooManyRecordsOverflows) {
    std::string bytes = lines({"01FILE", "10BATCH", "20CLAIM"});
    for (int i = 0; i < RecordStore::kMaxRecords; ++i) bytes += "30X\r\n";
    Input input(bytes);
    try {
        store_.load_next_claim(input.source());
        ADD_FAILURE() << "no error";
    } catch (const emc::FatalError& error) {
        EXPECT_EQ(error.exit_code(), 16);
        EXPECT_EQ(std::string(error.message()), "\n\n  EMC Claim Table Overflow\n  Program Terminated\n\n");
    }
}

}  // namespace
