// Reading the EMC record specification file. Each 15-byte line is cut by position:
// bytes 1-3 record ID, 4-5 field number, 7-9 start, 10-12 length, 13 type code.
#include "emc/record_spec.h"

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"
#include "emc/run_files.h"
#include "emc/spec_file.h"

namespace emc {

namespace {

void parse_line(RecordSpec& spec, std::string_view line, unsigned line_number) {
    std::string id(line.substr(0, 3));
    int type = find_record_type(id);
    if (type < 0) throw FatalError(kExitUnsupportedRecord, message_unsupported_record(id));

    auto number = read_padded_number(line.substr(3, 2), false);
    auto start = read_padded_number(line.substr(6, 3), true);
    auto length = read_padded_number(line.substr(9, 3), true);
    if (!number || *number < 1 || *number > RecordSpec::kMaxFieldNumber || !start || !length) {
        throw FatalError(kExitUnsupportedRecord,
                         message_spec_line_invalid(line_number, std::string(line.substr(0, 13))));
    }
    char type_code = line[12];
    if (type_code >= '0' && type_code <= '9') type_code = static_cast<char>(type_code - '0');
    spec.set(type, static_cast<int>(*number),
             FieldSpec{static_cast<uint16_t>(*start), static_cast<uint16_t>(*length), type_code});
}

}  // namespace

void RecordSpec::set(int type, int number, FieldSpec spec) {
    if (type < 0 || type >= kRecordTypeCount || number < 1 || number > kMaxFieldNumber) return;
    fields_[static_cast<size_t>(type)][static_cast<size_t>(number)] = spec;
}

RecordSpec RecordSpec::parse(std::string_view bytes) {
    RecordSpec spec;
    unsigned line_number = 0;
    for (size_t offset = 0; offset + kLineBytes <= bytes.size(); offset += kLineBytes) {
        parse_line(spec, bytes.substr(offset, kLineBytes), ++line_number);
    }
    return spec;
}

std::string RecordSpec::file_name(const std::string& version) {
    return "emcsp" + version + ".dat";
}

RecordSpec RecordSpec::load(const std::string& version, const std::string& directory) {
    std::string path = path_in(directory, file_name(version));
    SpecFile file = read_spec_file(path);
    if (!file.opened) throw FatalError(kExitSpecNotSupported, message_spec_not_supported(version));
    if (file.read_failed) throw FatalError(kExitSpecCloseFailed, message_spec_read_failed());
    if (file.close_result != 0) throw FatalError(kExitSpecCloseFailed, message_spec_close_failed(file.close_result));
    return parse(file.bytes);
}

}  // namespace emc
