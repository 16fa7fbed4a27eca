#pragma once
// Looking at tables: the plot command with its value query on the diagram, the plot
// of a table file through the spare slot 21, and the list of the current level's
// tables.

// Asks for a file of the archive (F) or a table in memory (T), plots it and offers
// the "P> " loop (? query, H help, G or Escape end); then the scheme is drawn again,
// unless the first box was left with Escape.
void PLOT_TAB();
// Plots a table file of the archive folder read into slot 21 (which no action uses
// and NUM_TAB does not count); OK is true when the diagram was drawn.
void PLFILE(bool& OK);
// The tables of the current level with their interpolation, in one box.
void ELENCA_TAB();
// One reading off the diagram on screen: the first sample at or right of the picked
// abscissa, shown with a line at it that goes again with the box. XLO and XHI are the
// first and last sample abscissae.
void RICH_VAL_NL(float XLO, float XHI);
