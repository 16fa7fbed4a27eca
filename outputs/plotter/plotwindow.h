#pragma once
// Coordinates, windows and the one emitter of pen movements of the HP-GL driver.
// Plotter units are the integers of the file, 4.02 to a tenth of a millimetre; page
// coordinates are tenths of a millimetre from the page origin; user coordinates are
// mapped onto the plotter window by the user window. Conversions round halves away
// from zero, in single precision.

inline constexpr float UNITA_DECIMO = 4.02f;  // plotter units per tenth of a millimetre

int NINT(float X);
void PWIND(int X, int W, int Y, int H);
void IWSET();
void UWIND(float X0, float W, float Y0, float H);
void RWINDP(float& X0, float& W, float& Y0, float& H);
void PSEEDW(int& X1, int& X2, int& Y1, int& Y2);
void PRIQUADRO();
// One pen movement: IX, IY absolute or relative as IMODO says; CMD "PU" or "PD".
// Pen-up moves outside the window are dropped, draws are clipped.
void XYPLT(int IX, int IY, const char* CMD);
void XYPLT_OLD(double IX, double IY, const char* CMD);
// Clips the segment to the rectangle: -1 outside (nothing changed), 0 inside
// (unchanged), 1 cut (the ends moved onto the rectangle).
int CLIP(double& X0, double& Y0, double& X1, double& Y1, double XMIN, double XMAX, double YMIN, double YMAX);

bool GET_PLOT_MODE();
void GET_PLOTTER_LIMIT(double& XMIN, double& XMAX, double& YMIN, double& YMAX);
void SET_PLOTTER_POINT(double X, double Y);
void GET_PLOTTER_POINT(double& X, double& Y);
bool INPLOTTERLIMIT(double X, double Y);
