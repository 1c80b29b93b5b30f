// The program runs of the tests: fork/exec/waitpid on POSIX, CreateProcess on Windows.
#include "process_run.h"

#ifdef _WIN32
#include <windows.h>

#include <cstring>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#endif

namespace test_support {

#ifdef _WIN32

namespace {

// One argument quoted as the C runtime of the started program splits its command line.
void append_quoted(std::string& line, const std::string& argument) {
    line += '"';
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled and the quote escaped; elsewhere they stay.
        line.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, '\\');
    line += '"';
}

bool same_name(const std::string& entry, const std::string& name) {
    return entry.size() > name.size() && entry[name.size()] == '=' &&
           ::_strnicmp(entry.c_str(), name.c_str(), name.size()) == 0;
}

// The environment block of the child: this process's variables with the changes applied.
std::string environment_block(const EnvironmentChanges& changes) {
    std::vector<std::string> entries;
    char* current = ::GetEnvironmentStringsA();
    for (const char* entry = current; *entry; entry += std::strlen(entry) + 1) entries.emplace_back(entry);
    ::FreeEnvironmentStringsA(current);
    for (const auto& [name, value] : changes) {
        std::erase_if(entries, [&](const std::string& entry) { return same_name(entry, name); });
        if (value) entries.push_back(name + "=" + *value);
    }
    std::string block;
    for (const std::string& entry : entries) block.append(entry).push_back('\0');
    block.push_back('\0');
    return block;
}

}  // namespace

int run_process(const ProcessRun& run) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE errors = ::CreateFileA(run.errors_path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (errors == INVALID_HANDLE_VALUE) return -2;
    std::string command_line;
    append_quoted(command_line, run.program);
    for (const std::string& argument : run.arguments) {
        command_line += ' ';
        append_quoted(command_line, argument);
    }
    std::string environment = environment_block(run.environment);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = errors;
    PROCESS_INFORMATION process{};
    BOOL started = ::CreateProcessA(run.program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0,
                                    environment.data(), run.directory.c_str(), &startup, &process);
    ::CloseHandle(errors);
    if (!started) return -2;
    ::CloseHandle(process.hThread);
    int code;
    if (::WaitForSingleObject(process.hProcess, static_cast<DWORD>(run.timeout_seconds) * 1000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 1);
        ::WaitForSingleObject(process.hProcess, INFINITE);
        code = -1;
    } else {
        DWORD exit_code = 0;
        ::GetExitCodeProcess(process.hProcess, &exit_code);
        code = static_cast<int>(exit_code);
    }
    ::CloseHandle(process.hProcess);
    return code;
}

#else

int run_process(const ProcessRun& run) {
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(run.directory.c_str()) != 0) ::_exit(127);
        int errors = ::open(run.errors_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(errors, 2);
        for (const auto& [name, value] : run.environment) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        std::vector<char*> argv{const_cast<char*>(run.program.c_str())};
        for (const std::string& argument : run.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(run.program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.timeout_seconds);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

#endif

}  // namespace test_support
