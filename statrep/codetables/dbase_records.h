// The records of one open dBASE table as the code table search needs them: where a field lies
// in a record, and each record in turn. Two readers provide it: shapelib (where the library is
// available) and the reader of dbf_file.h; the build chooses which one the program uses.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace statrep {

// Where a field lies in a record: its first byte (the deletion flag is byte 0) and its width.
struct FieldSlice {
    std::size_t offset;
    std::size_t width;
};

class DbaseRecords {
public:
    enum class State {
        kLive,
        kDeleted,
        kUnreadable,  // the file ends before the record's last byte
    };
    struct Record {
        State state;
        std::string_view bytes;  // kLive: the whole record, valid until the next read
    };

    virtual ~DbaseRecords() = default;
    // The first field whose name equals `name` without regard to ASCII case; nullopt when the
    // table has no such field.
    virtual std::optional<FieldSlice> FindField(const std::string& name) const = 0;
    virtual std::size_t RecordLength() const = 0;
    // The number of records the header counts (more than the file may hold).
    virtual std::size_t RecordCount() const = 0;
    // Record `index`, below RecordCount().
    virtual Record ReadRecord(std::size_t index) = 0;
};

// Opens the table at exactly `path` (see OpenDbaseTableFile); nullptr when it cannot be opened
// or read as a table.
using DbaseRecordsOpener = std::unique_ptr<DbaseRecords> (*)(const std::string& path);

// The reader of dbf_file.h, available on every platform.
std::unique_ptr<DbaseRecords> OpenOwnDbaseRecords(const std::string& path);
// The shapelib reader; only built where shapelib is available.
std::unique_ptr<DbaseRecords> OpenShapelibDbaseRecords(const std::string& path);
// The reader chosen at build time (CMake option CLAIMS_DBF_READER).
std::unique_ptr<DbaseRecords> OpenDbaseRecords(const std::string& path);

}  // namespace statrep
