// The profconv control flow: start-up, one pass over the claims of TRANS.DAT, and the
// closing envelopes.
#include "profconv/conversion_driver.h"

#include <memory>

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"
#include "emc/first_record.h"
#include "emc/line_source.h"
#include "emc/record_spec.h"
#include "profconv/claim_loop.h"
#include "professional/claim_state.h"
#include "x12out/delimiter_set.h"
#include "x12out/envelope_writers.h"
#include "x12out/output_file.h"

namespace profconv {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using InputFile = std::unique_ptr<std::FILE, FileCloser>;

std::string path_in(const std::string& directory, const char* name) {
    return directory.empty() || directory == "." ? std::string(name) : directory + "/" + name;
}

}  // namespace

void convert(const std::string& directory, const x12out::Clock& clock) {
    InputFile input(std::fopen(path_in(directory, "TRANS.DAT").c_str(), "rb"));
    if (!input) throw emc::FatalError(emc::kExitInputNotFound, emc::message_input_not_found());
    x12out::OutputFile output(path_in(directory, "ANSI837.DAT"));

    emc::LineSource lines(input.get(), emc::kMaxLineRead);
    std::string_view first_line;
    if (!lines.read_line(first_line) || first_line.substr(0, 3) != "AA0") {
        throw emc::FatalError(emc::kExitInputInvalid, emc::message_input_invalid());
    }
    std::string first_record(emc::without_line_end(first_line));
    constexpr emc::VersionColumns kVersion = emc::kProfessionalVersionColumns;
    lines.unread();  // the claim loader reads the first record again

    if (!emc::declared_version_is_usable(first_record, kVersion)) {
        throw emc::FatalError(emc::kExitSpecNotSupported, emc::message_spec_not_supported(emc::printable_version(
                                                              emc::declared_version(first_record, kVersion))));
    }
    x12out::DelimiterSet delimiters = x12out::delimiters_from_first_record(first_record);
    emc::RecordSpec spec = emc::RecordSpec::load(emc::declared_version(first_record, kVersion), directory == "." ? "" : directory);

    // The claim side holds the claim table and large per-claim tables: kept off the stack.
    auto x12 = std::make_unique<x12out::Output>(delimiters, output, clock);
    auto claim = std::make_unique<professional::ClaimState>(std::move(spec), delimiters);
    auto headers = std::make_unique<EnvelopeHeaders>(*claim);

    while (claim->records.load_next_claim(lines)) convert_claim(*x12, *claim, *headers);

    x12out::close_envelopes(*x12, x12out::Envelope::kInterchange);
    output.close();
    if (std::fclose(input.release()) != 0) {
        throw emc::FatalError(emc::kExitInputNotFound, emc::message_input_read_failed());
    }
}

int run_profconv(const std::string& directory, const x12out::Clock& clock, std::FILE* err) {
    try {
        convert(directory, clock);
        return emc::kExitSuccess;
    } catch (const emc::FatalError& error) {
        std::fputs(error.message(), err);
        std::fflush(err);
        return error.exit_code();
    }
}

}  // namespace profconv
