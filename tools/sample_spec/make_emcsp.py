#!/usr/bin/env python3
"""Writes the bundled EMC record specification (samples/emcsp501.dat), its readable
field list (samples/emc-fields.md) and the C++ header of record IDs and named fields
(emc/emc_fields.h) from the field table below, checks the layout rules profconv depends
on, and checks the sample claim fixture against the same table.

    python3 tools/sample_spec/make_emcsp.py            # write the files, check the fixture
    python3 tools/sample_spec/make_emcsp.py --check    # only verify; fail if a file is stale

Python 3 standard library only. Exits 1 with one line per problem when a rule is broken.
"""

import argparse
import os
import re
import sys

EMC_VERSION = "501"

# The record IDs profconv knows, in record type index order: the one list, from which
# emc/emc_fields.h gives the C++ code its RecordType enum and ID texts.
RECORD_IDS = (
    "AA0 AA1 BA0 BA1 BA2 CA0 CA1 CB0 DA0 DA1 DA2 DA3 DAM DC0 DC1 DC2 EA0 EA1 EA2 EA6 "
    "EAH EAK EAL EAM FA0 FB0 FB1 FB2 FB3 FC0 FC1 FC2 FD0 FE0 GA0 GC0 GD0 GD1 GE0 GP0 "
    "GU0 GX0 GX1 GX2 HA0 HA1 JA6 JAL JAM JAN XA0 YA0 ZA0"
).split()

# A stored record holds at most 994 characters; the sample keeps every record one shorter
# so that its last column is 993 at most.
MAX_RECORD_END = 993

# ---------------------------------------------------------------------------------------
# Field table
#
# Each record type lists its fields in column order. F(number, length, type, use) places a
# field right after the previous one; AT(offset) moves to a 0-based offset first. A field
# profconv reads carries name="...": the C++ identifier of its constant in emc/emc_fields.h
# (emc::fields::<record>::<name>), unique within its record. Types:
# X text or code, N digits (amounts and counts with implied decimals as stated), D date
# CCYYMMDD. RAW(offset, length, use) documents columns that profconv reads by position,
# not as a field; no field may cover them.
#
# Roles, used by the layout checks:
#   PROV  billing or pay-to provider data of BA0/BA1: inside the compared columns, so that
#         a change starts a new billing provider loop
#   BATCH per-batch data of BA0/BA1: outside the compared columns
#   CR1 / CRC (GA0) and CR2 (GC0): fields whose columns the line-level ambulance and
#         spinal tests compare with the claim-level record; all other GA0/GC0 fields lie
#         outside the compared columns
# ---------------------------------------------------------------------------------------


class F:
    def __init__(self, number, length, ftype, use, role=None, modes=("4010", "5010"), name=None):
        self.number, self.length, self.type, self.use = number, length, ftype, use
        self.role, self.modes, self.name = role, modes, name
        self.start = None


class AT:
    def __init__(self, offset):
        self.offset = offset


class RAW:
    def __init__(self, offset, length, use):
        self.offset, self.length, self.use = offset, length, use


ID = F(1, 3, "X", "record ID")
# The record ID of a record type whose presence the converter tests by reading field 1.
NAMED_ID = F(1, 3, "X", "record ID", name="record_id")
PROV, BATCH = "PROV", "BATCH"
ONLY_4010, ONLY_5010 = ("4010",), ("5010",)


def flags(first, last, named_uses):
    """One-character flag fields first..last, with their (name, use) pairs in order."""
    assert len(named_uses) == last - first + 1
    return [F(n, 1, "X", use, name=name) for n, (name, use) in zip(range(first, last + 1), named_uses)]


def adjustment_groups(first_field, count, purpose):
    """Groups of four fields: group code, reason code, amount (2 implied decimals),
    quantity (3 implied decimals). The converter walks them from the first group's group code."""
    fields = []
    for g in range(count):
        n = first_field + 4 * g
        first = g == 0
        fields += [
            F(n, 2, "X", f"{purpose} {g + 1}: group code (CO, CR, OA, PI, PR): CAS01",
              name="adjustment_1_group_code" if first else None),
            F(n + 1, 5, "X", f"{purpose} {g + 1}: reason code"),
            F(n + 2, 11, "N", f"{purpose} {g + 1}: amount, 2 implied decimals"),
            F(n + 3, 10, "N", f"{purpose} {g + 1}: quantity, 3 implied decimals (blank or 0: empty)"),
        ]
    return fields


def amount_pairs(first_field, count):
    fields = []
    for p in range(count):
        n = first_field + 2 * p
        fields += [
            F(n, 3, "X", f"payer amount {p + 1}: qualifier (D paid, EAF, A8, M01, M02, M08, M09, ...)",
              name="amount_1_qualifier" if p == 0 else None),
            F(n + 1, 11, "N", f"payer amount {p + 1}: amount, 2 implied decimals: AMT/MOA"),
        ]
    return fields


def tooth_pairs():
    fields = []
    for t, n in enumerate((5, 7, 9, 11), start=1):
        fields += [
            F(n, 2, "X", f"tooth {t}: tooth number: TOO02 (leading zeros dropped)", name=f"tooth_{t}_number"),
            F(n + 1, 5, "X", f"tooth {t}: surfaces, one per character: TOO03", name=f"tooth_{t}_surfaces"),
        ]
    return fields


def form_answers(numbers, length, ftype, use):
    return [F(n, length, ftype, use) for n in numbers]


