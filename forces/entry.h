#pragma once
// Entry of new applied actions from the forces command: the standard actions (key I)
// and the table-driven ones (key T). Each completed entry is appended to the current
// level's list, active, and drawn; both return on G or Escape.
void INTRODUCI_FORZE();
void INTRODUCI_FORZE_DA_TABELLA();
// The table list of the current level written to "tabelle.DEB" (a trace for checks).
void SCRIVI_STRUTTURA_DATI();
