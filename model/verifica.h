#pragma once
// Verification of an edited mechanism and the time frame of its analysis.

// Runs the degree-of-freedom check and the vector model build, then sets TFINE of
// every driver, TMAX and PASSO of the current level. OK false after a message.
void VERIFICA(bool& OK);