LAYOUT = {
    "AA0": [
        ID,
        F(2, 15, "X", "submitter identifier: ISA06 when field 53 is blank, GS02 when BA0 field 33 is blank, "
                      "1000A NM109 when BA0 field 34 is blank", name="submitter_id"),
        F(13, 60, "X", "submitter contact name: PER02 of 1000A; a billing contact equal to it skips PER 2010AA",
          name="submitter_contact_name"),
        F(15, 8, "D", "file creation date: BHT04", name="file_creation_date"),
        F(16, 4, "N", "file creation time HHMM: BHT05", name="file_creation_time"),
        F(17, 15, "X", "receiver identifier, last choice: ISA08 when fields 49 and 39 are blank, "
                       "GS03 when BA0 field 48 is blank", name="receiver_id_last_choice"),
        F(21, 1, "X", "usage indicator: ISA15 (P production, T test; anything else gives T)", name="usage_indicator"),
        F(35, 2, "X", "interchange sender ID qualifier: ISA05 (ZZ when blank)", name="sender_id_qualifier"),
        F(36, 2, "X", "interchange receiver ID qualifier: ISA07 (ZZ when blank)", name="receiver_id_qualifier"),
        F(38, 6, "N", "file reference number: BHT03; its value followed by a 3-digit group sequence gives GS06",
          name="file_reference_number"),
        F(39, 15, "X", "receiver identifier, second choice for ISA08", name="receiver_id_second_choice"),
        F(41, 1, "X", "Y: new interchange after the claim that holds the file trailer ZA0",
          name="new_interchange_after_file"),
        F(42, 1, "X", "Y: new functional group after the claim that holds the file trailer ZA0",
          name="new_group_after_file"),
        F(43, 1, "X", "Y: new functional group after the claim that holds a batch trailer YA0",
          name="new_group_after_batch"),
        F(48, 1, "X", "Y: start a new interchange at this file header (acts once; the converter blanks it after use)",
          name="new_interchange_here"),
        F(49, 15, "X", "interchange receiver ID: ISA08", name="interchange_receiver_id"),
        F(50, 10, "X", "X12 version: 005010 or 004010 in characters 1-6, optional test marker D in character 7, "
                       "then the addenda code (e.g. A1): guide selection, GS08, ST03, 4010 REF 87", name="x12_version"),
        F(51, 10, "X", "authorization information: ISA02 (ISA01 03 when present, else 00)",
          name="authorization_information"),
        F(52, 10, "X", "security information: ISA04 (ISA03 01 when present, else 00)", name="security_information"),
        F(53, 15, "X", "interchange sender ID: ISA06", name="interchange_sender_id"),
        F(54, 1, "X", "acknowledgment requested: ISA14 (1 when it begins with 1, else 0)",
          name="acknowledgment_requested"),
        F(55, 9, "N", "interchange control number: ISA13/IEA02 when nine digits, otherwise generated",
          name="interchange_control_number"),
        RAW(245, 3, "EMC version: names the record specification emcsp<version>.dat (read by position)"),
        AT(248),
        F(34, 60, "X", "receiver name: 1000B NM103", name="receiver_name"),
        F(56, 80, "X", "receiver identifier: 1000B NM109", name="receiver_id"),
        RAW(444, 8, "delimiter overrides, four 2-byte items: element separator, repetition separator, "
                    "component separator, segment terminator (one character, or its decimal code; blank keeps "
                    "the default)"),
        AT(452),
        F(57, 60, "X", "submitter name: 1000A NM103", name="submitter_name"),
    ],
    "AA1": [
        ID,
        AT(3),
        F(3, 80, "X", "contact number 1: PER04 of 1000A (first AA1: first PER; second AA1: second PER). The first PER of 1000A "
                  "is written even without any number, which receivers reject: give the submitter at least one number",
                  name="contact_number_1"),
        F(4, 2, "X", "qualifier of number 1: TE, FX, EM, ... (ED when blank)", name="contact_number_1_qualifier"),
        F(5, 80, "X", "contact number 2: next PER pair", name="contact_number_2"),
        F(6, 2, "X", "qualifier of number 2", name="contact_number_2_qualifier"),
        F(7, 80, "X", "contact number 3: next PER pair", name="contact_number_3"),
        F(8, 2, "X", "qualifier of number 3", name="contact_number_3_qualifier"),
    ],
    "BA0": [
        ID,
        # compared columns 4-18
        AT(3),
        F(35, 9, "X", "billing provider tax ID: REF EI/SY of 2010AA; 4010 NM109 without NPI", PROV,
          name="billing_provider_tax_id"),
        F(8, 1, "X", "tax ID type: S social security number, anything else employer ID", PROV, name="tax_id_type"),
        F(31, 1, "X", "provider kind: G group (no PRV 2000A unless field 53 is Y)", PROV, name="provider_kind"),
        F(50, 2, "X", "taxonomy qualifier hint: PT gives PRV01 PT under 4010 (else BI)", PROV,
          name="taxonomy_qualifier_hint"),
        F(53, 1, "X", "Y: write PRV 2000A for a group", PROV, name="write_group_prv"),
        F(55, 1, "X", "Y: always write PER 2010AA (when it has a telephone, fax or e-mail)", PROV,
          name="always_write_per"),
        # not compared: columns 19-46
        F(2, 6, "N", "batch number (not read by the converter)", BATCH),
        F(3, 3, "X", "batch type: 200 dental, any other value professional, blank keeps the previous mode", BATCH,
          name="batch_type"),
        F(33, 15, "X", "application sender code: GS02 (AA0 field 2 when blank)", BATCH, name="application_sender_code"),
        F(54, 1, "X", "Y: no claim-level rendering provider (2310B) for this batch's claims", BATCH,
          name="no_claim_rendering_provider"),
        # compared columns 47-68
        AT(46),
        F(49, 10, "X", "billing provider NPI: NM109 of 2010AA with NM108 XX", PROV, name="billing_provider_npi"),
        F(10, 6, "X", "billing provider UPIN: REF 1G of 2010AA", PROV, name="billing_provider_upin"),
        F(56, 1, "X", "Y: always write the pay-to loop 2010AB", PROV, name="always_write_pay_to"),
        F(37, 2, "X", "qualifier of provider number field 9 (1C when blank)", PROV, name="provider_number_1_qualifier"),
        F(38, 2, "X", "qualifier of provider number field 12 (1D when blank)", PROV,
          name="provider_number_2_qualifier"),
        # compared columns 75-230
        AT(74),
        F(57, 60, "X", "billing provider organisation name: NM103 of 2010AA", PROV,
          name="billing_provider_organisation"),
        F(58, 35, "X", "billing provider last name (a person when fields 58 and 59 are filled): NM103", PROV,
          name="billing_provider_last_name"),
        F(59, 25, "X", "billing provider first name: NM104", PROV, name="billing_provider_first_name"),
        F(60, 1, "X", "billing provider middle initial: NM105", PROV, name="billing_provider_middle_initial"),
        F(61, 3, "X", "billing provider name suffix: NM107", PROV, name="billing_provider_suffix"),
        F(30, 10, "X", "billing provider taxonomy code: PRV03 of 2000A", PROV, name="billing_provider_taxonomy"),
        F(9, 9, "X", "provider number, qualifier field 37: 4010 REF of 2010AA", PROV, name="provider_number_1"),
        F(12, 9, "X", "provider number, qualifier field 38: 4010 REF of 2010AA", PROV, name="provider_number_2"),
        F(45, 2, "X", "qualifier of identifier field 44 (1G UPIN and 0B licence are used under 5010)", PROV,
          name="identifier_1_qualifier"),
        F(47, 2, "X", "qualifier of identifier field 46", PROV, name="identifier_2_qualifier"),
        # not compared: columns 231-380
        F(48, 15, "X", "application receiver code: GS03 (AA0 field 17 when blank)", BATCH,
          name="application_receiver_code"),
        F(34, 80, "X", "submitter identifier of this batch: 1000A NM109 (AA0 field 2 when blank)", BATCH,
          name="batch_submitter_id"),
        # compared columns 381-391
        AT(380),
        F(39, 2, "X", "qualifier of provider number field 13 (1H when blank)", PROV,
          name="provider_number_3_qualifier"),
        F(40, 2, "X", "qualifier of provider number field 14 (1B when blank)", PROV,
          name="provider_number_4_qualifier"),
        F(41, 2, "X", "qualifier of provider number field 15 (G2 when blank)", PROV,
          name="provider_number_5_qualifier"),
        F(42, 2, "X", "qualifier of provider number field 16", PROV, name="provider_number_6_qualifier"),
        F(43, 2, "X", "qualifier of provider number field 17", PROV, name="provider_number_7_qualifier"),
        # compared columns 445-539
        AT(444),
        F(29, 35, "X", "billing contact name: PER02 of 2010AA (billing provider name when blank); no PER without a telephone, fax or e-mail", PROV,
          name="billing_contact_name"),
        F(13, 9, "X", "provider number, qualifier field 39: 4010 REF of 2010AA", PROV, name="provider_number_3"),
        F(14, 9, "X", "provider number, qualifier field 40: 4010 REF of 2010AA", PROV, name="provider_number_4"),
        F(15, 9, "X", "provider number, qualifier field 41: 4010 REF of 2010AA", PROV, name="provider_number_5"),
        F(16, 9, "X", "provider number, qualifier field 42: 4010 REF of 2010AA", PROV, name="provider_number_6"),
        F(17, 9, "X", "provider number, qualifier field 43: 4010 REF of 2010AA", PROV, name="provider_number_7"),
        F(44, 10, "X", "identifier with qualifier field 45: 4010 REF; 5010 REF 1G or 0B of 2010AA", PROV,
          name="identifier_1"),
        F(52, 2, "X", "qualifier of identifier field 51", PROV, name="identifier_3_qualifier"),
        F(63, 2, "X", "qualifier of identifier field 62 (G2/LU: REF of 2010BB under 5010)", PROV,
          name="payer_loop_id_1_qualifier"),
        # compared columns 555-598
        AT(554),
        F(46, 10, "X", "identifier with qualifier field 47: 4010 REF; 5010 REF 1G or 0B of 2010AA", PROV,
          name="identifier_2"),
        F(51, 10, "X", "identifier with qualifier field 52: 4010 REF of 2010AA", PROV, name="identifier_3"),
        F(62, 10, "X", "identifier with qualifier field 63: 5010 REF G2/LU of 2010BB", PROV, name="payer_loop_id_1"),
        F(64, 10, "X", "identifier with qualifier field 65: 5010 REF G2/LU of 2010BB", PROV, name="payer_loop_id_2"),
        F(65, 2, "X", "qualifier of identifier field 64", PROV, name="payer_loop_id_2_qualifier"),
    ],
    "BA1": [
        ID,
        # compared columns 35-236
        AT(34),
        F(36, 30, "X", "billing provider address line 1: N301 of 2010AA (pay-to address used when blank)", PROV,
          name="billing_provider_address_1"),
        F(37, 30, "X", "billing provider address line 2: N302 of 2010AA", PROV, name="billing_provider_address_2"),
        F(38, 25, "X", "billing provider city: N401 of 2010AA", PROV, name="billing_provider_city"),
        F(10, 2, "X", "billing provider state: N402 of 2010AA", PROV, name="billing_provider_state"),
        F(11, 9, "X", "billing provider ZIP code: N403 of 2010AA", PROV, name="billing_provider_zip"),
        F(28, 3, "X", "billing provider country code: N404 of 2010AA", PROV, name="billing_provider_country"),
        F(12, 10, "X", "billing provider telephone: PER TE of 2010AA", PROV, name="billing_provider_telephone"),
        F(42, 10, "X", "billing provider fax: PER FX of 2010AA", PROV, name="billing_provider_fax"),
        F(20, 35, "X", "pay-to organisation name: 4010 NM103 of 2010AB", PROV, name="pay_to_organisation"),
        F(21, 35, "X", "pay-to last name (a person when fields 21 and 22 are filled): 4010 NM103 of 2010AB", PROV,
          name="pay_to_last_name"),
        F(25, 1, "X", "pay-to tax ID type: S social security number, else employer ID", PROV,
          name="pay_to_tax_id_type"),
        F(16, 2, "X", "pay-to state: N402 of 2010AB", PROV, name="pay_to_state"),
        F(29, 3, "X", "pay-to country code: N404 of 2010AB", PROV, name="pay_to_country"),
        # compared columns 321-509
        AT(320),
        F(39, 30, "X", "pay-to address line 1: N301 of 2010AB; a blank one means no pay-to loop under 5010", PROV,
          name="pay_to_address_1"),
        F(40, 30, "X", "pay-to address line 2: N302 of 2010AB", PROV, name="pay_to_address_2"),
        F(41, 25, "X", "pay-to city: N401 of 2010AB", PROV, name="pay_to_city"),
        F(17, 9, "X", "pay-to ZIP code: N403 of 2010AB", PROV, name="pay_to_zip"),
        F(22, 25, "X", "pay-to first name: 4010 NM104 of 2010AB", PROV, name="pay_to_first_name"),
        F(23, 1, "X", "pay-to middle initial: 4010 NM105 of 2010AB", PROV, name="pay_to_middle_initial"),
        F(30, 3, "X", "pay-to name suffix: 4010 NM107 of 2010AB", PROV, name="pay_to_suffix"),
        F(24, 9, "X", "pay-to tax ID: 4010 NM109 without NPI, REF EI/SY of 2010AB", PROV, name="pay_to_tax_id"),
        F(35, 10, "X", "pay-to NPI: 4010 NM109 of 2010AB", PROV, name="pay_to_npi"),
        F(26, 13, "X", "pay-to identifier, qualifier field 27: 4010 REF of 2010AB", PROV, name="pay_to_id_1"),
        F(27, 2, "X", "qualifier of pay-to identifier field 26", PROV, name="pay_to_id_1_qualifier"),
        F(31, 13, "X", "pay-to identifier, qualifier field 32: 4010 REF of 2010AB", PROV, name="pay_to_id_2"),
        F(32, 2, "X", "qualifier of pay-to identifier field 31", PROV, name="pay_to_id_2_qualifier"),
        F(33, 13, "X", "pay-to identifier, qualifier field 34: 4010 REF of 2010AB", PROV, name="pay_to_id_3"),
        F(34, 2, "X", "qualifier of pay-to identifier field 33", PROV, name="pay_to_id_3_qualifier"),
    ],
    "BA2": [
        ID,
        F(2, 80, "X", "billing provider e-mail address: PER EM of 2010AA under 5010", name="billing_provider_email"),
    ],
    "CA0": [
        ID,
        F(3, 20, "X", "patient control number: CLM01 when field 41 is blank", name="patient_control_number_second_choice"),
        F(8, 8, "D", "patient birth date: DMG02 of 2010CA (of 2010BA when the patient is the subscriber)",
          name="patient_birth_date"),
        F(9, 1, "X", "patient gender: DMG03", name="patient_gender"),
        F(14, 2, "X", "patient state: N402 of 2010CA (2010BA when the patient is the subscriber)",
          name="patient_state"),
        F(15, 9, "X", "patient ZIP code: N403", name="patient_zip"),
        F(16, 10, "X", "patient telephone: PER TE of 2010CA / property and casualty contact", name="patient_telephone"),
        F(18, 1, "X", "student status: PAT04 of dental 4010 claims", name="student_status"),
        F(21, 8, "D", "patient date of death: PAT05/PAT06", name="patient_death_date"),
        F(22, 1, "X", "coordination of benefits code: dental 4010 SBR06 (1 or 2 give 1)",
          name="coordination_of_benefits"),
        F(31, 1, "X", "claim frequency code: CLM05-3 (1 when blank)", name="claim_frequency"),
        F(33, 2, "X", "contract type code: CN101 (no CN1 when blank)", name="contract_type"),
        F(34, 10, "N", "contract amount, 2 implied decimals: CN102", name="contract_amount"),
        F(35, 6, "N", "contract percentage, 2 implied decimals: CN103", name="contract_percentage"),
        F(36, 50, "X", "contract code: CN104", name="contract_code"),
        F(37, 6, "N", "terms discount percentage, 2 implied decimals: CN105", name="terms_discount"),
        F(38, 30, "X", "contract version: CN106", name="contract_version"),
        F(40, 1, "X", "Y: close the transaction set (SE) after this claim", name="close_transaction_set"),
        F(41, 38, "X", "patient control number: CLM01", name="patient_control_number"),
        F(42, 1, "X", "Y: pregnancy indicator PAT09", name="pregnancy_indicator"),
        F(43, 8, "D", "dental service period start: DTP 472", name="dental_period_start"),
        F(44, 8, "D", "dental service period end: DTP 472 range", name="dental_period_end"),
        F(45, 3, "X", "patient country code: N404 of 2010CA", name="patient_country"),
        *flags(46, 63, [
            ("no_cr1", "Y: no CR1 in 2300"),
            ("no_cr2", "Y: no CR2 in 2300"),
            ("no_ambulance_crc", "Y: no ambulance CRC in 2300"),
            ("no_dtp_304", "Y: no DTP 304"),
            ("no_dtp_455", "Y: no DTP 455"),
            ("no_dtp_453", "Y: no DTP 453"),
            ("no_dtp_454", "Y: no DTP 454"),
            ("no_dtp_452", "Y: no DTP 452"),
            ("no_ref_9f", "Y: no REF 9F"),
            ("no_ref_g1", "Y: no REF G1"),
            ("no_ref_x4", "Y: no REF X4"),
            ("no_referring_provider", "Y: no referring provider (2310A)"),
            ("no_second_referring_provider", "Y: no second referring provider"),
            ("no_supervising_provider", "Y: no supervising provider"),
            ("no_assistant_surgeon", "Y: no dental assistant surgeon"),
            ("no_pick_up_location", "Y: no ambulance pick-up location (2310E)"),
            ("no_drop_off_location", "Y: no ambulance drop-off location (2310F)"),
            ("no_ref_ew", "Y: no REF EW"),
        ]),
        F(64, 3, "N", "patient weight in pounds: PAT07/PAT08 when no line gives one", name="patient_weight"),
        F(65, 60, "X", "patient last name: NM103 of 2010CA", name="patient_last_name"),
        F(66, 35, "X", "patient first name: NM104 of 2010CA", name="patient_first_name"),
        F(67, 25, "X", "patient middle name: NM105 of 2010CA", name="patient_middle_name"),
        F(68, 10, "X", "patient name suffix: NM107 of 2010CA", name="patient_suffix"),
        F(69, 55, "X", "patient address line 1: N301 of 2010CA (2010BA when the patient is the subscriber)",
          name="patient_address_1"),
        F(70, 55, "X", "patient address line 2: N302", name="patient_address_2"),
        F(71, 30, "X", "patient city: N401", name="patient_city"),
    ],
    "CB0": [
        ID,
        F(4, 35, "X", "responsible party last or organisation name: 4010 NM103 of 2010BC (no loop when blank)",
          name="responsible_last_name"),
        F(5, 25, "X", "responsible party first name: NM104 of 2010BC (a person when filled)",
          name="responsible_first_name"),
        F(6, 25, "X", "responsible party middle name: NM105 of 2010BC", name="responsible_middle_name"),
        F(7, 55, "X", "responsible party address line 1: N301 of 2010BC", name="responsible_address_1"),
        F(8, 55, "X", "responsible party address line 2: N302 of 2010BC", name="responsible_address_2"),
        F(9, 30, "X", "responsible party city: N401 of 2010BC", name="responsible_city"),
        F(10, 2, "X", "responsible party state: N402 of 2010BC", name="responsible_state"),
        F(11, 9, "X", "responsible party ZIP code: N403 of 2010BC", name="responsible_zip"),
        F(14, 3, "X", "responsible party country code: N404 of 2010BC", name="responsible_country"),
    ],
    "DA0": [
        NAMED_ID,
        F(2, 2, "X", "payer sequence: second character 1/A primary, 2/B secondary, 3/C tertiary: SBR01",
          name="payer_sequence"),
        F(4, 1, "X", "payer role: P the payer billed (2010BB), I another payer (2320/2330); blank ends the walk",
          name="payer_role"),
        F(5, 3, "X", "insurance type (carried; no segment uses it)"),
        F(6, 3, "X", "insurance type code: SBR05", name="insurance_type_code"),
        F(7, 15, "X", "payer identifier, second choice: NM109 of 2010BB/2330B", name="payer_id_second_choice"),
        F(15, 1, "X", "benefits assignment: CLM08, OI03", name="benefits_assignment"),
        F(16, 1, "X", "patient signature source: CLM10, OI04", name="patient_signature_source"),
        F(17, 2, "X", "patient relationship to subscriber: 18 self (no 2000C); PAT01, SBR02 of 2320",
          name="patient_relationship"),
        F(23, 1, "X", "subscriber gender: DMG03 of 2010BA (M, F, else U)", name="subscriber_gender"),
        F(24, 8, "D", "subscriber birth date: DMG02 of 2010BA, 4010 DMG of 2320", name="subscriber_birth_date"),
        F(30, 1, "X", "1 gives REF F5 Y, 2 gives REF F5 N", name="ref_f5_indicator"),
        F(33, 80, "X", "payer identifier: NM109 of 2010BB/2330B", name="payer_id"),
        F(34, 80, "X", "patient identifier at this payer: 4010 NM109 of 2010CA and 2330C", name="patient_payer_id"),
        F(35, 2, "X", "claim filing indicator code: SBR09", name="claim_filing_indicator"),
        F(36, 60, "X", "subscriber last name: NM103 of 2010BA/2330A", name="subscriber_last_name"),
        F(37, 35, "X", "subscriber first name: NM104 of 2010BA/2330A", name="subscriber_first_name"),
        F(38, 25, "X", "subscriber middle name: NM105", name="subscriber_middle_name"),
        F(39, 10, "X", "subscriber name suffix: NM107", name="subscriber_suffix"),
        F(40, 60, "X", "payer name: NM103 of 2010BB/2330B", name="payer_name"),
        F(41, 30, "X", "group or policy number: SBR03", name="group_number"),
        F(42, 60, "X", "plan name: SBR04 when there is no group number", name="plan_name"),
        F(43, 60, "X", "group name: SBR04", name="group_name"),
        F(44, 80, "X", "subscriber member identifier: NM109 of 2010BA/2330A", name="subscriber_member_id"),
    ],
    "DA1": [
        ID,
        F(7, 2, "X", "payer state: N402 of 2010BB/2330B", name="payer_state"),
        F(8, 9, "X", "payer ZIP code: N403 of 2010BB/2330B", name="payer_zip"),
        F(40, 55, "X", "payer address line 1: N301 of 2010BB/2330B", name="payer_address_1"),
        F(41, 55, "X", "payer address line 2: N302 of 2010BB/2330B", name="payer_address_2"),
        F(42, 30, "X", "payer city: N401 of 2010BB/2330B", name="payer_city"),
    ],
    "DA2": [
        ID,
        F(7, 2, "X", "subscriber state: N402 of 2010BA/2330A", name="subscriber_state"),
        F(8, 9, "X", "subscriber ZIP code: N403 of 2010BA/2330A", name="subscriber_zip"),
        F(9, 10, "X", "subscriber telephone: PER TE of 2010BA", name="subscriber_telephone"),
        F(20, 3, "X", "subscriber country code: N404 of 2010BA/2330A", name="subscriber_country"),
        F(21, 55, "X", "subscriber address line 1: N301 of 2010BA/2330A", name="subscriber_address_1"),
        F(22, 55, "X", "subscriber address line 2: N302", name="subscriber_address_2"),
        F(23, 30, "X", "subscriber city: N401", name="subscriber_city"),
        F(24, 60, "X", "subscriber contact name: PER02 of 2010BA", name="subscriber_contact_name"),
        F(25, 10, "X", "subscriber telephone extension: PER EX of 2010BA", name="subscriber_telephone_extension"),
    ],
    "DAM": [
        ID,
        F(6, 50, "X", "payer-level identifier: REF02 (2010BA, 2010BB, 2300, 2330A, 2330B)", name="identifier"),
        F(7, 3, "X", "its qualifier: REF01 (9F when blank and EA0 field 24 is filled, else G1)",
          name="identifier_qualifier"),
        F(8, 30, "X", "additional text (payer identifier)", name="additional_text"),
    ],
    "DC0": [
        ID,
        *[F(n, 5, "X", f"remark code {n - 3}: MOA{n - 1:02d}", name=f"remark_code_{n - 3}") for n in range(4, 9)],
        F(9, 8, "D", "payer adjudication date: DTP 573 of 2330B", name="adjudication_date"),
    ],
    "DC1": [ID, *adjustment_groups(5, 10, "claim adjustment")],
    "DC2": [ID, *amount_pairs(5, 20)],
    "EA0": [
        ID,
        F(4, 1, "X", "Y: employment related: CLM11 EM", name="employment_related"),
        F(5, 1, "X", "A auto accident, O other accident: CLM11 AA/OA, DTP 439", name="accident_cause"),
        F(6, 1, "X", "2: field 7 is the last menstrual period (DTP 484), else onset (DTP 431)", name="onset_kind"),
        F(7, 8, "D", "accident or onset date: DTP 439, 431 or 484", name="accident_or_onset_date"),
        F(9, 1, "X", "Y: other accident (4010 CLM11 AP)", name="other_accident"),
        F(10, 2, "X", "accident state: CLM11-4", name="accident_state"),
        F(11, 2, "N", "accident hour: 4010 DTP 439 format DT", name="accident_hour"),
        F(13, 1, "X", "release of information code: CLM09, OI06", name="release_of_information"),
        F(16, 8, "D", "similar illness date: 4010 DTP 438", name="similar_illness_date"),
        F(18, 8, "D", "disability start: DTP 314 or 360", name="disability_start"),
        F(19, 8, "D", "disability end: DTP 314 or 361", name="disability_end"),
        F(24, 15, "X", "referring provider identifier: when filled, unqualified DAM identifiers become 9F",
          name="referring_provider_id"),
        F(28, 8, "D", "admission date: DTP 435", name="admission_date"),
        F(29, 8, "D", "discharge date: DTP 096", name="discharge_date"),
        F(36, 1, "X", "assignment code: CLM07", name="assignment_code"),
        F(37, 1, "X", "provider signature on file Y/X: CLM06", name="provider_signature"),
        F(43, 2, "X", "special program code: CLM12, or REF P4 when the guide does not allow it",
          name="special_program_code"),
        F(47, 30, "X", "payer claim control number, second choice: REF F8", name="payer_claim_number_second_choice"),
        F(48, 8, "D", "last seen date: DTP 304", name="last_seen_date"),
        F(50, 1, "X", "Y: homebound: CRC 75", name="homebound"),
        F(56, 11, "N", "net amount, 2 implied decimals: 4010 AMT NE", name="net_amount"),
        F(57, 50, "X", "payer claim control number: REF F8", name="payer_claim_number"),
        F(58, 1, "X", "EPSDT referral given Y/N: CRC02 of the screening CRC", name="epsdt_referral"),
        F(59, 2, "X", "EPSDT condition code 1: CRC03 (NU when field 58 is N)", name="epsdt_condition_1"),
        F(60, 2, "X", "EPSDT condition code 2: CRC04", name="epsdt_condition_2"),
        F(61, 2, "X", "EPSDT condition code 3: CRC05", name="epsdt_condition_3"),
        F(62, 2, "X", "predetermination code: dental CLM19; PB suppresses DTP 472", name="predetermination_code"),
        F(63, 2, "X", "delay reason code: CLM20", name="delay_reason"),
        F(64, 50, "X", "REF LX", name="ref_lx_value"),
        F(65, 7, "X", "principal diagnosis: HI BK", name="principal_diagnosis"),
        *[F(n, 7, "X", f"diagnosis {n - 64}: HI BF", name=f"diagnosis_{n - 64}") for n in range(66, 77)],
        F(77, 7, "X", "anesthesia principal procedure: HI BP (5010)", name="anesthesia_principal_procedure"),
        F(78, 7, "X", "anesthesia other procedure: HI BO (5010)", name="anesthesia_other_procedure"),
        F(79, 3, "X", "accident country: CLM11-5", name="accident_country"),
    ],
    "EA1": [
        ID,
        F(11, 30, "X", "medical record number, second choice: REF EA", name="medical_record_number_second_choice"),
        F(12, 8, "D", "authorized return to work date: DTP 296", name="return_to_work_date"),
        F(25, 8, "D", "assumed care date: DTP 090", name="assumed_care_date"),
        F(33, 8, "D", "relinquished care date: DTP 091", name="relinquished_care_date"),
        F(37, 50, "X", "medical record number: REF EA", name="medical_record_number"),
        F(38, 8, "D", "last worked date: DTP 297", name="last_worked_date"),
        F(39, 8, "D", "date: DTP 471", name="prescription_date"),
        F(40, 8, "D", "first visit or consultation date: DTP 444 (5010)", name="first_visit_date"),
        *[F(n, 2, "X", f"condition code {n - 40}: HI BG (5010)", name=f"condition_code_{n - 40}")
          for n in range(41, 53)],
        F(53, 10, "X", "service facility contact telephone: PER TE of 2310C (5010)", name="facility_contact_telephone"),
        F(54, 10, "X", "service facility contact extension: PER EX", name="facility_contact_extension"),
        F(55, 60, "X", "service facility contact name: PER02 of 2310C (5010); no PER without a telephone",
          name="facility_contact_name"),
    ],
    "EA6": [
        ID,
        F(4, 3, "X", "segment kind: PWK, K3, NTE or DN2", name="segment_kind"),
        F(5, 2, "X", "PWK01 report type code", name="report_type"),
        F(6, 2, "X", "PWK02 transmission code", name="transmission_code"),
        F(7, 2, "X", "PWK05 identification code qualifier (AC when blank)", name="id_qualifier"),
        F(8, 3, "X", "NTE01 note reference code", name="note_reference"),
        F(9, 80, "X", "PWK06 attachment control number / K301 text / NTE02 text", name="text"),
        F(10, 2, "X", "DN2: tooth number: DN201 (leading zeros dropped)", name="tooth_number"),
        F(11, 1, "X", "DN2: tooth status: DN202 (I not written under 5010)", name="tooth_status"),
    ],
    "EAH": [
        ID,
        F(4, 400, "X", "claim note text: NTE02, written in pieces of 80 characters", name="note_text"),
        F(5, 3, "X", "claim note reference code: NTE01 (ADD when blank)", name="note_reference"),
    ],
    "EAK": [ID, *[F(n, 80, "X", f"file information text {n - 3}: K301", name=f"file_information_{n - 3}")
                   for n in range(4, 9)]],
    "EAL": [
        ID,
        F(2, 2, "X", "link to the provider's EAM records", name="eam_link"),
        F(4, 4, "X", "role key: REFC, RF2C, FACC, ASTC or SUPC", name="role_key"),
        F(8, 3, "X", "entity identifier code: NM101", name="entity_code"),
        F(9, 1, "X", "entity type qualifier: NM102", name="entity_type"),
        F(10, 60, "X", "last or organisation name: NM103", name="last_name"),
        F(11, 35, "X", "first name: NM104", name="first_name"),
        F(12, 25, "X", "middle name: NM105", name="middle_name"),
        F(13, 10, "X", "name suffix: NM107", name="suffix"),
        F(14, 55, "X", "address line 1: N301 (service facility)", name="address_1"),
        F(15, 55, "X", "address line 2: N302", name="address_2"),
        F(16, 30, "X", "city: N401", name="city"),
        F(17, 2, "X", "state: N402", name="state"),
        F(18, 9, "X", "ZIP code: N403", name="zip"),
        F(19, 3, "X", "country code: N404", name="country"),
    ],
    "EAM": [
        ID,
        F(2, 2, "X", "link to its EAL record (field 2 there)", name="eal_link"),
        F(6, 50, "X", "provider identifier: NM109 (qualifier XX) or REF02", name="identifier"),
        F(7, 3, "X", "its qualifier: NM108 or REF01", name="identifier_qualifier"),
        F(8, 30, "X", "additional text (payer identifier)", name="additional_text"),
    ],
    "FA0": [
        ID,
        F(5, 8, "D", "service date (from): DTP 472", name="line_from_date"),
        F(6, 8, "D", "service date to: DTP 472 range", name="line_to_date"),
        F(7, 2, "X", "place of service: CLM05-1 (first line), SV105 / SV303 when different", name="place_of_service"),
        F(8, 2, "X", "SV106", name="service_type_code"),
        F(9, 5, "X", "procedure code, second choice: SV101-2 / SV301-2", name="procedure_code_second_choice"),
        F(10, 2, "X", "procedure modifier 1", name="modifier_1"),
        F(11, 2, "X", "procedure modifier 2", name="modifier_2"),
        F(12, 2, "X", "procedure modifier 3", name="modifier_3"),
        F(19, 4, "N", "anesthesia minutes: SV103 MJ / SV104 (0000: none)", name="anesthesia_minutes"),
        F(20, 1, "X", "Y: emergency indicator SV109", name="emergency_indicator"),
        F(23, 30, "X", "rendering provider identifier, qualifier field 72: REF of 2310B/2420A",
          name="rendering_provider_id"),
        F(31, 15, "X", "mammography certification number: REF EW", name="mammography_certification"),
        F(34, 10, "X", "CLIA number: REF X4", name="clia_number"),
        F(36, 2, "X", "procedure modifier 4", name="modifier_4"),
        F(40, 1, "X", "hospice employee indicator: CRC 70", name="hospice_employee"),
        F(41, 8, "D", "hemoglobin/hematocrit test date: DTP 738", name="hemoglobin_test_date"),
        F(42, 4, "N", "hemoglobin, 1 implied decimal: MEA TR R1", name="hemoglobin"),
        F(44, 3, "N", "patient weight in pounds: PAT08", name="patient_weight"),
        F(45, 4, "N", "original starting dosage: MEA OG R3", name="original_dosage"),
        F(46, 8, "D", "serum creatinine test date: DTP 739", name="creatinine_test_date"),
        F(47, 4, "N", "serum creatinine, 1 implied decimal: MEA TR R4", name="creatinine"),
        F(68, 10, "X", "rendering provider taxonomy code: PRV03 of 2310B/2420A", name="rendering_provider_taxonomy"),
        F(69, 9, "X", "rendering provider tax ID: 4010 NM109 without NPI, REF EI/SY", name="rendering_provider_tax_id"),
        F(70, 1, "X", "rendering provider tax ID type: S social security number",
          name="rendering_provider_tax_id_type"),
        F(72, 2, "X", "qualifier of field 23 (G2 when blank)", name="rendering_provider_id_qualifier"),
        F(74, 30, "X", "rendering provider identifier, qualifier field 75", name="rendering_provider_id_3"),
        F(75, 2, "X", "qualifier of field 74", name="rendering_provider_id_3_qualifier"),
        F(76, 30, "X", "rendering provider identifier, qualifier field 77", name="rendering_provider_id_4"),
        F(77, 2, "X", "qualifier of field 76", name="rendering_provider_id_4_qualifier"),
        F(78, 48, "X", "procedure code: SV101-2 / SV301-2", name="procedure_code"),
        F(79, 2, "X", "product or service ID qualifier: SV101-1 (HC when blank)", name="product_id_qualifier"),
        F(80, 2, "X", "unit basis: SV103 (UN when blank)", name="unit_basis"),
        F(81, 1, "X", "Y: report this line's rendering provider", name="report_rendering_provider"),
        F(82, 10, "X", "rendering provider NPI: NM109 of 2310B/2420A", name="rendering_provider_npi"),
        F(83, 4, "N", "hematocrit, 1 implied decimal: MEA TR R2", name="hematocrit"),
        F(84, 7, "N", "units, 2 implied decimals: SV104 / SV306", name="units"),
        F(85, 30, "X", "rendering provider identifier, qualifier field 86", name="rendering_provider_id_2"),
        F(86, 2, "X", "qualifier of field 85", name="rendering_provider_id_2_qualifier"),
        F(87, 11, "N", "line charge, 2 implied decimals: SV102 / SV302", name="line_charge"),
        F(88, 8, "X", "diagnosis pointers, four 2-character pieces: SV107 / SV311", name="diagnosis_pointers"),
    ],
    "FB0": [
        ID,
        F(21, 1, "X", "copay status: 0 gives SV115 0", name="copay_status"),
        F(22, 1, "X", "Y: EPSDT indicator SV111", name="epsdt_indicator"),
        F(23, 1, "X", "Y: family planning indicator SV112", name="family_planning_indicator"),
        F(38, 9, "N", "drug unit price, 3 implied decimals: 4010 CTP03", name="drug_unit_price"),
        F(39, 10, "N", "drug quantity, 3 implied decimals: CTP04", name="drug_quantity"),
        F(40, 2, "X", "drug unit of measure: CTP05 (UN when blank)", name="drug_unit"),
        F(41, 50, "X", "prescription or compound number: REF02 of 2410", name="prescription_number"),
        F(42, 2, "X", "its qualifier: REF01 of 2410 (XZ when blank)", name="prescription_qualifier"),
        F(43, 8, "D", "prescription date: DTP 471 (5010)", name="prescription_date"),
        F(44, 4, "N", "length of medical necessity in days: SV503", name="medical_necessity_days"),
        F(45, 9, "N", "equipment purchase price, 2 implied decimals: SV505", name="purchase_price"),
        F(46, 9, "N", "equipment rental price, 2 implied decimals: SV504", name="rental_price"),
        F(47, 1, "X", "rental frequency code: SV506", name="rental_frequency"),
        F(48, 8, "D", "last seen date: DTP 304 of the line", name="last_seen_date"),
        *flags(49, 67, [
            ("force_line_cr1", "Y: line CR1 even when equal to the claim's"),
            ("force_line_cr2", "Y: line CR2 even when equal to the claim's"),
            ("force_line_crc", "Y: line ambulance CRC even when equal to the claim's"),
            ("repeat_dtp_304", "Y: repeat DTP 304 at line level"),
            ("repeat_dtp_455", "Y: repeat DTP 455"),
            ("repeat_dtp_453", "Y: repeat DTP 453"),
            ("repeat_dtp_454", "Y: repeat DTP 454"),
            ("repeat_dtp_452", "Y: repeat DTP 452"),
            ("repeat_ref_9f", "Y: repeat REF 9F"),
            ("repeat_ref_g1", "Y: repeat REF G1"),
            ("repeat_ref_x4", "Y: repeat REF X4"),
            ("write_supervising_provider", "Y: write the supervising provider 2420D"),
            ("write_ordering_provider", "Y: write the ordering provider 2420E"),
            ("write_referring_provider", "Y: write the referring provider 2420F"),
            ("write_second_referring_provider", "Y: write the second referring provider 2420F"),
            ("write_assistant_surgeon", "Y: write the dental assistant surgeon"),
            ("write_pick_up_location", "Y: write the ambulance pick-up location 2420G"),
            ("write_drop_off_location", "Y: write the ambulance drop-off location 2420H"),
            ("repeat_ref_ew", "Y: repeat REF EW"),
        ]),
        F(68, 80, "X", "line description: SV101-7 / SV301-7 (5010)", name="line_description"),
        F(69, 11, "N", "purchased service charge, 2 implied decimals: PS102", name="purchased_service_charge"),
        F(70, 8, "D", "initial treatment date: DTP 454", name="initial_treatment_date"),
        F(71, 8, "D", "shipped date: DTP 011 (5010)", name="shipped_date"),
        F(72, 11, "N", "sales tax, 2 implied decimals: AMT T", name="sales_tax"),
        F(73, 11, "N", "postage claimed, 2 implied decimals: AMT F4", name="postage"),
        F(74, 10, "N", "obstetric additional units, 3 implied decimals: QTY FL (5010)", name="obstetric_units"),
        F(75, 15, "X", "purchased service provider identifier: PS101", name="purchased_service_provider_id"),
        F(76, 48, "X", "national drug code: LIN03", name="national_drug_code"),
        F(77, 2, "X", "drug code qualifier: LIN02 (N4 when blank)", name="drug_code_qualifier"),
    ],
    "FB1": [
        ID,
        F(17, 30, "X", "rendering provider identifier, qualifier field 26: REF of 2310B/2420A",
          name="rendering_provider_payer_id"),
        F(26, 2, "X", "qualifier of field 17 (1G when blank)", name="rendering_provider_payer_id_qualifier"),
        F(29, 2, "X", "line contract type code: CN101 (no CN1 when blank)", name="line_contract_type"),
        F(30, 10, "N", "line contract amount, 2 implied decimals: CN102", name="line_contract_amount"),
        F(31, 6, "N", "line contract percentage, 2 implied decimals: CN103", name="line_contract_percentage"),
        F(32, 50, "X", "line contract code: CN104", name="line_contract_code"),
        F(33, 6, "N", "line terms discount percentage, 2 implied decimals: CN105", name="line_terms_discount"),
        F(34, 30, "X", "line contract version: CN106", name="line_contract_version"),
        F(35, 60, "X", "rendering provider organisation name: NM103 of 2310B/2420A",
          name="rendering_provider_organisation"),
        F(36, 60, "X", "rendering provider last name: NM103 of 2310B/2420A", name="rendering_provider_last_name"),
        F(37, 35, "X", "rendering provider first name: NM104", name="rendering_provider_first_name"),
        F(38, 25, "X", "rendering provider middle name: NM105", name="rendering_provider_middle_name"),
        F(39, 10, "X", "rendering provider name suffix: NM107", name="rendering_provider_suffix"),
    ],
    "FC0": [
        ID,
        F(6, 11, "N", "approved amount, 2 implied decimals (Z explicit zero): 4010 AMT AAE", name="approved_amount"),
    ],
    "FC1": [
        ID,
        F(5, 2, "X", "payer key: links the FC2 adjustments of this payer", name="payer_key"),
        F(6, 80, "X", "adjudicating payer identifier: SVD01 (blank ends the list)", name="payer_id"),
        F(7, 48, "X", "adjudicated procedure code: SVD03-2", name="procedure_code"),
        F(8, 2, "X", "product or service ID qualifier: SVD03-1 (HC, or AD for dental, when blank)",
          name="product_id_qualifier"),
        F(9, 2, "X", "modifier 1: SVD03-3", name="modifier_1"),
        F(10, 2, "X", "modifier 2: SVD03-4", name="modifier_2"),
        F(11, 2, "X", "modifier 3: SVD03-5", name="modifier_3"),
        F(12, 2, "X", "modifier 4: SVD03-6", name="modifier_4"),
        F(13, 11, "N", "paid amount, 2 implied decimals: SVD02", name="paid_amount"),
        F(14, 10, "N", "paid units, 3 implied decimals: SVD05", name="paid_units"),
        F(15, 6, "X", "bundled or split line number: SVD06", name="bundled_line_number"),
        F(16, 8, "D", "adjudication date: DTP 573 of 2430", name="adjudication_date"),
        F(17, 80, "X", "procedure description: SVD03-7", name="procedure_description"),
        F(18, 11, "N", "remaining patient liability, 2 implied decimals: AMT EAF (5010)",
          name="remaining_patient_liability"),
    ],
    "FC2": [
        ID,
        F(5, 2, "X", "payer key: the FC1 record these adjustments belong to", name="payer_key"),
        *adjustment_groups(7, 10, "line adjustment"),
    ],
    "FD0": [
        ID,
        *tooth_pairs(),
        F(13, 1, "X", "prosthesis crown or inlay code I/R: SV305", name="prosthesis_code"),
        F(14, 8, "D", "prior placement date: DTP 441", name="prior_placement_date"),
        F(17, 1, "X", "Y: orthodontic treatment: DN103 / DN104", name="orthodontic_treatment"),
        F(18, 3, "N", "orthodontic treatment months total: DN101", name="orthodontic_months_total"),
        F(19, 8, "D", "appliance placement date: DTP 452", name="appliance_placement_date"),
        F(22, 8, "D", "replacement date: DTP 446", name="replacement_date"),
        F(23, 3, "N", "orthodontic treatment months remaining: DN102", name="orthodontic_months_remaining"),
        F(26, 50, "X", "predetermination number: REF G3", name="predetermination_number"),
        F(62, 2, "X", "oral cavity designation 1: SV304 (FM, UR, UL, LL, LR mapped to 00-40)", name="oral_cavity_1"),
        *[F(n, 2, "X", f"oral cavity designation {n - 63}: SV304", name=f"oral_cavity_{n - 63}") for n in range(65, 69)],
        F(69, 8, "D", "date: DTP 139 (5010)", name="dtp_139_date"),
        F(70, 8, "D", "treatment start date: DTP 196 (5010)", name="treatment_start_date"),
        F(71, 8, "D", "treatment completion date: DTP 198 (5010)", name="treatment_completion_date"),
    ],
    "GA0": [
        ID,
        AT(39),
        F(5, 3, "N", "patient weight in pounds: CR101 LB, CR102", "CR1", name="patient_weight"),
        F(6, 1, "X", "ambulance condition 01 Y/N: CRC03-07", "CRC", name="condition_01"),
        F(7, 1, "X", "ambulance transport code: 4010 CR103", "CR1", ONLY_4010, name="transport_code"),
        F(8, 1, "X", "ambulance condition 02 Y/N (4010)", "CRC", ONLY_4010, name="condition_02"),
        F(9, 1, "X", "ambulance condition 03 Y/N (4010)", "CRC", ONLY_4010, name="condition_03"),
        F(10, 1, "X", "ambulance condition 04 Y/N", "CRC", name="condition_04"),
        F(11, 1, "X", "ambulance condition 05 Y/N", "CRC", name="condition_05"),
        F(12, 1, "X", "ambulance condition 06 Y/N", "CRC", name="condition_06"),
        F(13, 1, "X", "ambulance condition 07 Y/N", "CRC", name="condition_07"),
        F(14, 1, "X", "ambulance condition 08 Y/N", "CRC", name="condition_08"),
        F(15, 1, "X", "transport reason code: CR104; marks the claim's ambulance record", "CR1",
          name="transport_reason"),
        F(16, 1, "X", "ambulance condition 09 Y/N", "CRC", name="condition_09"),
        F(17, 5, "X", "transport distance in miles (e.g. 012.0): CR106", "CR1", name="transport_distance"),
        F(18, 35, "X", "pick-up address description: CR107", "CR1", name="pick_up_description"),
        F(19, 35, "X", "drop-off address description: CR108", "CR1", name="drop_off_description"),
        F(20, 80, "X", "round trip purpose: CR109", "CR1", name="round_trip_purpose"),
        F(21, 80, "X", "stretcher purpose: CR110", "CR1", name="stretcher_purpose"),
        AT(299),
        F(24, 1, "X", "ambulance condition 60 Y/N (4010)", "CRC", ONLY_4010, name="condition_60"),
        AT(320),
        F(26, 1, "X", "ambulance condition 12 Y/N (5010)", "CRC", ONLY_5010, name="condition_12"),
        AT(330),
        F(27, 55, "X", "pick-up address line 1: N301 of 2310E/2420G", name="pick_up_address_1"),
        F(28, 55, "X", "pick-up address line 2: N302", name="pick_up_address_2"),
        F(29, 30, "X", "pick-up city: N401", name="pick_up_city"),
        F(30, 2, "X", "pick-up state: N402", name="pick_up_state"),
        F(31, 9, "X", "pick-up ZIP code: N403", name="pick_up_zip"),
        F(32, 3, "X", "pick-up country code: N404", name="pick_up_country"),
        F(33, 60, "X", "drop-off location name: NM103 of 2310F/2420H", name="drop_off_name"),
        F(34, 55, "X", "drop-off address line 1: N301 of 2310F/2420H", name="drop_off_address_1"),
        F(35, 55, "X", "drop-off address line 2: N302", name="drop_off_address_2"),
        F(36, 30, "X", "drop-off city: N401", name="drop_off_city"),
        F(37, 2, "X", "drop-off state: N402", name="drop_off_state"),
        F(38, 9, "X", "drop-off ZIP code: N403", name="drop_off_zip"),
        F(39, 3, "X", "drop-off country code: N404", name="drop_off_country"),
        F(40, 3, "N", "ambulance patient count: QTY PT (5010)", name="patient_count"),
    ],
    "GC0": [
        ID,
        F(5, 8, "D", "initial treatment date: DTP 454", name="initial_treatment_date"),
        F(6, 8, "D", "last X-ray date: DTP 455", name="last_xray_date"),
        F(12, 8, "D", "acute manifestation date: DTP 453", name="acute_manifestation_date"),
        AT(74),
        F(11, 1, "X", "patient condition code: CR208", "CR2", name="patient_condition"),
        AT(84),
        F(14, 160, "X", "patient condition description: CR210 (first 80), CR211 (rest)", "CR2",
          name="condition_description"),
        F(15, 1, "X", "X-ray availability: 4010 CR212", "CR2", name="xray_available"),
    ],
    "GU0": [
        ID,
        F(4, 1, "X", "certification type 1/2/3: CR301 I/S/R", name="certification_type"),
        F(6, 1, "X", "condition indicator Y/N: CRC 09 ZV (with field 24: a Y and an N answer give two CRC 09 segments, Y first)",
          name="condition_indicator_zv"),
        F(7, 10, "X", "form answer (0802 question 1A)"),
        F(16, 3, "N", "patient height in inches: MEA TR HT", name="patient_height"),
        F(17, 3, "N", "patient weight in pounds: PAT08", name="patient_weight"),
        F(19, 8, "D", "begin therapy date: DTP 463", name="begin_therapy_date"),
        F(20, 8, "D", "certification revision date: DTP 607", name="revision_date"),
        F(21, 3, "N", "length of need in months: CR303", name="length_of_need"),
        F(22, 8, "D", "last certification date: DTP 461", name="last_certification_date"),
        F(23, 10, "X", "ordering provider telephone: PER TE of 2420E (when GX0 field 30 is blank)",
          name="ordering_provider_telephone"),
        F(24, 1, "X", "condition indicator Y/N: CRC 09 code 38 (with field 6: a Y and an N answer give two CRC 09 segments)",
          name="condition_indicator_38"),
        *form_answers(range(26, 46), 10, "X", "form answer: FRM02/FRM03 (D is sent as W)"),
        *form_answers(range(50, 53), 10, "X", "form answer, text: FRM03"),
        *form_answers(range(53, 57), 8, "D", "form answer, date: FRM04"),
        *form_answers(range(57, 59), 10, "X", "form answer, text: FRM03"),
        *form_answers(range(59, 62), 5, "N", "form answer, number: FRM03"),
        *form_answers(range(62, 69), 5, "N", "form answer, leading whole number: FRM03"),
        *form_answers(range(69, 72), 5, "N", "form answer, percentage with 1 implied decimal: FRM05"),
        F(73, 7, "X", "certificate form identifier (e.g. 04.03C): LQ02", name="form_identifier"),
        *form_answers(range(74, 76), 10, "X", "form answer, text: FRM03"),
    ],
    "GX0": [
        NAMED_ID,
        F(4, 1, "X", "oxygen certification type 1/2/3: CR501 (CR301 under 5010 when GU0 has none)",
          name="oxygen_certification_type"),
        F(5, 1, "X", "oxygen answer Y/N/D: 4010 CRC 11, FRM question 4", name="oxygen_answer"),
        F(6, 3, "N", "oxygen length of need in months: CR502 / CR303", name="oxygen_length_of_need"),
        F(10, 8, "D", "begin therapy date: DTP 463 when GU0 has none", name="begin_therapy_date"),
        F(11, 8, "D", "certification revision date: DTP 607 when GU0 has none", name="revision_date"),
        F(12, 8, "D", "last certification date: DTP 461 when GU0 has none", name="last_certification_date"),
        F(14, 5, "N", "oxygen flow rate: 4010 REF TP, FRM question 5", name="oxygen_flow_rate"),
        F(17, 4, "N", "arterial blood gas at rest, 1 implied decimal: 4010 MEA GRA, FRM 6A", name="blood_gas_at_rest"),
        F(18, 4, "N", "oxygen saturation at rest, 1 implied decimal: 4010 MEA ZO, FRM 6B", name="saturation_at_rest"),
        F(19, 8, "D", "test date: 4010 DTP 119, FRM 6C", name="test_date"),
        F(20, 1, "X", "test condition 1/2/3: 4010 LQ form 48403, FRM question 2", name="test_condition_4010"),
        F(22, 4, "N", "arterial blood gas, 1 implied decimal: CR511, FRM 1A", name="arterial_blood_gas"),
        F(23, 4, "N", "oxygen saturation, 1 implied decimal: CR512, FRM 1B", name="oxygen_saturation"),
        F(24, 8, "D", "blood gas test date: 4010 DTP 480/481, FRM 1C", name="blood_gas_test_date"),
        F(26, 1, "X", "test condition 1/2/3: CR513, FRM question 3", name="test_condition"),
        F(27, 3, "X", "three Y/N answers: CR514-CR516, FRM questions 7-9", name="yes_no_answers"),
        F(30, 10, "X", "ordering provider telephone: PER TE of 2420E", name="ordering_provider_telephone"),
        F(35, 1, "X", "condition indicator Y/N: CRC 09 / 4010 CRC 11 code 38", name="condition_indicator"),
    ],
    "JA6": [
        ID,
        F(5, 3, "X", "line segment kind: PWK, K3 or NTE", name="segment_kind"),
        F(6, 2, "X", "PWK01 report type code", name="report_type"),
        F(7, 2, "X", "PWK02 transmission code", name="transmission_code"),
        F(8, 2, "X", "PWK05 identification code qualifier (AC when blank)", name="id_qualifier"),
        F(9, 3, "X", "NTE01 note reference code", name="note_reference"),
        F(10, 80, "X", "PWK06 attachment control number / K301 text / NTE02 text", name="text"),
    ],
    "JAL": [
        ID,
        F(2, 2, "X", "link to the provider's JAM records", name="jam_link"),
        F(5, 4, "X", "role key: RNDL, PSSL, FACL, ASTL, SUPL, ORDL, REFL or RF2L", name="role_key"),
        F(9, 3, "X", "entity identifier code: NM101", name="entity_code"),
        F(10, 1, "X", "entity type qualifier: NM102", name="entity_type"),
        F(11, 60, "X", "last or organisation name: NM103", name="last_name"),
        F(12, 35, "X", "first name: NM104", name="first_name"),
        F(13, 25, "X", "middle name: NM105", name="middle_name"),
        F(14, 10, "X", "name suffix: NM107", name="suffix"),
        F(15, 55, "X", "address line 1: N301", name="address_1"),
        F(16, 55, "X", "address line 2: N302", name="address_2"),
        F(17, 30, "X", "city: N401", name="city"),
        F(18, 2, "X", "state: N402", name="state"),
        F(19, 9, "X", "ZIP code: N403", name="zip"),
        F(20, 3, "X", "country code: N404", name="country"),
    ],
    "JAM": [
        ID,
        F(2, 2, "X", "link to its JAL record (field 2 there)", name="jal_link"),
        F(7, 50, "X", "line provider identifier: NM109 (qualifier XX) or REF02", name="identifier"),
        F(8, 3, "X", "its qualifier: NM108 or REF01", name="identifier_qualifier"),
        F(9, 30, "X", "additional text (payer identifier): REF04 2U", name="additional_text"),
    ],
    "JAN": [
        ID,
        F(7, 50, "X", "line-level identifier: REF02 of 2400", name="identifier"),
        F(8, 3, "X", "its qualifier: REF01 (G3, 9F, G1, 6R, F4, BT, 1S, OZ, VP)", name="identifier_qualifier"),
        F(9, 30, "X", "additional text (payer identifier): REF04 2U", name="additional_text"),
    ],
    "XA0": [
        ID,
        F(12, 11, "N", "total claim charge, second choice, 2 implied decimals: CLM02",
          name="total_charge_second_choice"),
        F(19, 11, "N", "patient amount paid, second choice: AMT F5", name="patient_paid_second_choice"),
        F(24, 11, "N", "total claim charge, 2 implied decimals: CLM02", name="total_charge"),
        F(25, 11, "N", "patient amount paid, 2 implied decimals (Z explicit zero): AMT F5", name="patient_paid"),
    ],
    "YA0": [
        NAMED_ID,
        F(2, 6, "N", "batch number (not read by the converter)"),
        F(3, 7, "N", "claims in the batch (not read by the converter)"),
    ],
    "ZA0": [
        NAMED_ID,
        F(2, 4, "N", "batches in the file (not read by the converter)"),
        F(3, 7, "N", "claims in the file (not read by the converter)"),
    ],
}

