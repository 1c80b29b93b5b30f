// One run of statrep: parameters, deleting old outputs, the code tables, the choice of mode,
// and the exit handler that leaves the message of a failure where the billing product reads it.
#include "statrep/app/main.h"

#include <exception>
#include <fstream>
#include <memory>

#include "statrep/errors/run_errors.h"
#include "statrep/import/import_records.h"
#include "statrep/import/import_specification.h"
#include "statrep/loops/input_file_handling.h"
#include "statrep/platform/platform.h"
#include "statrep/report/report.h"
#include "statrep/summary/directory_summary.h"
#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

constexpr const char* kSwitchDirOne = "/DIR_ONE";
constexpr const char* kSwitchDirAll = "/DIR_ALL";
constexpr const char* kSwitchImport = "/IMPORT";

class StatrepRun {
public:
    StatrepRun(const std::vector<std::string>& parameters, CodeTables& tables)
        : tables_(tables), input_(errors_) {
        for (const std::string& parameter : parameters) parameters_.push_back(Trim(parameter));
    }

    void Start();
    int ExitHandler();
    void FailUnexpected(const std::string& what) { fail(kExitUnexpected, messages::Unexpected(what)); }

private:
    void fail(int code, std::string message) {
        errors_.SetLastMessage(std::move(message));
        errors_.SetExitCode(code);
    }
    bool open_input();
    bool create_output();
    void close_output();
    void dispatch();

    std::vector<std::string> parameters_;
    CodeTables& tables_;
    RunErrors errors_;
    InputFileHandling input_;

    std::string input_path_;
    std::string directory_path_;
    std::string output_path_;
    bool report_ = false;
    bool dir_one_ = false;
    bool dir_all_ = false;
    bool import_ = false;

    // The report and import outputs are written in large pieces: a few hundred system calls
    // for a report of a hundred megabytes rather than one per eight kilobytes.
    static constexpr std::size_t kOutputBufferSize = 256 * 1024;
    std::unique_ptr<char[]> output_buffer_ = std::make_unique<char[]>(kOutputBufferSize);
    std::ofstream output_;
    bool output_open_ = false;
    bool status_table_open_ = false;
};

void StatrepRun::Start() {
    if (parameters_.size() < 2) return fail(kExitUsage, messages::kUsage);

    // The response store was initialised with the run's InputFileHandling.
    output_path_ = parameters_[1];
    if (platform::FileExists(output_path_) && !platform::RemoveFile(output_path_)) {
        return fail(kExitOutputFailed, messages::OutputFileFailed(output_path_));
    }
    if (platform::FileExists(kErrorReportFileName)) platform::RemoveFile(kErrorReportFileName);

    if (parameters_.size() == 2) report_ = true;
    if (parameters_.size() == 3) {
        dir_one_ = parameters_[2] == kSwitchDirOne;
        dir_all_ = parameters_[2] == kSwitchDirAll;
        import_ = parameters_[2] == kSwitchImport;
    }

    if (dir_all_) {
        directory_path_ = parameters_[0];
        if (!platform::DirectoryExists(directory_path_)) {
            return fail(kExitInputMissing, messages::InputDirectoryMissing(directory_path_));
        }
        directory_path_ = platform::WithTrailingSeparator(directory_path_);
    } else {
        input_path_ = parameters_[0];
        if (!platform::FileExists(input_path_)) {
            return fail(kExitInputMissing, messages::InputFileMissing(input_path_));
        }
    }

    if (!tables_.StartCodeTables()) return fail(kExitCodeTables, messages::kEngineStart);
    std::string data_directory;
    try {
        data_directory = platform::WithTrailingSeparator(platform::ReadDataDirectory());
        if (!data_directory.empty() && !platform::DirectoryExists(data_directory)) data_directory.clear();
    } catch (const std::exception&) {
        data_directory.clear();
    }
    tables_.SetDataDirectory(data_directory);

    if (!tables_.OpenStatusCodeTable()) return fail(kExitCodeTables, messages::kStatusCodeTable);
    status_table_open_ = true;

    dispatch();

    close_output();
    input_.Reader().CloseInput();
    tables_.CloseStatusCodeTable();
    status_table_open_ = false;
}

bool StatrepRun::open_input() {
    try {
        input_.Reader().OpenInput(input_path_);
        return true;
    } catch (const InputOpenError&) {
        fail(kExitInputMissing, messages::InputFileUnreadable(input_path_));
        return false;
    }
}

bool StatrepRun::create_output() {
    // The buffer must be given before the file is opened to take effect.
    output_.rdbuf()->pubsetbuf(output_buffer_.get(), static_cast<std::streamsize>(kOutputBufferSize));
    output_.open(output_path_, std::ios::binary | std::ios::trunc);
    if (!output_) {
        fail(kExitOutputFailed, messages::OutputFileFailed(output_path_));
        return false;
    }
    output_open_ = true;
    return true;
}

void StatrepRun::close_output() {
    if (!output_open_) return;
    output_.close();
    output_open_ = false;
    if (output_.fail() && errors_.ExitCode() == kExitSuccess) {
        fail(kExitOutputFailed, messages::OutputFileFailed(output_path_));
    }
}

void StatrepRun::dispatch() {
    if (dir_one_) {
        std::vector<std::string> names{platform::FileNamePart(input_path_)};
        errors_.SetExitCode(WriteDirectorySummary(input_, platform::DirectoryPart(input_path_),
                                                  output_path_, false, names));
    } else if (dir_all_) {
        std::vector<std::string> names = platform::ListDirectory(directory_path_);
        errors_.SetExitCode(
            WriteDirectorySummary(input_, directory_path_, output_path_, true, names));
    } else if (import_) {
        if (!open_input() || !create_output()) return;
        ImportSpecification specification;
        if (!LoadImportSpecification(specification)) {
            return fail(kExitImportSpecification, messages::kImportSpecification);
        }
        errors_.SetExitCode(WriteImportFile(input_, specification, output_));
    } else if (report_) {
        if (!open_input() || !create_output()) return;
        errors_.SetExitCode(WriteReport(input_, tables_, output_));
    }
}

int StatrepRun::ExitHandler() {
    int code = errors_.ExitCode();
    if (output_open_) output_.close();
    output_open_ = false;
    input_.Reader().CloseInput();
    if (status_table_open_) tables_.CloseStatusCodeTable();
    status_table_open_ = false;
    errors_.CloseErrorReport();
    if (code == kExitSuccess) return code;

    const std::string& message = errors_.GetLastMessage();
    if (parameters_.size() < 2) {
        platform::ShowMessage(messages::kMessageCaption, message);
        return code;
    }
    // The output of a failed run holds exactly the message; when it cannot be written the
    // message goes to standard error instead.
    std::ofstream out(output_path_, std::ios::binary | std::ios::trunc);
    out << message << "\r\n";
    out.close();
    if (!out) platform::ShowMessage(messages::kMessageCaption, message);
    return code;
}

}  // namespace

int RunStatrep(const std::vector<std::string>& parameters, CodeTables& tables) {
    StatrepRun run(parameters, tables);
    try {
        run.Start();
    } catch (const std::exception& e) {
        run.FailUnexpected(e.what());
    } catch (...) {
        run.FailUnexpected("unknown exception");
    }
    return run.ExitHandler();
}

}  // namespace statrep
