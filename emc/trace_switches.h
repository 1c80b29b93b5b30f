// Build-time diagnostic switches, all off in the delivered configuration. Configure with
// -DCLAIMS_TRACE=ON to print segment labels, record IDs and parent links to stderr.
#pragma once

namespace emc {

#ifdef CLAIMS_TRACE_ENABLED
inline constexpr bool kTraceEnabled = true;
#else
inline constexpr bool kTraceEnabled = false;
#endif

}  // namespace emc
