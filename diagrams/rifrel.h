#pragma once
// Motion relative to a moving frame, as far as the instant view of the scheme uses it.

// When the moving-frame display is on, turns XSOL, YSOL of the current level into
// coordinates of the moving frame; otherwise nothing.
void RIFRELXYSOL();
