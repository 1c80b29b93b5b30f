// Writes a TRANS.DAT of N claims for the benchmarks, deterministically. The claims are the
// claims of a template fixture, repeated in turn under the template's first file and batch
// header, each with its own patient control number; the template's batch and file trailers
// close the file. The specification decides the input: EMC records for profconv (claims
// from CA0, trailers YA0 and ZA0) or UB-92 records for instconv (claims from record 20,
// trailers 95 and 99).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tools/fixture_writer/file_io.h"
#include "tools/fixture_writer/fixture_error.h"
#include "tools/fixture_writer/record_format.h"
#include "tools/fixture_writer/trans_dat_writer.h"

namespace {

std::vector<std::string> record_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line[first] != '#') lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The record IDs that shape a file of one input kind.
struct FileLayout {
    std::string_view claim;                       // starts a claim; its field 3 is the patient control number
    std::string_view batch_trailer;               // the first one found closes the generated batch
    std::string_view file_trailer;                // ends the template's claims
    std::vector<std::string_view> batch_headers;  // not repeated with the claims
};
const FileLayout kEmcLayout = {"CA0", "YA0", "ZA0", {"BA0", "BA1", "BA2"}};
const FileLayout kUb92Layout = {"20", "95", "99", {"10", "11"}};

// Replaces the value of field 3 (patient control number) of a claim's first fixture line.
std::string with_control_number(const std::string& claim_start, unsigned long number) {
    char control[32];
    std::snprintf(control, sizeof control, "BN%010lu", number);
    size_t piece = claim_start.find("| 3=");
    if (piece == std::string::npos) return claim_start + " | 3=" + control;
    size_t end = claim_start.find(" |", piece + 4);
    return claim_start.substr(0, piece + 4) + control + (end == std::string::npos ? "" : claim_start.substr(end));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: generate-trans-dat SPEC_FILE TEMPLATE_FIXTURE CLAIMS OUTPUT\n");
        return 2;
    }
    try {
        fixture::LoadedFormat spec = fixture::parse_record_format(fixture::read_file(argv[1]));
        const fixture::RecordFormat& format = *spec.format;
        const FileLayout& layout = spec.ub92_spec ? kUb92Layout : kEmcLayout;
        auto record_id = [&](const std::string& line) { return std::string_view(line).substr(0, format.id_length()); };
        std::vector<std::string> lines = record_lines(fixture::read_file(argv[2]));
        unsigned long claims = std::strtoul(argv[3], nullptr, 10);

        // Header: the records before the first claim; claims: the blocks from a claim's first
        // record up to the first file trailer; trailers: the first batch and file trailer.
        std::string header, batch_trailer, file_trailer;
        std::vector<std::vector<std::string>> templates;
        bool in_claims = false;
        for (const std::string& line : lines) {
            std::string_view id = record_id(line);
            if (id == layout.file_trailer) {
                file_trailer = line + "\n";
                break;
            }
            if (id == layout.claim) {
                in_claims = true;
                templates.emplace_back();
            }
            if (id == layout.batch_trailer) {
                if (batch_trailer.empty()) batch_trailer = line + "\n";
                continue;
            }
            if (!in_claims) {
                header += line + "\n";
            } else if (std::find(layout.batch_headers.begin(), layout.batch_headers.end(), id) ==
                       layout.batch_headers.end()) {
                templates.back().push_back(line);
            }
        }
        if (templates.empty()) throw std::runtime_error("the template holds no claim");

        std::FILE* out = std::fopen(argv[4], "wb");
        if (!out) throw std::runtime_error(std::string("cannot create ") + argv[4]);
        auto write = [&](const std::string& bytes) {
            if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
                throw std::runtime_error("write failed");
            }
        };
        write(fixture::write_trans_dat(format, header));
        std::string claim_text;
        for (unsigned long n = 0; n < claims; ++n) {
            const std::vector<std::string>& claim = templates[n % templates.size()];
            claim_text.clear();
            for (const std::string& line : claim) {
                claim_text += record_id(line) == layout.claim ? with_control_number(line, n + 1) : line;
                claim_text += '\n';
            }
            write(fixture::write_trans_dat(format, claim_text));
        }
        write(fixture::write_trans_dat(format, batch_trailer + file_trailer));
        if (std::fclose(out) != 0) throw std::runtime_error("close failed");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "generate-trans-dat: %s\n", error.what());
        return 1;
    }
    return 0;
}