# The other record types are known to profconv but read only by their ID.
for _rid in RECORD_IDS:
    LAYOUT.setdefault(_rid, [ID])

# What profconv reads, by record: every field here must have a place in the table above.
CONVERTER_READS = {
    "AA0": "2 13 15-17 21 34-36 38 39 41-43 48-57",
    "AA1": "3-8",
    "BA0": "3 8-10 12-17 29-31 33-35 37-65",
    "BA1": "10-12 16 17 20-42",
    "BA2": "2",
    "CA0": "3 8 9 14-16 18 21 22 31 33-38 40-71",
    "CB0": "4-11 14",
    "DA0": "1 2 4-7 15-17 23 24 30 33-44",
    "DA1": "7 8 40-42",
    "DA2": "7-9 20-25",
    "DAM": "6-8",
    "DC0": "4-9",
    "DC1": "5-44",
    "DC2": "5-44",
    "EA0": "4-7 9-11 13 16 18 19 24 28 29 36 37 43 47 48 50 56-79",
    "EA1": "11 12 25 33 37-55",
    "EA6": "4-11",
    "EAH": "4 5",
    "EAK": "4-8",
    "EAL": "2 4 8-19",
    "EAM": "2 6-8",
    "FA0": "5-12 19 20 23 31 34 36 40-42 44-47 68-70 72 74-88",
    "FB0": "21-23 38-77",
    "FB1": "17 26 29-39",
    "FC0": "6",
    "FC1": "5-18",
    "FC2": "5 7-46",
    "FD0": "5-14 17-19 22 23 26 62 65-71",
    "GA0": "5-21 24 26-40",
    "GC0": "5 6 11 12 14 15",
    "GU0": "4 6 7 16 17 19-24 26-40 43-45 50-71 73-75",
    "GX0": "1 4-6 10-12 14 17-20 22-24 26 27 30 35",
    "JA6": "5-10",
    "JAL": "2 5 9-20",
    "JAM": "2 7-9",
    "JAN": "7-9",
    "XA0": "12 19 24 25",
    "YA0": "1",
    "ZA0": "1",
}

