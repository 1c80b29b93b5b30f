// dBASE tables built byte by byte, so that tests can make exactly the damaged tables a faulty
// writer or an interrupted copy leaves: counts, lengths and descriptors that disagree.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace statrep_test {

struct DbfFieldBytes {
    std::string name;  // written as it stands, NUL-padded or cut to 11 bytes
    char type = 'C';
    unsigned width = 0;
    unsigned decimals = 0;
};

// One record: the deletion flag and the field values, each blank-padded or cut to its width.
struct DbfRecordBytes {
    std::vector<std::string> values;
    char flag = ' ';
};

struct DbfBytes {
    std::vector<DbfFieldBytes> fields;
    std::vector<DbfRecordBytes> records;
    unsigned char version = 0x03;
    // Header values; below 0 means "as the fields and records give".
    long long record_count = -1;
    int header_length = -1;
    int record_length = -1;
    bool terminator = true;   // the 0x0D after the descriptors
    bool end_of_file = true;  // the 0x1A after the records

    std::size_t FieldsWidth() const {
        std::size_t width = 1;
        for (const DbfFieldBytes& field : fields) width += field.width;
        return width;
    }

    std::string Build() const {
        std::string descriptors;
        for (const DbfFieldBytes& field : fields) {
            std::string descriptor(32, '\0');
            descriptor.replace(0, std::min<std::size_t>(field.name.size(), 11), field.name.substr(0, 11));
            descriptor[11] = field.type;
            descriptor[16] = static_cast<char>(field.width);
            descriptor[17] = static_cast<char>(field.decimals);
            descriptors += descriptor;
        }
        if (terminator) descriptors += '\x0D';
        std::uint32_t count =
            record_count >= 0 ? static_cast<std::uint32_t>(record_count) : static_cast<std::uint32_t>(records.size());
        unsigned header =
            header_length >= 0 ? static_cast<unsigned>(header_length) : static_cast<unsigned>(32 + descriptors.size());
        unsigned record =
            record_length >= 0 ? static_cast<unsigned>(record_length) : static_cast<unsigned>(FieldsWidth());
        std::string bytes(32, '\0');
        bytes[0] = static_cast<char>(version);
        bytes[1] = 126;
        bytes[2] = 12;
        bytes[3] = 16;
        for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
        bytes[8] = static_cast<char>(header & 0xFF);
        bytes[9] = static_cast<char>(header >> 8);
        bytes[10] = static_cast<char>(record & 0xFF);
        bytes[11] = static_cast<char>(record >> 8);
        bytes += descriptors;
        for (const DbfRecordBytes& r : records) {
            bytes += r.flag;
            for (std::size_t f = 0; f < fields.size(); ++f) {
                std::string value = f < r.values.size() ? r.values[f] : "";
                value.resize(fields[f].width, ' ');
                bytes += value;
            }
        }
        if (end_of_file) bytes += '\x1A';
        return bytes;
    }
};

}  // namespace statrep_test
