// The envelope header fields of profconv's file and batch headers.
#include "profconv/envelope_headers.h"

namespace profconv {

namespace {

// A code field, or "ZZ" when it is empty.
std::string_view or_zz(const emc::FieldValue& value) { return value.empty() ? "ZZ" : value.view(); }

}  // namespace

void EnvelopeHeaders::interchange_header(x12out::InterchangeHeader& header) {
    claim_.field(emc::fields::aa0::authorization_information, authorization_);
    claim_.field(emc::fields::aa0::security_information, security_);
    claim_.field(emc::fields::aa0::sender_id_qualifier, sender_qualifier_);
    claim_.field(emc::fields::aa0::interchange_sender_id, interchange_sender_);
    if (interchange_sender_.empty()) claim_.field(emc::fields::aa0::submitter_id, interchange_sender_);
    claim_.field(emc::fields::aa0::receiver_id_qualifier, receiver_qualifier_);
    claim_.field(emc::fields::aa0::interchange_receiver_id, interchange_receiver_);
    if (interchange_receiver_.empty()) claim_.field(emc::fields::aa0::receiver_id_second_choice, interchange_receiver_);
    if (interchange_receiver_.empty()) claim_.field(emc::fields::aa0::receiver_id_last_choice, interchange_receiver_);
    claim_.field(emc::fields::aa0::interchange_control_number, control_number_);
    claim_.field(emc::fields::aa0::acknowledgment_requested, acknowledgment_);
    claim_.field(emc::fields::aa0::usage_indicator, usage_);
    header = {authorization_.view(),  security_.view(),           or_zz(sender_qualifier_),
              interchange_sender_.view(),         or_zz(receiver_qualifier_), interchange_receiver_.view(),
              control_number_.view(), acknowledgment_.view(),     usage_.view()};
}

void EnvelopeHeaders::group_header(x12out::GroupHeader& header) {
    claim_.field(emc::fields::ba0::application_sender_code, group_sender_);
    if (group_sender_.empty()) claim_.field(emc::fields::aa0::submitter_id, group_sender_);
    claim_.field(emc::fields::ba0::application_receiver_code, group_receiver_);
    if (group_receiver_.empty()) claim_.field(emc::fields::aa0::receiver_id_last_choice, group_receiver_);
    claim_.field(emc::fields::aa0::file_reference_number, group_reference_);
    header = {group_sender_.view(), group_receiver_.view(), group_reference_.view()};
}

void EnvelopeHeaders::transaction_header(x12out::TransactionHeader& header) {
    claim_.field(emc::fields::aa0::file_reference_number, transaction_reference_);
    claim_.field(emc::fields::aa0::file_creation_date, transaction_date_);
    claim_.field(emc::fields::aa0::file_creation_time, transaction_time_);
    header = {transaction_reference_.view(), transaction_date_.view(), transaction_time_.view()};
}

}  // namespace profconv
