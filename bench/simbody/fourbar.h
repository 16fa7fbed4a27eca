#pragma once
// The four-bar of the dynamics benchmark in Simbody, built in its own translation
// unit: Simbody's headers compile as C++17 only.

struct SimbodyFourBar {
  double g, th0, t_end;      // gravity (m/s^2, along -y), start crank angle, end time
  double cx, cy, ground;     // joint C at the start, frame hinge D at (ground, 0), m
  double len[3], mass[3], inertia[3], xg[3], yg[3];  // crank, coupler, rocker
};

// The crank angle at t_end, integrated by Runge-Kutta-Merson to the accuracy given.
double simbody_four_bar(const SimbodyFourBar& f, double accuracy);
