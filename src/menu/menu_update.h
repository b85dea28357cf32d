// menu_update.h -- the menu's per-frame interaction.
#pragma once

/// Marks a completed game, lights the buttons under the pointer, acts on
/// clicks when the button is released (START, OPTIONS, the back arrow) and
/// lets the volume knobs be dragged.
void updateMenu();

/// The volume for a pointer at window x: 0 at the track's left end (2.5
/// cells), 100 at its right end (7.5 cells), clamped beyond them.
int volumeAtPointer(double x);
