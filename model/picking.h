#pragma once
// Picks of nodes and links, and the placement of newly digitized nodes, on the
// digitized positions of the current level. The tolerances scale with the world
// window W: the node pick box is a hundredth of its width, the link band a
// three-hundredth. (The interactive cursor that waits for the pick is the user
// interface's.)
#include "model/geometry.h"

void GUSE(float X, float Y, int& NODE, int& NOTFOUND, const Mondo& W);
void CEAP1(float X, float Y, int& LINK, int& NOTFOUND, const Mondo& W);
void CEAP2(float X, float Y, int& LINK, int& NOTFOUND, const Mondo& W);
void CEAP(float& X, float& Y, int& NODE, int& FLAG, const Mondo& W);
void COPUG(float X, float Y, int& NODE, int& FLAG, const Mondo& W);
void SETMC(float X, float Y, int N, const Mondo& W);
void SETXY(float X, float Y, int N);
void SETALL(float X, float Y, int N);
void SETOK();