# Columns of the first record that profconv reads by position (0-based offset, length).
AA0_POSITIONAL = ((245, 3), (444, 8))

# Billing provider columns compared between batches (0-based offset, length).
BA0_COMPARED = ((3, 15), (46, 22), (74, 156), (380, 11), (444, 95), (554, 44))
BA1_COMPARED = ((34, 202), (320, 189))


def columns(*ranges):
    """1-based column ranges (first, last) to a set of 0-based offsets."""
    return {c - 1 for first, last in ranges for c in range(first, last + 1)}


# Columns (1-based) compared between a line's record and the claim's, per writer and guide.
LINE_COMPARED = {
    ("GA0", "CR1"): {
        "4010": columns((40, 42), (44, 44), (52, 52), (54, 297)),
        "5010": columns((40, 42), (52, 52), (54, 297)),
    },
    ("GA0", "CRC"): {
        "4010": columns((43, 43), (45, 51), (53, 53), (300, 300)),
        "5010": columns((43, 43), (47, 51), (53, 53), (321, 321)),
    },
    ("GC0", "CR2"): {
        "4010": columns((75, 75), (85, 245)),
        "5010": columns((75, 75), (85, 245)),
    },
}


# Words a field name must not be (it becomes a C++ identifier).
CPP_KEYWORDS = {
    "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class",
    "const", "constexpr", "continue", "default", "delete", "do", "double", "else", "enum", "explicit",
    "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long",
    "mutable", "namespace", "new", "not", "operator", "or", "private", "protected", "public",
    "register", "return", "short", "signed", "sizeof", "static", "struct", "switch", "template",
    "this", "throw", "true", "try", "typedef", "typename", "union", "unsigned", "using", "virtual",
    "void", "volatile", "while", "xor",
}


