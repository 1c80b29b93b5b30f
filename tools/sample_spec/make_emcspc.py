#!/usr/bin/env python3
"""Writes the bundled UB-92 record specification (samples/emcspc60.dat), its readable
field list (samples/ub92-fields.md) and the C++ header of named fields and service line
slots (ub92/ub92_fields.h) from the field table below, checks the layout rules instconv
depends on, and checks the sample institutional fixture against the same table.

    python3 tools/sample_spec/make_emcspc.py            # write the files, check the fixture
    python3 tools/sample_spec/make_emcspc.py --check    # only verify; fail if a file is stale

Python 3 standard library only. Exits 1 with one line per problem when a rule is broken.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_emcsp import (  # noqa: E402  the field table vocabulary both layouts share
    AT, F, RAW, check_record_fields, check_record_pieces, fixture_records, markdown_record_sections, place_fields,
    range_offsets, record_length, touches, write_or_check)

EMC_VERSION = "60"

# The record numbers instconv knows, in record index order (index 1 is "01").
RECORD_NUMBERS = (
    "01 02 10 11 20 21 25 26 30 31 32 34 37 38 39 40 41 44 50 53 54 55 57 58 59 "
    "60 61 63 64 65 66 67 68 69 70 71 72 73 74 80 81 90 91 95 99"
).split()

# A TRANS.DAT line of 998 characters (CR LF included) is an overrun, so a record holds at
# most 995 characters.
MAX_RECORD_END = 995

PROV, BATCH = "PROV", "BATCH"
NUMBER = F(1, 2, "X", "record number")
NAMED_NUMBER = F(1, 2, "X", "record number", name="record_number")


def numbered(first_field, count, stride, parts):
    """count groups of consecutive fields from first_field, stride apart; parts lists
    (suffix, length, type, use) of each field of a group. Names are <prefix>_<k>_<suffix>
    where the suffix names its prefix with a "{k}" placeholder."""
    fields = []
    for k in range(count):
        for offset, (name, length, ftype, use) in enumerate(parts):
            n = first_field + k * stride + offset
            fields.append(F(n, length, ftype, use.format(k=k + 1), name=name.format(k=k + 1) if name else None))
    return fields


def person_names(first_field, role, name_prefix):
    """Last, first, middle name and suffix of a provider role: NM103-NM105, NM107."""
    return [
        F(first_field, 60, "X", f"{role}: last name", name=f"{name_prefix}_last_name"),
        F(first_field + 1, 35, "X", f"{role}: first name", name=f"{name_prefix}_first_name"),
        F(first_field + 2, 25, "X", f"{role}: middle name", name=f"{name_prefix}_middle_name"),
        F(first_field + 3, 10, "X", f"{role}: suffix", name=f"{name_prefix}_suffix"),
    ]


def paperwork_fields(with_note):
    fields = [
        F(4, 3, "X", "kind: PWK (paperwork), K3 or NTE", name="kind"),
        F(5, 2, "X", "report type code: PWK01", name="report_type"),
        F(6, 2, "X", "report transmission code: PWK02", name="transmission_code"),
        F(7, 2, "X", "identification code qualifier: PWK05 (AC when blank)", name="id_qualifier"),
    ]
    if with_note:
        fields.append(F(8, 3, "X", "note reference code: NTE01", name="note_reference"))
    fields.append(F(9, 80, "X", "attachment control number (PWK06), K301 or NTE02 text", name="text"))
    if with_note:
        fields.append(F(10, 80, "X", "attachment description: PWK07 (4010)", name="description", modes=("4010",)))
    return fields


def line_provider_names():
    fields = []
    for first, role, prefix in ((4, "line operating physician (OPRL)", "operating"),
                                (8, "line other operating physician (OOPL)", "other_operating"),
                                (12, "line rendering provider (RNDL)", "rendering"),
                                (16, "line referring provider (REFL)", "referring")):
        fields += person_names(first, role, prefix)
    return fields


LINE_PROVIDER_IDS = [
    F(4, 4, "X", "role key (OPRL, OOPL, RNDL, REFL)", name="role_key"),
    F(5, 30, "X", "provider identifier", name="identifier"),
    F(6, 3, "X", "identifier qualifier (XX, 0B, 1G, G2, LU, ...)", name="qualifier"),
    F(7, 30, "X", "payer identifier of a secondary identifier: REF04", name="payer_identifier"),
]

LINE_ADJUDICATION = [
    F(5, 3, "X", "adjudication key: links the row to its adjustment records", name="key"),
    F(6, 30, "X", "payer identifier: SVD01", name="payer_identifier"),
    F(7, 4, "X", "revenue code: SVD04", name="revenue_code"),
    F(8, 20, "X", "procedure code: SVD03-2", name="procedure_code"),
    F(9, 2, "X", "procedure qualifier: SVD03-1 (HC when blank)", name="procedure_qualifier"),
] + numbered(10, 4, 1, [("modifier_{k}", 2, "X", "procedure modifier {k}")]) + [
    F(14, 11, "N", "paid amount, 2 implied decimals: SVD02", name="paid_amount"),
    F(15, 10, "N", "paid units, 3 implied decimals: SVD05", name="paid_units"),
    F(16, 6, "X", "bundled line number: SVD06", name="bundled_line_number"),
    F(17, 8, "D", "adjudication date: DTP*573", name="adjudication_date"),
    F(18, 80, "X", "procedure description: SVD03-7", name="description"),
    F(19, 11, "N", "remaining patient liability, 2 implied decimals: AMT*EAF (5010)", name="remaining_liability"),
]


def adjustment_groups(first_field, count):
    return numbered(first_field, count, 4, [
        ("adjustment_{k}_group_code", 2, "X", "adjustment {k}: group code (CO, CR, OA, PI, PR): CAS01"),
        ("adjustment_{k}_reason_code", 5, "X", "adjustment {k}: reason code"),
        ("adjustment_{k}_amount", 11, "N", "adjustment {k}: amount, 2 implied decimals"),
        ("adjustment_{k}_quantity", 10, "N", "adjustment {k}: quantity, 3 implied decimals (0: empty)"),
    ])


LINE_ADJUSTMENTS = [F(5, 3, "X", "adjudication key of the line adjudication row", name="key")] + adjustment_groups(7, 10)

LINE_PAPERWORK = paperwork_fields(with_note=False)


# Service line slots: (slot count, {part: first field and step per slot, or an offset from
# the slot's revenue code field}). "rev+N" fields follow the revenue code of the slot.
LINE_SLOT_FIELDS = {
    "50": (4, 7, [("revenue_code", "rev+0"), ("rate", "rev+1"), ("charge", "rev+3"), ("non_covered_charge", "rev+4"),
                  ("procedure_code", 36), ("procedure_qualifier", 37), ("modifier_1", 38), ("modifier_2", 39),
                  ("modifier_3", 40), ("modifier_4", 41), ("service_date_from", 42)],
           [("unit_qualifier", 32), ("service_date_through", 64), ("assessment_date", 68), ("line_control_number", 72),
            ("tax_amount", 76), ("facility_tax_amount", 80), ("units", 84)]),
    "60": (3, 9, [("revenue_code", "rev+0"), ("procedure_code", "rev+1"), ("modifier_1", "rev+2"),
                  ("modifier_2", "rev+3"), ("charge", "rev+5"), ("non_covered_charge", "rev+6"),
                  ("service_date_from", "rev+8")],
           [("modifier_3", (31, 2)), ("modifier_4", (32, 2)), ("unit_qualifier", 37), ("procedure_qualifier", 40),
            ("service_date_through", 43), ("assessment_date", 46), ("rate", 49), ("line_control_number", 52),
            ("tax_amount", 55), ("facility_tax_amount", 58), ("units", 61)]),
    "61": (3, 10, [("revenue_code", "rev+0"), ("procedure_code", "rev+1"), ("modifier_1", "rev+2"),
                   ("modifier_2", "rev+3"), ("service_date_from", "rev+5"), ("charge", "rev+6"),
                   ("non_covered_charge", "rev+7")],
           [("modifier_3", (34, 2)), ("modifier_4", (35, 2)), ("unit_qualifier", 40), ("procedure_qualifier", 43),
            ("service_date_through", 46), ("assessment_date", 49), ("rate", 52), ("line_control_number", 55),
            ("tax_amount", 58), ("facility_tax_amount", 61), ("units", 64)]),
}

SLOT_PARTS = {
    "revenue_code": (4, "X", "revenue code: SV201 (a slot holds a line when its integer value is not 0)"),
    "rate": (9, "N", "unit rate, 2 implied decimals: SV206 (4010)"),
    "charge": (11, "N", "total charge, 2 implied decimals: SV203"),
    "non_covered_charge": (11, "N", "non-covered charge, 2 implied decimals: SV207"),
    "procedure_code": (20, "X", "procedure code: SV202-2"),
    "procedure_qualifier": (2, "X", "procedure qualifier: SV202-1 (HC, or ZZ/HP for revenue codes 002x, when blank)"),
    "modifier_1": (2, "X", "procedure modifier 1"),
    "modifier_2": (2, "X", "procedure modifier 2"),
    "modifier_3": (2, "X", "procedure modifier 3"),
    "modifier_4": (2, "X", "procedure modifier 4"),
    "service_date_from": (8, "D", "service date (from): DTP*472"),
    "service_date_through": (8, "D", "service date through: DTP*472 range"),
    "assessment_date": (8, "D", "assessment date: DTP*866 (4010)"),
    "unit_qualifier": (2, "X", "unit qualifier: SV204 (UN when blank; F2 written UN in 5010)"),
    "units": (8, "N", "units of service, 1 implied decimal: SV205"),
    "line_control_number": (30, "X", "line item control number: REF*6R (5010)"),
    "tax_amount": (11, "N", "tax amount, 2 implied decimals: AMT*GT"),
    "facility_tax_amount": (11, "N", "facility tax amount, 2 implied decimals: AMT*N8"),
}


def line_slot_numbers(record):
    """{(slot 1-based, part): field number} of a service line record."""
    count, stride, by_revenue, fixed = LINE_SLOT_FIELDS[record]
    numbers = {}
    for p in range(count):
        revenue = 4 + stride * p
        for part, where in by_revenue:
            if isinstance(where, str):
                numbers[(p + 1, part)] = revenue + int(where[4:])
            else:
                numbers[(p + 1, part)] = where + stride * p
        for part, where in fixed:
            first, step = where if isinstance(where, tuple) else (where, 1)
            numbers[(p + 1, part)] = first + step * p
    return numbers


def line_record(record):
    fields = []
    for (slot, part), number in sorted(line_slot_numbers(record).items(), key=lambda item: item[1]):
        length, ftype, use = SLOT_PARTS[part]
        fields.append(F(number, length, ftype, f"line slot {slot}: {use}", name=f"slot_{slot}_{part}"))
    return [NUMBER] + fields


LAYOUT = {
    "01": [
        NUMBER,
        F(2, 15, "X", "submitter identifier: ISA06, GS02 and 1000A NM109 when the fields before it are blank",
          name="submitter_id"),
        F(6, 15, "X", "receiver identifier: ISA08, GS03 and 1000B NM109 when the fields before it are blank",
          name="receiver_id"),
        F(18, 1, "X", "usage indicator (T test, P production): ISA15; blank is written T", name="usage_indicator"),
        F(24, 60, "X", "submitter contact name: PER02 of 1000A", name="submitter_contact_name"),
        F(25, 2, "X", "interchange sender ID qualifier: ISA05 (ZZ when blank)", name="sender_id_qualifier"),
        F(26, 2, "X", "interchange receiver ID qualifier: ISA07 (ZZ when blank)", name="receiver_id_qualifier"),
        F(28, 6, "N", "file reference number: BHT03; its value with a sequence gives GS06", name="file_reference_number"),
        F(29, 15, "X", "receiver identifier, second choice for ISA08", name="receiver_id_second_choice"),
        F(32, 1, "X", "Y: new interchange after this file's trailer (99)", name="new_interchange_after_file"),
        F(33, 1, "X", "Y: new group after this file's trailer (99)", name="new_group_after_file"),
        F(34, 1, "X", "Y: new group after each batch trailer (95)", name="new_group_after_batch"),
        F(35, 15, "X", "application receiver code: GS03 and 1000B NM109 second choice", name="application_receiver_code"),
        F(36, 15, "X", "application sender code: ISA06, GS02 and 1000A NM109 second choice",
          name="application_sender_code"),
        RAW(190, 2, "EMC version (selects emcspc<version>.dat)"),
        AT(192),
        F(41, 15, "X", "interchange receiver ID: ISA08", name="interchange_receiver_id"),
        F(42, 12, "X", "X12 version: 005010 or 004010, then an optional test marker D and the addenda code",
          name="x12_version"),
        F(43, 10, "X", "authorization information: ISA02 (ISA01 03 when present)", name="authorization_information"),
        F(44, 10, "X", "security information: ISA04 (ISA03 01 when present)", name="security_information"),
        F(45, 15, "X", "interchange sender ID: ISA06", name="interchange_sender_id"),
        F(46, 1, "X", "1: acknowledgment requested: ISA14", name="acknowledgment_requested"),
        F(47, 9, "X", "interchange control number: ISA13 when nine digits, otherwise generated", name="interchange_control_number"),
        RAW(375, 8, "delimiter overrides: element, repetition, component separator, segment terminator"),
        AT(383),
        F(48, 60, "X", "submitter name: 1000A NM103", name="submitter_name"),
        F(49, 60, "X", "receiver name: 1000B NM103", name="receiver_name"),
    ],
    "02": [NUMBER] + numbered(3, 3, 2, [
        ("number_{k}", 80, "X", "submitter contact number {k}: PER of 1000A (skipped when blank)"),
        ("qualifier_{k}", 2, "X", "submitter contact number {k}: qualifier (ED when blank)"),
    ]),
    "10": [
        NUMBER,
        AT(7),
        F(6, 15, "X", "billing provider identifier for qualifier field 38 (4010 REF)", PROV, name="reference_1c_value"),
        F(7, 15, "X", "billing provider identifier for qualifier field 39 (4010 REF)", PROV, name="reference_1d_value"),
        F(8, 15, "X", "billing provider identifier for qualifier field 40 (4010 REF)", PROV, name="reference_1h_value"),
        F(9, 15, "X", "billing provider identifier for qualifier field 41 (4010 REF)", PROV, name="reference_1a_value"),
        F(10, 15, "X", "billing provider identifier for qualifier field 42 (4010 REF)", PROV, name="reference_g2_value"),
        F(11, 10, "X", "billing provider telephone: PER04 (zeros or blank: 9999999999)", PROV, name="telephone"),
        F(15, 2, "X", "billing provider state: N402", PROV, name="state"),
        F(16, 9, "X", "billing provider postal code: N403", PROV, name="postal_code"),
        F(17, 10, "X", "billing provider fax: PER06", PROV, name="fax"),
        F(18, 3, "X", "billing provider country: N404", PROV, name="country"),
        F(22, 1, "X", "billing provider identifier type: S (SSN, 34) or E (EIN, 24)", PROV, name="id_type"),
        F(28, 2, "X", "pay-to provider state", PROV, name="pay_to_state"),
        F(29, 9, "X", "pay-to provider postal code", PROV, name="pay_to_postal_code"),
        F(30, 15, "X", "pay-to provider identifier (4010 NM109, REF EI/SY)", PROV, name="pay_to_id"),
        F(31, 1, "X", "pay-to provider identifier type: S or E", PROV, name="pay_to_id_type"),
        F(34, 10, "X", "billing provider taxonomy code: PRV03", PROV, name="taxonomy_code"),
        F(35, 10, "X", "billing provider tax identifier: REF*EI (4010 NM109 without NPI)", PROV, name="tax_id"),
        AT(251),
        F(36, 15, "X", "pay-to provider reference: value (4010)", PROV, name="pay_to_reference_value"),
        F(37, 3, "X", "pay-to provider reference: qualifier", PROV, name="pay_to_reference_qualifier"),
        F(38, 3, "X", "qualifier of field 6 (1C when blank)", PROV, name="reference_1c_qualifier"),
        F(39, 3, "X", "qualifier of field 7 (1D when blank)", PROV, name="reference_1d_qualifier"),
        F(40, 3, "X", "qualifier of field 8 (1H when blank)", PROV, name="reference_1h_qualifier"),
        F(41, 3, "X", "qualifier of field 9 (1A when blank)", PROV, name="reference_1a_qualifier"),
        F(42, 3, "X", "qualifier of field 10 (G2 when blank)", PROV, name="reference_g2_qualifier"),
        F(43, 15, "X", "billing provider reference 6: value (4010)", PROV, name="reference_6_value"),
        F(44, 3, "X", "billing provider reference 6: qualifier", PROV, name="reference_6_qualifier"),
        F(45, 15, "X", "billing provider reference 7: value (4010)", PROV, name="reference_7_value"),
        F(46, 3, "X", "billing provider reference 7: qualifier", PROV, name="reference_7_qualifier"),
        F(48, 3, "X", "pay-to provider country", PROV, name="pay_to_country"),
        F(49, 15, "X", "pay-to provider reference 2: value (4010)", PROV, name="pay_to_reference_2_value"),
        F(50, 3, "X", "pay-to provider reference 2: qualifier", PROV, name="pay_to_reference_2_qualifier"),
        F(51, 15, "X", "pay-to provider reference 3: value (4010)", PROV, name="pay_to_reference_3_value"),
        F(52, 3, "X", "pay-to provider reference 3: qualifier", PROV, name="pay_to_reference_3_qualifier"),
        AT(413),
        F(53, 10, "X", "billing provider NPI: NM108 XX", PROV, name="npi"),
        F(54, 10, "X", "pay-to provider NPI (4010 NM108 XX)", PROV, name="pay_to_npi"),
        F(55, 2, "X", "PT: 4010 PRV01 PT instead of BI", PROV, name="taxonomy_role"),
        F(56, 15, "X", "billing provider reference 5: value (4010)", PROV, name="reference_5_value"),
        F(57, 3, "X", "billing provider reference 5: qualifier", PROV, name="reference_5_qualifier"),
        F(58, 1, "X", "Y: write the pay-to loop even when its address is the billing address", PROV,
          name="force_pay_to"),
        F(59, 15, "X", "payer secondary identifier for 2010BB (5010): value", PROV, name="payer_reference_value"),
        F(60, 3, "X", "payer secondary identifier for 2010BB: qualifier (G2 or LU)", PROV,
          name="payer_reference_qualifier"),
        AT(665),
        F(32, 15, "X", "application sender code of the batch: GS02", BATCH, name="application_sender_code"),
        F(33, 15, "X", "submitter identifier of the batch: 1000A NM109", BATCH, name="submitter_id"),
        F(47, 15, "X", "application receiver code of the batch: GS03", BATCH, name="application_receiver_code"),
    ],
    "11": [
        NUMBER,
        F(2, 60, "X", "billing provider name: NM103 of 2010AA", name="billing_provider_name"),
        F(3, 55, "X", "billing provider address line 1", name="address_1"),
        F(4, 55, "X", "billing provider address line 2", name="address_2"),
        F(5, 30, "X", "billing provider city", name="city"),
        F(6, 60, "X", "billing provider contact name: PER02 (UNKNOWN when blank)", name="contact_name"),
        F(7, 80, "X", "billing provider e-mail: PER EM (5010)", name="email"),
        F(8, 60, "X", "pay-to provider name (4010 NM103; a blank one skips the 4010 pay-to loop)", name="pay_to_name"),
        F(9, 55, "X", "pay-to address line 1 (a blank one skips the 5010 pay-to loop)", name="pay_to_address_1"),
        F(10, 55, "X", "pay-to address line 2", name="pay_to_address_2"),
        F(11, 30, "X", "pay-to city", name="pay_to_city"),
    ],
    "20": [
        NUMBER,
        F(3, 38, "X", "patient control number: CLM01", name="patient_control_number"),
        F(7, 1, "X", "patient gender (M, F, U)", name="patient_gender"),
        F(8, 8, "D", "patient birth date", name="patient_birth_date"),
        F(10, 1, "X", "admission type code: CL101", name="admission_type"),
        F(11, 1, "X", "admission source code: CL102 (9 when blank in 5010)", name="admission_source"),
        F(15, 2, "X", "patient state", name="patient_state"),
        F(16, 9, "X", "patient postal code", name="patient_postal_code"),
        F(17, 8, "D", "admission date: DTP*435", name="admission_date"),
        F(18, 2, "X", "admission hour (00-23)", name="admission_hour"),
        F(19, 8, "D", "statement period from: DTP*434", name="statement_from"),
        F(20, 8, "D", "statement period through", name="statement_through"),
        F(21, 2, "X", "patient status code: CL103", name="patient_status"),
        F(22, 2, "X", "discharge hour: DTP*096", name="discharge_hour"),
        F(23, 11, "N", "estimated amount due, 2 implied decimals: AMT*F5 (4010)", name="estimated_amount_due"),
        F(24, 11, "N", "patient amount paid, 2 implied decimals: AMT*F3", name="patient_amount_paid"),
        F(27, 4, "X", "diagnosis related group: HI DR", name="drg_code"),
        F(28, 1, "X", "I inpatient, O outpatient", name="inpatient_outpatient"),
        F(30, 2, "X", "contract type code: CN101", name="contract_type"),
        F(31, 11, "N", "contract amount, 2 implied decimals: CN102", name="contract_amount"),
        F(32, 6, "N", "contract percentage, 2 implied decimals: CN103", name="contract_percentage"),
        F(33, 20, "X", "contract code: CN104", name="contract_code"),
        F(34, 6, "N", "terms discount percentage, 2 implied decimals: CN105", name="terms_discount"),
        F(35, 20, "X", "contract version: CN106", name="contract_version"),
        F(36, 1, "X", "Y: close the transaction set after this claim", name="close_transaction_set"),
        F(39, 60, "X", "service facility name (blank: no service facility loop)", name="facility_name"),
        F(40, 55, "X", "service facility address line 1", name="facility_address_1"),
        F(41, 55, "X", "service facility address line 2", name="facility_address_2"),
        F(42, 30, "X", "service facility city", name="facility_city"),
        F(43, 2, "X", "service facility state", name="facility_state"),
        F(44, 9, "X", "service facility postal code", name="facility_postal_code"),
        F(45, 3, "X", "service facility country", name="facility_country"),
        F(46, 15, "X", "service facility secondary identifier", name="facility_reference_value"),
        F(47, 3, "X", "service facility secondary identifier qualifier (1G/G2 when blank)",
          name="facility_reference_qualifier"),
        F(48, 15, "X", "service facility tax identifier (4010)", name="facility_id"),
        F(49, 1, "X", "service facility identifier type: S or E", name="facility_id_type"),
        F(50, 1, "X", "provider accepts assignment: CLM07", name="accept_assignment"),
        F(51, 30, "X", "medical record number: REF*EA", name="medical_record_number"),
        F(52, 1, "X", "provider signature on file: CLM06 (4010; Y when blank)", name="provider_signature"),
        F(53, 2, "X", "delay reason code: CLM20", name="delay_reason"),
        F(54, 3, "X", "patient country", name="patient_country"),
        F(55, 10, "X", "service facility NPI", name="facility_npi"),
        F(56, 1, "X", "EPSDT referral given (Y/N): CRC02 (5010)", name="epsdt_referral"),
        F(57, 2, "X", "EPSDT condition 1: CRC03 (NU when field 56 is N)", name="epsdt_condition_1"),
        F(58, 2, "X", "EPSDT condition 2: CRC04", name="epsdt_condition_2"),
        F(59, 2, "X", "EPSDT condition 3: CRC05", name="epsdt_condition_3"),
    ],
    "21": [NUMBER],
    "25": [
        NUMBER,
        F(4, 60, "X", "patient last name: 2010CA NM103", name="patient_last_name"),
        F(5, 35, "X", "patient first name", name="patient_first_name"),
        F(6, 25, "X", "patient middle name", name="patient_middle_name"),
        F(7, 10, "X", "patient suffix", name="patient_suffix"),
        F(8, 55, "X", "patient address line 1", name="patient_address_1"),
        F(9, 55, "X", "patient address line 2", name="patient_address_2"),
        F(10, 30, "X", "patient city", name="patient_city"),
        F(11, 30, "X", "location number: REF*LU (5010)", name="location_number"),
        F(12, 1, "X", "Y: write the rendering provider even when it is the attending one", name="force_rendering"),
        F(13, 1, "X", "Y: write the service facility even when it is the billing provider",
          name="force_service_facility"),
        F(14, 1, "X", "Y: write the referring provider even when it is the attending one", name="force_referring"),
        F(15, 1, "X", "Y: write line operating physicians always", name="force_line_operating"),
        F(16, 1, "X", "Y: write line other operating physicians always", name="force_line_other_operating"),
        F(17, 1, "X", "Y: write line rendering providers always", name="force_line_rendering"),
        F(18, 1, "X", "Y: write line referring providers always", name="force_line_referring"),
    ],
    "26": [NUMBER] + paperwork_fields(with_note=True),
    "30": [
        NUMBER,
        F(2, 2, "X", "payer sequence code: its second character 1/A primary, 2/B secondary, 3/C tertiary",
          name="payer_sequence_code"),
        F(5, 15, "X", "payer number: payer identifier when field 29 is blank", name="payer_number"),
        F(15, 1, "X", "subscriber gender", name="subscriber_gender"),
        F(16, 1, "X", "release of information: CLM09, OI06 (R written M)", name="release_of_information"),
        F(17, 1, "X", "assignment of benefits: CLM08, OI03", name="assignment_of_benefits"),
        F(18, 2, "X", "patient relationship to the subscriber (18: self)", name="patient_relationship"),
        F(25, 11, "N", "amount paid by this payer, 2 implied decimals: AMT*D/C4", name="prior_payment"),
        F(26, 11, "N", "estimated amount due, 2 implied decimals: AMT*C5 (4010)", name="estimated_amount_due"),
        F(27, 8, "D", "subscriber birth date", name="subscriber_birth_date"),
        F(28, 1, "X", "Y: the payer this claim is billed to", name="claim_payer"),
        F(29, 30, "X", "payer identifier: NM109 PI", name="payer_id"),
        F(32, 30, "X", "patient member identifier (4010)", name="patient_member_id"),
        F(33, 2, "X", "claim filing indicator: SBR09", name="claim_filing_indicator"),
        F(34, 60, "X", "group or plan name: SBR04", name="group_name"),
        F(35, 60, "X", "payer name", name="payer_name"),
        F(36, 30, "X", "other payer's facility identifier (NM1*FA with REF)", name="facility_reference_value"),
        F(37, 3, "X", "other payer's facility identifier qualifier", name="facility_reference_qualifier"),
        F(38, 60, "X", "subscriber last name", name="subscriber_last_name"),
        F(39, 35, "X", "subscriber first name", name="subscriber_first_name"),
        F(40, 25, "X", "subscriber middle name", name="subscriber_middle_name"),
        F(41, 10, "X", "subscriber suffix", name="subscriber_suffix"),
        F(42, 30, "X", "group or policy number: SBR03", name="group_number"),
        F(43, 60, "X", "insurance plan name: SBR04 when field 34 is blank", name="insurance_plan_name"),
        F(44, 30, "X", "subscriber member identifier: NM109 MI", name="member_id"),
    ] + numbered(45, 3, 2, [
        ("reference_{k}_value", 30, "X", "payer reference pair {k}: value"),
        ("reference_{k}_qualifier", 3, "X", "payer reference pair {k}: qualifier (G1, 9F, D9, 4N, G4, P4, SY, Y4, ...)"),
    ]) + [
        F(51, 5, "N", "covered days: QTY*CA (4010)", name="covered_days"),
        F(52, 5, "N", "non-covered days: QTY*NA (4010)", name="non_covered_days"),
        F(53, 5, "N", "co-insurance days: QTY*CD (4010)", name="coinsurance_days"),
        F(54, 5, "N", "lifetime reserve days: QTY*LA (4010)", name="lifetime_reserve_days"),
    ],
    "31": [
        NUMBER,
        F(7, 2, "X", "subscriber state", name="subscriber_state"),
        F(8, 9, "X", "subscriber postal code", name="subscriber_postal_code"),
        F(17, 3, "X", "subscriber country", name="subscriber_country"),
        F(18, 55, "X", "subscriber address line 1", name="subscriber_address_1"),
        F(19, 55, "X", "subscriber address line 2", name="subscriber_address_2"),
        F(20, 30, "X", "subscriber city", name="subscriber_city"),
        F(21, 30, "X", "original reference number: REF*F8", name="original_reference"),
    ],
    "32": [
        NUMBER,
        F(8, 2, "X", "payer state", name="payer_state"),
        F(9, 9, "X", "payer postal code", name="payer_postal_code"),
        F(11, 55, "X", "payer address line 1", name="payer_address_1"),
        F(12, 55, "X", "payer address line 2", name="payer_address_2"),
        F(13, 30, "X", "payer city", name="payer_city"),
    ],
    "34": [NUMBER] + [F(n, 2, "X", f"claim reference {k}: kind (LX, ...)", name=f"reference_{k}_kind")
                      for k, n in ((1, 4), (2, 10), (3, 16))] +
          [F(22 + k, 30, "X", f"claim reference {k}: value", name=f"reference_{k}_value") for k in (1, 2, 3)],
    "37": [
        NUMBER,
        F(4, 5, "X", "inpatient adjudication remark code: MIA05", name="inpatient_remark_code"),
    ] + numbered(5, 4, 1, [("inpatient_remark_code_{k}", 5, "X", "inpatient remark code {k}: MIA20-MIA23")]) +
        numbered(9, 5, 1, [("outpatient_remark_code_{k}", 5, "X", "outpatient remark code {k}: MOA03-MOA07")]) + [
        F(14, 8, "D", "adjudication date: DTP*573", name="adjudication_date"),
    ],
    "38": [NUMBER] + adjustment_groups(5, 10),
    "39": [NUMBER] + numbered(5, 20, 2, [
        ("amount_{k}_key", 3, "X", "payer amount {k}: key (D, C4, A8, EAF, I01-I24, O01-O09, ...)"),
        ("amount_{k}_value", 11, "N", "payer amount {k}: amount, 2 implied decimals"),
    ]),
    "40": [
        NUMBER,
        F(4, 3, "X", "type of bill: CLM05 (facility code, frequency)", name="type_of_bill"),
    ] + numbered(8, 7, 2, [
        ("occurrence_{k}_code", 2, "X", "occurrence {k}: code: HI BH"),
        ("occurrence_{k}_date", 8, "D", "occurrence {k}: date"),
    ]) + numbered(22, 2, 3, [
        ("span_{k}_code", 2, "X", "occurrence span {k}: code: HI BI"),
        ("span_{k}_from", 8, "D", "occurrence span {k}: from date"),
        ("span_{k}_through", 8, "D", "occurrence span {k}: through date (zeros: the from date)"),
    ]) + [F(n, 2 if (n - 35) % 2 == 0 else 8, "X" if (n - 35) % 2 == 0 else "D",
            f"occurrence {8 + (n - 35) // 2}: " + ("code" if (n - 35) % 2 == 0 else "date"),
            name=f"occurrence_{8 + (n - 35) // 2}_" + ("code" if (n - 35) % 2 == 0 else "date"))
          for n in range(35, 53)] + [
        F(53 + 3 * k + j, (2, 8, 8)[j], ("X", "D", "D")[j],
          f"occurrence span {3 + k}: " + ("code", "from date", "through date")[j],
          name=f"span_{3 + k}_" + ("code", "from", "through")[j])
        for k in range(8) for j in range(3)],
    "41": [NUMBER] + [F(n, 2, "X", f"condition code {n - 3}: HI BG", name=f"condition_{n - 3}_code")
                      for n in range(4, 14)] + numbered(16, 12, 2, [
        ("value_{k}_code", 2, "X", "value {k}: code: HI BE"),
        ("value_{k}_amount", 11, "N", "value {k}: amount, 2 implied decimals"),
    ]) + [F(n, 2, "X", f"condition code {n - 30}: HI BG", name=f"condition_{n - 30}_code") for n in range(41, 47)] + [
        F(47 + 2 * k + j, (2, 11)[j], ("X", "N")[j], f"value {13 + k}: " + ("code", "amount, 2 implied decimals")[j],
          name=f"value_{13 + k}_" + ("code", "amount")[j])
        for k in range(4) for j in range(2)],
    "44": [NUMBER],
    "50": line_record("50"),
    "53": [NUMBER] + line_provider_names(),
    "54": [NUMBER] + LINE_PROVIDER_IDS,
    "55": [NUMBER] + LINE_PAPERWORK,
    "57": [NUMBER],
    "58": [NUMBER] + LINE_ADJUDICATION,
    "59": [NUMBER] + LINE_ADJUSTMENTS,
    "60": line_record("60"),
    "61": line_record("61"),
    "63": [NUMBER] + line_provider_names(),
    "64": [NUMBER] + LINE_PROVIDER_IDS,
    "65": [NUMBER] + LINE_PAPERWORK,
    "66": [
        NUMBER,
        F(4, 11, "X", "national drug code: LIN03", name="drug_code"),
        F(5, 10, "N", "drug unit price, 3 implied decimals: CTP03 (4010)", name="unit_price"),
        F(6, 10, "N", "drug quantity, 3 implied decimals: CTP04", name="quantity"),
        F(7, 2, "X", "drug unit: CTP05 (UN when blank)", name="unit"),
        F(8, 30, "X", "prescription or link number: REF02", name="prescription_number"),
        F(9, 2, "X", "prescription number qualifier (XZ when blank)", name="prescription_qualifier"),
        F(10, 80, "X", "line description: SV202-7 of the lines of this record (5010)", name="line_description"),
    ],
    "67": [NUMBER],
    "68": [NUMBER] + LINE_ADJUDICATION,
    "69": [NUMBER] + LINE_ADJUSTMENTS,
    "70": [
        NUMBER,
        F(13, 7, "X", "principal procedure code: HI BR/BP", name="principal_procedure"),
        F(14, 8, "D", "principal procedure date", name="principal_procedure_date"),
        F(27, 1, "X", "code list: 4 or 5 ICD-9 (4010 BP/BO), else BR/BQ", name="procedure_code_list"),
        F(29, 2, "X", "admitting diagnosis qualifier (BJ or ZZ; blank: by inpatient/outpatient)",
          name="admitting_diagnosis_qualifier"),
        F(30, 8, "X", "principal diagnosis; character 8 present-on-admission: HI BK", name="principal_diagnosis"),
    ] + numbered(31, 24, 1, [("other_diagnosis_{k}", 8, "X",
                              "other diagnosis {k}; character 8 present-on-admission: HI BF")]) + [
        F(55, 7, "X", "admitting diagnosis: HI BJ (or the first reason for visit)", name="admitting_diagnosis"),
    ] + numbered(56, 3, 1, [("reason_for_visit_{k}", 7, "X", "reason for visit {k}: HI PR")]) + numbered(
        59, 12, 1, [("external_cause_{k}", 8, "X", "external cause of injury {k}; character 8 present-on-admission")]) +
        numbered(71, 24, 1, [("other_procedure_{k}", 15, "X",
                              "other procedure {k}: code (characters 1-7) and date CCYYMMDD (8-15): HI BQ/BO")]),
    "71": [
        NAMED_NUMBER,
        F(5, 8, "D", "home health: certification start date: CR602", name="start_of_care"),
        F(6, 8, "D", "certification period from: CR603-04", name="certification_from"),
        F(7, 8, "D", "certification period through", name="certification_through"),
        F(8, 8, "D", "date last seen: CR605", name="last_seen_date"),
        F(9, 15, "X", "service identifier: CR611 (CR610 ID when present)", name="service_identifier"),
        F(10, 8, "D", "plan of treatment date: CR609", name="treatment_plan_date"),
        F(11, 8, "D", "signature date: CR618", name="signature_date"),
        F(12, 8, "D", "discharge date: CR619", name="discharge_date"),
        F(16, 1, "X", "prognosis code: CR601", name="prognosis"),
        F(17, 8, "D", "surgery date: CR612", name="surgery_date"),
        F(22, 1, "X", "certification type: CR607", name="certification_type"),
        F(23, 8, "D", "onset date: CR613", name="onset_date"),
        F(24, 8, "D", "last admission date: CR614", name="last_admission_date"),
        F(25, 1, "X", "Medicare coverage indicator: CR606", name="medicare_coverage"),
        F(26, 1, "X", "skilled nursing facility indicator: CR608", name="skilled_nursing"),
        F(27, 8, "D", "inpatient stay from: CR615-16", name="inpatient_stay_from"),
        F(28, 8, "D", "inpatient stay through", name="inpatient_stay_through"),
        F(29, 1, "X", "patient discharge facility type: CR617 (F when blank)", name="discharge_facility_type"),
        F(30, 8, "D", "date of first contact: CR620", name="first_contact_date"),
        F(31, 8, "D", "date of last contact: CR621", name="last_contact_date"),
    ],
    "72": [NUMBER],
    "73": [NUMBER],
    "74": [NUMBER],
    "80": [NUMBER] + person_names(14, "attending provider", "attending") +
          person_names(18, "operating physician", "operating") +
          person_names(22, "other provider (4010)", "other") +
          person_names(26, "other operating physician (5010)", "other_operating") +
          person_names(30, "rendering provider (5010)", "rendering") +
          person_names(34, "referring provider (5010)", "referring"),
    "81": [
        NUMBER,
        F(5, 4, "X", "role key (ATTC, OPRC, OTHC, OOPC, RNDC, REFC)", name="role_key"),
        F(6, 30, "X", "provider identifier", name="identifier"),
        F(7, 3, "X", "identifier qualifier (XX, PXC, ZZA, 0B, 1G, G2, LU, 24, 34, EI, SY, ...)", name="qualifier"),
    ],
    "90": [
        NUMBER,
        F(13, 11, "N", "total covered charges, 2 implied decimals: CLM02 with field 15", name="total_covered_charges"),
        F(15, 11, "N", "total non-covered charges, 2 implied decimals", name="total_non_covered_charges"),
        F(18, 120, "X", "remarks: NTE*ADD (first 80 characters)", name="remarks"),
    ],
    "91": [NUMBER],
    "95": [NAMED_NUMBER],
    "99": [NAMED_NUMBER],
}

# Record 10 columns compared between batches (0-based offset, length): a change starts a
# new billing provider loop.
R10_COMPARED = ((7, 164), (251, 117), (413, 116), (611, 10), (631, 34))
R01_POSITIONAL = ((190, 2), (375, 8))


def check_layout(placed):
    problems = []

    def problem(rid, field, text):
        problems.append(f"{rid} field {field.number}: {text}" if field else f"{rid}: {text}")

    for rid in RECORD_NUMBERS:
        if rid not in placed:
            problems.append(f"{rid}: record missing from the table")
    for rid, (fields, raws) in placed.items():
        if rid not in RECORD_NUMBERS:
            problems.append(f"{rid}: not a record number instconv knows")
            continue
        problems += check_record_fields(rid, fields, raws, 2, MAX_RECORD_END)
        if rid not in ("01", "10") and any(f.role for f in fields):
            problems.append(f"{rid}: only record 10 has billing provider roles")

    if sorted((r.offset, r.length) for r in placed["01"][1]) != sorted(R01_POSITIONAL):
        problems.append("01: positional columns must be the EMC version (190, 2) and the overrides (375, 8)")
    compared = range_offsets(R10_COMPARED)
    for f in placed["10"][0]:
        if f.number == 1:
            continue
        if f.role == PROV:
            if not any(s <= f.start and f.start + f.length <= s + n for s, n in R10_COMPARED):
                problem("10", f, "billing provider field outside the compared columns")
        elif f.role == BATCH:
            if touches(f, compared):
                problem("10", f, "per-batch field inside the compared columns")
        else:
            problem("10", f, "no role (billing provider or per batch)")
    if record_length(placed["10"][0]) < 665:
        problems.append("10: the record must reach past the last compared range (offset 664)")
    return problems


def spec_file_text(placed):
    lines = []
    for rid in RECORD_NUMBERS:
        for f in sorted(placed[rid][0], key=lambda f: f.number):
            line = f"{rid}{f.number:02d}{f.start:03d}{f.length:03d}{f.type}\r\n"
            assert len(line) == 13, line
            lines.append(line)
    return "".join(lines)


def markdown_text(placed):
    out = [
        f"# UB-92 record layout of version {EMC_VERSION}",
        "",
        f"Readable form of `emcspc{EMC_VERSION}.dat`, the record specification that instconv loads when the first",
        f"record of TRANS.DAT declares EMC version {EMC_VERSION} (columns 191-192). Both files are generated by",
        "`tools/sample_spec/make_emcspc.py`; edit the table there and run it again, never this file.",
        "A field the converter reads has a name: its constant `ub92::fields::r<number>::<name>` in the generated",
        "`ub92/ub92_fields.h`.",
        "",
        "The specification file holds one 13-byte line per field: record number (bytes 1-2), field number",
        "(3-4), start as a 0-based offset (5-7), length (8-10), type (11) and CR LF. Types: X text or code,",
        "N digits (amounts and counts with the implied decimals given below; a sign may be punched into the",
        "last digit), D date CCYYMMDD.",
        "",
        "Layout rules that the generator checks:",
        "",
        "- Field 1 of every record is the record number (columns 1-2); fields of one record never overlap;",
        f"  every record ends by column {MAX_RECORD_END}.",
        "- Record 01 columns 191-192 (EMC version) and 376-383 (delimiter overrides) belong to no field.",
        "- Record 10 columns 8-171, 252-368, 414-529, 612-621 and 632-665 are compared with the previous",
        "  batch's record 10 to detect a new billing provider: every billing and pay-to provider field lies",
        "  inside them, every per-batch field (GS02/GS03 codes, submitter identifier) outside.",
        "",
        "Records that instconv accepts but reads no field of (only field 1 is given): "
        + ", ".join(rid for rid in RECORD_NUMBERS if len(placed[rid][0]) == 1) + ".",
        "",
    ]
    out += markdown_record_sections(placed, RECORD_NUMBERS)
    return "\n".join(out)


def header_text(placed):
    """ub92/ub92_fields.h: one FieldRef constant per named field and the service line slot
    tables of records 50, 60 and 61."""
    out = [
        "// Generated by tools/sample_spec/make_emcspc.py from its field table; edit the table there and run",
        "// it again, never this file. The UB-92 fields instconv reads, by name, and where each service",
        "// line slot of records 50, 60 and 61 keeps its fields.",
        "#pragma once",
        "",
        '#include "ub92/field_ref.h"',
        '#include "ub92/line_slot_fields.h"',
        "",
        "namespace ub92 {",
        "",
        "namespace fields {",
    ]
    for rid in RECORD_NUMBERS:
        named = sorted((f for f in placed[rid][0] if f.name), key=lambda f: f.number)
        if not named:
            continue
        out += ["", f"namespace r{rid} {{"]
        for f in named:
            out.append(f"// {f.use}")
            out.append(f"inline constexpr FieldRef {f.name}{{{int(rid)}, {f.number}}};")
        out.append(f"}}  // namespace r{rid}")
    out += ["", "}  // namespace fields", ""]
    parts = ("revenue_code", "procedure_code", "procedure_qualifier", "modifier_1", "modifier_2", "modifier_3",
             "modifier_4", "charge", "units", "unit_qualifier", "rate", "non_covered_charge", "service_date_from",
             "service_date_through", "assessment_date", "line_control_number", "tax_amount", "facility_tax_amount")
    for rid in ("50", "60", "61"):
        count = LINE_SLOT_FIELDS[rid][0]
        out.append(f"// The {count} service line slots of record {rid}.")
        out.append(f"inline constexpr LineSlotFields kLineSlots{rid}[{count}] = {{")
        for slot in range(1, count + 1):
            refs = ",\n     ".join(f"fields::r{rid}::slot_{slot}_{part}" for part in parts)
            out.append(f"    {{{refs}}},")
        out.append("};")
        out.append("")
    out += ["}  // namespace ub92"]
    return "\n".join(out) + "\n"


def check_fixture(path, placed):
    """Checks every record line of a fixture against the field table: known record numbers,
    defined fields, values that fit and are in form, no X12 delimiter characters, payer and
    line children after their parent record, and the first record a 01 declaring this EMC
    version."""
    problems = []
    first_record = True
    in_claim = have_payer = have_line = False
    for where, rid, pairs in fixture_records(path, placed, "record number", problems):
        problems += check_record_pieces(where, rid, pairs, placed[rid][0], MAX_RECORD_END)
        if first_record:
            first_record = False
            if rid != "01" or dict(pairs).get("@190") != EMC_VERSION:
                problems.append(f"{where}: the first record must be 01 with @190={EMC_VERSION}")
        n = int(rid)
        if n == 20:
            in_claim, have_payer, have_line = True, False, False
        elif n <= 11:
            in_claim = False
        elif n == 30:
            have_payer = True
        elif n in (50, 60, 61):
            have_line = True
        if 31 <= n <= 39 and not have_payer:
            problems.append(f"{where}: {rid} must follow a record 30 of its claim")
        if (51 <= n <= 59 or 62 <= n <= 69) and not have_line:
            problems.append(f"{where}: {rid} must follow a record 50, 60 or 61 of its claim")
        if 20 < n < 95 and not in_claim:
            problems.append(f"{where}: {rid} outside a claim")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--samples", default=os.path.join(repo, "samples"),
                        help="directory of the sample files (default: the repository's samples/)")
    parser.add_argument("--header", default=os.path.join(repo, "ub92", "ub92_fields.h"),
                        help="path of the generated C++ header (default: the repository's ub92/ub92_fields.h)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a generated file differs from the one on disk")
    args = parser.parse_args()

    placed = place_fields(LAYOUT)
    problems = check_layout(placed)
    if problems:
        for p in problems:
            print(f"layout: {p}", file=sys.stderr)
        return 1

    outputs = {
        os.path.join(args.samples, f"emcspc{EMC_VERSION}.dat"): spec_file_text(placed),
        os.path.join(args.samples, "ub92-fields.md"): markdown_text(placed) + "\n",
        args.header: header_text(placed),
    }
    problems += write_or_check(outputs, args.check, repo, __file__)

    fixture = os.path.join(args.samples, "institutional.fixture")
    if os.path.exists(fixture):
        problems += check_fixture(fixture, placed)
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
