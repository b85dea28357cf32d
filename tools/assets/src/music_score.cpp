// Parsing the score text into the bars of the song.
#include "music_score.h"

#include "text_input.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// Gathers the lines of one named section until play lays it out as bars. leadBars starts with one
// empty bar so the first lead token has somewhere to go; each '|' opens a new bar, so a lead line
// ending in '|' leaves an empty last bar, which appendSection drops.
struct Section {
    std::vector<int> roots;
    std::vector<std::vector<ScoreNote>> leadBars{1};
    std::string drums;
    std::string fill;
};

// Naming a section again reopens the same map entry, so its later lines add to what it already
// holds. current points into the map, and std::map insertions never move existing entries, so the
// pointer stays valid as more sections are added.
struct ParseState {
    Song song;
    std::map<std::string, Section> sections;
    std::vector<std::string> order;
    Section* current = nullptr;
};

[[noreturn]] void failAt(const std::string& where, const std::string& reason) {
    throw std::runtime_error(where + ": " + reason);
}

int numberAt(const std::string& word, const std::string& where) {
    const auto value = parseWholeNumber(word);
    if (!value)
        failAt(where, "not a number: " + word);
    return *value;
}

// Notes are stored in sixteenths but always added in whole eighths, so halving the sum is exact:
// A4/2 then C5/1 hold 4 + 2 = 6 steps, which is 3 eighths.
int eighthsIn(const std::vector<ScoreNote>& bar) {
    int steps = 0;
    for (const ScoreNote& note : bar)
        steps += note.steps;
    return steps / 2;
}

// Appends one "NOTE/EIGHTHS" token to the open bar; a rest only moves time on.
void addLeadToken(Section& section, const std::string& token, const std::string& where) {
    if (token == "|") {
        section.leadBars.emplace_back();
        return;
    }
    const auto slash = token.find('/');
    if (slash == std::string::npos)
        failAt(where, "expected NOTE/EIGHTHS: " + token);
    const int eighths = numberAt(token.substr(slash + 1), where);
    if (eighths <= 0 || eighths > 8)
        failAt(where, "a note lasts one to eight eighths: " + token);
    // The note starts where the bar's notes so far end: after A4/2 C5/1 the next one starts at
    // step 6. An overfilled bar is not caught here but by the eight-eighth check in appendSection.
    auto& bar = section.leadBars.back();
    ScoreNote note;
    note.startStep = eighthsIn(bar) * 2;
    note.steps = eighths * 2;
    note.midi = token.substr(0, slash) == "-" ? -1 : parseNoteName(token.substr(0, slash));
    bar.push_back(note);
}

std::vector<std::string> wordsAfterFirst(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    std::string word;
    // The first word is the keyword, which the caller has already read, so it is skipped.
    stream >> word;
    while (stream >> word)
        words.push_back(word);
    return words;
}

Section& currentSection(ParseState& state, const std::string& where) {
    if (state.current == nullptr)
        failAt(where, "this line belongs inside a section");
    return *state.current;
}

void checkDrumPattern(const std::string& pattern, const std::string& where) {
    if (pattern.size() != stepsPerBar || pattern.find_first_not_of("ksh.") != std::string::npos)
        failAt(where, "a drum bar has sixteen of k, s, h and '.'");
}

// The keyword together with the word count picks the branch, so a known keyword with the wrong
// number of words ends in the unknown line error. A second tempo line overwrites the first, while
// a second bass line appends eight more steps and so fails the eight-step check in parseScore.
void readLine(ParseState& state, const std::string& keyword, const std::vector<std::string>& words,
              const std::string& where) {
    if (keyword == "tempo" && words.size() == 1) {
        state.song.beatsPerMinute = numberAt(words[0], where);
        if (state.song.beatsPerMinute <= 0.0)
            failAt(where, "a tempo is a number of beats per minute above 0: " + words[0]);
        state.song.tempoLine = where;
    } else if (keyword == "bass" && words.size() == 8) {
        for (const std::string& word : words) {
            const int semitones = numberAt(word, where);
            // Four octaves either way is more than any bass line needs, and
            // keeps every note a sound with a frequency.
            if (semitones < -48 || semitones > 48)
                failAt(where, "a bass step lies within 48 semitones of the root: " + word);
            state.song.bassFigure.push_back(semitones);
        }
    } else if (keyword == "section" && words.size() == 1) {
        state.current = &state.sections[words[0]];
    } else if (keyword == "roots") {
        for (const std::string& word : words)
            currentSection(state, where).roots.push_back(parseNoteName(word));
    } else if (keyword == "lead") {
        for (const std::string& word : words)
            addLeadToken(currentSection(state, where), word, where);
    } else if ((keyword == "drums" || keyword == "fill") && words.size() == 1) {
        checkDrumPattern(words[0], where);
        auto& section = currentSection(state, where);
        (keyword == "drums" ? section.drums : section.fill) = words[0];
    } else if (keyword == "play") {
        // Each play line replaces the order, so only the last one counts.
        state.order = words;
    } else {
        failAt(where, "unknown line: " + keyword);
    }
}

