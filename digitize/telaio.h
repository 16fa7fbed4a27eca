#pragma once
// Frame links of the mechanism being digitized. A frame link (IPEN 3 at its second
// node) is part of the fixed frame: not drawn, never picked as a link, and without a
// vector in the model.

// " Telaio": the picked link becomes a frame link; its ends and the nodes joined to
// it take their frame kinds, its carriages and sliders get a direction pair of their
// own, and its drivers are deleted or made absolute. A link that cannot be made frame
// is left as it was. The pending node is kept out of the count while it works.
void ATELAIO();
// "Telaio" of the erase group: the frame links are shown, and the picked one becomes
// a moving link again with the moving kinds at its ends and joined nodes.
void CTELAIO();
