// Parsing sprite text files into drawing commands.
#include "sprite_text.h"

#include "text_input.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// Splits on any run of whitespace; a blank or all-space line gives an empty vector, which the
// parser skips.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    std::string word;
    while (stream >> word)
        words.push_back(word);
    return words;
}

// Drops one trailing '\r', so files with CRLF line endings parse like LF ones; otherwise "end"
// would not match and pasted rows would carry an extra character.
std::string withoutCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// Allowed argument counts (after the command name) of each command.
bool hasValidArgumentCount(const std::string& name, std::size_t count) {
    // Each command maps to its minimum and maximum argument count; "place" takes 3 or 4 because
    // its scale is optional. Any name not in the map is rejected.
    static const std::map<std::string, std::pair<std::size_t, std::size_t>> counts = {
        {"size", {2, 2}},   {"fill", {1, 1}}, {"rows", {2, 2}},    {"place", {3, 4}},
        {"mirror", {3, 3}}, {"tile", {5, 5}}, {"outline", {1, 1}}, {"shadow", {3, 3}},
    };
    const auto found = counts.find(name);
    return found != counts.end() && count >= found->second.first && count <= found->second.second;
}

[[noreturn]] void failAt(const std::string& path, int line, const std::string& reason) {
    throw std::runtime_error(path + ":" + std::to_string(line) + ": " + reason);
}

// Accepts only a whole number from 1 to 4096; "0", "-3" and "12px" all fail, the last because
// parseWholeNumber rejects trailing characters.
int parseSizeWord(const std::string& word, const std::string& path, int line) {
    const auto value = parseWholeNumber(word);
    if (!value || *value <= 0 || *value > 4096)
        failAt(path, line, "bad size: " + word);
    return *value;
}

} // namespace

SpriteSource parseSpriteText(const std::string& text, const std::string& path) {
    SpriteSource source;
    source.path = path;
    std::istringstream stream(text);
    std::string line;
    int lineNumber = 0;
    // While set, every line belongs to this rows command until "end". No command is appended in
    // that time, so the pointer into the commands vector stays valid.
    SpriteCommand* openRows = nullptr;
    while (std::getline(stream, line)) {
        ++lineNumber;
        line = withoutCarriageReturn(line);
        // Lines inside a rows block are kept verbatim, leading spaces and '#' included; they are
        // neither split nor treated as comments.
        if (openRows != nullptr) {
            if (line == "end")
                openRows = nullptr;
            else
                openRows->rows.push_back(line);
            continue;
        }
        auto words = splitWords(line);
        // Indexing words[0][0] is in range because words are non-empty strings. A comment may be
        // indented, since only the first word is tested.
        if (words.empty() || words[0][0] == '#')
            continue;
        SpriteCommand command;
        command.name = words[0];
        command.words.assign(words.begin() + 1, words.end());
        command.line = lineNumber;
        if (!hasValidArgumentCount(command.name, command.words.size()))
            failAt(path, lineNumber, "unknown command or wrong argument count: " + line);
        if (command.name == "size") {
            // A nonzero width means size was already seen, so a second size line fails here.
            if (source.width != 0 || !source.commands.empty())
                failAt(path, lineNumber, "size must come first, once");
            source.width = parseSizeWord(command.words[0], path, lineNumber);
            source.height = parseSizeWord(command.words[1], path, lineNumber);
            continue;
        }
        // Every other command needs an earlier size line.
        if (source.width == 0)
            failAt(path, lineNumber, "the file must start with size");
        source.commands.push_back(command);
        if (command.name == "rows")
            openRows = &source.commands.back();
    }
    // An unterminated rows block is reported at the line where it opened, not at the end of the
    // file.
    if (openRows != nullptr)
        failAt(path, openRows->line, "rows block without end");
    // A file with only blanks and comments reports the last line number, or 0 for empty text.
    if (source.width == 0)
        failAt(path, lineNumber, "no size line");
    return source;
}

SpriteSource loadSpriteFile(const std::string& path) {
    return parseSpriteText(readWholeFile(path, "sprite"), path);
}
