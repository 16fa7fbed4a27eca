#pragma once
// Diagram of one driver's tabulated law over the whole drawing area: displacement,
// velocity and acceleration, each over its own full scale, under a band that shows the
// law's segments coloured by shape and numbered.

// T0, TC: the time axis (s); TC, SMAX, VMAX, AMAX are raised in place to at least
// 1.0e-4. I: the driver (current level); UNIT: its open tabulation, rewound here and
// left open. Nothing is drawn beyond the law's end time TFINE. A read fault is
// reported and the drawing abandoned.
void DISPLE0(float T0, float& TC, float& SMAX, float& VMAX, float& AMAX, int I, int UNIT);
// The page of a law diagram of driver I: the screen cleared, the end time TC and the
// three full scales raised in place to at least 1.0e-4, then the heading: the frame
// of the upper band, the driver's number, the full scales (the displacement in
// degrees for a rotary driver) and their units. Shared by the law diagrams of the
// segment editor and of the base cycle.
void TESTATA_LEGGE(int I, float& TC, float& SMAX, float& VMAX, float& AMAX);
// The diagram of driver I's law from its tabulation on UNIT (rewound here, left open),
// T0 to TC against the three full scales, TC and the scales raised in place to at
// least 1.0e-4: the page with its heading and time axis and the three curves; with
// TRATTI, DISPLE0's band of segments and nothing beyond the law's end time. False when
// the file failed: the first curve is then drawn up to the fault only.
bool DIAGRAMMA_LEGGE(float T0, float& TC, float& SMAX, float& VMAX, float& AMAX, int I, int UNIT, bool TRATTI);
// The diagram DIAGRAMMA_LEGGE drew last, drawn again in the graphics window in force from
// what it read: it reads no file and changes no table.
void RIDISEGNA_DIAGRAMMA_LEGGE();
// The time axis of a law diagram in the current world window (T0..TC by -1..1): the
// frame, the zero line, the end times, "[sec]" and the three quarter ticks.
void ASSE_TEMPI_LEGGE(float T0, float TC);
