// The fixture writer's main loop: every fixture line becomes one TRANS.DAT record
// (laid out from the record specification, or copied verbatim for RAW lines).
#include "tools/fixture_writer/trans_dat_writer.h"

#include "tools/fixture_writer/fixture_error.h"
#include "tools/fixture_writer/fixture_line.h"
#include "tools/fixture_writer/record_layout.h"

namespace fixture {

std::string write_trans_dat(const emc::RecordSpec& spec, std::string_view fixture_text) {
    return write_trans_dat(EmcRecordFormat(spec), fixture_text);
}

std::string write_trans_dat(const RecordFormat& format, std::string_view fixture_text) {
    std::string output;
    unsigned line_number = 0;
    size_t pos = 0;
    while (pos < fixture_text.size()) {
        size_t newline = fixture_text.find('\n', pos);
        size_t end = newline == std::string_view::npos ? fixture_text.size() : newline;
        std::string_view line = fixture_text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = newline == std::string_view::npos ? fixture_text.size() : newline + 1;
        ++line_number;

        FixtureLine parsed = parse_fixture_line(line, line_number);
        if (parsed.kind == FixtureLine::Kind::kSkip) continue;
        if (parsed.kind == FixtureLine::Kind::kRaw) {
            if (parsed.raw_text.size() > format.max_record_length()) {
                throw FixtureError(line_number, "RAW line of " + std::to_string(parsed.raw_text.size()) +
                                                    " characters; at most " +
                                                    std::to_string(format.max_record_length()) +
                                                    " fit in a TRANS.DAT line");
            }
            output += parsed.raw_text;
        } else {
            output += lay_out_record(format, parsed, line_number);
        }
        output += "\r\n";
    }
    return output;
}

}  // namespace fixture
