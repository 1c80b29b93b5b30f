// The EMC and UB-92 record formats of the fixture writer, and telling them apart.
#include "tools/fixture_writer/record_format.h"

#include "emc/record_types.h"
#include "ub92/record_numbers.h"

namespace fixture {

bool EmcRecordFormat::knows(const std::string& id) const { return id.size() == 3 && emc::find_record_type(id) >= 0; }

const emc::FieldSpec& EmcRecordFormat::field(const std::string& id, int number) const {
    return spec_.field(emc::find_record_type(id), number);
}

bool Ub92RecordFormat::knows(const std::string& id) const {
    return id.size() == 2 && ub92::record_index(ub92::read_record_number(id)) > 0;
}

const emc::FieldSpec& Ub92RecordFormat::field(const std::string& id, int number) const {
    return spec_.field(ub92::record_index(ub92::read_record_number(id)), number);
}

LoadedFormat parse_record_format(std::string_view spec_bytes) {
    LoadedFormat loaded;
    bool ub92_lines = spec_bytes.size() >= ub92::RecordSpec::kLineBytes && spec_bytes.substr(11, 2) == "\r\n";
    if (ub92_lines) {
        loaded.ub92_spec = std::make_unique<ub92::RecordSpec>(ub92::RecordSpec::parse(spec_bytes));
        loaded.format = std::make_unique<Ub92RecordFormat>(*loaded.ub92_spec);
    } else {
        loaded.emc_spec = std::make_unique<emc::RecordSpec>(emc::RecordSpec::parse(spec_bytes));
        loaded.format = std::make_unique<EmcRecordFormat>(*loaded.emc_spec);
    }
    return loaded;
}

}  // namespace fixture
