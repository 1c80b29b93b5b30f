// The dBASE reader the program uses, fixed at build time: STATREP_OWN_DBF_READER selects the
// reader of dbf_file.h, otherwise shapelib reads the tables.
#include "statrep/codetables/dbase_records.h"

namespace statrep {

std::unique_ptr<DbaseRecords> OpenDbaseRecords(const std::string& path) {
#ifdef STATREP_OWN_DBF_READER
    return OpenOwnDbaseRecords(path);
#else
    return OpenShapelibDbaseRecords(path);
#endif
}

}  // namespace statrep
