// The import mode's writer: the envelope walk with a response loop that writes one record per
// claim-level status response.
#include "statrep/import/import_records.h"

#include "statrep/import/import_values.h"
#include "statrep/loops/response_loop.h"
#include "statrep/reader/envelope_walk.h"
#include "statrep/text/field_text.h"
#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

constexpr const char* kRecordEnd = "\r\n";

class ImportWriter : public EnvelopeHooks {
public:
    ImportWriter(InputFileHandling& input, const ImportSpecification& specification, std::ostream& output)
        : input_(input), specification_(specification), output_(output) {}

    // Service lines are checked and dropped by the parser (no peek); only claims of a status
    // response set give a record.
    int ResponseLoop() override {
        return LoadResponsesOfSet(input_, level_type_, [this] {
            bool claim = level_type_ == kLevelClaim || level_type_ == kLevelPatientClaim;
            if (claim && input_.Envelopes().TransactionKind() == kKindStatusResponse) {
                WriteImportRecord(input_, specification_, output_);
            }
        });
    }

private:
    InputFileHandling& input_;
    const ImportSpecification& specification_;
    std::ostream& output_;
    int level_type_ = kLevelTransmission;
};

}  // namespace

void WriteImportRecord(InputFileHandling& input, const ImportSpecification& specification,
                       std::ostream& output) {
    const Envelope& envelope = input.Envelopes();
    std::string record;
    for (const std::string* value :
         {&envelope.GroupDate(), &envelope.GroupTime(), &envelope.InterchangeControlNumber(),
          &envelope.GroupControlNumber(), &envelope.TransactionSetControlNumber()}) {
        record += FieldText(*value);
        record += kFieldSeparator;
    }
    for (const TImportFieldsTableEntry& entry : specification) {
        record += FieldText(GetImportValue(input.Store(), Trim(entry.LoopList), Trim(entry.PathList),
                                           entry.StatusIndex));
        record += kFieldSeparator;
    }
    output << record << kRecordEnd;
}

int WriteImportFile(InputFileHandling& input, const ImportSpecification& specification,
                    std::ostream& output) {
    ImportWriter writer(input, specification, output);
    return WalkEnvelopes(input.Reader(), input.Envelopes(), writer);
}

}  // namespace statrep
