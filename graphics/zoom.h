#pragma once
// The world window of the scheme: fitted to the mechanism and its guides, or chosen
// by the user with the zoom command (key Z of the module menus). Neither routine
// draws; the caller redraws.

// Fits the world window around nodes 1 to N of the current level and its guides.
void AUTOZOM(int N);
// The window AUTOZOM asks for, before it is widened to the viewport's aspect: a
// picture drawn again at another size widens it to the new aspect.
void FINESTRA_AUTOZOM(int N, float& X0, float& W, float& Y0, float& H);
// The zoom command, until one action is done or the user ends it.
void ZOOM();
