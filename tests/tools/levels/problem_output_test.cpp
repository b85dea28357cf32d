// problem_output_test.cpp -- what the check prints of hostile level files:
// no raw bytes reach the terminal, and a million problems print as a few.
#include "commands.h"
#include "level_fixture.h"
#include "problem_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Only "\n" and the bytes 0x20 to 0x7e pass. Any control byte or byte above 0x7e that reaches the
// output fails the test.
bool onlyPrintableLines(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\n' || (byte >= 0x20 && byte < 0x7f);
    });
}

TEST(ProblemOutput, EscapesEveryByteThatIsNotPrintableAscii) {
    struct EscapeCase {
        std::string raw;
        const char* shown;
    };
    // Tab, CR and LF show as backslash letters. Other bytes outside printable ASCII show as "\x"
    // with two lowercase hex digits. A backslash is doubled, so an escape cannot be faked by the
    // text itself.
    for (const EscapeCase& c : {
             EscapeCase{"plain, text 09", "plain, text 09"},
             EscapeCase{"\x1b[31m", "\\x1b[31m"},
             EscapeCase{"a\rb\nc\td", "a\\rb\\nc\\td"},
             EscapeCase{"\xc3\xa9\xff", "\\xc3\\xa9\\xff"},
             EscapeCase{std::string("\0\x7f", 2), "\\x00\\x7f"},
             EscapeCase{"back\\slash", "back\\\\slash"},
         }) {
        EXPECT_EQ(escapeBytes(c.raw), c.shown);
    }
}

TEST(ProblemOutput, AFileOfHostileBytesAndAMillionProblemsPrintsShortAndEscaped) {
    LevelDirectory directory("hostile");
    // Floor 3's ladder is at 1,1, so board row 1 reads "O,W,...". The first "O,.," is therefore
    // the start of row 2, and its wall at column 0 becomes the hostile cell.
    std::vector<std::string> rows = openRoom(LevelDirectory::easyLadder(3));
    std::string text = levelText(rows);
    // A cell of an escape sequence, a bare CR and UTF-8 bytes on board line 3.
    const std::string hostileCell = "\x1b]0;owned\x07\r\xc3\xa9";
    text.replace(text.find("O,.,"), 1, hostileCell);
    text += "\n5,\x1b[2J"; // a block line field of terminal codes
    // The first line feed ends the block line. The rest leave 999,999 empty lines before "2,2".
    // With the bad cell and the bad field, that makes 1,000,001 problems. Five of the empty-line
    // problems are listed and the other 999,994 are summed up.
    text += std::string(1000000, '\n') + "2,2";
    directory.write(3, text);

    std::ostringstream out;
    EXPECT_EQ(runCheck(directory.path(), out, defaultShownPerFloor), 1);
    const std::string printed = out.str();
    EXPECT_TRUE(onlyPrintableLines(printed)) << printed;
    // A bound on size proves the million problems are not printed one by one.
    EXPECT_LT(printed.size(), 4000u) << printed;
    EXPECT_NE(printed.find("cell \"\\x1b]0;owned\\x07\\r\\xc3\\xa9\" at row 2, column 0"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("field \"\\x1b[2J\""), std::string::npos) << printed;
    EXPECT_NE(printed.find("level_3.csv: ... and 999994 more like: empty block line ignored"),
              std::string::npos)
        << printed;
    // The total still counts every problem, listed or not.
    EXPECT_NE(printed.find(": 1000001 problems"), std::string::npos) << printed;
}

// Ten "no cell code" problems of level_1.csv differ only by row. With a limit of 3, the first
// three are listed and the other seven are summed up by the first one's message. That summary
// comes after all listed lines, including the other kind and the other file.
TEST(ProblemOutput, ProblemsOfOneKindAreCountedPerFileAndKind) {
    std::vector<FileProblem> problems;
    for (int line = 2; line < 12; ++line)
        problems.push_back({"level_1.csv", line,
                            "cell \"x\" at row " + std::to_string(line) + " is no cell code"});
    problems.push_back({"level_1.csv", 13, "empty block line ignored"});
    problems.push_back({"level_2.csv", 2, "cell \"y\" at row 0 is no cell code"});
    const std::vector<std::string> lines = fileProblemLines(problems, 3);
    const std::vector<std::string> expected = {
        "level_1.csv:2: cell \"x\" at row 2 is no cell code",
        "level_1.csv:3: cell \"x\" at row 3 is no cell code",
        "level_1.csv:4: cell \"x\" at row 4 is no cell code",
        "level_1.csv:13: empty block line ignored",
        "level_2.csv:2: cell \"y\" at row 0 is no cell code",
        "level_1.csv: ... and 7 more like: cell \"x\" at row 2 is no cell code",
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
