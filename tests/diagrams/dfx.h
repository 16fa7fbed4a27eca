#pragma once
// Fixtures of the diagram tests: a working directory per test, the tables reset, and
// result files written straight in the layout of the kinematic analysis from
// closed-form mechanics.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../common/records.h"
#include "../common/tempdir.h"
#include "../common/world_pixel.h"
#include "app/fileio.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/cursor.h"
#include "app/menu.h"
#include "app/valuedlg.h"
#include "diagrams/datiscelta.h"
#include "diagrams/output1.h"
#include "diagrams/plot1d.h"
#include "diagrams/rifrel.h"
#include "gears/gears.h"
#include "graphics/device.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "laws/allpos.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/format.h"
#include "platform/units.h"

namespace dfx {

namespace fs = std::filesystem;
inline constexpr double PI = 3.14159265358979323846;

// Framed records: 4-byte count, data, count.
inline void put(std::ofstream& f, const std::vector<float>& v) {
  const int32_t n = int32_t(v.size() * 4);
  f.write(reinterpret_cast<const char*>(&n), 4);
  f.write(reinterpret_cast<const char*>(v.data()), n);
  f.write(reinterpret_cast<const char*>(&n), 4);
}
using test_common::records;
inline std::vector<std::string> lines(const std::string& name) {
  std::ifstream f(name);
  std::vector<std::string> v;
  for (std::string s; std::getline(f, s);) v.push_back(s);
  return v;
}

// One step of the mechanism: node positions, velocities, accelerations, driver
// values and unknown rates.
struct Step {
  float t = 0;
  std::vector<float> x, y, vx, vy, ax, ay;  // per node, from index 0 = node 1
  std::vector<float> drv;                    // per driver: pos, vel, acc
  std::vector<float> unk;                    // per unknown: vel, acc
};

// The positions file written again, its last record marked as a jam.
inline void write_jammed_positions(const std::vector<Step>& steps) {
  std::ofstream xy(NOMEXY.str(), std::ios::binary | std::ios::trunc);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const Step& s = steps[k];
    std::vector<float> r{0.0f, s.t};
    if (k + 1 == steps.size()) {
      const int32_t t = -1;
      std::memcpy(&r[0], &t, 4);
    }
    for (std::size_t i = 0; i < s.x.size(); ++i) {
      r.push_back(s.x[i]);
      r.push_back(s.y[i]);
    }
    put(xy, r);
  }
}

// Writes the four result files and the law files of the drivers.
inline void write_results(const std::vector<Step>& steps, int ndrv) {
  std::ofstream xy(NOMEXY.str(), std::ios::binary), svn(NOMESVN.str(), std::ios::binary),
      svg(NOMESVG.str(), std::ios::binary), sva(NOMESVA.str(), std::ios::binary);
  std::vector<std::ofstream> il;
  for (int d = 1; d <= ndrv; ++d) {
    char name[32];
    std::snprintf(name, sizeof name, "il%02d.%s", d, PID.str().c_str());
    UNITINP.NUNIT(d) = 10 + d;
    UNITINP.NOMEFILE(d) = name;
    il.emplace_back(name, std::ios::binary);
  }
  for (const Step& s : steps) {
    const std::size_t nn = s.x.size();
    std::vector<float> r{0.0f, s.t};
    for (std::size_t i = 0; i < nn; ++i) {
      r.push_back(s.x[i]);
      r.push_back(s.y[i]);
    }
    put(xy, r);
    r = {s.t};
    for (std::size_t i = 0; i < nn; ++i) {
      r.push_back(s.vx[i]);
      r.push_back(s.vy[i]);
      r.push_back(s.ax[i]);
      r.push_back(s.ay[i]);
    }
    put(svn, r);
    r = {s.t};
    for (std::size_t i = 0; i < nn; ++i) {
      r.push_back(0.0f);
      r.push_back(1.0f);
      r.push_back(0.0f);
    }
    put(svg, r);
    r = {s.t};
    r.insert(r.end(), s.unk.begin(), s.unk.end());
    put(sva, r);
    for (int d = 0; d < ndrv; ++d) put(il[std::size_t(d)], {s.t, s.drv[std::size_t(3 * d)], s.drv[std::size_t(3 * d + 1)], s.drv[std::size_t(3 * d + 2)]});
  }
  // The files are the run's, listed as the analysis lists what it writes.
  for (std::ofstream* f : {&xy, &svn, &svg, &sva}) f->close();
  for (std::ofstream& f : il) f.close();
  for (const FText<15>* n : {&NOMEXY, &NOMESVN, &NOMESVG, &NOMESVA}) SCRATCH_LISTED(n->str());
  for (int d = 1; d <= ndrv; ++d) SCRATCH_LISTED(UNITINP.NOMEFILE(d).trimmed());
}

