// The payer choice: the first record 30 marked "Y", else the first record 30.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "ub92/payer_choice.h"
#include "tests/support/temp_directory.h"

namespace {

using ub92::RecordSpec;
using ub92::RecordStore;

TEST(PayerChoice, FirstMarkedPayerElseTheFirst) {
    // Field 2 (columns 3-12) names the payer, field 28 (column 13) marks the one billed.
    RecordSpec spec = RecordSpec::parse("3002002010X\r\n3028012001X\r\n2002002010X\r\n");
    struct Case {
        const char* name;
        std::string payers;  // the records 30 of the claim
        int sequence;
        const char* payer;
    };
    const Case cases[] = {
        {"second of three marked", "30PAYER A   N\r\n30PAYER B   Y\r\n30PAYER C   N\r\n", 2, "PAYER B"},
        {"first marked wins", "30PAYER A   Yes\r\n30PAYER B   Y\r\n", 1, "PAYER A"},
        {"none marked", "30PAYER A   N\r\n30PAYER B\r\n", 1, "PAYER A"},
        {"no payer", "", 0, ""},
    };
    for (const Case& c : cases) {
        std::string bytes = "01FILE\r\n10BATCH\r\n20CLAIM\r\n" + c.payers;
        std::FILE* file = test_support::make_temp_file();
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::rewind(file);
        {
            emc::LineSource source(file, RecordStore::kMaxLineRead);
            RecordStore store(spec, "*^>~");
            ASSERT_TRUE(store.load_next_claim(source)) << c.name;
            ub92::PayerChoice choice = ub92::choose_payer(store);
            EXPECT_EQ(choice.sequence, c.sequence) << c.name;
            emc::FieldValue name;
            store.get_field(30, RecordStore::kCurrent, 2, name);
            EXPECT_EQ(name.view(), c.payer) << c.name;
            EXPECT_EQ(choice.item, store.cursor(30)) << c.name;
        }
        std::fclose(file);
    }
}

}  // namespace
