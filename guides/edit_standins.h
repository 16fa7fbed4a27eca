#pragma once
// First, minimal forms of the guide edits that the modify command calls and that
// the guide subsystem has not built yet; each says that it is not available.

// The geometry table of GUIDA_CORR.
void GUIDA_INFO();
