#pragma once
// The world window of the scheme: fitted to the mechanism and its guides, or chosen
// by the user with the zoom command (key Z of the module menus). Neither routine
// draws; the caller redraws.

// Fits the world window around nodes 1 to N of the current level and its guides.
void AUTOZOM(int N);
// The zoom command, until one action is done or the user ends it.
void ZOOM();
