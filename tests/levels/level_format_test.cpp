// level_format_test.cpp -- fields, numbers, board lines and block lines of one level file.
#include "levels/level_format.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const char* const floorRow = ".,.,.,.,.,.,.,.,.,.";

/// A level file: the count line, ten board lines (row 3 replaced when given),
/// then the block lines as written.
std::string levelText(const std::string& countLine, const std::string& blockLines,
                      const std::string& row3 = floorRow) {
    std::string text = countLine + "\n";
    for (int r = 0; r < 10; ++r)
        text += (r == 3 ? row3 : std::string(floorRow)) + "\n";
    return text + blockLines;
}

ParsedLevel parse(const std::string& text, BlockAlternation& pending) {
    std::istringstream in(text);
    return parseLevel(in, pending);
}

ParsedLevel parse(const std::string& text) {
    BlockAlternation pending;
    return parse(text, pending);
}

TEST(NumberFieldTest, ConvertsLikeTheStandardConversion) {
    struct Case {
        const char* field;
        std::optional<int> value;
    };
    for (const Case& c :
         {Case{"7", 7}, Case{"  7", 7}, Case{"7 ", 7}, Case{"7abc", 7}, Case{"+7", 7},
          Case{"-12", -12}, Case{"\t3", 3}, Case{"2147483647", 2147483647},
          Case{"-2147483648", -2147483647 - 1}, Case{"", std::nullopt}, Case{"   ", std::nullopt},
          Case{"abc", std::nullopt}, Case{"- 7", std::nullopt}, Case{"2147483648", std::nullopt},
          Case{"-2147483649", std::nullopt}, Case{"99999999999999999999999", std::nullopt}}) {
        EXPECT_EQ(parseNumberField(c.field), c.value) << '"' << c.field << '"';
    }
}

