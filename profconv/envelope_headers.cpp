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
    claim_.field(emc::AA0, 0, 51, authorization);
    claim_.field(emc::AA0, 0, 52, security);
    claim_.field(emc::AA0, 0, 35, sender_qualifier);
    claim_.field(emc::AA0, 0, 53, sender);
    if (sender.empty()) claim_.field(emc::AA0, 0, 2, sender);
    claim_.field(emc::AA0, 0, 36, receiver_qualifier);
    claim_.field(emc::AA0, 0, 49, receiver);
    if (receiver.empty()) claim_.field(emc::AA0, 0, 39, receiver);
    if (receiver.empty()) claim_.field(emc::AA0, 0, 17, receiver);
    claim_.field(emc::AA0, 0, 55, control_number);
    claim_.field(emc::AA0, 0, 54, acknowledgment);
    claim_.field(emc::AA0, 0, 21, usage);
    header = {authorization.view(),  security.view(),           or_zz(sender_qualifier),
              sender.view(),         or_zz(receiver_qualifier), receiver.view(),
              control_number.view(), acknowledgment.view(),     usage.view()};
}

void EnvelopeHeaders::group_header(x12out::GroupHeader& header) {
    emc::FieldValue& sender = values_[0];
    emc::FieldValue& receiver = values_[1];
    emc::FieldValue& reference = values_[2];
    claim_.field(emc::BA0, 0, 33, sender);
    if (sender.empty()) claim_.field(emc::AA0, 0, 2, sender);
    claim_.field(emc::BA0, 0, 48, receiver);
    if (receiver.empty()) claim_.field(emc::AA0, 0, 17, receiver);
    claim_.field(emc::AA0, 0, 38, reference);
    header = {sender.view(), receiver.view(), reference.view()};
}

void EnvelopeHeaders::transaction_header(x12out::TransactionHeader& header) {
    emc::FieldValue& reference = values_[0];
    emc::FieldValue& date = values_[1];
    emc::FieldValue& time = values_[2];
    claim_.field(emc::AA0, 0, 38, reference);
    claim_.field(emc::AA0, 0, 15, date);
    claim_.field(emc::AA0, 0, 16, time);
    header = {reference.view(), date.view(), time.view()};
}

}  // namespace profconv
