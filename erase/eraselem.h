#pragma once
// The "Nodo/Asta" button of digitizing: one pick with the graphic cursor erases the
// node under it with its coincident nodes (a guide's node with its guide first), or
// else the link under it. The node table ends with the slot of the node being placed,
// which takes no part in the removal and is cleared afterwards.
// ERASED: unchanged when the pick falls on the icon strip, false when nothing lies
// under the point, true when something was erased.
void ERASELEM(bool& ERASED);
