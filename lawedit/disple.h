#pragma once
// The law diagram of the base-cycle menu: displacement, velocity and acceleration of
// driver I's law read from the open unit UNIT (records of time and three values),
// each against its full scale, from T0 to T1; waits for the user, then clears the
// screen. T1 and the full scales are raised in place to at least 1.0e-4.
void DISPLE(float T0, float& T1, float& SMAX, float& VMAX, float& AMAX, int I, int UNIT);