TEST(SplitFieldsTest, EveryCommaSplitsAndEmptyFieldsCount) {
    EXPECT_EQ(splitFields(""), std::vector<std::string>{""});
    EXPECT_EQ(splitFields("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(splitFields(" W,O"), (std::vector<std::string>{" W", "O"}));
}

TEST(ParseLevelTest, AWellFormedFileGivesItsBoardAndBlocks) {
    const ParsedLevel level = parse(levelText("10", "4,9\n2,3"));
    EXPECT_TRUE(level.playable);
    EXPECT_TRUE(level.problems.empty());
    ASSERT_EQ(level.grid.size(), 10u);
    EXPECT_EQ(level.grid[9].size(), 10u);
    EXPECT_EQ(level.blocks, (std::vector<CellPos>{{4, 9}, {2, 3}}));
}

TEST(ParseLevelTest, CellsAreKeptAsWrittenAndCaseSensitive) {
    const ParsedLevel level = parse(levelText("10", "", " W,w,O,H,S,T,P,.,x,"));
    ASSERT_TRUE(level.playable);
    EXPECT_EQ(level.grid[3], (LevelRow{" W", "w", "O", "H", "S", "T", "P", ".", "x", ""}));
}

TEST(ParseLevelTest, CarriageReturnsNeverReachACell) {
    std::string text = levelText("10", "4,9\n");
    std::string crlf;
    for (char ch : text)
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    const ParsedLevel level = parse(crlf);
    ASSERT_TRUE(level.playable);
    EXPECT_EQ(level.grid[9][9], ".");
    EXPECT_EQ(level.blocks, (std::vector<CellPos>{{4, 9}}));
    // A CR with no LF after it is no line end: it stays in its cell.
    std::string lastRowCr = "10\n";
    for (int r = 0; r < 9; ++r)
        lastRowCr += std::string(floorRow) + "\n";
    lastRowCr += ".,.,.,.,.,.,.,.,.,W\r";
    EXPECT_EQ(parse(lastRowCr).grid[9][9], "W\r");
}

TEST(ParseLevelTest, CountLineTakesItsLastNumber) {
    EXPECT_TRUE(parse(levelText("3,10", "")).playable);
    EXPECT_TRUE(parse(levelText(" 10 ", "")).playable);
    const ParsedLevel trailingComma = parse(levelText("10,", ""));
    EXPECT_TRUE(trailingComma.playable) << "a field with no number is skipped";
    EXPECT_EQ(trailingComma.problems.size(), 1u);
}

TEST(ParseLevelTest, BlockNumbersAllowBlanksAndTrailingText) {
    const ParsedLevel level = parse(levelText("10", " 7 ,3xyz\n+1,2"));
    EXPECT_EQ(level.blocks, (std::vector<CellPos>{{7, 3}, {1, 2}}));
}

TEST(ParseLevelTest, AFinalNewlineIsNormal) {
    const ParsedLevel level = parse(levelText("10", "4,9\n5,1\n"));
    EXPECT_TRUE(level.problems.empty());
    EXPECT_EQ(level.blocks, (std::vector<CellPos>{{4, 9}, {5, 1}}));
    EXPECT_TRUE(parse(levelText("10", "")).problems.empty()); // board lines, final newline
}

TEST(ParseLevelTest, ALongBlockLineMakesOneBlockOfItsLastColumnAndRow) {
    const ParsedLevel level = parse(levelText("10", "1,2,3,4"));
    EXPECT_EQ(level.blocks, (std::vector<CellPos>{{3, 4}}));
}

TEST(ParseLevelTest, TheAlternationRunsOnAcrossFiles) {
    BlockAlternation pending;
    // Three numbers: column 1, row 2, column 3; the next number is a row.
    EXPECT_EQ(parse(levelText("10", "1,2,3"), pending).blocks, (std::vector<CellPos>{{3, 2}}));
    EXPECT_EQ(parse(levelText("10", "5,6"), pending).blocks, (std::vector<CellPos>{{6, 5}}));
}

TEST(ParseLevelTest, BlocksOffTheBoardLoadAsWrittenAndAreReported) {
    const ParsedLevel level = parse(levelText("10", "12,3\n-1,0"));
    EXPECT_TRUE(level.playable);
    EXPECT_EQ(level.blocks, (std::vector<CellPos>{{12, 3}, {-1, 0}}));
    EXPECT_EQ(level.problems.size(), 2u);
}

TEST(ParseLevelTest, UnusableBlockLinesAreIgnoredWhole) {
    struct Case {
        const char* lines;
        std::vector<CellPos> blocks;
        int problemLine;
    };
    for (const Case& c : {
             Case{"x,3\n4,5", {{4, 5}}, 12},           // a field without a number
             Case{"4,\n4,5", {{4, 5}}, 12},            // an empty field
             Case{"9999999999,1\n4,5", {{4, 5}}, 12},  // beyond 32 bits
             Case{"4,5\n\n6,7", {{4, 5}, {6, 7}}, 13}, // an empty line in between
             Case{"3\n4,5", {{4, 5}}, 12},             // a first line with a single number
         }) {
        SCOPED_TRACE(c.lines);
        const ParsedLevel level = parse(levelText("10", c.lines));
        EXPECT_TRUE(level.playable);
        EXPECT_EQ(level.blocks, c.blocks);
        ASSERT_EQ(level.problems.size(), 1u);
        EXPECT_EQ(level.problems[0].line, c.problemLine);
    }
}

TEST(ParseLevelTest, RepeatedProblemsAreCountedNotKeptOneByOne) {
    // 100,000 blank lines and 100,000 lines of letters after the board: the
    // first few of each kind keep their text, the rest are counted on them.
    std::string lines(100000, '\n');
    for (int i = 0; i < 100000; ++i)
        lines += "x,y\n";
    lines += "4,5";
    const ParsedLevel level = parse(levelText("10", lines));
    EXPECT_TRUE(level.playable);
    EXPECT_EQ(level.blocks, (std::vector<CellPos>{{4, 5}}));
    EXPECT_EQ(level.problems.size(), 2 * keptProblemsPerKind);
    std::size_t blank = 0, letters = 0;
    for (const LevelProblem& problem : level.problems)
        (problem.message.find("empty") != std::string::npos ? blank : letters) += 1 + problem.more;
    EXPECT_EQ(blank, 100000u);
    EXPECT_EQ(letters, 100000u);
    EXPECT_EQ(level.problems.front().line, 12);
    EXPECT_EQ(level.problems.front().more, 0u);

    // A count line asking for 100,000 rows of one cell each.
    std::string rows = "100000";
    for (int i = 0; i < 100000; ++i)
        rows += "\n.";
    const ParsedLevel tall = parse(rows);
    EXPECT_FALSE(tall.playable);
    EXPECT_LE(tall.problems.size(), keptProblemsPerKind + 1);
}

TEST(ParseLevelTest, ABoardThatIsNotTenByTenIsUnplayable) {
    std::string nineLines = "10\n";
    for (int r = 0; r < 9; ++r)
        nineLines += std::string(floorRow) + "\n";
    nineLines.pop_back();
    for (const std::string& text :
         {std::string(""),                              // an empty file
          std::string("\n"),                            // nothing but a newline
          levelText("9", "1,1"),                        // count line other than 10
          levelText("11", ""),                          // asks for more board lines
          levelText("abc", ""),                         // no number at all
          nineLines,                                    // the file ends too soon
          levelText("10", "", ".,.,.,.,.,.,.,.,."),     // a row of nine cells
          levelText("10", "", ".,.,.,.,.,.,.,.,.,.,."), // a row of eleven cells
          levelText("10", "", "")}) {                   // an empty board line
        SCOPED_TRACE(text);
        BlockAlternation pending;
        pending.column = 1;
        pending.row = 2;
        pending.nextIsColumn = false;
        const ParsedLevel level = parse(text, pending);
        EXPECT_FALSE(level.playable);
        EXPECT_FALSE(level.problems.empty());
        EXPECT_TRUE(level.blocks.empty());
        // Like a missing file, an unplayable one leaves the alternation alone.
        EXPECT_EQ(pending.column, 1);
        EXPECT_EQ(pending.row, 2);
        EXPECT_FALSE(pending.nextIsColumn);
    }
}

TEST(DefaultLevelTest, FloorWithALadderAtRow7Column7) {
    const LevelGrid grid = defaultLevel();
    ASSERT_EQ(grid.size(), 10u);
    int ladders = 0;
    for (const LevelRow& row : grid) {
        ASSERT_EQ(row.size(), 10u);
        for (const std::string& cell : row)
            ladders += cell == "W";
    }
    EXPECT_EQ(ladders, 1);
    EXPECT_EQ(grid[7][7], "W");
}

} // namespace
