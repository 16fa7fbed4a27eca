#pragma once
// Entry of new applied actions from the forces command: the standard actions (key I)
// and the table-driven ones (key T). First forms: they return at once, leaving the
// level's actions and tables as they are; the masses command P brings the entry
// modules that replace them.
void INTRODUCI_FORZE();
void INTRODUCI_FORZE_DA_TABELLA();
