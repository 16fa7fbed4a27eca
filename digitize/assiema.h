#pragma once
// Merge of a stored mechanism into the one being digitized (" Assiema" of the strip):
// the user picks a mechanism file and one of its levels, a reference node in it and
// one in the base, places it with the " ASSIEMA > " loop and confirms; its nodes and
// drivers with their laws are then appended to the current level after the base's,
// every node reference shifted by the base's node count.
//
// Entry and exit in the digitizing state: NNODI of the level is the node count plus
// the pending node (kind 0 on return). Whatever the merge ends in, the base comes
// back from an in-memory copy taken at entry: every level, gears, guides, forces,
// masses, background pictures, the mechanism's name and file, the world window; the
// work copy NOMETRAS is not touched. Only a confirmed merge adds the chosen level's nodes and drivers. The
// undo copy of the modify command serves as the save area of the stored level and
// holds no undo afterwards.
void ASSIEMA();

// The checks of the stored level held in the save area, against a base of B nodes
// and D drivers: the message and false when the two together exceed 290 nodes or 40
// drivers, or when a stored node or driver names a node outside the level (N2 nodes).
bool LIMITI_ASSIEMA(int B, int D, int N2);
// Appends the N2 stored nodes at XSOL, YSOL and the stored drivers to the current
// level after its B nodes and D drivers.
void APPENDI_ASSIEMA(int B, int D, int N2);
