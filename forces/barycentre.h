#pragma once
// Centres of mass of links of a given level, converted between the stored fractions
// (XG, YG of MASSE) and absolute points of the level's initial geometry (mm). The
// mechanism file stores the centres in absolute form.
#include <string>

// Absolute centre of link K of LEVEL (1..4); outputs unchanged for another level or
// a link outside 1..NELEM of the level.
void GETBARABSXYL(int K, float& X, float& Y, int LEVEL);
// Stores the absolute point (X, Y) as the centre of link K of LEVEL (1..4); another
// level changes nothing. A link of zero length gets XG = YG = 0. The fractions stored
// are held by the rule of BARICENTRO_SCRITTO: when those of the point are not, the
// point moves to the one they give, whose fractions are.
void SETBARL(int K, float X, float Y, int LEVEL);
// A centre is held only as fractions that the text its number fields write for their
// point reads back as. X and Y get that text for the centre of link K of LEVEL: the
// fewest digits (6 to 9, the same for both) of its point that SETBARL reads back as the
// fractions held, else the point's own digits; false when those read back as others.
bool BARICENTRO_SCRITTO(int K, int LEVEL, std::string& X, std::string& Y);
// After the nodes of a link moved (an edit, a read whose guides placed their nodes):
// every centre of a level whose masses are the user's, whose fractions the geometry
// now held no longer keeps by the rule of BARICENTRO_SCRITTO, is held again by SETBARL
// from the point they give. Centres already held are left as they are.
void TIENI_BARICENTRI();
