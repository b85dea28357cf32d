// The tune's score: a small text format of sections, bar by bar.
//
//   tempo 108                    beats per minute; a bar is four beats
//   bass 0 12 7 12 0 12 7 12     the bass figure: semitones above the bar's root, one per eighth
//   section NAME                 starts a section; the lines below belong to it
//   roots A2 F2 ...              the bass root of each bar of the section
//   lead A4/2 C5/1 ... | ...     the melody: NOTE/EIGHTHS or -/EIGHTHS for a rest; '|' ends a bar
//   drums k...h...s...h...       sixteen steps per bar: k kick, s snare, h hat, '.' nothing
//   fill k.k.s.s.s.ss.sss        optional drums for the section's last bar
//   play A A B A                 the order in which the sections are played
// Every bar must add up to eight eighths.
#pragma once

#include <string>
#include <vector>

constexpr int stepsPerBar = 16; // sixteenth notes

struct ScoreNote {
    int startStep = 0; // sixteenth within the bar
    int steps = 0;     // length in sixteenths
    int midi = 0;      // MIDI note number, 69 = A4
};

struct ScoreBar {
    std::vector<ScoreNote> lead;
    int bassRoot = 0;  // MIDI note number
    std::string drums; // stepsPerBar characters
};

struct Song {
    double beatsPerMinute = 0.0;
    std::string tempoLine;       // "music.txt:3", where the tempo was set, for messages
    std::vector<int> bassFigure; // eight semitone offsets
    std::vector<ScoreBar> bars;
};

// Parses "A4", "C#5", "Bb3" into a MIDI note number; throws std::runtime_error.
int parseNoteName(const std::string& name);

// Parses a whole score; throws std::runtime_error with "path:line: reason".
Song parseScore(const std::string& text, const std::string& path);

Song loadScore(const std::string& path);
