#pragma once
// The digitizing loop: the user draws a mechanism on the current level, each cursor
// point becoming a node of the kind chosen on the icon strip, each strip icon
// choosing the next kind or running a command, until the end command accepts the
// mechanism or the stop command is confirmed.
//
// While the loop runs NNODI of the level is the number of nodes plus one: the last
// slot (kind 0) is the node being entered. The print spool NOMESTAM is open on unit
// 2 for the whole loop.

// ACCETTATO true when the end command found the mechanism complete (NNODI then the
// node count), false when the user stopped (the level then has no nodes, no drivers).
void DIGITA1(bool& ACCETTATO);

// Where the loop goes on after a step.
enum class SeguitoDig {
  CORTA,   // the short head: panel, strip, repair pass, the next pick
  PIENA,   // the full head: border, axes, strip, then the short head
  CAMPO,   // field redraw: field and strip cleared, mechanism, full head
  VISTA,   // viewport redraw: viewport cleared, mechanism, axes, strip, short head
  FINITO,  // the loop ends
};

// One digitized point (X, Y) placed as node NNODI. X, Y: the loop's cursor point.
SeguitoDig PIAZZA_NODO(float& X, float& Y);
// The repair pass: the first carriage or slider without a reference that a link
// segment or a guide now holds gets it. True when one was repaired.
bool RIPARA_DIG();
// Carriage I of the current level placed on the link segment under it: moved onto
// the segment's line by the foot of the perpendicular, its reference the segment's
// first node. False, nothing changed, when no link lies under it.
bool CARRELLO_SU_ASTA(int I);
// The strip command of icon CODICE. SUBITO out: an icon picked instead of the point
// a command asked for, to be handled at once (0 none). J: the redraw value of the
// printed table ("Tutto" sets it to 1).
SeguitoDig COMANDO_DIG(int CODICE, float& X, float& Y, int& J, bool& ACCETTATO, int& SUBITO);
// The end ("   FINE") and stop ("  STOP") buttons. J: the value of the loop's first
// full redraw, shown in the printed table.
SeguitoDig FINE_DIG(int J, bool& ACCETTATO);
SeguitoDig STOP_DIG(bool& ACCETTATO);
// The node table of the current level (nodes 1..NNODI) written to unit 2.
void TABELLA_DIG(int J);
