// A read-only dBASE III-style table (.DBF) held in memory: the header, the field descriptors and
// the fixed-width records, read the way shapelib read the code tables, damaged tables included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace statrep {

// One field descriptor. The name is the descriptor's first 11 bytes up to the first NUL, kept
// as it stands (trailing blanks included); the offset counts from the record's first byte, the
// deletion flag, so the first field starts at 1.
struct DbfField {
    std::string name;
    char type = '\0';
    std::size_t width = 0;
    std::size_t offset = 0;
};

class DbfFile {
public:
    // The table in `bytes` (the whole file); nullopt when they hold no readable table: fewer
    // bytes than the 32-byte header or than the header length it gives, a header length below
    // 32, or fields that do not fit in the record length. A file that ends inside or before its
    // records is a table: the records it lacks are merely unreadable.
    static std::optional<DbfFile> Parse(std::string bytes);
    // The same for the rest of an open stream, read to its end; nullopt also on a read error.
    static std::optional<DbfFile> Read(std::FILE* file);

    unsigned char Version() const { return static_cast<unsigned char>(bytes_[0]); }
    // The record count of the header; its top bit is ignored, so it never exceeds 2^31 - 1.
    std::uint32_t RecordCount() const { return record_count_; }
    std::size_t HeaderLength() const { return header_length_; }
    std::size_t RecordLength() const { return record_length_; }
    // The fields of the descriptor area: as many whole 32-byte descriptors as the header length
    // holds, ending early at a descriptor that begins with the terminator 0x0D.
    const std::vector<DbfField>& Fields() const { return fields_; }

    // The first field whose name equals `name` without regard to ASCII case; nullptr when none.
    const DbfField* FindField(std::string_view name) const;

    // Record `index` (counted from 0) with its deletion flag first, RecordLength() bytes;
    // nullopt when the index is not below RecordCount() or the file ends before the record's
    // last byte. The view lives as long as this object.
    std::optional<std::string_view> Record(std::uint32_t index) const;
    // True when a record carries the deletion flag '*'.
    static bool IsDeleted(std::string_view record) { return !record.empty() && record[0] == '*'; }

private:
    DbfFile() = default;

    std::string bytes_;
    std::uint32_t record_count_ = 0;
    std::size_t header_length_ = 0;
    std::size_t record_length_ = 0;
    std::vector<DbfField> fields_;
};

}  // namespace statrep
