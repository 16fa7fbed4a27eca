#pragma once
// The strip commands of the digitizing loop that work on the node and driver tables
// of the current level: driver entry and erasure, erasure of the last node or of
// everything, and the change of a node's constraint. Each returns where the loop
// goes on.
#include "digitize/digita1.h"

// Icons 14, 15, 16 (add a rotary absolute, linear, rotary relative driver) and 17
// (erase the driver at the picked link or carriage). SUBITO out: an icon picked
// instead of the point, for the loop to handle at once.
SeguitoDig MOVENTE_DIG(int CODICE, float& X, float& Y, int& SUBITO);
// "Ultimo": the last node goes (both points of a direction pair), with what names it.
SeguitoDig ULTIMO_DIG();
// "Tutto": after a Yes, no nodes, drivers, gears or guides on the level and the
// digitizing state as at entry. J out: the redraw value of the printed table.
SeguitoDig TUTTO_DIG(int& J);
// " Cambio Vincolo": the picked node and its coincident nodes take the kind of the
// node-kind icon picked next.
SeguitoDig CAMBIO_VINCOLO_DIG(float& X, float& Y);