inline void node(int i, float x, float y, int kod, int ipen = 0, int puug = 0, int pumec = 0) {
  DATAB.XM(i, 1) = x;
  DATAB.YM(i, 1) = y;
  DATAB.KOD(i, 1) = kod;
  DATAB.IPEN(i, 1) = ipen;
  DATAB.PUUG(i, 1) = puug;
  DATAB.PUMEC(i, 1) = pumec;
  if (DATAB.NNODI(1) < i) DATAB.NNODI(1) = i;
  DATAB.VERCO(1) = 1;
}
inline void vec(int v, int a, int b, int code, int rot = 0, int lin = 0, int dip = 0) {
  DATAC.MATEST(1, v) = a;
  DATAC.MATEST(2, v) = b;
  DATAC.KODE(v) = code;
  DATAC.NVINP(1, v) = rot;
  DATAC.NVINP(2, v) = lin;
  DATAC.INDDIP(v) = dip;
  if (DATAC.NUMVET < v) DATAC.NUMVET = v;
}
inline void rotary(int d, int n1, int n2, int v) {
  if (LEGINP.NINP(1) < d) LEGINP.NINP(1) = d;
  LEGINP.ITIPO(d, 1) = 1;
  LEGINP.NODINP1(d, 1) = n1;
  LEGINP.NODINP2(d, 1) = n2;
  LEGINP.NVET(d, 1) = v;
  LEGINP.ISOTTP(d, 1) = 3;
}
// World window centred on (x, y), 200 mm wide.
inline void window_at(float x, float y) {
  SWINDO(0, 1, 0, 1);
  VWINDO(x - 100, 200, y - 75, 150);
}

// Crank of radius R turning at OMEGA from angle 0 about node 1 (frame); node 2 the tip.
inline constexpr float R = 40.0f;
inline std::vector<Step> crank_steps(double omega, double tmax, double h) {
  std::vector<Step> v;
  for (int k = 0;; ++k) {
    const double t = k * h;
    if (t > tmax + h / 2) break;
    const double th = omega * t;
    Step s;
    s.t = float(t);
    s.x = {0.0f, float(R * std::cos(th))};
    s.y = {0.0f, float(R * std::sin(th))};
    s.vx = {0.0f, float(-R * omega * std::sin(th))};
    s.vy = {0.0f, float(R * omega * std::cos(th))};
    s.ax = {0.0f, float(-R * omega * omega * std::cos(th))};
    s.ay = {0.0f, float(-R * omega * omega * std::sin(th))};
    s.drv = {float(th), float(omega), 0.0f};
    v.push_back(s);
  }
  return v;
}
inline void crank(double omega, double tmax, double h) {
  node(1, 0, 0, 1);
  node(2, R, 0, 4, 1);
  vec(1, 1, 2, 6, 1);
  rotary(1, 2, 1, 1);
  LEGINP.PASSO(1) = float(h);
  LEGINP.TMAX(1) = float(tmax);
  write_results(crank_steps(omega, tmax, h), 1);
  TFINE_RIS = float(tmax);
  CINEMATICA_OK = true;
}

