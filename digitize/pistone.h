#pragma once
// The piston of the digitizing strip: between two picked ends A and B, four nodes in
// consecutive slots from the pending node N0: end A; the barrel end (kind 7, joined
// to A, at 70 % of the way to B); the rod slider (kind 6 on the barrel, at 30 %);
// end B (joined to the slider unless it is a frame carriage or slider, or a new
// chain was asked for). No driver is made. Returns after end B, or after a confirmed
// stop that leaves the level as it was; with no room for four nodes it shows
// "TROPPI NODI" and returns at once.
void PISTONE();
