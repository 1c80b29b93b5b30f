#include "statrep/database_lookup.h"

#include "statrep/platform.h"

namespace statrep {

bool LooksLikeDbaseHeader(const unsigned char* header, std::size_t length) {
    if (length < 32) return false;
    switch (header[0]) {
        case 0x02: case 0x03: case 0x04: case 0x05: case 0x30: case 0x31: case 0x43:
        case 0x83: case 0x8B: case 0x8E: case 0xCB: case 0xF5: case 0xFB: break;
        default: return false;
    }
    unsigned header_length = header[8] | (header[9] << 8);
    unsigned record_length = header[10] | (header[11] << 8);
    return header_length >= 33 && record_length > 0;
}

bool DbaseCodeTables::OpenStatusCodeTable() {
    CloseStatusCodeTable();
    std::string path = platform::FindFixedName(data_directory_, kStatusCodeTableFile);
    std::FILE* file = platform::OpenRegularFileForReading(path);
    if (!file) return false;
    unsigned char header[32];
    std::size_t got = std::fread(header, 1, sizeof header, file);
    if (!LooksLikeDbaseHeader(header, got)) {
        std::fclose(file);
        return false;
    }
    status_table_ = file;
    return true;
}

void DbaseCodeTables::CloseStatusCodeTable() {
    if (status_table_) std::fclose(status_table_);
    status_table_ = nullptr;
}

}  // namespace statrep
