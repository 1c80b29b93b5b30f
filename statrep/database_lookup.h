// The DatabaseLookup module: the code tables of the billing product (dBASE files in its data
// directory). This build has the start-up steps only; the description lookups come later and
// are added to the CodeTables interface then.
#pragma once

#include <cstdio>
#include <string>

namespace statrep {

inline constexpr const char* kStatusCodeTableFile = "RESPCODE.DBF";

class CodeTables {
public:
    virtual ~CodeTables() = default;
    // Starts the table engine; false when it cannot be started.
    virtual bool StartCodeTables() = 0;
    // The data directory every table file name is prefixed with: empty or ending in "/".
    virtual void SetDataDirectory(const std::string& directory) = 0;
    // Opens the status response code table; false when it cannot be opened.
    virtual bool OpenStatusCodeTable() = 0;
    virtual void CloseStatusCodeTable() = 0;
};

// The tables as dBASE files. Starting needs no engine and always succeeds. Opening the status
// response code table finds RESPCODE.DBF in the data directory (exact name first, then the
// one name that matches without regard to case), opens it for reading and checks that it
// begins with a dBASE table header; it stays open until closed.
class DbaseCodeTables : public CodeTables {
public:
    ~DbaseCodeTables() override { CloseStatusCodeTable(); }
    bool StartCodeTables() override { return true; }
    void SetDataDirectory(const std::string& directory) override { data_directory_ = directory; }
    bool OpenStatusCodeTable() override;
    void CloseStatusCodeTable() override;

    const std::string& DataDirectory() const { return data_directory_; }

private:
    std::string data_directory_;
    std::FILE* status_table_ = nullptr;
};

// True when the bytes begin a dBASE table: a known version byte, a header of at least 33
// bytes and a record length above 0.
bool LooksLikeDbaseHeader(const unsigned char* header, std::size_t length);

}  // namespace statrep