# ---------------------------------------------------------------------------------------
# Layout and checks
# ---------------------------------------------------------------------------------------


def parse_numbers(text):
    numbers = set()
    for part in text.split():
        first, _, last = part.partition("-")
        numbers.update(range(int(first), int(last or first) + 1))
    return numbers


def place_fields(layout=None):
    """Gives every field its start offset; returns {record ID: (fields, raw areas)}."""
    placed = {}
    for rid, items in (LAYOUT if layout is None else layout).items():
        cursor, fields, raws = 0, [], []
        for item in items:
            if isinstance(item, AT):
                cursor = item.offset
            elif isinstance(item, RAW):
                raws.append(item)
            else:
                field = F(item.number, item.length, item.type, item.use, item.role, item.modes, item.name)
                field.start = cursor
                cursor += item.length
                fields.append(field)
        placed[rid] = (fields, raws)
    return placed


def record_length(fields):
    return max(f.start + f.length for f in fields)


def inside(field, offsets):
    return all(c in offsets for c in range(field.start, field.start + field.length))


def touches(field, offsets):
    return any(c in offsets for c in range(field.start, field.start + field.length))


def range_offsets(ranges):
    return {c for start, length in ranges for c in range(start, start + length)}


def check_record_fields(rid, fields, raws, id_length, max_record_end):
    """The rules every record of a layout follows: named fields are unique snake_case C++
    identifiers, field numbers 1-98 once each, placements that fit the specification's
    three digits, known types with eight-character dates, field 1 the record's ID at
    start 0, no overlaps, no field over a positional column, and an end within the limit."""
    problems = []

    def problem(field, text):
        problems.append(f"{rid} field {field.number}: {text}")

    seen, names = {}, set()
    for f in fields:
        if f.name is not None:
            if not re.fullmatch(r"[a-z][a-z0-9]*(_[a-z0-9]+)*", f.name) or f.name in CPP_KEYWORDS:
                problem(f, f"name {f.name!r} is not a snake_case C++ identifier")
            if f.name in names:
                problem(f, f"name {f.name!r} given twice")
            names.add(f.name)
        if not 1 <= f.number <= 98:
            problem(f, "field number outside 1-98")
        if f.number in seen:
            problem(f, "defined twice")
        seen[f.number] = f
        if f.length < 1 or f.start < 0 or f.start > 999 or f.length > 999:
            problem(f, "placement does not fit three digits")
        if f.type not in "XND":
            problem(f, f"type {f.type!r} is not X, N or D")
        if f.type == "D" and f.length != 8:
            problem(f, "a date field must be 8 characters (CCYYMMDD)")
        if not f.use.strip():
            problem(f, "no use given")
    first = seen.get(1)
    if first is None or (first.start, first.length) != (0, id_length):
        problems.append(f"{rid}: field 1 must be the record's ID at start 0, length {id_length}")
    ordered = sorted(fields, key=lambda f: f.start)
    for a, b in zip(ordered, ordered[1:]):
        if a.start + a.length > b.start:
            problem(b, f"overlaps field {a.number}")
    for raw in raws:
        area = range_offsets([(raw.offset, raw.length)])
        for f in fields:
            if touches(f, area):
                problem(f, f"covers positional columns at offset {raw.offset}")
    if record_length(fields) > max_record_end:
        problems.append(f"{rid}: record ends at column {record_length(fields)}, beyond {max_record_end}")
    return problems


