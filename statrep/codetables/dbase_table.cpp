// dBASE code tables read into a map from key text to description, through the dBASE reader
// given to the table.
#include "statrep/codetables/dbase_table.h"

#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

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

bool DbaseTable::Open(const std::string& path, const std::string& key_expression,
                      const std::string& description_field) {
    Close();
    records_ = open_records_(path);
    if (!records_) return false;
    open_ = true;

    // A field is usable when the reader knows it and it lies inside the record.
    const DbaseRecords& records = *records_;
    auto slice_of = [&records](const std::string& name, FieldSlice& slice) {
        std::optional<FieldSlice> found = records.FindField(name);
        if (!found || found->offset < 1 || found->width < 1 || found->offset + found->width > records.RecordLength()) {
            return false;
        }
        slice = *found;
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
    if (!records_) return;
    if (searchable_) {
        std::size_t count = records_->RecordCount();
        for (std::size_t record = 0; record < count; ++record) {
            DbaseRecords::Record read = records_->ReadRecord(record);
            if (read.state == DbaseRecords::State::kDeleted) continue;
            // The file ends before the records its header counts.
            if (read.state == DbaseRecords::State::kUnreadable) break;
            const char* bytes = read.bytes.data();
            std::string key;
            key.reserve(static_cast<std::size_t>(key_width_));
            for (const FieldSlice& field : key_fields_) key.append(bytes + field.offset, field.width);
            descriptions_.try_emplace(std::move(key),
                                      description_text(bytes + description_field_.offset, description_field_.width));
        }
    }
    // Everything needed is in memory now.
    records_.reset();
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
    records_.reset();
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
