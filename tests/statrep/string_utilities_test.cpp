// The text functions of the report: wrapping, columns, dates, amounts and names.
#include <gtest/gtest.h>

#include <locale>

#include "statrep/text/amounts.h"
#include "statrep/text/dates.h"
#include "statrep/text/names.h"
#include "statrep/text/string_utilities.h"
#include "statrep/text/wrap.h"

namespace statrep {
namespace {

std::vector<std::string> lines_of(const WrappedText& wrapped) {
    return std::vector<std::string>(wrapped.lines.begin(), wrapped.lines.begin() + wrapped.LineCount());
}

TEST(WrapText, BreaksAtTheLowestBlankOrHyphenOfTheWindow) {
    struct Case {
        std::string text;
        size_t width;
        std::vector<std::string> lines;
    };
    // Blanks at positions 9, 12 and 20 of 29 characters: the break is at 12, not at 20.
    const std::string example = "abcdefgh ij klmnopq rstuvwxyz";
    ASSERT_EQ(example.size(), 29u);
    const std::string exact(61, 'x');
    for (const Case& c : {
             Case{"", 61, {""}},
             Case{"   padded   ", 61, {"padded"}},
             Case{exact, 61, {exact}},
             Case{example, 20, {"abcdefgh ij", "klmnopq rstuvwxyz"}},
             // No blank or hyphen in the window: cut after width - 1, position width opens line 2.
             Case{std::string(25, 'a') + std::string(5, 'b'), 20, {std::string(19, 'a'), std::string(6, 'a') + "bbbbb"}},
             // The hyphen at the break opens the next line.
             Case{"aaaaaaaaaaaa-bbbbbbbbbbbb", 20, {"aaaaaaaaaaaa", "-bbbbbbbbbbbb"}},
             // A blank below the window does not count.
             Case{"aaaa " + std::string(30, 'c'), 20, {"aaaa " + std::string(14, 'c'), std::string(16, 'c')}},
         }) {
        EXPECT_EQ(lines_of(WrapText(c.text, c.width)), c.lines) << c.text << " / " << c.width;
    }
}

TEST(WrapText, KeepsTenLinesAndCountsEleven) {
    WrappedText wrapped = WrapText(std::string(200, 'z'), 11);
    EXPECT_EQ(wrapped.count, 11);
    EXPECT_EQ(wrapped.LineCount(), 10);
    for (const std::string& line : wrapped.lines) EXPECT_EQ(line, std::string(10, 'z'));
    EXPECT_EQ(WrapText(std::string(100, 'z'), 11).count, 10);
}

TEST(Columns, PadRightAndPadLeft) {
    EXPECT_EQ(PadRight("ABCDEFGHIJKL", 10), "ABCDEFGHIJ");
    EXPECT_EQ(PadRight("AB   ", 4), "AB  ");
    EXPECT_EQ(PadRight("  AB", 5), "  AB ");
    EXPECT_EQ(PadLeft("7", 4), "   7");
    EXPECT_EQ(PadLeft("  7 ", 4), "   7");
    EXPECT_EQ(PadLeft("123456", 4), "123456");
    auto NameColumn = [](std::string name) {
        MakeNameColumn(name, 0);
        return name;
    };
    EXPECT_EQ(NameColumn("DOE, JOHN"), "DOE, JOHN      ");
    EXPECT_EQ(NameColumn(std::string(29, 'N')), std::string(29, 'N') + "      ");
    EXPECT_EQ(NameColumn(std::string(30, 'N')), std::string(30, 'N') + "      ");
    EXPECT_EQ(NameColumn(std::string(40, 'N')), std::string(36, 'N'));
}

TEST(FormatX12Date, DatesAndRanges) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& c : {Case{"20100315", "03/15/2010"}, Case{"20100301-20100331", "03/01/2010-03/31/2010"},
                          Case{"20240229", "02/29/2024"}, Case{"20230229", ""}, Case{"20100230", ""},
                          Case{"100315", ""}, Case{"", ""}, Case{"2010031A", ""}, Case{"00000101", ""},
                          Case{"20101301", ""}, Case{"20100301-20100230", "03/01/2010"},
                          Case{"20100301 20100331", "03/01/2010"}, Case{"20100230-20100301", ""},
                          Case{"2010-03-15", ""}}) {
        EXPECT_EQ(FormatX12Date(c.text), c.expected) << c.text;
    }
}