def check_layout(placed):
    problems = []

    def problem(rid, field, text):
        where = f"{rid} field {field.number}" if field else rid
        problems.append(f"{where}: {text}")

    for rid in RECORD_IDS:
        if rid not in placed:
            problems.append(f"{rid}: record type missing from the table")
    for rid, (fields, raws) in placed.items():
        if rid not in RECORD_IDS:
            problems.append(f"{rid}: not a record ID profconv knows")
            continue
        problems += check_record_fields(rid, fields, raws, 3, MAX_RECORD_END)

    aa0_fields, aa0_raws = placed["AA0"]
    if sorted((r.offset, r.length) for r in aa0_raws) != sorted(AA0_POSITIONAL):
        problems.append("AA0: positional columns must be the EMC version (245, 3) and the overrides (444, 8)")
    if record_length(aa0_fields) < 452:
        problems.append("AA0: the record must reach past the delimiter overrides (offset 451)")

    for rid, ranges in (("BA0", BA0_COMPARED), ("BA1", BA1_COMPARED)):
        compared = range_offsets(ranges)
        for f in placed[rid][0]:
            if f.number == 1:
                continue
            if f.role == PROV:
                # Each provider field must lie in one compared range, not across a gap.
                if not any(s <= f.start and f.start + f.length <= s + n for s, n in ranges):
                    problem(rid, f, "billing provider field outside the compared columns")
            elif f.role == BATCH:
                if touches(f, compared):
                    problem(rid, f, "per-batch field inside the compared columns")
            else:
                problem(rid, f, "no role (billing provider or per batch)")

    for rid in ("GA0", "GC0"):
        writers = {w: modes for (r, w), modes in LINE_COMPARED.items() if r == rid}
        for f in placed[rid][0]:
            if f.number == 1:
                continue
            for writer, by_mode in writers.items():
                if f.role == writer:
                    for mode in f.modes:
                        if not inside(f, by_mode[mode]):
                            problem(rid, f, f"{writer} field outside the {writer} compared columns ({mode})")
                else:
                    for mode, offsets in by_mode.items():
                        if touches(f, offsets):
                            problem(rid, f, f"lies in the {writer} compared columns ({mode}) but is not a {writer} field")

    for rid, text in CONVERTER_READS.items():
        defined = {f.number for f in placed.get(rid, ([], []))[0]}
        for number in sorted(parse_numbers(text) - defined):
            problems.append(f"{rid} field {number}: read by the converter but not in the table")
    for rid, (fields, _) in placed.items():
        read = parse_numbers(CONVERTER_READS.get(rid, ""))
        for f in fields:
            if f.name is not None and f.number not in read:
                problem(rid, f, "named, but not read by the converter")
    return problems


