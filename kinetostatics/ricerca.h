#pragma once
// The rigid links of the current level and their nodes, for the mass and force data.
void CIN_RICERCA();
