#pragma once
// Report of the drivers' positions at the time TFINE_RIS of a jam or dead point: a
// yes/no box ending with "STAMPO ?", and on Yes the printed table.
void VISINP();
