// problem_output.cpp -- escaping file text and capping repeated problems for the terminal.
#include "problem_output.h"

#include <cctype>
#include <map>
#include <utility>

std::string escapeBytes(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\')
            out += "\\\\";
        else if (byte == '\r')
            out += "\\r";
        else if (byte == '\n')
            out += "\\n";
        else if (byte == '\t')
            out += "\\t";
        else if (byte >= 0x20 && byte < 0x7f)
            out += c;
        else
            out += {'\\', 'x', hex[byte >> 4], hex[byte & 0xf]};
    }
    return out;
}

namespace {

/// What problems of one kind share: the message without its quoted file
/// text and without its numbers.
std::string kindOf(const std::string& message) {
    std::string kind;
    bool quoted = false;
    for (const char c : message) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && !std::isdigit(static_cast<unsigned char>(c)))
            kind += c;
    }
    return kind;
}

struct KindCount {
    std::string example; // the first message of the kind
    std::size_t count = 0;
};

} // namespace

std::vector<std::string> fileProblemLines(const std::vector<FileProblem>& problems,
                                          std::size_t shown) {
    std::vector<std::string> lines;
    // Kinds in the order they first appear, so the summaries follow the file.
    std::map<std::pair<std::string, std::string>, std::size_t> kindIndex;
    std::vector<std::pair<std::string, KindCount>> kinds; // file, count
    for (const FileProblem& problem : problems) {
        const auto key = std::make_pair(problem.file, kindOf(problem.message));
        auto found = kindIndex.find(key);
        if (found == kindIndex.end()) {
            found = kindIndex.emplace(key, kinds.size()).first;
            kinds.push_back({problem.file, KindCount{problem.message, 0}});
        }
        KindCount& kind = kinds[found->second].second;
        if (kind.count < shown)
            lines.push_back(escapeBytes(formatProblem(problem)));
        kind.count += 1 + problem.more;
    }
    for (const auto& [file, kind] : kinds)
        if (kind.count > shown)
            lines.push_back(escapeBytes(file + ": ... and " + std::to_string(kind.count - shown) +
                                        " more like: " + kind.example));
    return lines;
}
