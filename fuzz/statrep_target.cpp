// Setting up statrep's scratch directory (settings file, code tables, sample inputs) and
// running one input in it.
#include "fuzz/statrep_target.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "statrep/app/main.h"
#include "statrep/codetables/code_table_keys.h"
#include "statrep/codetables/dbase_code_tables.h"

namespace fuzzing {

namespace {

constexpr const char* kStatusFileName = "in.277";
constexpr const char* kOutputFileName = "out.txt";
constexpr const char* kTableNames[] = {statrep::kStatusResponseCodeTable.file, statrep::kProcedureCodeTable.file,
                                       statrep::kDiagnosisCodeTable.file, statrep::kRevenueCodeTable.file,
                                       statrep::kModifierCodeTable.file};

std::string sample_path(std::string_view name) {
    return std::string(CLAIMS_FUZZ_SAMPLES_DIR) + "/" + std::string(name);
}

// config/Corvantis/Quillfold.ini under the directory, naming the data directory (none when
// empty), and XDG_CONFIG_HOME pointing at it for the rest of the process.
void use_settings(const ScratchDirectory& directory, const std::string& data_directory) {
    std::string config = directory.file("config");
    std::error_code error;
    std::filesystem::create_directories(config + "/Corvantis", error);
    if (error) setup_failure("cannot create " + config);
    std::string settings = "[General]\n";
    if (!data_directory.empty()) settings += "DataDirectory=" + data_directory + "\n";
    write_file(config + "/Corvantis/Quillfold.ini", settings);
    if (::setenv("XDG_CONFIG_HOME", config.c_str(), 1) != 0) setup_failure("cannot set XDG_CONFIG_HOME");
}

std::string make_directory(const ScratchDirectory& directory, std::string_view name) {
    std::string path = directory.file(name);
    std::error_code error;
    std::filesystem::create_directory(path, error);
    if (error) setup_failure("cannot create " + path);
    return path;
}

}  // namespace

StatrepTarget::StatrepTarget(std::string_view name, std::string_view mode, StatrepInput fuzzed) : directory_(name) {
    // The sample code tables built from samples/codetables by dbf-from-csv.
    std::string tables = make_directory(directory_, "codetables");
    for (const char* table : kTableNames) {
        write_file(tables + "/" + table, read_file(std::string(CLAIMS_FUZZ_CODE_TABLES_DIR) + "/" + table));
    }
    use_settings(directory_, tables);
    write_file(directory_.file(kStatusFileName), read_file(sample_path("claim_status.277")));
    write_file(directory_.file("ANSI277.IMP"), read_file(sample_path("ANSI277.IMP")));
    if (::chdir(directory_.path().c_str()) != 0) setup_failure("cannot change to " + directory_.path());

    parameters_ = {kStatusFileName, kOutputFileName};
    if (!mode.empty()) parameters_.emplace_back(mode);
    fuzzed_path_ = directory_.file(fuzzed == StatrepInput::kStatusFile ? kStatusFileName : "ANSI277.IMP");
}

void StatrepTarget::run(const std::uint8_t* data, std::size_t size) const {
    write_file(fuzzed_path_, data, size);
    statrep::DbaseCodeTables tables;
    statrep::RunStatrep(parameters_, tables);
}

CodeTableTarget::CodeTableTarget() : directory_("statrep_dbf") {
    use_settings(directory_, "");
    table_directory_ = make_directory(directory_, "codetables") + "/";
    table_path_ = table_directory_ + kTableNames[0];
    write_file(table_path_, "");
    for (const char* table : kTableNames) {
        std::string link = table_directory_ + table;
        if (link != table_path_ && ::link(table_path_.c_str(), link.c_str()) != 0) {
            setup_failure("cannot link " + link);
        }
    }
}

void CodeTableTarget::run(const std::uint8_t* data, std::size_t size) const {
    write_file(table_path_, data, size);
    statrep::DbaseCodeTables tables;
    if (!tables.StartCodeTables()) return;
    tables.SetDataDirectory(table_directory_);
    if (tables.OpenStatusCodeTable()) {
        tables.LookupStatusCode(statrep::StatusCodeType::kCategory, "A1");
        tables.LookupStatusCode(statrep::StatusCodeType::kStatus, "20");
        tables.LookupStatusCode(statrep::StatusCodeType::kEntity, "QC");
        tables.LookupStatusCode(statrep::StatusCodeType::kCodeList, "HC");
        tables.CloseStatusCodeTable();
    }
    tables.LookupCodeDescription(statrep::kProcedureTableAd, "D0120");
    tables.LookupCodeDescription(statrep::kProcedureTableHc, "99213");
    tables.LookupCodeDescription(statrep::kDiagnosisTable, "E039");
    tables.LookupCodeDescription(statrep::kRevenueTable, "0100");
    tables.LookupCodeDescription(statrep::kModifierTable, "25");
}

}  // namespace fuzzing
