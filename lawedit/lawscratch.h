#pragma once
// Scratch files of the law editing, one pair per run: their names end in the run's
// tag (app/scratchnames.h), so the run removes them with its other scratch files.
#include <string>

// The preview samples of a polynomial segment: "poli." and the run's tag.
std::string NOME_POLI();
// The tabulation of the law being edited: "legge." and the run's tag.
std::string NOME_LEGGE_DAT();
