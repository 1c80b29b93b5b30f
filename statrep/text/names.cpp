// Person names and the name column of the report.
#include "statrep/text/names.h"

#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

bool is_blank_or_control(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

void AppendPersonName(std::string& out, std::string_view last, std::string_view first, std::string_view middle) {
    const std::size_t start = out.size();
    out += TrimmedView(last);
    if (TrimmedView(first).empty()) return;
    out += ", ";
    out += first;
    out += ' ';
    out += middle;
    // The whole name loses its blanks at both ends; it begins with the trimmed last name or
    // with the comma, so only its end can hold any.
    std::size_t end = out.size();
    while (end > start && is_blank_or_control(out[end - 1])) --end;
    out.resize(end);
}

std::string FormatPersonName(std::string_view last, std::string_view first, std::string_view middle) {
    std::string result;
    AppendPersonName(result, last, first, middle);
    return result;
}

std::size_t MakeNameColumn(std::string& out, std::size_t start) {
    const std::size_t length = out.size() - start;
    if (length < 30) {
        out.append(6, ' ');
        return length + 6;
    }
    // PadRight to 36: trailing blanks removed, then cut or filled to the width.
    std::size_t end = out.size();
    while (end > start && is_blank_or_control(out[end - 1])) --end;
    if (end - start > 36) end = start + 36;
    out.resize(end);
    out.resize(start + 36, ' ');
    return 36;
}

}  // namespace statrep
