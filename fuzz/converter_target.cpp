// Setting up a converter's scratch directory from the samples and running one input.
#include "fuzz/converter_target.h"

#include <exception>

#include "tools/fixture_writer/record_format.h"
#include "tools/fixture_writer/trans_dat_writer.h"

namespace fuzzing {

namespace {

std::string sample_path(std::string_view name) {
    return std::string(CLAIMS_FUZZ_SAMPLES_DIR) + "/" + std::string(name);
}

// The sample TRANS.DAT: the fixture's record lines laid out by the sample specification.
std::string sample_trans_dat(const std::string& spec_bytes, std::string_view fixture_file) {
    try {
        fixture::LoadedFormat loaded = fixture::parse_record_format(spec_bytes);
        return fixture::write_trans_dat(*loaded.format, read_file(sample_path(fixture_file)));
    } catch (const std::exception& error) {
        setup_failure("cannot write the sample TRANS.DAT from " + std::string(fixture_file) + ": " + error.what());
    }
}

}  // namespace

ConverterTarget::ConverterTarget(std::string_view name, ConverterRun run, std::string_view spec_file,
                                 std::string_view fixture_file, ConverterInput fuzzed)
    : directory_(name), run_(run) {
    std::string spec_bytes = read_file(sample_path(spec_file));
    std::string trans_dat = sample_trans_dat(spec_bytes, fixture_file);
    write_file(directory_.file(spec_file), spec_bytes);
    write_file(directory_.file("TRANS.DAT"), trans_dat);
    fuzzed_path_ = directory_.file(fuzzed == ConverterInput::kTransDat ? std::string_view("TRANS.DAT") : spec_file);
    messages_ = std::fopen("/dev/null", "w");
    if (!messages_) setup_failure("cannot open /dev/null");
}

ConverterTarget::~ConverterTarget() {
    if (messages_) std::fclose(messages_);
}

void ConverterTarget::run(const std::uint8_t* data, std::size_t size) const {
    write_file(fuzzed_path_, data, size);
    run_(directory_.path(), clock_, messages_);
}

}  // namespace fuzzing
