// The statrep program: reads a 277 claim status response or acknowledgement and writes a
// report, summary lines or import records. See the README for the command line.
#include <exception>
#include <string>
#include <vector>

#include "statrep/app/main.h"
#include "statrep/codetables/dbase_code_tables.h"
#include "statrep/errors/exit_codes.h"
#include "statrep/errors/messages.h"
#include "statrep/platform/platform.h"

int main(int argc, char** argv) {
    try {
        std::vector<std::string> parameters(argv + (argc > 0 ? 1 : 0), argv + argc);
        statrep::DbaseCodeTables tables;
        return statrep::RunStatrep(parameters, tables);
    } catch (const std::exception& e) {
        // Shown like every other message: a box on Windows, where nobody reads standard error.
        statrep::platform::ShowMessage(statrep::messages::kMessageCaption, statrep::messages::Unexpected(e.what()));
    } catch (...) {
        statrep::platform::ShowMessage(statrep::messages::kMessageCaption,
                                       statrep::messages::Unexpected("unknown exception"));
    }
    return statrep::kExitUnexpected;
}
