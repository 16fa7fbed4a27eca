#pragma once
// Centres of mass of links of a given level, converted between the stored fractions
// (XG, YG of MASSE) and absolute points of the level's initial geometry (mm). The
// mechanism file stores the centres in absolute form.

// Absolute centre of link K of LEVEL (1..4); outputs unchanged for another level or
// a link outside 1..NELEM of the level.
void GETBARABSXYL(int K, float& X, float& Y, int LEVEL);
// Stores the absolute point (X, Y) as the centre of link K of LEVEL (1..4); another
// level changes nothing. A link of zero length gets XG = YG = 0. The centre stored
// gives back its own absolute point exactly, so that the point written for it reads
// back as the same centre; a point that no 4-byte fractions give exactly is moved to
// the nearest one they give.
void SETBARL(int K, float X, float Y, int LEVEL);
