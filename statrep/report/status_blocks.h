// The status and service line blocks of the report: every STC of a receiver, provider, claim
// or service line as numbered entries with their codes spelled out, and each service line
// with its procedure, modifier and revenue codes explained from the code tables.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "statrep/codetables/code_tables.h"
#include "statrep/loops/input_file_handling.h"
#include "statrep/reader/segment_records.h"
#include "statrep/report/code_cache.h"
#include "statrep/report/detail_blocks.h"
#include "statrep/report/line_buffer.h"
#include "statrep/report/store_queries.h"

namespace statrep {

// The texts the blocks print besides the looked-up descriptions.
inline constexpr const char* kRxStatusDescription = "Description Unavailable (NCPDP Reject/Payment Code)";
inline constexpr const char* kUnknownStatusCodeType = "Unknown Status Code Type";

// Width at which the lines of a service line's code lines and of an STC12 message wrap.
inline constexpr std::size_t kCodeLineWidth = 60;
inline constexpr std::size_t kStatusMessageWidth = 61;

// The values of a service line block, prepared once.
struct ServiceLineQueries {
    explicit ServiceLineQueries(const StoreQueries& queries);
    PreparedQuery identification, date, qualifier, code;
    std::array<PreparedQuery, 4> modifiers;
    PreparedQuery revenue_code, charge, payment, units, prescription;
};

// Indentation and description width of the status block of a level: two blanks and 59 for
// the service line level "2220D", none and 61 for the others.
struct StatusBlockLayout {
    std::string_view indentation;
    std::size_t description_width;
};
StatusBlockLayout StatusBlockLayoutOf(std::string_view level);

class StatusBlocks : public ReportDetailBlocks {
public:
    // Values are read from the input's response store; descriptions come from `tables`.
    StatusBlocks(InputFileHandling& input, CodeTables& tables);

    // The status block of "2200B", "2200C", "2200D" or "2220D": a heading with the dates,
    // amounts and message of each STC that brings new ones, and one entry per composite.
    void WriteStatusBlock(std::string_view level, LineBuffer& lines) override;
    // The block of service line `number` of the current claim, read from loop 2220D, with its
    // own status block at the end. The caller flushes the line buffer.
    void WriteServiceLineBlock(int number, LineBuffer& lines) override;

    // One entry of a status block: the numbered line with the action text, then category,
    // status and entity of composite `composite` ("STC01", "STC10" or "STC11") of `record`.
    void WriteStatusComposite(int number, const TSTCSegment& record, std::string_view composite,
                              std::string_view level, LineBuffer& lines);

private:
    // The element paths of one status composite: components 1 to 4.
    struct CompositePaths {
        ElementPath category, status, entity, qualifier;
    };
    static CompositePaths composite_paths(std::string_view composite);

    // The heading and the date, amount, payment and message lines of one STC.
    void status_header(const std::string& heading, const std::string_view* values, StatusBlockLayout layout,
                       LineBuffer& lines);
    // `first` + line 1 of the wrapped text, further lines after `continuation` blanks; every
    // line with the indentation before it.
    static void wrapped_lines(std::string_view indentation, std::string_view first, const WrappedText& wrapped,
                              std::size_t continuation, LineBuffer& lines);
    // Line 1 of the wrapped text ends the line being built; further lines follow as above.
    static void continued_lines(std::string_view indentation, const WrappedText& wrapped, std::size_t continuation,
                                LineBuffer& lines);
    // The "  Category:", "  Status:  " or "  Entity:  " line of a composite: the code right
    // aligned in four columns and its wrapped description.
    void code_description_lines(std::string_view indentation, std::string_view label, std::string_view code,
                                const WrappedText& wrapped, LineBuffer& lines);
    // "  " + label in 9 + code right-aligned in 5 + " - " + the wrapped description (wrapped
    // at 60); further description lines under the first, after 19 blanks.
    static void code_line(std::string_view label, std::string_view code, const WrappedText& wrapped,
                          LineBuffer& lines);
    // The wrapped description of the "Code:" line, chosen by the code list qualifier.
    const WrappedText& procedure_description(std::string_view qualifier, std::string_view code);
    // Label + text, and "  " + label + the amount in money format (an empty line after the
    // blanks when the amount is no number), as lines of a service line block.
    void service_line_label(std::string_view label, std::string_view text, LineBuffer& lines);
    void service_line_amount(std::string_view label, std::string_view text, LineBuffer& lines);

    // Lookup kinds of the described-code cache: the four status code types, then the code
    // table numbers after kTableKinds.
    static constexpr int kTableKinds = 16;
    // The wrapped description of `code`: kept from an earlier response, else looked up by
    // `lookup` and wrapped at `width`. An empty description (an empty code, or a table that
    // could not be opened and is tried again at the next lookup) is not kept.
    template <typename Lookup>
    const WrappedText& described(int kind, std::string_view code, std::size_t width, Lookup&& lookup) {
        if (const WrappedText* kept = described_.Find(kind, width, code)) return *kept;
        const std::string description = lookup();
        scratch_wrap_ = WrapText(description, width);
        if (description.empty()) return scratch_wrap_;
        return described_.Keep(kind, width, code, scratch_wrap_);
    }
    const WrappedText& status_description(StatusCodeType type, std::string_view code, std::size_t width) {
        return described(static_cast<int>(type), code, width,
                         [&] { return tables_.LookupStatusCode(type, std::string(code)); });
    }
    const WrappedText& table_description(int table_number, std::string_view code, std::size_t width) {
        return described(kTableKinds + table_number, code, width,
                         [&] { return tables_.LookupCodeDescription(table_number, std::string(code)); });
    }

    InputFileHandling& input_;
    CodeTables& tables_;
    // Paths read from every STC, parsed once: the eight values of a heading, STC03, the first
    // components of STC10 and STC11, and the components of STC01, STC10 and STC11.
    std::array<ElementPath, 8> header_paths_;
    ElementPath action_path_;
    ElementPath stc10_path_;
    ElementPath stc11_path_;
    std::array<CompositePaths, 3> composites_;
    StoreQueries values_;  // the values of the service line block
    const ServiceLineQueries service_;
    DescribedCodeCache described_;
    WrappedText scratch_wrap_;  // the wrapping of a description that is not kept
    std::string scratch_;  // a reused buffer for lines that are checked before they are written
};

}  // namespace statrep
