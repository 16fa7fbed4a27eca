#pragma once
// The follower in contact with the cam at a profile point, in the cam's frame (cam
// centre at the origin): on the screen (CEDENT) and on the plot (PCEDENT), with the
// same geometry and the same order of pen movements. The caller sets colour or pen.

// P = (X, Y) the profile point (mm), PSI the direction of the common normal (rad).
void CEDENT(float X, float Y, float PSI);
void PCEDENT(float X, float Y, float PSI);
