#pragma once
// Clears the relative reference frame of the diagrams.
void RESETVARRIFREL();
