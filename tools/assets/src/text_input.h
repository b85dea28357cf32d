// Reading the text sources: whole files and whole numbers.
#pragma once

#include <optional>
#include <string>

// The whole file as one string; throws std::runtime_error naming `what` and the path.
std::string readWholeFile(const std::string& path, const std::string& what);

// The word as a decimal integer, or nothing unless the whole word is one.
std::optional<int> parseWholeNumber(const std::string& word);
