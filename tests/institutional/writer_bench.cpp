// The in-process bench of single loop writers.
#include "writer_bench.h"

#include <gtest/gtest.h>

#include "smoke_fixture.h"
#include "ub92/payer_choice.h"

namespace institutional_test {

namespace {
const x12out::FixedClock kClock(2026, 2, 3, 17, 5);
}

std::string file_header(const char* x12_version) {
    std::string text = instconv_test::kSmokeFileHeader;
    text.replace(text.find("42=005010"), 9, std::string("42=") + x12_version);
    return text + instconv_test::kSmokeBatch;
}

WriterBench::WriterBench(std::string_view fixture_text) {
    instconv_test::write_file(directory_.file("TRANS.DAT"), instconv_test::trans_dat_for(fixture_text));
    input_ = std::fopen(directory_.file("TRANS.DAT").c_str(), "rb");
    source_ = std::make_unique<emc::LineSource>(input_, ub92::RecordStore::kMaxLineRead);
    x12out::DelimiterSet delimiters;
    std::string spec_directory = instconv_test::sample_spec_path();
    spec_directory.resize(spec_directory.rfind('/'));
    claim_ = std::make_unique<institutional::ClaimState>(ub92::RecordSpec::load("60", spec_directory), delimiters);
    file_ = std::make_unique<x12out::OutputFile>(directory_.file("ANSI837.DAT"));
    x12_ = std::make_unique<x12out::Output>(delimiters, *file_, kClock);
    EXPECT_TRUE(claim_->records.load_next_claim(*source_));
    emc::FieldValue version;
    claim_->field(ub92::fields::r01::x12_version, version);
    x12_->guide = x12out::guide_for_version(x12out::ClaimFamily::kInstitutional, version.view());
    claim_->begin_claim();
    claim_->payer = ub92::choose_payer(claim_->records);
    claim_->payer_sequence = claim_->payer.sequence;
}

WriterBench::~WriterBench() {
    x12_.reset();
    file_.reset();
    if (input_ != nullptr) std::fclose(input_);
}

int WriterBench::item(int number, int index) {
    int item = claim_->records.move_cursor(number, ub92::RecordStore::kFirst);
    for (int k = 0; k < index && item != 0; ++k) item = claim_->records.move_cursor(number, ub92::RecordStore::kNext);
    return item;
}

std::string WriterBench::take_lines() {
    file_->flush();
    std::string bytes = instconv_test::read_file(directory_.file("ANSI837.DAT"));
    std::string fresh = bytes.substr(taken_);
    taken_ = bytes.size();
    // The writers' segments carry the default terminator; one line per segment.
    std::string lines;
    for (char c : fresh) {
        lines.push_back(c);
        if (c == '~') lines.push_back('\n');
    }
    return lines;
}

}  // namespace institutional_test
