#pragma once
// Degree-of-freedom check of the current level (planar mobility count).

// OK true when the mechanism is fully determined by at least one driver; false
// after the refusal message has been shown.
void GRADI(bool& OK);
