// The records of a dBASE table read with shapelib, through I/O hooks that open only the exact
// regular file asked for.
#include <shapefil.h>

#include <cstring>
#include <string_view>

#include "statrep/codetables/dbase_records.h"
#include "statrep/codetables/dbase_table_file.h"

namespace statrep {

namespace {

constexpr std::string_view kOpenSuffix = ".dbf";

// shapelib replaces the extension of the name it is given by ".dbf", then ".DBF", and also
// looks for a ".cpg" file beside it. The opener hands it the real path with ".dbf" appended, so
// this hook receives exactly that path plus ".dbf" on the first try; it opens that path when
// it is a regular file that begins with a dBASE header, and refuses every other name and any
// access but reading.
SAFile open_exact_table(const char* filename, const char* access) {
    if (std::strpbrk(access, "wa+")) return nullptr;
    std::string_view name(filename);
    if (name.size() <= kOpenSuffix.size() || !name.ends_with(kOpenSuffix)) return nullptr;
    name.remove_suffix(kOpenSuffix.size());
    return reinterpret_cast<SAFile>(OpenDbaseTableFile(std::string(name)));
}

// A damaged record is handled by the caller; the library's messages are not wanted on
// standard error.
void ignore_library_message(const char*) {}

class ShapelibDbaseRecords : public DbaseRecords {
public:
    explicit ShapelibDbaseRecords(DBFHandle dbf) : dbf_(dbf) {}
    ~ShapelibDbaseRecords() override { DBFClose(dbf_); }
    ShapelibDbaseRecords(const ShapelibDbaseRecords&) = delete;
    ShapelibDbaseRecords& operator=(const ShapelibDbaseRecords&) = delete;

    std::optional<FieldSlice> FindField(const std::string& name) const override {
        int index = DBFGetFieldIndex(dbf_, name.c_str());
        if (index < 0) return std::nullopt;
        return FieldSlice{static_cast<std::size_t>(dbf_->panFieldOffset[index]),
                          static_cast<std::size_t>(dbf_->panFieldSize[index])};
    }
    std::size_t RecordLength() const override { return static_cast<std::size_t>(dbf_->nRecordLength); }
    std::size_t RecordCount() const override { return static_cast<std::size_t>(DBFGetRecordCount(dbf_)); }
    Record ReadRecord(std::size_t index) override {
        int record = static_cast<int>(index);
        if (DBFIsRecordDeleted(dbf_, record)) return {State::kDeleted, {}};
        const char* bytes = DBFReadTuple(dbf_, record);
        if (!bytes) return {State::kUnreadable, {}};
        return {State::kLive, std::string_view(bytes, RecordLength())};
    }

private:
    DBFHandle dbf_;
};

}  // namespace

std::unique_ptr<DbaseRecords> OpenShapelibDbaseRecords(const std::string& path) {
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = open_exact_table;
    hooks.Error = ignore_library_message;
    DBFHandle dbf = DBFOpenLL((path + std::string(kOpenSuffix)).c_str(), "rb", &hooks);
    if (!dbf) return nullptr;
    return std::make_unique<ShapelibDbaseRecords>(dbf);
}

}  // namespace statrep
