// The instconv control flow: start-up, one pass over the claims of TRANS.DAT, and the
// closing envelopes.
#include "instconv/conversion_driver.h"

#include <memory>

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"
#include "emc/first_record.h"
#include "emc/line_source.h"
#include "emc/run_files.h"
#include "instconv/claim_loop.h"
#include "instconv/envelope_headers.h"
#include "institutional/claim_state.h"
#include "ub92/messages.h"
#include "ub92/record_spec.h"
#include "ub92/record_store.h"
#include "x12out/delimiter_set.h"
#include "x12out/envelopes.h"
#include "x12out/output_file.h"

namespace instconv {

void convert(const std::string& directory, const x12out::Clock& clock) {
    emc::InputFile input(emc::path_in(directory, "TRANS.DAT"));
    x12out::OutputFile output(emc::path_in(directory, "ANSI837.DAT"));

    emc::LineSource lines(input.get(), ub92::RecordStore::kMaxLineRead);
    std::string_view first_line;
    if (!lines.read_line(first_line) || first_line.substr(0, 2) != "01") {
        throw emc::FatalError(emc::kExitInputInvalid, ub92::message_not_an_emc_file());
    }
    // The version and the delimiter overrides are read from inside the first record only.
    std::string first_record(emc::without_line_end(first_line));
    lines.unread();  // the claim loader reads the first record again

    constexpr emc::VersionColumns kVersion = emc::kInstitutionalVersionColumns;
    std::string version = emc::declared_version(first_record, kVersion);
    if (!emc::declared_version_is_usable(first_record, kVersion)) {
        throw emc::FatalError(emc::kExitSpecNotSupported,
                              ub92::message_spec_not_supported(emc::printable_version(version)));
    }
    x12out::DelimiterSet delimiters =
        x12out::delimiters_from_first_record(first_record, x12out::kInstitutionalDelimiterOverrideOffset);
    ub92::RecordSpec spec = ub92::RecordSpec::load(version, directory == "." ? "" : directory);

    // The claim side holds the record store and the specification: kept off the stack.
    auto x12 = std::make_unique<x12out::Output>(delimiters, output, clock);
    auto claim = std::make_unique<institutional::ClaimState>(std::move(spec), delimiters);
    auto headers = std::make_unique<EnvelopeHeaders>(*claim, *x12);

    while (claim->records.load_next_claim(lines)) convert_claim(*x12, *claim, *headers);

    x12out::close_envelopes(*x12, x12out::Envelope::kInterchange);
    output.close();
    input.close();
}

int run_instconv(const std::string& directory, const x12out::Clock& clock, std::FILE* err) {
    return emc::run_reporting_fatal([&] { convert(directory, clock); }, err);
}

}  // namespace instconv
