// Reading the UB-92 record specification file, cut by position.
#include "ub92/record_spec.h"

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"
#include "emc/run_files.h"
#include "emc/spec_file.h"
#include "ub92/messages.h"

namespace ub92 {

namespace {

void parse_line(std::array<std::array<emc::FieldSpec, RecordSpec::kMaxFieldNumber + 1>, kRecordIndexCount>& fields,
                std::string_view line, unsigned line_number) {
    auto invalid = [&] {
        return emc::FatalError(emc::kExitUnsupportedRecord,
                               emc::message_spec_line_invalid(line_number, std::string(line.substr(0, 11))));
    };
    auto record = emc::read_padded_number(line.substr(0, 2), false);
    if (!record) throw invalid();
    int index = record_index(static_cast<int>(*record));
    if (index < 0) {
        throw emc::FatalError(emc::kExitUnsupportedRecord, emc::message_unsupported_record(std::string(line.substr(0, 2))));
    }
    auto number = emc::read_padded_number(line.substr(2, 2), false);
    auto start = emc::read_padded_number(line.substr(4, 3), true);
    auto length = emc::read_padded_number(line.substr(7, 3), true);
    if (!number || *number < 1 || *number > RecordSpec::kMaxFieldNumber || !start || !length) throw invalid();
    // A field beyond the work area reads as empty; one running past its end is cut.
    unsigned begin = *start < RecordSpec::kWorkArea ? *start : static_cast<unsigned>(RecordSpec::kWorkArea);
    unsigned size = *length < RecordSpec::kWorkArea - begin ? *length : static_cast<unsigned>(RecordSpec::kWorkArea - begin);
    char type_code = line[10];
    if (type_code >= '0' && type_code <= '9') type_code = static_cast<char>(type_code - '0');
    fields[static_cast<size_t>(index)][*number] =
        emc::FieldSpec{static_cast<uint16_t>(begin), static_cast<uint16_t>(size), type_code};
}

// A version that can only name a file in the directory: no control character, no path
// separator or drive colon, no "..".
bool plain_version(const std::string& version) {
    for (char c : version) {
        unsigned char code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return !version.empty() && version.find("..") == std::string::npos;
}

}  // namespace

RecordSpec RecordSpec::parse(std::string_view bytes) {
    RecordSpec spec;
    unsigned line_number = 0;
    for (size_t offset = 0; offset + kLineBytes <= bytes.size(); offset += kLineBytes) {
        parse_line(spec.fields_, bytes.substr(offset, kLineBytes), ++line_number);
    }
    return spec;
}

RecordSpec RecordSpec::load(const std::string& version, const std::string& directory) {
    if (!plain_version(version)) throw emc::FatalError(emc::kExitSpecNotSupported, message_spec_not_supported(version));
    std::string path = emc::path_in(directory, file_name(version));
    emc::SpecFile file = emc::read_spec_file(path);
    if (!file.opened) throw emc::FatalError(emc::kExitSpecNotSupported, message_spec_not_supported(version));
    if (file.read_failed) throw emc::FatalError(emc::kExitSpecCloseFailed, emc::message_spec_read_failed());
    if (file.close_result != 0) throw emc::FatalError(emc::kExitSpecCloseFailed, message_spec_close_failed());
    return parse(file.bytes);
}

}  // namespace ub92