# ---------------------------------------------------------------------------------------
# Output files
# ---------------------------------------------------------------------------------------


def spec_file_text(placed):
    lines = []
    for rid in RECORD_IDS:
        for f in sorted(placed[rid][0], key=lambda f: f.number):
            line = f"{rid}{f.number:02d} {f.start:03d}{f.length:03d}{f.type}\r\n"
            assert len(line) == 15, line
            lines.append(line)
    return "".join(lines)


def markdown_record_sections(placed, record_order):
    """One section per record that has more than its first field: a table of its fields and
    positional columns in column order."""
    out = []
    for rid in record_order:
        fields, raws = placed[rid]
        if len(fields) == 1 and not raws:
            continue
        out += [f"## {rid} ({record_length(fields)} characters)", ""]
        out += ["| field | name | columns | offset | length | type | use |", "|---|---|---|---|---|---|---|"]
        rows = [(f.start, f"{f.number:02d}", f"`{f.name}`" if f.name else "", f.start, f.length, f.type, f.use)
                for f in fields]
        rows += [(r.offset, "-", "", r.offset, r.length, "X", r.use) for r in raws]
        for _, number, name, start, length, ftype, use in sorted(rows):
            cols = f"{start + 1}" if length == 1 else f"{start + 1}-{start + length}"
            out.append(f"| {number} | {name} | {cols} | {start} | {length} | {ftype} | {use} |")
        out.append("")
    return out


