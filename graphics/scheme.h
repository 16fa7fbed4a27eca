#pragma once
// The mechanism scheme of the current level: links as lines, a symbol at every node
// by its kind, the drivers, gears and guides over the background picture, node
// numbers, the border, and the name and title. Also the instant view of the
// mechanism at one time of the analysis, for the diagram viewers.
#include <string_view>

#include "platform/ftable.h"

// Full redraw; with ZOOM true the zoom command runs first.
void NUMNOD(bool ZOOM_PRIMA);
// Redraw over the screen, without clearing, numbers or border.
void RIDIS2(bool OMETTI, int16_t COLORE);
// One node: its symbol, the member line to the node before, the attachment mark.
void DISE2(int I, bool OMETTI, int16_t COLORE);
// The symbol of driver J of the current level.
void DISE3(int J);
// The number of node N, as the full redraw writes it.
void MARCA_N(int N);
void MARCA_N2(int N, float XMIN, float XMAX, float YMIN, float YMAX);
// Name and title of the mechanism at the bottom of the screen.
void MARCA();
// Redraw on request, when a display toggle asked for one.
void RIDISEGNA();

// Instant view: the node positions at time T read from the positions file, drawn in
// the top band of the screen while TESTO is shown.
void DIS_SCHEMA2(float T, float XMIN, float XMAX, float YMIN, float YMAX, std::string_view TESTO);
void DIS_SCHEMA_QN(float XMIN, float XMAX, float YMIN, float YMAX, std::string_view TESTO, bool MESSAGGIO_SI);
void DIS_SCHEMA(float T, float XMIN, float XMAX, float YMIN, float YMAX);

// Point list of the instant view: a node, and two more entries for every node
// attached to a link, so a full level needs 3 x 300.
inline constexpr int MAX_CLIST_SCHEMA = 900;
