#pragma once
// Default mass data of the links of the current level (MASSE).

// Mass M and moment of inertia MJ of every link of the current level := 0.
void DEF_IN();
// Centre of mass of every link of the current level at 0.5 along the link, 0 across.
void INITBAR();
