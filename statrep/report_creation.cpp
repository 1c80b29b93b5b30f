// The report mode's entry: the envelope walk with the report writer's actions.
#include "statrep/report_creation.h"

#include "statrep/report_creation_status_blocks.h"
#include "statrep/report_creation_writer.h"

namespace statrep {

int WriteReport(InputFileHandling& input, CodeTables& tables, std::ostream& output) {
    StatusBlocks details(input, tables);
    ReportWriter writer(input, output, &details);
    const int result = WalkEnvelopes(input.Reader(), input.Envelopes(), writer);
    writer.Finish();
    return result;
}

}  // namespace statrep
