#pragma once
// Scratch files of the law editing, one pair per running copy of the program: their
// names end in the process id, so the run's scratch pattern deletes them with the
// others and two copies in one folder never share them.
#include <string>

// The preview samples of a polynomial segment: "poli." and the process id.
std::string NOME_POLI();
// The tabulation of the law being edited: "legge." and the process id.
std::string NOME_LEGGE_DAT();
