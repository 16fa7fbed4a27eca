#pragma once
// A new cycle time for driver I's law of the current level, the whole law stretched
// or compressed in time to match, its displacements kept. STATUS 0 when the law was
// changed, 1 when nothing was changed (a time not positive, or a law file that could
// not be rewritten, reported).
void MOD_TCICLO(int I, float TNEW, int& STATUS);
