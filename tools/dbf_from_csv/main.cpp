// dbf-from-csv: builds a dBASE (.DBF) code table from a CSV file whose first row names the
// fields. Usage: dbf-from-csv INPUT.csv OUTPUT.DBF
#include <iostream>

#include "tools/dbf_from_csv/code_table_writer.h"
#include "tools/dbf_from_csv/tool_error.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: dbf-from-csv INPUT.csv OUTPUT.DBF\n";
        return 2;
    }
    try {
        dbf_from_csv::ConvertCsvFile(argv[1], argv[2]);
        return 0;
    } catch (const dbf_from_csv::ToolError& e) {
        std::cerr << "dbf-from-csv: " << argv[1] << ": " << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "dbf-from-csv: " << e.what() << "\n";
    }
    return 1;
}
