#pragma once
// A drawing device that records what the graphics layer draws: every line as a
// segment in world coordinates with its colour and style, every text with its
// colour and text cell. It maps world to viewport as the run-time does (the world
// window onto the viewport's corner pixels, y up), so relative moves work.
#include <cmath>
#include <string>
#include <vector>

#include "graphics/device.h"

struct Segmento {
  double x1, y1, x2, y2;
  int colore;
  uint16_t stile;
};

struct Scritta {
  std::string testo;
  int colore;
  int riga, colonna;
  double x, y;  // pen in world coordinates when written
};

class Registratore : public gfx::Device {
 public:
  std::vector<Segmento> segmenti;
  std::vector<Scritta> scritte;
  std::vector<std::pair<double, double>> pixel;
  int riempimenti = 0;
  int col = 15, col_testo = 15, sfondo = 0, riga = 1, colonna = 1;
  uint16_t stile = 0xFFFF;
  bool xor_on = false;
  int l = 0, t = 0, r = 100, b = 100;
  double wx1 = 0, wy1 = 0, wx2 = 100, wy2 = 100;
  double px = 0, py = 0;  // pen, world
  int w = 1024, h = 768, righe = 48, colonne = 128;
  std::string titolo;

  void pulisci() {
    segmenti.clear();
    scritte.clear();
    pixel.clear();
    riempimenti = 0;
  }

  void a_vista(double x, double y, int& vx, int& vy) const {
    vx = int(std::lround((x - wx1) / (wx2 - wx1) * (r - l)));
    vy = int(std::lround((wy2 - y) / (wy2 - wy1) * (b - t)));
  }
  void da_vista(int vx, int vy, double& x, double& y) const {
    x = wx1 + double(vx) / (r - l) * (wx2 - wx1);
    y = wy2 - double(vy) / (b - t) * (wy2 - wy1);
  }

  void set_viewport(int L, int T, int R, int B) override { l = L; t = T; r = R; b = B; }
  void set_window(double x1, double y1, double x2, double y2) override { wx1 = x1; wy1 = y1; wx2 = x2; wy2 = y2; }
  void view_to_world(int vx, int vy, double& x, double& y) override { da_vista(vx, vy, x, y); }
  void move_to_w(double x, double y) override { px = x; py = y; }
  void line_to_w(double x, double y) override {
    segmenti.push_back({px, py, x, y, col, stile});
    px = x;
    py = y;
  }
  void pixel_w(double x, double y) override { pixel.emplace_back(x, y); }
  void pen_w(double& x, double& y) override { x = px; y = py; }
  void move_to_v(int x, int y) override { da_vista(x, y, px, py); }
  void line_to_v(int x, int y) override {
    double a, c;
    da_vista(x, y, a, c);
    line_to_w(a, c);
  }
  void pixel_v(int x, int y) override {
    double a, c;
    da_vista(x, y, a, c);
    pixel.emplace_back(a, c);
  }
  void pen_v(int& x, int& y) override { a_vista(px, py, x, y); }
  void set_color(int c) override { col = c; }
  int color() override { return col; }
  void set_text_color(int c) override { col_testo = c; }
  void set_bk_color(int c) override { sfondo = c; }
  int bk_color() override { return sfondo; }
  void clear_screen() override {}
  void rectangle_v(bool fill, int, int, int, int) override { riempimenti += fill; }
  void rectangle_w(bool fill, double, double, double, double) override { riempimenti += fill; }
  void set_line_style(uint16_t m) override { stile = m; }
  void set_xor(bool on) override { xor_on = on; }
  void set_text_position(int rr, int cc) override { riga = rr; colonna = cc; }
  void text(std::string_view s) override { scritte.push_back({std::string(s), col, riga, colonna, px, py}); }
  // Text at the text cursor: recorded in the text colour at its cell.
  void out_text(std::string_view s) override {
    scritte.push_back({std::string(s), col_testo, riga, colonna, px, py});
    colonna += int(s.size());
  }
  void set_text_direction(int, int) override {}
  void window_config(int& W, int& H, int& R, int& C) override { W = w; H = h; R = righe; C = colonne; }
  void set_exit_quiet() override {}
  void default_mode() override {}
  void set_caption(std::string_view s) override { titolo = s; }
};

// Puts a recorder in place for the life of a test.
struct ConRegistratore {
  Registratore reg;
  ConRegistratore() { gfx::set_device(&reg); }
  ~ConRegistratore() { gfx::set_device(nullptr); }
};
