// The profconv control flow: start-up, one pass over the claims of TRANS.DAT, and the
// closing envelopes.
#include "profconv/conversion_driver.h"

#include <memory>

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"
#include "emc/first_record.h"
#include "emc/line_source.h"
#include "emc/run_files.h"
#include "emc/record_spec.h"
#include "profconv/claim_loop.h"
#include "professional/claim_state.h"
#include "x12out/delimiter_set.h"
#include "x12out/envelope_writers.h"
#include "x12out/output_file.h"

namespace profconv {

void convert(const std::string& directory, const x12out::Clock& clock) {
    emc::InputFile input(emc::path_in(directory, "TRANS.DAT"));
    x12out::OutputFile output(emc::path_in(directory, "ANSI837.DAT"));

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
    input.close();
}

int run_profconv(const std::string& directory, const x12out::Clock& clock, std::FILE* err) {
    return emc::run_reporting_fatal([&] { convert(directory, clock); }, err);
}

}  // namespace profconv
