// The report writer: the envelope walk's actions in report mode (banners, group headers,
// totals), the response loop and the response blocks.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "statrep/loops/input_file_handling.h"
#include "statrep/reader/envelope_walk.h"
#include "statrep/report/detail_blocks.h"
#include "statrep/report/line_buffer.h"
#include "statrep/report/response_queries.h"
#include "statrep/report/store_queries.h"

namespace statrep {

class ReportWriter : public EnvelopeHooks {
public:
    // `details` writes the status and service line blocks; without it they are left out.
    ReportWriter(InputFileHandling& input, std::ostream& output, ReportDetailBlocks* details)
        : input_(input),
          lines_(output),
          details_(details),
          values_(input.Store()),
          queries_(values_) {}

    void InterchangeStart() override;
    void GroupStart() override;
    void SetStart() override;
    // A line in the banner style where a skipped group or set stood, naming it and why it
    // was skipped, so that a report without responses is not taken for a file without claims.
    void GroupSkipped() override;
    void SetSkipped() override;
    // Loads and writes every response and service line of the set. Result 1 at the end of
    // the set; a failed load stores the report's message and gives 14 (after a recovery),
    // 12 (a structural error) or the reader's own code.
    int ResponseLoop() override;
    void SetEnd() override;
    void GroupEnd() override;
    void InterchangeEnd() override;
    void FileEnd() override;

    // The block of one complete response, assembled in the line buffer.
    void WriteResponseBlock(int levelType);
    // Writes out every line still held; FileEnd does so too.
    void Finish();

private:
    // Writes one line to the report file after the lines written so far.
    void line(std::string_view text);
    void banner(const std::string& text);
    // (empty), (empty), the totals line and (empty) unless the kind has no totals, the end line.
    void closing(const char* scope, std::int64_t count, const std::string& end_line);

    std::string_view view(const PreparedQuery& query) const { return values_.View(query); }
    // Adds the line label + amount in money format; an amount that is no number leaves an
    // empty line.
    void amount_line(std::string_view label, std::string_view text);
    // Appends the party's name column to the line being built (NM103 of an organisation,
    // else the formatted person name); gives its width.
    std::size_t append_party_name(const PartyQueries& party);
    // Adds the line label + text.
    void labelled_line(std::string_view label, std::string_view text);
    void source_lines(int kind);
    void transmission_lines();
    void receiver_lines(int levelType);
    void provider_lines(int levelType);
    void claim_lines();
    void person_line(const PartyQueries& name, const DemographicQueries& demographics);
    void status_block(std::string_view level);

    InputFileHandling& input_;
    LineBuffer lines_;
    ReportDetailBlocks* details_;
    StoreQueries values_;
    const ResponseQueries queries_;
    std::string scratch_;  // a reused buffer for names and amounts

    int level_type_ = 0;
    int interchanges_ = 0;           // interchanges seen in the file
    int groups_in_interchange_ = 0;  // accepted groups seen in the current interchange
    int sets_in_group_ = 0;          // accepted sets seen in the current group
    std::int64_t group_total_ = 0;
    std::int64_t interchange_total_ = 0;
    std::int64_t file_total_ = 0;
};

}  // namespace statrep
