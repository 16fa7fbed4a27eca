#pragma once
// The masses command: links picked one by one, each given its mass, its moment of
// inertia about the centre of mass and the position of that centre.

// The pick loop; returns to the command loop on Escape at the pick or G.
void INERZ1();
// The editor of link IEL; KEY comes back 'G' (leave the command) or 'P' (next link).
void INERZ2(int IEL, char& KEY);
