// Reading the text sources: whole files and whole numbers.
#include "text_input.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

// Reads the whole stream through rdbuf into one string; a file that cannot be opened throws with
// `what` naming the kind of source.
std::string readWholeFile(const std::string& path, const std::string& what) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot open " + what + " " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<int> parseWholeNumber(const std::string& word) {
    std::size_t used = 0;
    int value = 0;
    try {
        // std::stoi throws invalid_argument or out_of_range; both are caught below and yield
        // nothing.
        value = std::stoi(word, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Rejects a partial parse, such as "12x", where stoi stopped before the end of the word.
    if (used != word.size())
        return std::nullopt;
    return value;
}
