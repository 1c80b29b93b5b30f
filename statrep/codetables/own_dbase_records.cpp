// The records of a dBASE table read by the reader of dbf_file.h: the whole file is read into
// memory at the open and closed again.
#include <cstdio>

#include "statrep/codetables/dbase_records.h"
#include "statrep/codetables/dbase_table_file.h"
#include "statrep/codetables/dbf_file.h"

namespace statrep {

namespace {

class OwnDbaseRecords : public DbaseRecords {
public:
    explicit OwnDbaseRecords(DbfFile table) : table_(std::move(table)) {}

    std::optional<FieldSlice> FindField(const std::string& name) const override {
        const DbfField* field = table_.FindField(name);
        if (!field) return std::nullopt;
        return FieldSlice{field->offset, field->width};
    }
    std::size_t RecordLength() const override { return table_.RecordLength(); }
    std::size_t RecordCount() const override { return table_.RecordCount(); }
    Record ReadRecord(std::size_t index) override {
        std::optional<std::string_view> bytes = table_.Record(static_cast<std::uint32_t>(index));
        if (!bytes) return {State::kUnreadable, {}};
        if (DbfFile::IsDeleted(*bytes)) return {State::kDeleted, {}};
        return {State::kLive, *bytes};
    }

private:
    DbfFile table_;
};

}  // namespace

std::unique_ptr<DbaseRecords> OpenOwnDbaseRecords(const std::string& path) {
    std::FILE* file = OpenDbaseTableFile(path);
    if (!file) return nullptr;
    std::optional<DbfFile> table = DbfFile::Read(file);
    std::fclose(file);
    if (!table) return nullptr;
    return std::make_unique<OwnDbaseRecords>(std::move(*table));
}

}  // namespace statrep
