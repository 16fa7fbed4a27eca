#pragma once
// The printed report of the current mechanism: the chosen sections written into the
// print spool, which is then offered for the printer or a text file.

void STAMPA();
