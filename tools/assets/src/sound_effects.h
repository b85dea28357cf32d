// The five sound effects: a step, a fall, a level-up, a teleport and a click.
#pragma once

#include "synthesis.h"

#include <string>

Samples makeWalkSound();
Samples makeFallSound();
Samples makeLevelUpSound();
Samples makeTeleportSound();
Samples makeClickSound();

// Levels and writes the five effects under "<dataDir>/audio/".
void writeSoundEffects(const std::string& dataDir);
