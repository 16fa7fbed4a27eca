#pragma once
// Background pictures of the levels, as far as the scheme redraw uses them. The
// bitmap module fills in the pictures; until then no level has one.

// Draws the current level's picture as the background of the current screen window.
void DISPLAYBITMAP();
// Marks the current level's picture for a fresh placement at its next display.
void SETBITMAPFIRST(bool PRIMA);
