// The envelope header fields of instconv's file and batch headers.
#include "instconv/envelope_headers.h"

namespace instconv {

namespace r01 = ub92::fields::r01;
namespace r10 = ub92::fields::r10;

namespace {

// A code field, or "ZZ" when it is empty.
std::string_view or_zz(const emc::FieldValue& value) { return value.empty() ? "ZZ" : value.view(); }

}  // namespace

void EnvelopeHeaders::first_present(std::initializer_list<ub92::FieldRef> refs, emc::FieldValue& out) {
    out.clear();
    for (ub92::FieldRef ref : refs) {
        claim_.field(ref, out);
        if (!out.empty()) return;
    }
}

void EnvelopeHeaders::interchange_header(x12out::InterchangeHeader& header) {
    claim_.field(r01::authorization_information, authorization_);
    claim_.field(r01::security_information, security_);
    claim_.field(r01::sender_id_qualifier, sender_qualifier_);
    first_present({r01::interchange_sender_id, r01::application_sender_code, r01::submitter_id}, interchange_sender_);
    claim_.field(r01::receiver_id_qualifier, receiver_qualifier_);
    first_present({r01::interchange_receiver_id, r01::receiver_id_second_choice, r01::receiver_id},
                  interchange_receiver_);
    claim_.field(r01::interchange_control_number, control_number_);
    claim_.field(r01::acknowledgment_requested, acknowledgment_);
    claim_.field(r01::usage_indicator, usage_);
    header = {authorization_.view(),       security_.view(),           or_zz(sender_qualifier_),
              interchange_sender_.view(),  or_zz(receiver_qualifier_), interchange_receiver_.view(),
              control_number_.view(),      acknowledgment_.view(),     usage_.view()};
}

void EnvelopeHeaders::group_header(x12out::GroupHeader& header) {
    first_present({r10::application_sender_code, r01::application_sender_code, r01::submitter_id}, group_sender_);
    first_present({r10::application_receiver_code, r01::application_receiver_code, r01::receiver_id},
                  group_receiver_);
    claim_.field(r01::file_reference_number, group_reference_);
    header = {group_sender_.view(), group_receiver_.view(), group_reference_.view()};
}

void EnvelopeHeaders::transaction_header(x12out::TransactionHeader& header) {
    claim_.field(r01::file_reference_number, transaction_reference_);
    header = {transaction_reference_.view(), x12_.envelope.date_ccyymmdd, x12_.envelope.time_hhmm};
}

}  // namespace instconv