// Pixel of the client area where the world point (x, y) lies in the scheme band of
// command V (the top four tenths of the screen, the world window in force when the
// command starts, widened to the band's shape). The windows are given back.
inline void band_pixel(float x, float y, int& px, int& py) {
  float sx0, sw, sy0, sh, x1, x2, y1, y2;
  SEESW(sx0, sw, sy0, sh);
  SEEDW(x1, x2, y1, y2);
  SWINDO(0, 1, 0.6f, 0.4f);
  float a = x1, b = x2 - x1, c = y1, d = y2 - y1;
  RWINDO(a, b, c, d);
  test_common::world_pixel(x, y, px, py);
  SWINDO(sx0, sw, sy0, sh);
  VWINDO(x1, x2 - x1, y1, y2 - y1);
}

// band_pixel from inside command V, whose window is in force at its prompt: the
// command's own window first, the band put back as the command leaves it.
inline void band_pixel_in_v(float x, float y, int& px, int& py) {
  SWINDO(0, 1, 0, 1);
  VWINDO(VSTATO.WX0, VSTATO.WDX, VSTATO.WY0, VSTATO.WDY);
  band_pixel(x, y, px, py);
  SWINDO(0, 1, 0.6f, 0.4f);
  float x0 = VSTATO.WX0, dx = VSTATO.WDX, y0 = VSTATO.WY0, dy = VSTATO.WDY;
  RWINDO(x0, dx, y0, dy);
}

class Dir : public ::testing::Test {
 protected:
  fs::path dir, old;
  void SetUp() override {
    fio::close_all();
    RESET_DATAB();
    RESET_DATAC();
    RESET_STATE();
    RESET_GEARS();
    RESET_GUIDE();
    RESET_KIN();
    reset_leginp();
    reset_unitinp();
    RESET_DATISCELTA();
    RESET_GRAFVIEW();
    RESET_RIFREL();
    RESET_KEYS();
    RESETFLAGS();
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(48, 128);
    WRITEWINDOWSIZE(1024, 768);
    platform::script_ui().reset();
    platform::script_keys().reset();
    platform::script_keys().install();
    old = fs::current_path();
    dir = test_common::enter_temp_dir("varlo_diag_");
    INIT_SCRATCH_NAMES();
    DATAB.LIVELLO = 1;
  }
  void TearDown() override {
    // The scripted user's answers were all taken, each where it was meant.
    EXPECT_EQ(platform::script_keys().pending(), 0u);
    EXPECT_TRUE(platform::script_ui().dialog_actions.empty());
    EXPECT_TRUE(platform::script_ui().box_answers.empty());
    fio::close_all();
    fs::current_path(old);
    fs::remove_all(dir);
  }
  void keys(std::string_view s) { platform::script_keys().text(s); }
  // The user points at (x, y) of the scheme of command V and presses KEY.
  void pick_at(float x, float y, char key) {
    int px = 0, py = 0;
    band_pixel(x, y, px, py);
    platform::script_keys().move(px, py);
    platform::script_keys().key(key);
  }
  // The user ends the pick with Ctrl+KEY and types the node number N (the pick is at
  // the node), or with N 0 the two coordinates.
  void typed_pick(char key, int n, float x = 0, float y = 0) {
    ASSERT_TRUE(platform::script_keys().ext(std::string("Ctrl+") + key));
    answer(std::to_string(n));
    if (n != 0) return;
    answer(fio::list_real(x));
    answer(fio::list_real(y));
  }
  // A value typed in the next value dialog and confirmed; cancel() cancels it.
  static void answer(const std::string& v) {
    platform::script_ui().dialog_set_text(ID_VALORE, v);
    platform::script_ui().dialog_press(platform::IDOK);
  }
  static void cancel() { platform::script_ui().dialog_press(platform::IDCANCEL); }
  std::vector<std::string> shown() const {
    std::vector<std::string> t;
    for (const auto& s : platform::script_ui().shown) t.push_back(s.text);
    return t;
  }
  bool shown_has(std::string_view x) const {
    for (const auto& s : platform::script_ui().shown)
      if (s.text.find(x) != std::string::npos) return true;
    return false;
  }
};

}  // namespace dfx
