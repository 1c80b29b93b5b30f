// The values the response block reads for every response, each prepared once when the report
// writer starts, and the labelled reference lines of provider and claim responses.
#pragma once

#include <array>

#include "statrep/report/store_queries.h"

namespace statrep {

// A qualified REF, QTY or AMT line of a loop: its label and the value it shows.
struct LabelledQuery {
    std::string_view label;
    PreparedQuery value;
};

// The name and identifier elements of one NM1 loop.
struct PartyQueries {
    PartyQueries(const StoreQueries& queries, std::string_view loop);
    PreparedQuery entity_type;  // NM102: "1" for a person
    PreparedQuery last_name;    // NM103, also an organisation's name
    PreparedQuery first_name;   // NM104
    PreparedQuery middle_name;  // NM105
    PreparedQuery id_qualifier; // NM108
    PreparedQuery id;           // NM109
};

// The sex and date of birth of a DMG loop.
struct DemographicQueries {
    DemographicQueries(const StoreQueries& queries, std::string_view loop);
    PreparedQuery sex;    // DMG03
    PreparedQuery birth;  // DMG02
};

struct ResponseQueries {
    explicit ResponseQueries(const StoreQueries& queries);

    // Payer or information source, with its contact.
    PartyQueries source;
    PreparedQuery contact_name;                   // PER02
    std::array<PreparedQuery, 6> contact_numbers;  // PER03 to PER08

    // Transmission.
    PreparedQuery transmission_trace, receipt_date, process_date;

    // Information receiver.
    PartyQueries receiver;
    PreparedQuery receiver_trace, accepted_quantity, rejected_quantity, receiver_accepted_amount,
        receiver_rejected_amount;

    // Provider of service.
    PartyQueries provider;
    PreparedQuery provider_second_id;  // NM109 of the second provider name
    PreparedQuery provider_trace, provider_accepted_amount, provider_rejected_amount;
    std::array<LabelledQuery, 8> provider_references;

    // Subscriber, patient and claim.
    PartyQueries subscriber, patient;
    DemographicQueries subscriber_demographics, patient_demographics;
    PreparedQuery claim_trace, service_date;
    std::array<LabelledQuery, 7> claim_references;
};

}  // namespace statrep
