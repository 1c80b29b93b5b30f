// fixture-writer SPEC_FILE FIXTURE_FILE OUTPUT_FILE: writes the TRANS.DAT records that a
// fixture describes, laid out by the given record specification (EMC or UB-92). Exit 0 on success,
// 1 on any problem (message on standard error, no output file left behind), 2 on usage.
#include <cstdio>
#include <exception>
#include <string>

#include "emc/fatal_error.h"
#include "tools/fixture_writer/file_io.h"
#include "tools/fixture_writer/fixture_error.h"
#include "tools/fixture_writer/trans_dat_writer.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fixture-writer SPEC_FILE FIXTURE_FILE OUTPUT_FILE\n");
        return 2;
    }
    const std::string spec_path = argv[1];
    const std::string fixture_path = argv[2];
    const std::string output_path = argv[3];
    try {
        fixture::LoadedFormat loaded = fixture::parse_record_format(fixture::read_file(spec_path));
        std::string records = fixture::write_trans_dat(*loaded.format, fixture::read_file(fixture_path));
        fixture::write_file(output_path, records);
    } catch (const fixture::FixtureError& error) {
        if (error.line_number() != 0) {
            std::fprintf(stderr, "fixture-writer: %s: %s\n", fixture_path.c_str(), error.what());
        } else {
            std::fprintf(stderr, "fixture-writer: %s\n", error.what());
        }
        return 1;
    } catch (const emc::FatalError& error) {
        // The converter's messages open with blank lines; one line is enough here.
        std::string message = error.message();
        message.erase(0, message.find_first_not_of("\n "));
        std::fprintf(stderr, "fixture-writer: record specification %s: %s\n", spec_path.c_str(),
                     message.c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fixture-writer: %s\n", error.what());
        return 1;
    }
    return 0;
}