TEST(FormatAmount, UnitedStatesMoneyFormat) {
    struct Case {
        const char* text;
        const char* expected;  // after the label "L: "; nullptr for the empty result
    };
    for (const Case& c : {
             Case{"1234.5", "$1,234.50"}, Case{"-1234.5", "-$1,234.50"}, Case{"0", "$0.00"},
             Case{"125", "$125.00"}, Case{"1000000", "$1,000,000.00"}, Case{".5", "$0.50"},
             Case{"5.", "$5.00"}, Case{"+7", "$7.00"}, Case{"12E2", "$1,200.00"}, Case{"1.5e-1", " $0.15"},
             Case{"1.005", "$1.01"}, Case{"-1.005", "-$1.01"}, Case{"1.00495", "  $1.01"},
             Case{"1.00494", "  $1.00"}, Case{"-0.001", " $0.00"}, Case{"0.00005", "  $0.00"},
             // Right-aligned in a field as wide as the text that came in.
             Case{"0000000001", "     $1.00"}, Case{"+000.5", " $0.50"}, Case{"00.050", " $0.05"},
             Case{"0.105", "$0.11"}, Case{"10.0", "$10.00"}, Case{"-00.0", "$0.00"}, Case{"0.0e3", "$0.00"},
             Case{"2.5e-3", " $0.00"}, Case{"5e-3", "$0.01"}, Case{"0.0095", " $0.01"},
             // The largest fixed-point value with four decimals, and one beyond it.
             Case{"922337203685477.5807", "$922,337,203,685,477.58"},
             Case{"-922337203685477.5807", "-$922,337,203,685,477.58"},
             Case{"922337203685477.5808", nullptr}, Case{"1e15", nullptr}, Case{"99999999999999999999", nullptr},
             Case{"1e999999999999", nullptr}, Case{"1e-999999999999", "          $0.00"},
             // More digits than any integer holds, after the point too.
             Case{"1.00000000000000000000001", "                    $1.00"},
             // Texts that are no decimal number.
             Case{"", nullptr}, Case{"abc", nullptr}, Case{"NaN", nullptr}, Case{"nan", nullptr},
             Case{"inf", nullptr}, Case{"-Infinity", nullptr}, Case{"0x1A", nullptr}, Case{"1,234.50", nullptr},
             Case{"1.2.3", nullptr}, Case{"1e", nullptr}, Case{"-", nullptr}, Case{".", nullptr},
             Case{"12 34", nullptr}, Case{"$5", nullptr},
         }) {
        EXPECT_EQ(FormatAmount("L: ", c.text), c.expected ? std::string("L: ") + c.expected : "") << c.text;
    }
}

// A global locale whose decimal point is a comma changes nothing.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(FormatAmount, IndependentOfTheGlobalLocale) {
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    std::string with_comma_locale = FormatAmount("", "1234.5");
    std::string comma_text = FormatAmount("", "1234,5");
    std::locale::global(previous);
    EXPECT_EQ(with_comma_locale, "$1,234.50");
    EXPECT_EQ(comma_text, "");
}

TEST(Names, FormatPersonName) {
    EXPECT_EQ(FormatPersonName("DOE", "JOHN", ""), "DOE, JOHN");
    EXPECT_EQ(FormatPersonName("DOE", "JOHN", "Q"), "DOE, JOHN Q");
    EXPECT_EQ(FormatPersonName(" DOE ", "  ", "Q"), "DOE");
    EXPECT_EQ(FormatPersonName("ACME MEDICAL GROUP", "", ""), "ACME MEDICAL GROUP");
    EXPECT_EQ(FormatPersonName("", "JOHN", ""), ", JOHN");
    // Appended after a label, the label stays as it is and the name loses its trailing blanks.
    std::string line = "  Name: ";
    AppendPersonName(line, "DOE ", "JOHN", " ");
    EXPECT_EQ(line, "  Name: DOE, JOHN");
    std::size_t start = line.size();
    line += " X ";
    EXPECT_EQ(MakeNameColumn(line, start), 9u);
    EXPECT_EQ(line, "  Name: DOE, JOHN X       ");
    line.resize(start);
    line += std::string(40, 'N') + "  ";
    EXPECT_EQ(MakeNameColumn(line, start), 36u);
    EXPECT_EQ(line, "  Name: DOE, JOHN" + std::string(36, 'N'));
}

}  // namespace
}  // namespace statrep
