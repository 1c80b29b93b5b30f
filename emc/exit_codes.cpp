// Texts of the converters' fatal messages, kept in one place so every raiser agrees.
#include "emc/exit_codes.h"

#include <cstdio>

namespace emc {

namespace {
std::string printed(const char* format, const char* value) {
    char text[1200];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
}  // namespace

std::string message_input_invalid() { return "\n\n TRANS.DAT Input Invalid\n\n Program Terminated\n"; }
std::string message_input_not_found() { return "\n\n Input File not found\n\n Program Terminated\n"; }
std::string message_input_read_failed() { return "\n\n TRANS.DAT Read Failed\n\n Program Terminated\n"; }
std::string message_output_open_failed() { return "\n\n ANSI837.DAT Open Failed\n\n Program Terminated\n"; }
std::string message_output_write_failed() { return "\n\n ANSI837.DAT Write Failed\n\n Program Terminated\n"; }

std::string message_spec_not_supported(const std::string& version) {
    return printed("\n\nUnable to open EMC Record Specification\n  EMC Version %s Not Supported",
                   version.c_str());
}

std::string message_unsupported_record(const std::string& record_id) {
    return printed("\n\n Unsupported EMC Record Type: %s\n Program Terminated", record_id.c_str());
}

std::string message_spec_line_invalid(unsigned line_number, const std::string& line_text) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "\n\n Invalid EMC Record Specification Line %u: %.13s\n Program Terminated",
                  line_number, line_text.c_str());
    return text;
}

std::string message_spec_close_failed(int result) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "\n\n Abnormal Termination\nEMC Specification Close Failed\nFile RC %d\n\n", result);
    return text;
}

std::string message_spec_read_failed() {
    return "\n\n Abnormal Termination\nEMC Specification Read Failed\n\n";
}

std::string message_table_overflow() { return "\n\n  EMC Claim Table Overflow\n  Program Terminated\n\n"; }

std::string message_record_too_long(const std::string& first_chars) {
    return printed("\n\n Input Record Length Overrun on ID %3.3s\n Program Terminated", first_chars.c_str());
}

std::string message_blank_record_id() { return "\n\n Blank Record ID on Input File\n Program Terminated"; }

std::string message_record_out_of_sequence(const std::string& record_id, unsigned line_number) {
    char text[200];
    std::snprintf(text, sizeof text, "\n\n EMC Record Out of Sequence: %s on Input Line %u\n Program Terminated",
                  record_id.c_str(), line_number);
    return text;
}

std::string message_claim_without_service_lines(const std::string& patient_control_number) {
    return printed("\n\n Claim Without Service Lines: Patient Control Number %s\n Program Terminated",
                   patient_control_number.c_str());
}

std::string message_claim_without_payer(const std::string& patient_control_number) {
    return printed("\n\n Claim Without Payer Record: Patient Control Number %s\n Program Terminated",
                   patient_control_number.c_str());
}

std::string message_allocation_error() { return "\n\n EMC Table Allocation Error\n Program Terminated\n\n"; }

}  // namespace emc
