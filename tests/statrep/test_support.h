// Helpers shared by the statrep tests: temporary directories, files, fixtures and X12 text.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/temp_directory.h"

namespace statrep_test {

// A fresh directory under the system temporary directory, removed with its contents.
class TempDir {
public:
    TempDir() : path_(test_support::make_temp_directory("statrep-test")) {}
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

inline std::string Fixture(const std::string& name) {
    return std::string(STATREP_FIXTURES_DIR) + "/" + name;
}

// An ISA header of exactly 106 characters with the given delimiters and version.
inline std::string Isa(char element = '*', char repetition = '^', const std::string& version = "00501",
                       const std::string& control = "000000001", char component = ':',
                       char terminator = '~') {
    std::string e(1, element);
    std::string header = "ISA" + e + "00" + e + std::string(10, ' ') + e + "00" + e +
                         std::string(10, ' ') + e + "ZZ" + e + "SENDER         " + e + "ZZ" + e +
                         "RECEIVER       " + e + "250314" + e + "0930" + e + repetition + e +
                         version + e + control + e + "0" + e + "P" + e + component + terminator;
    if (header.size() != 106) throw std::logic_error("ISA length");
    return header;
}

// Segments written as "ID*E1*E2~" with '*' and '~' replaced by the given delimiters.
inline std::string Segments(const std::string& text, char element = '*', char terminator = '~') {
    std::string result = text;
    for (char& c : result) {
        if (c == '*') c = element;
        else if (c == '~') c = terminator;
    }
    return result;
}

// A minimal dBASE table header (version 3, no records) for RESPCODE.DBF.
inline std::string DbaseHeader() {
    std::string header(32, '\0');
    header[0] = 0x03;
    header[8] = 65;  // header length
    header[10] = 32; // record length
    return header + std::string(33, '\0');
}

// A typical accepted 277 transaction: the interchange with one status response set holding
// one information receiver response.
inline std::string StatusFile(const std::string& gs_date = "20250314", const std::string& gs_time = "0930",
                              const std::string& version = "005010X212") {
    return Isa() + "\r\n" +
           "GS*HN*SENDER*RECEIVER*" + gs_date + "*" + gs_time + "*17*X*" + version + "~\r\n" +
           "ST*277*0001*" + version + "~\r\nBHT*0010*08*R1*20250314*0930*DG~\r\n"
           "HL*1**20*1~\r\nNM1*PR*2*PAYER*****PI*P1~\r\nHL*2*1*21*0~\r\nNM1*41*2*RECEIVER*****46*R1~\r\n"
           "TRN*1*T1~\r\nSTC*A1:20*20250314*WQ~\r\nSE*8*0001~\r\nGE*1*17~\r\nIEA*1*000000001~\r\n";
}

}  // namespace statrep_test