void appendSection(Song& song, const std::string& name, const Section& section,
                   const std::string& path) {
    // Copied so the section itself stays untouched, since play may name it several times.
    auto leadBars = section.leadBars;
    if (!leadBars.empty() && leadBars.back().empty())
        leadBars.pop_back();
    if (leadBars.size() != section.roots.size() || section.drums.empty())
        failAt(path, "section " + name + " needs as many lead bars as roots, and drums");
    for (std::size_t i = 0; i < leadBars.size(); ++i) {
        if (eighthsIn(leadBars[i]) != 8)
            failAt(path, "bar " + std::to_string(i + 1) + " of section " + name +
                             " does not hold eight eighths");
        const bool isLast = i + 1 == leadBars.size();
        ScoreBar bar;
        bar.lead = leadBars[i];
        bar.bassRoot = section.roots[i];
        // The fill takes the place of the drums only on the section's last bar, and it does so
        // each time the section is played.
        bar.drums = isLast && !section.fill.empty() ? section.fill : section.drums;
        song.bars.push_back(bar);
    }
}

} // namespace

// A letter, an optional sharp or flat, then one octave digit from 0 to 8, with octave -1 starting
// at 0: A4 gives (4 + 1) * 12 + 9 = 69, C#5 gives 6 * 12 + 1 = 73, and Cb0 gives 12 - 1 = 11.
int parseNoteName(const std::string& name) {
    static const std::map<char, int> semitoneOfLetter = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                         {'G', 7}, {'A', 9}, {'B', 11}};
    const auto letter = name.empty() ? semitoneOfLetter.end() : semitoneOfLetter.find(name[0]);
    if (letter == semitoneOfLetter.end() || name.size() < 2 || name.size() > 3)
        throw std::runtime_error("not a note name: " + name);
    int semitone = letter->second;
    std::size_t octaveAt = 1;
    if (name[1] == '#' || name[1] == 'b') {
        semitone += name[1] == '#' ? 1 : -1;
        octaveAt = 2;
    }
    // Rejects a missing octave digit, a digit outside 0 to 8, and any trailing characters.
    if (octaveAt >= name.size() || name[octaveAt] < '0' || name[octaveAt] > '8' ||
        octaveAt + 1 != name.size())
        throw std::runtime_error("not a note name: " + name);
    return (name[octaveAt] - '0' + 1) * 12 + semitone;
}

Song parseScore(const std::string& text, const std::string& path) {
    ParseState state;
    std::istringstream stream(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(stream, line)) {
        ++lineNumber;
        std::istringstream first(line);
        std::string keyword;
        // Blank lines and lines whose first word starts with '#' are skipped, but they still count
        // toward line numbers.
        if (!(first >> keyword) || keyword[0] == '#')
            continue;
        const std::string where = path + ":" + std::to_string(lineNumber);
        try {
            readLine(state, keyword, wordsAfterFirst(line), where);
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // Errors raised through failAt already start with path:line and pass through
            // unchanged; others, such as a bad note name, get this line's location put in front.
            throw std::runtime_error(message.rfind(path, 0) == 0 ? message
                                                                 : where + ": " + message);
        }
    }
    // Sections are laid out only after every line has been read, so play may name sections that
    // are defined below it.
    if (state.song.beatsPerMinute <= 0.0 || state.song.bassFigure.size() != 8)
        failAt(path, "the score needs a tempo and an eight-step bass figure");
    for (const std::string& name : state.order) {
        const auto found = state.sections.find(name);
        if (found == state.sections.end())
            failAt(path, "play names an unknown section: " + name);
        appendSection(state.song, name, found->second, path);
    }
    // A score with no play line, or one that plays only sections with no bars, reaches this error.
    if (state.song.bars.empty())
        failAt(path, "the score plays no bar");
    return state.song;
}

Song loadScore(const std::string& path) {
    return parseScore(readWholeFile(path, "score"), path);
}
