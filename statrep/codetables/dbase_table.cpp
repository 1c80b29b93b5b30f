// dBASE code tables read with shapelib: the table is opened through I/O hooks that open only
// the exact regular file asked for, and read into a map from key text to description.
#include "statrep/codetables/dbase_table.h"

#include <shapefil.h>

#include <cstdio>
#include <cstring>

#include "statrep/platform/platform.h"
#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

constexpr const char kOpenSuffix[] = ".dbf";
constexpr std::size_t kOpenSuffixLength = sizeof kOpenSuffix - 1;

// shapelib replaces the extension of the name it is given by ".dbf", then ".DBF", and also
// looks for a ".cpg" file beside it. Open() hands it the real path with ".dbf" appended, so
// this hook receives exactly that path plus ".dbf" on the first try; it opens that path when
// it is a regular file that begins with a dBASE header, and refuses every other name.
SAFile open_exact_table(const char* filename, const char* access) {
    std::string name(filename);
    if (std::strchr(access, 'w') || std::strchr(access, '+') || std::strchr(access, 'a')) return nullptr;
    if (name.size() <= kOpenSuffixLength ||
        name.compare(name.size() - kOpenSuffixLength, kOpenSuffixLength, kOpenSuffix) != 0) {
        return nullptr;
    }
    std::FILE* file = platform::OpenRegularFileForReading(name.substr(0, name.size() - kOpenSuffixLength));
    if (!file) return nullptr;
    unsigned char header[32];
    std::size_t got = std::fread(header, 1, sizeof header, file);
    if (!LooksLikeDbaseHeader(header, got) || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    return reinterpret_cast<SAFile>(file);
}

// A damaged record is handled by the reader itself; the library's messages are not wanted on
// standard error.
void ignore_library_message(const char*) {}

DBFHandle as_dbf(void* handle) { return static_cast<DBFHandle>(handle); }

// A description as the report may print it: a damaged table can hold line feeds, carriage
// returns or NULs in a field, which would break the report's CR LF lines; each is read as a
// blank, so the text keeps its width.
std::string description_text(const char* bytes, std::size_t width) {
    std::string text(bytes, width);
    for (char& c : text) {
        if (c == '\n' || c == '\r' || c == '\0') c = ' ';
    }
    return text;
}

}  // namespace

std::vector<std::string> KeyExpressionFields(const std::string& expression) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t plus = expression.find('+', start);
        std::string name = Trim(expression.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
        if (name.empty()) return {};
        fields.push_back(std::move(name));
        if (plus == std::string::npos) return fields;
        start = plus + 1;
    }
}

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

bool DbaseTable::Open(const std::string& path, const std::string& key_expression,
                      const std::string& description_field) {
    Close();
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = open_exact_table;
    hooks.Error = ignore_library_message;
    DBFHandle dbf = DBFOpenLL((path + kOpenSuffix).c_str(), "rb", &hooks);
    if (!dbf) return false;
    handle_ = dbf;
    open_ = true;

    // A field is usable when the library knows it and it lies inside the record.
    auto slice_of = [dbf](const std::string& name, FieldSlice& slice) {
        int index = DBFGetFieldIndex(dbf, name.c_str());
        if (index < 0) return false;
        int offset = dbf->panFieldOffset[index];
        int width = dbf->panFieldSize[index];
        if (offset < 1 || width < 1 || offset + width > dbf->nRecordLength) return false;
        slice = {static_cast<std::size_t>(offset), static_cast<std::size_t>(width)};
        return true;
    };
    std::vector<std::string> names = KeyExpressionFields(key_expression);
    searchable_ = !names.empty() && slice_of(description_field, description_field_);
    for (const std::string& name : names) {
        FieldSlice slice;
        if (!searchable_ || !slice_of(name, slice)) {
            searchable_ = false;
            break;
        }
        key_fields_.push_back(slice);
        key_width_ += static_cast<int>(slice.width);
    }
    if (!searchable_) {
        key_fields_.clear();
        key_width_ = 0;
    }
    return true;
}

void DbaseTable::load() {
    loaded_ = true;
    DBFHandle dbf = as_dbf(handle_);
    if (!dbf) return;
    if (searchable_) {
        int count = DBFGetRecordCount(dbf);
        for (int record = 0; record < count; ++record) {
            if (DBFIsRecordDeleted(dbf, record)) continue;
            const char* bytes = DBFReadTuple(dbf, record);
            if (!bytes) break;  // the file ends before the records its header counts
            std::string key;
            key.reserve(static_cast<std::size_t>(key_width_));
            for (const FieldSlice& field : key_fields_) key.append(bytes + field.offset, field.width);
            descriptions_.try_emplace(std::move(key),
                                      description_text(bytes + description_field_.offset, description_field_.width));
        }
    }
    // Everything needed is in memory now.
    DBFClose(dbf);
    handle_ = nullptr;
}

bool DbaseTable::Seek(const std::string& key) {
    current_text_.clear();
    if (!open_) return false;
    if (!loaded_) load();
    if (!searchable_ || key.size() > static_cast<std::size_t>(key_width_)) return false;
    std::string full_key = key;
    full_key.resize(static_cast<std::size_t>(key_width_), ' ');
    auto found = descriptions_.find(full_key);
    if (found == descriptions_.end()) return false;
    current_text_ = found->second;
    return true;
}

void DbaseTable::Close() {
    if (handle_) DBFClose(as_dbf(handle_));
    handle_ = nullptr;
    open_ = false;
    loaded_ = false;
    searchable_ = false;
    key_fields_.clear();
    description_field_ = {0, 0};
    key_width_ = 0;
    descriptions_.clear();
    current_text_.clear();
}

}  // namespace statrep
