// Construction of a run and segment emission.
#include "x12out/converter_context.h"

#include <cstdio>

#include "emc/trace_switches.h"

namespace x12out {

ConverterContext::ConverterContext(emc::RecordSpec record_spec, DelimiterSet delimiter_set, OutputFile& output,
                                   const Clock& local_clock)
    : spec(std::move(record_spec)),
      claim(spec),
      delimiters(delimiter_set),
      out(output),
      clock(local_clock),
      segment(delimiters) {
    claim.set_input_blanked_chars(delimiters.element, delimiters.component, delimiters.terminator);
}

bool ConverterContext::emit(unsigned count_increment, size_t minimum_length) {
    segment.strip_trailing_separators();
    bool written = segment.size() > minimum_length;
    if (written) {
        out.write(segment.text());
        out.put(delimiters.terminator);
        segment_count += count_increment;
    }
    segment.clear();
    return written;
}

void ConverterContext::trace_label(const char* label) {
    if constexpr (emc::kTraceEnabled) std::fprintf(stderr, "%s\n", label);
}

void ConverterContext::apply_guide_to_input() {
    claim.set_value_blanked_char(mode.mode_4010 ? '\0' : delimiters.repetition);
}

}  // namespace x12out
