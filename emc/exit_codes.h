// Exit codes of the converters and the fixed messages that go with them. The billing
// product reads the exit code; the texts are written to standard error as they stand.
#pragma once

#include <string>

namespace emc {

enum ExitCode : int {
    kExitSuccess = 0,
    kExitInputInvalid = 2,
    kExitInputNotFound = 6,
    kExitOutputFailed = 8,
    kExitSpecNotSupported = 10,
    kExitUnsupportedRecord = 12,
    kExitRecordOutOfSequence = 12,
    kExitClaimNotBillable = 12,
    kExitSpecCloseFailed = 14,
    kExitTableOverflow = 16,
    kExitRecordTooLong = 18,
    kExitBlankRecordId = 20,
    kExitAllocation = 32,
};

// Message builders; each returns the complete text for standard error.
std::string message_input_invalid();
std::string message_input_not_found();
std::string message_input_read_failed();
std::string message_output_open_failed();
std::string message_output_write_failed();
std::string message_spec_not_supported(const std::string& version);
std::string message_unsupported_record(const std::string& record_id);
std::string message_spec_line_invalid(unsigned line_number, const std::string& line_text);
std::string message_spec_close_failed(int result);
std::string message_spec_read_failed();
std::string message_table_overflow();
std::string message_record_too_long(const std::string& first_chars);
std::string message_blank_record_id();
std::string message_record_out_of_sequence(const std::string& record_id, unsigned line_number);
std::string message_claim_without_service_lines(const std::string& patient_control_number);
std::string message_claim_without_payer(const std::string& patient_control_number);
std::string message_allocation_error();

}  // namespace emc
