// Telephone numbers and communication number lines of the report.
#include "statrep/report/contact.h"

#include "statrep/text/string_utilities.h"

namespace statrep {

std::string FormatPhone(std::string_view text) {
    // The length is judged after trimming and counts every character, digit or not: "5551234567"
    // becomes 555-123-4567 and "5551234" becomes 555-1234, while "555-1234" has eight characters
    // and stays as it is.
    std::string number = Trim(text);
    if (number.size() == 10) return number.substr(0, 3) + "-" + number.substr(3, 3) + "-" + number.substr(6, 4);
    if (number.size() == 7) return number.substr(0, 3) + "-" + number.substr(3, 4);
    return number;
}

std::string CommunicationNumberLine(const std::string& qualifier, const std::string& number,
                                    const std::string& extension) {
    if (qualifier == "TE") {
        std::string line = "  Contact Phone Number: " + FormatPhone(number);
        if (!extension.empty()) line += "  x " + extension;
        return line;
    }
    // An extension is printed for telephone numbers only; from here on it is ignored.
    if (qualifier == "FX") return "  Contact Fax Number: " + FormatPhone(number);
    if (qualifier == "EM") return "  Contact E-Mail Address: " + number;
    if (qualifier == "ED") return "  Contact EDI Access Number: " + number;
    // An unlisted qualifier is shown as received, so the number still appears.
    return "  Contact Number: " + number + " (Type = " + qualifier + ")";
}

}  // namespace statrep
