// level_format.cpp -- the level file format: fields, numbers, board and block lines.
#include "levels/level_format.h"

#include <cctype>
#include <climits>
#include <iterator>
#include <map>

LevelGrid defaultLevel() {
    LevelGrid grid(boardCells, LevelRow(boardCells, std::string(floorCode)));
    grid[7][7] = std::string(ladderCode);
    return grid;
}

std::optional<int> parseNumberField(const std::string& field) {
    std::size_t i = 0;
    while (i < field.size() && std::isspace(static_cast<unsigned char>(field[i])))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    if (i == field.size() || !std::isdigit(static_cast<unsigned char>(field[i])))
        return std::nullopt;
    long long value = 0;
    for (; i < field.size() && std::isdigit(static_cast<unsigned char>(field[i])); ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt; // stop before a long run of digits can overflow
    }
    if (negative)
        value = -value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char ch : line) {
        if (ch == ',')
            fields.emplace_back();
        else
            fields.back() += ch;
    }
    return fields;
}

namespace {

/// A file's problems as they are found: the first few of each kind with
/// their text, the rest only counted.
class ProblemLog {
  public:
    explicit ProblemLog(std::vector<LevelProblem>& problems) : problems_(problems) {}

    void add(const std::string& kind, int line, const std::string& message) {
        KindSeen& seen = kinds_[kind];
        if (seen.kept < keptProblemsPerKind) {
            seen.last = problems_.size();
            ++seen.kept;
            problems_.push_back({line, message, 0});
        } else {
            ++problems_[seen.last].more;
        }
    }

  private:
    struct KindSeen {
        std::size_t kept = 0;
        std::size_t last = 0; // index of the last kept problem of the kind
    };
    std::vector<LevelProblem>& problems_;
    std::map<std::string, KindSeen> kinds_;
};

/// The file's lines, split at LF with a CR before it dropped, as a text-mode
/// read gives them. A file that ends in a line feed has one more, empty, last
/// line; an empty file has one empty line.
std::vector<std::string> readLines(std::istream& in) {
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines(1);
    for (char ch : text) {
        if (ch == '\n') {
            if (!lines.back().empty() && lines.back().back() == '\r')
                lines.back().pop_back();
            lines.emplace_back();
        } else {
            lines.back() += ch;
        }
    }
    return lines;
}

/// A line after the board that still looks like a row: as many fields as a
/// row, not all of them numbers. It means the board has too many lines.
bool looksLikeBoardLine(const std::string& line) {
    const std::vector<std::string> fields = splitFields(line);
    if (fields.size() != static_cast<std::size_t>(boardCells))
        return false;
    for (const std::string& field : fields)
        if (!parseNumberField(field))
            return true;
    return false;
}

bool isBlank(const std::string& line) {
    for (char ch : line)
        if (!std::isspace(static_cast<unsigned char>(ch)))
            return false;
    return true;
}

/// The count line: every field is a number and the last one counts. Fields
/// without a number are skipped, so "10," still reads as 10.
std::optional<int> readCountLine(const std::string& line, ProblemLog& problems) {
    std::optional<int> count;
    for (const std::string& field : splitFields(line)) {
        if (std::optional<int> value = parseNumberField(field))
            count = value;
        else
            problems.add("count field", 1, "count line field \"" + field + "\" is not a number");
    }
    return count;
}

/// One block line. A line with a field that is not a number adds no block and
/// leaves the alternation alone, as does a line after which the column or the
/// row still has no value (a first block line with a single number).
void readBlockLine(const std::string& line, int lineNumber, BlockAlternation& pending,
                   std::vector<CellPos>& blocks, ProblemLog& problems) {
    std::vector<std::string> fields = splitFields(line);
    std::vector<int> numbers;
    for (const std::string& field : fields) {
        std::optional<int> value = parseNumberField(field);
        if (!value) {
            problems.add("block field", lineNumber,
                         "block line field \"" + field + "\" is not a 32-bit number; line ignored");
            return;
        }
        numbers.push_back(*value);
    }
    BlockAlternation next = pending;
    for (int number : numbers) {
        if (next.nextIsColumn)
            next.column = number;
        else
            next.row = number;
        next.nextIsColumn = !next.nextIsColumn;
    }
    if (!next.column || !next.row) {
        problems.add("no row", lineNumber, "block line gives no row for its column; line ignored");
        return;
    }
    if (numbers.size() != 2)
        problems.add("number count", lineNumber,
                     "block line has " + std::to_string(numbers.size()) +
                         " numbers, not column and row");
    pending = next;
    CellPos block{*next.column, *next.row};
    if (block.column < 0 || block.column >= boardCells || block.row < 0 || block.row >= boardCells)
        problems.add("off board", lineNumber,
                     "block at column " + std::to_string(block.column) + ", row " +
                         std::to_string(block.row) + " is off the board");
    blocks.push_back(block);
}

void checkBoardShape(ParsedLevel& level, ProblemLog& problems, std::optional<int> count,
                     int boardLinesRead, int extraBoardLine) {
    bool shapeOk =
        count && *count == boardCells && boardLinesRead == boardCells && extraBoardLine == 0;
    if (extraBoardLine > 0)
        level.problems.push_back({extraBoardLine, "an extra board line: the board has more "
                                                  "than 10 rows"});
    if (!count)
        level.problems.push_back({1, "count line holds no number"});
    else if (*count != boardCells)
        level.problems.push_back(
            {1, "count line says " + std::to_string(*count) + " board lines, not 10"});
    else if (boardLinesRead != boardCells)
        level.problems.push_back(
            {boardLinesRead + 2,
             "file ends after " + std::to_string(boardLinesRead) + " board lines, not 10"});
    for (std::size_t r = 0; r < level.grid.size(); ++r) {
        if (level.grid[r].size() != boardCells) {
            shapeOk = false;
            // A count line of a million asks for as many rows: counted too.
            problems.add("row cells", static_cast<int>(r) + 2,
                         "board line has " + std::to_string(level.grid[r].size()) +
                             " cells, not 10");
        }
    }
    level.playable = shapeOk;
}

} // namespace

ParsedLevel parseLevel(std::istream& in, BlockAlternation& pending) {
    ParsedLevel level;
    const BlockAlternation before = pending;
    ProblemLog problems(level.problems);
    std::vector<std::string> lines = readLines(in);
    std::optional<int> count = readCountLine(lines[0], problems);
    const int boardLines = count ? *count : 0;
    int boardLinesRead = 0;
    int extraBoardLine = 0; // line number of the first row past the tenth
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        if (static_cast<int>(i) <= boardLines) {
            level.grid.push_back(splitFields(lines[i]));
            ++boardLinesRead;
        } else if (looksLikeBoardLine(lines[i])) {
            if (extraBoardLine == 0)
                extraBoardLine = lineNumber;
        } else if (isBlank(lines[i])) {
            // The empty last line that a final line feed leaves is normal.
            if (i + 1 != lines.size() || !lines[i].empty())
                problems.add("empty line", lineNumber, "empty block line ignored");
        } else {
            readBlockLine(lines[i], lineNumber, pending, level.blocks, problems);
        }
    }
    checkBoardShape(level, problems, count, boardLinesRead, extraBoardLine);
    if (!level.playable) {
        level.blocks.clear();
        pending = before;
    }
    return level;
}
