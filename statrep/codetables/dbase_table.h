// One dBASE (.DBF) code table searched by an index tag: open with a key expression and a
// description field, seek an exact key text, read the description, close. The records come
// from the dBASE reader chosen at build time (dbase_records.h).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "statrep/codetables/dbase_records.h"
#include "statrep/codetables/dbase_table_file.h"

namespace statrep {

// The field names of a key expression: names joined by "+", blanks around a name ignored.
// An empty expression or an empty name gives the empty list (a tag that matches nothing).
std::vector<std::string> KeyExpressionFields(const std::string& expression);

class DbaseTable {
public:
    // `open_records` reads the table's records; by default the reader chosen at build time.
    explicit DbaseTable(DbaseRecordsOpener open_records = OpenDbaseRecords) : open_records_(open_records) {}
    ~DbaseTable() { Close(); }
    DbaseTable(const DbaseTable&) = delete;
    DbaseTable& operator=(const DbaseTable&) = delete;

    // Opens the regular file at `path` (the exact path) as a dBASE table; false when it cannot
    // be opened or does not begin with a dBASE header. The key of a record is the text of the
    // expression's fields at their full width, one after the other. A key or description field
    // the table does not have does not fail the open: no key is then ever found.
    bool Open(const std::string& path, const std::string& key_expression,
              const std::string& description_field);
    bool IsOpen() const { return open_; }
    void Close();

    // True when a record with exactly this key exists; it becomes the current record. A key
    // shorter than the tag's key is compared as filled with blanks up to the key's width; a
    // longer one is never found. The first search reads the whole table into memory: deleted
    // records are skipped, and of several records with one key the first counts.
    bool Seek(const std::string& key);
    // The description field of the current record at its full width (trailing blanks
    // included), with any line feed, carriage return or NUL of a damaged table read as a
    // blank; empty when the last search found nothing.
    const std::string& FieldText() const { return current_text_; }

    // The width of the tag's key; 0 while no key can be built (closed, or a field missing).
    int KeyWidth() const { return key_width_; }

private:
    void load();

    DbaseRecordsOpener open_records_;
    std::unique_ptr<DbaseRecords> records_;  // while the file is held open
    bool open_ = false;
    bool loaded_ = false;
    bool searchable_ = false;
    std::vector<FieldSlice> key_fields_;
    FieldSlice description_field_{0, 0};
    int key_width_ = 0;
    std::unordered_map<std::string, std::string> descriptions_;
    std::string current_text_;
};

}  // namespace statrep
