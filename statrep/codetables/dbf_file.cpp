// Parsing of a dBASE III-style table from its bytes, bounds-checked throughout: every limit is
// taken from the header and checked against the number of bytes actually present.
#include "statrep/codetables/dbf_file.h"

namespace statrep {

namespace {

constexpr std::size_t kFileHeaderSize = 32;
constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kNameSize = 11;
constexpr std::size_t kTypeOffset = 11;
constexpr std::size_t kWidthOffset = 16;
constexpr char kDescriptorTerminator = 0x0D;

unsigned byte_at(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

unsigned little_endian16(const std::string& bytes, std::size_t at) {
    return byte_at(bytes, at) | (byte_at(bytes, at + 1) << 8);
}

std::uint32_t little_endian32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(little_endian16(bytes, at)) |
           (static_cast<std::uint32_t>(little_endian16(bytes, at + 2)) << 16);
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<DbfFile> DbfFile::Parse(std::string bytes) {
    if (bytes.size() < kFileHeaderSize) return std::nullopt;
    DbfFile table;
    // Counts with the top bit set are read without it, as the tables were always read.
    table.record_count_ = little_endian32(bytes, 4) & 0x7FFFFFFFu;
    table.header_length_ = little_endian16(bytes, 8);
    table.record_length_ = little_endian16(bytes, 10);
    if (table.header_length_ < kFileHeaderSize || bytes.size() < table.header_length_) return std::nullopt;

    // Whole descriptors only: bytes of the descriptor area after the last whole one are ignored.
    std::size_t descriptors = (table.header_length_ - kFileHeaderSize) / kDescriptorSize;
    std::size_t offset = 1;  // after the deletion flag
    for (std::size_t i = 0; i < descriptors; ++i) {
        std::size_t at = kFileHeaderSize + i * kDescriptorSize;
        if (bytes[at] == kDescriptorTerminator) break;
        DbfField field;
        std::string_view name(bytes.data() + at, kNameSize);
        field.name = std::string(name.substr(0, name.find('\0')));
        field.type = bytes[at + kTypeOffset];
        field.width = byte_at(bytes, at + kWidthOffset);
        field.offset = offset;
        offset += field.width;
        table.fields_.push_back(std::move(field));
    }
    // Every field lies inside the record (offset is now one past the last field's last byte).
    if (offset > table.record_length_) return std::nullopt;
    table.bytes_ = std::move(bytes);
    return table;
}

std::optional<DbfFile> DbfFile::Read(std::FILE* file) {
    std::string bytes;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    if (std::ferror(file)) return std::nullopt;
    return Parse(std::move(bytes));
}

const DbfField* DbfFile::FindField(std::string_view name) const {
    for (const DbfField& field : fields_) {
        if (equal_ignoring_ascii_case(field.name, name)) return &field;
    }
    return nullptr;
}

std::optional<std::string_view> DbfFile::Record(std::uint32_t index) const {
    if (index >= record_count_) return std::nullopt;
    // At most 2^31 records of at most 65535 bytes after a header of at most 65535 bytes: the
    // end fits in 64 bits.
    std::uint64_t start = header_length_ + static_cast<std::uint64_t>(index) * record_length_;
    std::uint64_t end = start + record_length_;
    if (end > bytes_.size()) return std::nullopt;
    return std::string_view(bytes_.data() + start, record_length_);
}

}  // namespace statrep
