// Opening the file of a dBASE table through the platform layer, refusing what is no table.
#include "statrep/codetables/dbase_table_file.h"

#include <algorithm>
#include <iterator>

#include "statrep/platform/platform.h"

namespace statrep {

namespace {

// The version bytes of the dBASE and compatible tables that are read.
constexpr unsigned char kVersions[] = {0x02, 0x03, 0x04, 0x05, 0x30, 0x31, 0x43, 0x83, 0x8B, 0x8E, 0xCB, 0xF5, 0xFB};

}  // namespace

bool LooksLikeDbaseHeader(const unsigned char* header, std::size_t length) {
    if (length < 32) return false;
    if (std::find(std::begin(kVersions), std::end(kVersions), header[0]) == std::end(kVersions)) return false;
    unsigned header_length = header[8] | (header[9] << 8);
    unsigned record_length = header[10] | (header[11] << 8);
    return header_length >= 33 && record_length > 0;
}

std::FILE* OpenDbaseTableFile(const std::string& path) {
    std::FILE* file = platform::OpenRegularFileForReading(path);
    if (!file) return nullptr;
    unsigned char header[32];
    std::size_t got = std::fread(header, 1, sizeof header, file);
    if (!LooksLikeDbaseHeader(header, got) || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

}  // namespace statrep
