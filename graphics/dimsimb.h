#pragma once
// Symbol unit of the plotted and exported scheme drawings, in world units: the height
// of the world window over 150, set by each such drawing just before it draws. It is
// apart from the screen's DIM_SIMBOLO (height over 60).
inline float DIMSIMB = 0;
