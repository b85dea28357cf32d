// settings_fuzz.cpp -- libFuzzer target: any bytes as the settings file, read
// as the game reads it; whatever it reads must survive a save and a reload.
#include "menu/settings.h"

#include "fuzz_check.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Lines as a line-by-line read sees them: a final line feed ends the last one.
std::size_t countLines(const std::string& text) {
    std::size_t lines = 0;
    for (char ch : text)
        lines += ch == '\n';
    return lines + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

std::vector<int> readText(const std::string& text) {
    std::istringstream in(text);
    return readSettingsLines(in);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<int> values = readText(text);
    require(values.size() == countLines(text)); // one value per line, 0 for junk
    values.resize(3, 0);
    const std::vector<int> reread = readText(formatSettings(values[0], values[1], values[2]));
    require(reread == values);
    return 0;
}
