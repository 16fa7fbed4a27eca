#pragma once
// Merge of a stored mechanism into the one being digitized (" Assiema" of the strip).
// First form: the merge is not part of the program yet; it says so and changes
// nothing. The merge replaces it.
void ASSIEMA();
