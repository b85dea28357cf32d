// animation.h -- the frame clock of every action: moves, jumps, falls, level
// changes and the ending.
#pragma once

/// Advances the running action by one frame. The actions are tried in a fixed
/// order, each with a start step (actionFrame 0) and a frame step; an action
/// that hands over to a later one in the order starts in the same call.
void animateAction();

/// Advances spikePhase once if a move asked for it and re-textures the spikes.
void stepSpikes();
