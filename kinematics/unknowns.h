#pragma once
// Numbering of the unknowns of the vector model (KVETT, VETTPATTIN).
void SKVETT();
