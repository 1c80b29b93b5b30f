// The report mode's entry: the envelope walk with the report writer's actions.
#include "statrep/report/report.h"

#include "statrep/reader/envelope_walk.h"
#include "statrep/report/report_writer.h"
#include "statrep/report/status_blocks.h"

namespace statrep {

int WriteReport(InputFileHandling& input, CodeTables& tables, std::ostream& output) {
    StatusBlocks details(input, tables);
    ReportWriter writer(input, output, &details);
    const int result = WalkEnvelopes(input.Reader(), input.Envelopes(), writer);
    writer.Finish();
    return result;
}

}  // namespace statrep
