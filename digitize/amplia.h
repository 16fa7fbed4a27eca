#pragma once
// Extension of the mechanism of the current level by digitizing again (key # of the
// modify command): the digitizing loop runs on the existing mechanism until its end
// command accepts a mechanism whose vector model can be built, or the user stops.
//
// Accepted: the links are rebuilt, each keeps its mass, inertia and centre of mass
// when its two end nodes are those of a link before, new links start with none;
// couples follow their links; isolated nodes are purged, the vector model built and
// the window fitted to the nodes. Stopped: the mechanism comes back exactly as it
// was, every table, gear, guide, force, mass and the world window. The scratch copy
// "varlo." + PID exists while the loop runs; a copy that cannot be written is
// reported and the extension does not start.
#include <string>

void AMPLIA();

// Name of the scratch copy of this run: "varlo." and the process id.
std::string NOME_AMPLIA();
