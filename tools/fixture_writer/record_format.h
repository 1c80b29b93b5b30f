// The record format a record specification describes, as the fixture writer needs it:
// how long record IDs are, where each field of a record lies, and how long a record may
// be. One implementation per converter's input: EMC records (three-character IDs, 15-byte
// specification lines) and UB-92 records (two-digit numbers, 13-byte lines).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "emc/record_spec.h"
#include "ub92/record_spec.h"

namespace fixture {

class RecordFormat {
public:
    virtual ~RecordFormat() = default;
    virtual size_t id_length() const = 0;
    // Whether the ID names a record of this format.
    virtual bool knows(const std::string& id) const = 0;
    // The field's spec (length 0 when the specification does not give it); id is known.
    virtual const emc::FieldSpec& field(const std::string& id, int number) const = 0;
    // The longest record text a TRANS.DAT line of this format holds.
    virtual size_t max_record_length() const = 0;
};

class EmcRecordFormat final : public RecordFormat {
public:
    explicit EmcRecordFormat(const emc::RecordSpec& spec) : spec_(spec) {}
    size_t id_length() const override { return 3; }
    bool knows(const std::string& id) const override;
    const emc::FieldSpec& field(const std::string& id, int number) const override;
    // profconv stops on an input line of 997 characters counting its CR LF.
    size_t max_record_length() const override { return 994; }

private:
    const emc::RecordSpec& spec_;
};

class Ub92RecordFormat final : public RecordFormat {
public:
    explicit Ub92RecordFormat(const ub92::RecordSpec& spec) : spec_(spec) {}
    size_t id_length() const override { return 2; }
    bool knows(const std::string& id) const override;
    const emc::FieldSpec& field(const std::string& id, int number) const override;
    // The institutional converter stops on an input line of 998 characters counting its
    // CR LF.
    size_t max_record_length() const override { return 995; }

private:
    const ub92::RecordSpec& spec_;
};

// A loaded specification with its format: UB-92 when its first line is 13 bytes long
// (CR LF at bytes 12-13), EMC otherwise. Throws the specification parser's FatalError for
// a refused line.
struct LoadedFormat {
    std::unique_ptr<emc::RecordSpec> emc_spec;
    std::unique_ptr<ub92::RecordSpec> ub92_spec;
    std::unique_ptr<RecordFormat> format;
};
LoadedFormat parse_record_format(std::string_view spec_bytes);

}  // namespace fixture