def markdown_text(placed):
    out = [
        f"# EMC record layout of version {EMC_VERSION}",
        "",
        f"Readable form of `emcsp{EMC_VERSION}.dat`, the record specification that profconv loads when the first",
        f"record of TRANS.DAT declares EMC version {EMC_VERSION} (columns 246-248). Both files are generated by",
        "`tools/sample_spec/make_emcsp.py`; edit the table there and run it again, never this file.",
        "A field the converter reads has a name: its constant `emc::fields::<record>::<name>` in the generated",
        "`emc/emc_fields.h`.",
        "",
        "The specification file holds one 15-byte line per field: record ID (bytes 1-3), field number",
        "(4-5, two digits), a blank (6), start as a 0-based offset (7-9, three digits), length (10-12),",
        "type (13) and CR LF. Types: X text or code, N digits (amounts and counts with the implied",
        "decimals given below; a sign may be punched into the last digit), D date CCYYMMDD.",
        "",
        "Layout rules that the generator checks:",
        "",
        "- Field 1 of every record is the record ID (columns 1-3); fields of one record never overlap;",
        f"  every record ends by column {MAX_RECORD_END}.",
        "- AA0 columns 246-248 (EMC version) and 445-452 (delimiter overrides) belong to no field.",
        "- BA0 columns 4-18, 47-68, 75-230, 381-391, 445-539, 555-598 and BA1 columns 35-236, 321-509 are",
        "  compared with the previous batch's header to detect a new billing provider: every billing and pay-to",
        "  provider field lies inside them, every per-batch field (batch type, GS02/GS03 codes, submitter",
        "  identifier, batch number, rendering suppression) outside.",
        "- GA0 columns compared for the line CR1 (40-42, 44 under 4010, 52, 54-297) hold exactly the CR1",
        "  fields; those compared for the line ambulance CRC (43, 45-51 under 4010 or 47-51 under 5010, 53,",
        "  300 under 4010 or 321 under 5010) hold exactly the condition indicators. GC0 columns 75 and",
        "  85-245 hold the CR2 fields. Other GA0 and GC0 fields lie outside all of them.",
        "",
        "Record types that profconv accepts but reads no field of (only field 1 is given): "
        + ", ".join(rid for rid in RECORD_IDS if len(placed[rid][0]) == 1) + ".",
        "",
    ]
    out += markdown_record_sections(placed, RECORD_IDS)
    return "\n".join(out)


def header_text(placed):
    """emc/emc_fields.h: the record type list and one FieldRef constant per named field."""
    ids = "".join(RECORD_IDS)
    out = [
        "// Generated by tools/sample_spec/make_emcsp.py from its field table; edit the table there and run",
        "// it again, never this file. The EMC record types profconv knows and the fields it reads, by name.",
        "#pragma once",
        "",
        "#include <string_view>",
        "",
        '#include "emc/field_ref.h"',
        "",
        "namespace emc {",
        "",
        "// Record types in record type index order.",
        "enum RecordType : int {",
    ]
    for k in range(0, len(RECORD_IDS), 16):
        out.append("    " + " ".join(f"{rid}," for rid in RECORD_IDS[k:k + 16]))
    out += [
        "};",
        "",
        f"inline constexpr int kRecordTypeCount = {len(RECORD_IDS)};",
        "",
        "// The three-character IDs of the record types, in record type index order.",
        "inline constexpr std::string_view kRecordIdList =",
    ]
    per_line = 24
    for k in range(0, len(ids), 3 * per_line):
        end = ";" if k + 3 * per_line >= len(ids) else ""
        out.append(f'    "{ids[k:k + 3 * per_line]}"{end}')
    out += ["", "namespace fields {"]
    for rid in RECORD_IDS:
        named = sorted((f for f in placed[rid][0] if f.name), key=lambda f: f.number)
        if not named:
            continue
        out += ["", f"namespace {rid.lower()} {{"]
        for f in named:
            out.append(f"// {f.use}")
            out.append(f"inline constexpr FieldRef {f.name}{{{rid}, {f.number}}};")
        out.append(f"}}  // namespace {rid.lower()}")
    out += ["", "}  // namespace fields", "", "}  // namespace emc"]
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------------------
# Fixture check: the same line format the fixture writer reads
# ---------------------------------------------------------------------------------------

DELIMITER_CHARACTERS = "*~>^"
OVERPUNCH = "{}ABCDEFGHIJKLMNOPQR"


def split_fixture_line(line):
    """Returns (record ID, [(key, value)]) of a record line, read as the fixture writer
    reads it: pieces separated by "|" outside double quotes; a quoted value keeps its
    blanks ("" is one quote), an unquoted one is trimmed. Raises ValueError."""
    bar = line.find("|")
    rid = (line if bar < 0 else line[:bar]).strip()
    if not rid:
        raise ValueError("the line does not start with a record ID")
    pairs, pos = [], (len(line) if bar < 0 else bar)
    while pos < len(line):
        pos += 1  # the "|"
        equals = pos
        while equals < len(line) and line[equals] not in "=|":
            equals += 1
        key = line[pos:equals].strip()
        if equals >= len(line) or line[equals] != "=":
            raise ValueError(f"piece {key!r} is not N=value or @OFFSET=value")
        pos = equals + 1
        while pos < len(line) and line[pos] in " \t":
            pos += 1
        if pos < len(line) and line[pos] == '"':
            value, pos = "", pos + 1
            while True:
                if pos >= len(line):
                    raise ValueError("a quoted value is not closed")
                c = line[pos]
                pos += 1
                if c != '"':
                    value += c
                elif line[pos:pos + 1] == '"':
                    value, pos = value + '"', pos + 1
                else:
                    break
            while pos < len(line) and line[pos] in " \t":
                pos += 1
            if pos < len(line) and line[pos] != "|":
                raise ValueError("text after the closing quote of a value")
        else:
            next_bar = line.find("|", pos)
            next_bar = len(line) if next_bar < 0 else next_bar
            value, pos = line[pos:next_bar].strip(" \t"), next_bar
        pairs.append((key, value))
    return rid, pairs


def check_record_pieces(where, rid, pairs, fields, max_record_end):
    """Checks the pieces of one fixture record against its fields: defined fields, values
    that fit and are in form, no overlapping pieces, no X12 delimiter characters, and a
    record no longer than max_record_end."""
    problems = []
    by_number = {f.number: f for f in fields}
    length = record_length(fields)
    used = set()
    for key, value in pairs:
        if key.startswith("@"):
            if not key[1:].isdigit():
                problems.append(f"{where}: bad offset {key!r}")
                continue
            start, name = int(key[1:]), key
        else:
            if not key.isdigit() or int(key) not in by_number:
                problems.append(f"{where}: {rid} has no field {key!r} in the specification")
                continue
            field = by_number[int(key)]
            start, name = field.start, f"field {key}"
            if len(value) > field.length:
                problems.append(f"{where}: {rid} {name} value {value!r} is longer than {field.length}")
                continue
            problems += check_value_form(where, rid, field, value)
        span = set(range(start, start + len(value)))
        if span & used:
            problems.append(f"{where}: {rid} {name} writes columns another piece writes")
        used |= span
        length = max(length, start + len(value))
        if any(c in DELIMITER_CHARACTERS for c in value):
            problems.append(f"{where}: {rid} {name} holds an X12 delimiter character")
    if length > max_record_end:
        problems.append(f"{where}: {rid} record would be {length} characters long")
    return problems


def write_or_check(outputs, check, repo, script):
    """Writes each generated text to its path, or with check only compares; returns the
    problems (a stale file names the script to run)."""
    problems = []
    for path, text in outputs.items():
        if check:
            try:
                with open(path, "rb") as stream:
                    current = stream.read().decode("ascii")
            except OSError:
                current = None
            if current != text:
                problems.append(f"{path} is not what the table gives; run {os.path.relpath(script, repo)}")
        else:
            with open(path, "wb") as stream:
                stream.write(text.encode("ascii"))
    return problems


def fixture_records(path, placed, id_name, problems):
    """The record lines of a fixture as (where, record ID, pieces), comments and blank lines
    skipped; a line that cannot be read or names an unknown record adds a problem instead."""
    with open(path, encoding="ascii") as stream:
        for number, line in enumerate(stream, start=1):
            line = line.rstrip("\n")
            where = f"{os.path.basename(path)}:{number}"
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            try:
                rid, pairs = split_fixture_line(line)
            except ValueError as error:
                problems.append(f"{where}: {error}")
                continue
            if rid not in placed:
                problems.append(f"{where}: unknown {id_name} {rid!r}")
                continue
            yield where, rid, pairs


def check_fixture(path, placed):
    """Checks every record line of a fixture against the field table: known record IDs,
    defined fields, values that fit, dates and digit strings in their form, no X12
    delimiter characters, child records after their DA0/FA0, and the first record an AA0
    declaring this EMC version."""
    problems = []
    first_record = True
    in_claim = False
    have_da0 = have_fa0 = False
    for where, rid, pairs in fixture_records(path, placed, "record ID", problems):
        problems += check_record_pieces(where, rid, pairs, placed[rid][0], MAX_RECORD_END)
        if first_record:
            first_record = False
            version = dict(pairs).get("@245")
            if rid != "AA0" or version != EMC_VERSION:
                problems.append(f"{where}: the first record must be AA0 with @245={EMC_VERSION}")
        index = RECORD_IDS.index(rid)
        if rid == "CA0":
            in_claim, have_da0, have_fa0 = True, False, False
        elif index <= 4:
            in_claim = False
        elif rid == "DA0":
            have_da0 = True
        elif rid == "FA0":
            have_fa0 = True
        if 9 <= index <= 15 and not have_da0:
            problems.append(f"{where}: {rid} must follow a DA0 of its claim")
        if 25 <= index <= 49 and not have_fa0:
            problems.append(f"{where}: {rid} must follow an FA0 of its claim")
        if index > 5 and index < 50 and not in_claim:
            problems.append(f"{where}: {rid} outside a claim")
    return problems


def check_value_form(where, rid, field, value):
    text = value.rstrip(" ")
    if not text:
        return []
    if field.type == "D" and not re.fullmatch(r"(19|20)\d\d(0[1-9]|1[0-2])(0[1-9]|[12]\d|3[01])", text):
        return [f"{where}: {rid} field {field.number} {value!r} is not a CCYYMMDD date"]
    if field.type == "N" and not (re.fullmatch(r"\d*[0-9" + re.escape(OVERPUNCH) + "]", text) or text == "Z"):
        return [f"{where}: {rid} field {field.number} {value!r} is not a digit string"]
    return []


# ---------------------------------------------------------------------------------------


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--samples", default=os.path.join(repo, "samples"),
                        help="directory of the sample files (default: the repository's samples/)")
    parser.add_argument("--header", default=os.path.join(repo, "emc", "emc_fields.h"),
                        help="path of the generated C++ header (default: the repository's emc/emc_fields.h)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a generated file differs from the one on disk")
    args = parser.parse_args()

    placed = place_fields()
    problems = check_layout(placed)
    if problems:
        for p in problems:
            print(f"layout: {p}", file=sys.stderr)
        return 1

    outputs = {
        os.path.join(args.samples, f"emcsp{EMC_VERSION}.dat"): (spec_file_text(placed), "\r\n"),
        os.path.join(args.samples, "emc-fields.md"): (markdown_text(placed) + "\n", "\n"),
        args.header: (header_text(placed), "\n"),
    }
    problems += write_or_check({path: text for path, (text, _) in outputs.items()}, args.check, repo, __file__)

    fixture = os.path.join(args.samples, "trans.fixture")
    if os.path.exists(fixture):
        problems += check_fixture(fixture, placed)
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
