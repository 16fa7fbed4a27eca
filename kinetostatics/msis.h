#pragma once
// Numbering of the unknowns of the kinetostatic system (all but the gear ones): driver
// torques, joint reactions element by element, linear driver forces, frame reactions.
// Each gets its column in SIS_R, SIS_I, SIS_L or SIS_TR; the count is NINC. The
// numbering is traced in "Var.tmp" (line u + 2 names unknown u). False, after the box
// naming it, when "Var.tmp" cannot be written: nothing is numbered.
bool CIN_MSIS();
// The joint components of NODE for element E, taken at the last node of NODE's chain
// of coincident nodes (NODE comes back as that node); C counts the columns.
void M1_SIS(int& NODE, int& C, int& E);
