#pragma once
// Force, table and mass data kept in the spare copy (level 0) while a mechanism is
// re-digitized or purged, and given back to the rebuilt links afterwards.

// Force entries (all 20 places) and tables (all 21 records) of level FROM onto TO.
void COPY_DATI_FORZE(int FROM, int TO);
// Masses, inertias and centres of links 1..NELEM(FROM) onto TO, and the link count.
void COPYMASS(int FROM, int TO);
// Saves the current level's link ends (ESTR1, ESTR2) and mass data to level 0.
void SAVEMASS();
// Each saved link found again in the current level's rebuilt list gives it its
// mass data; the other links keep theirs.
void RECOVERMASS();
// The couples of level L name their links by the rebuilt list instead of the saved
// one; a couple that no longer finds a link it named is dropped.
void AGGIORNACOPPIE(int L);
