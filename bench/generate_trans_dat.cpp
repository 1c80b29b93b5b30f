// Writes a TRANS.DAT of N claims for the benchmark, deterministically. The claims are the
// professional claims of a template fixture (the bundled sample), repeated in turn under
// the template's first file and batch header, each with its own patient control number;
// the template's batch and file trailers close the file.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tools/fixture_writer/file_io.h"
#include "tools/fixture_writer/fixture_error.h"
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

std::string_view record_id(const std::string& line) { return std::string_view(line).substr(0, 3); }

// Replaces the value of field 3 (patient control number) of a CA0 fixture line.
std::string with_control_number(const std::string& ca0, unsigned long number) {
    char control[32];
    std::snprintf(control, sizeof control, "BN%010lu", number);
    size_t piece = ca0.find("| 3=");
    if (piece == std::string::npos) return ca0 + " | 3=" + control;
    size_t end = ca0.find(" |", piece + 4);
    return ca0.substr(0, piece + 4) + control + (end == std::string::npos ? "" : ca0.substr(end));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: generate-trans-dat SPEC_FILE TEMPLATE_FIXTURE CLAIMS OUTPUT\n");
        return 2;
    }
    try {
        emc::RecordSpec spec = fixture::load_record_spec_file(argv[1]);
        std::vector<std::string> lines = record_lines(fixture::read_file(argv[2]));
        unsigned long claims = std::strtoul(argv[3], nullptr, 10);

        // Header: the records before the first claim; claims: CA0 blocks up to the first
        // file trailer; trailers: the first YA0 and ZA0.
        std::string header, batch_trailer, file_trailer;
        std::vector<std::vector<std::string>> templates;
        bool in_claims = false;
        for (const std::string& line : lines) {
            std::string_view id = record_id(line);
            if (id == "ZA0") {
                file_trailer = line + "\n";
                break;
            }
            if (id == "CA0") {
                in_claims = true;
                templates.emplace_back();
            }
            if (id == "YA0") {
                if (batch_trailer.empty()) batch_trailer = line + "\n";
                continue;
            }
            if (!in_claims) {
                header += line + "\n";
            } else if (id != "BA0" && id != "BA1" && id != "BA2") {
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
        write(fixture::write_trans_dat(spec, header));
        std::string claim_text;
        for (unsigned long n = 0; n < claims; ++n) {
            const std::vector<std::string>& claim = templates[n % templates.size()];
            claim_text.clear();
            for (const std::string& line : claim) {
                claim_text += record_id(line) == "CA0" ? with_control_number(line, n + 1) : line;
                claim_text += '\n';
            }
            write(fixture::write_trans_dat(spec, claim_text));
        }
        write(fixture::write_trans_dat(spec, batch_trailer + file_trailer));
        if (std::fclose(out) != 0) throw std::runtime_error("close failed");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "generate-trans-dat: %s\n", error.what());
        return 1;
    }
    return 0;
}
