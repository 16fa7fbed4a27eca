#include "bench/simbody/fourbar.h"

#include <Simbody.h>

#include <cmath>

// Three pin mobilizers (crank and rocker on the ground, coupler on the crank), the
// loop closed at C by a ball constraint. Each body's frame has its origin at the
// link's first node and its x axis towards the other, as the link's mass data are
// given.
double simbody_four_bar(const SimbodyFourBar& f, double accuracy) {
  using namespace SimTK;
  MultibodySystem system;
  SimbodyMatterSubsystem matter(system);
  GeneralForceSubsystem forces(system);
  Force::UniformGravity gravity(forces, matter, Vec3(0, -f.g, 0));
  const double bx = f.len[0] * std::cos(f.th0), by = f.len[0] * std::sin(f.th0);
  const double phi = std::atan2(f.cy - by, f.cx - bx), psi = std::atan2(0.0 - f.cy, f.ground - f.cx);
  auto body = [&](int k) {
    const Vec3 com(f.xg[k] * f.len[k], f.yg[k] * f.len[k], 0);
    const Inertia about_com(Vec3(f.inertia[k], f.inertia[k], f.inertia[k]));
    return Body::Rigid(MassProperties(f.mass[k], com, about_com.shiftFromMassCenter(com, f.mass[k])));
  };
  MobilizedBody::Pin crank(matter.Ground(), Transform(Rotation(f.th0, ZAxis), Vec3(0)), body(0), Transform());
  MobilizedBody::Pin coupler(crank, Transform(Rotation(phi - f.th0, ZAxis), Vec3(f.len[0], 0, 0)), body(1),
                             Transform());
  MobilizedBody::Pin rocker(matter.Ground(), Transform(Rotation(psi, ZAxis), Vec3(f.ground, 0, 0)), body(2),
                            Transform(Vec3(f.len[2], 0, 0)));
  Constraint::Ball close(coupler, Vec3(f.len[1], 0, 0), rocker, Vec3(0));
  system.realizeTopology();
  State s = system.getDefaultState();
  system.realize(s, Stage::Position);
  system.project(s, 1e-12);
  RungeKuttaMersonIntegrator integ(system);
  integ.setAccuracy(accuracy);
  integ.setConstraintTolerance(1e-10);
  TimeStepper ts(system, integ);
  ts.initialize(s);
  ts.stepTo(f.t_end);
  return f.th0 + ts.getState().getQ()[crank.getFirstQIndex(ts.getState())];
}
