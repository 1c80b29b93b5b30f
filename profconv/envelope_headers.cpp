// The envelope header fields of profconv's file and batch headers.
#include "profconv/envelope_headers.h"

namespace profconv {

namespace {

// A code field, or "ZZ" when it is empty.
std::string_view or_zz(const emc::FieldValue& value) { return value.empty() ? "ZZ" : value.view(); }

}  // namespace

void EnvelopeHeaders::interchange_header(x12out::InterchangeHeader& header) {
    emc::FieldValue& authorization = values_[0];
    emc::FieldValue& security = values_[1];
    emc::FieldValue& sender_qualifier = values_[2];
    emc::FieldValue& sender = values_[3];
    emc::FieldValue& receiver_qualifier = values_[4];
    emc::FieldValue& receiver = values_[5];
    emc::FieldValue& control_number = values_[6];
    emc::FieldValue& acknowledgment = values_[7];
    emc::FieldValue& usage = values_[8];
    claim_.field(emc::fields::aa0::authorization_information, authorization);
    claim_.field(emc::fields::aa0::security_information, security);
    claim_.field(emc::fields::aa0::sender_id_qualifier, sender_qualifier);
    claim_.field(emc::fields::aa0::interchange_sender_id, sender);
    if (sender.empty()) claim_.field(emc::fields::aa0::submitter_id, sender);
    claim_.field(emc::fields::aa0::receiver_id_qualifier, receiver_qualifier);
    claim_.field(emc::fields::aa0::interchange_receiver_id, receiver);
    if (receiver.empty()) claim_.field(emc::fields::aa0::receiver_id_second_choice, receiver);
    if (receiver.empty()) claim_.field(emc::fields::aa0::receiver_id_last_choice, receiver);
    claim_.field(emc::fields::aa0::interchange_control_number, control_number);
    claim_.field(emc::fields::aa0::acknowledgment_requested, acknowledgment);
    claim_.field(emc::fields::aa0::usage_indicator, usage);
    header = {authorization.view(),  security.view(),           or_zz(sender_qualifier),
              sender.view(),         or_zz(receiver_qualifier), receiver.view(),
              control_number.view(), acknowledgment.view(),     usage.view()};
}

void EnvelopeHeaders::group_header(x12out::GroupHeader& header) {
    emc::FieldValue& sender = values_[0];
    emc::FieldValue& receiver = values_[1];
    emc::FieldValue& reference = values_[2];
    claim_.field(emc::fields::ba0::application_sender_code, sender);
    if (sender.empty()) claim_.field(emc::fields::aa0::submitter_id, sender);
    claim_.field(emc::fields::ba0::application_receiver_code, receiver);
    if (receiver.empty()) claim_.field(emc::fields::aa0::receiver_id_last_choice, receiver);
    claim_.field(emc::fields::aa0::file_reference_number, reference);
    header = {sender.view(), receiver.view(), reference.view()};
}

void EnvelopeHeaders::transaction_header(x12out::TransactionHeader& header) {
    emc::FieldValue& reference = values_[0];
    emc::FieldValue& date = values_[1];
    emc::FieldValue& time = values_[2];
    claim_.field(emc::fields::aa0::file_reference_number, reference);
    claim_.field(emc::fields::aa0::file_creation_date, date);
    claim_.field(emc::fields::aa0::file_creation_time, time);
    header = {reference.view(), date.view(), time.view()};
}

}  // namespace profconv
