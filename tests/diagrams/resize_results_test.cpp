// A change of the frame's size at the prompt of a result view, through the scripted user
// on the four-bar read from the archive (a mass on every link): what the view shows is
// drawn anew at the new size as the same view started at that size draws it, pixel for
// pixel, texts included; the redraw writes no file and moves no node.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../common/surface_image.h"
#include "../modify/road_fx.h"
#include "files/vrlwrite.h"
#include "forces/masse.h"
#include "kinetostatics/ricerca.h"
#include "model/equaut.h"
#include "platform/runtime.h"
#include "platform/surface.h"

using platform::script_keys;

namespace {

// The frame starts with a client area of 1024 x 740 pixels; the graphics window is the
// client area less 30 pixels each way.
constexpr int kW = 1000, kH = 800;
constexpr int kGraficaW = kW - 30, kGraficaH = kH - 30;

// At a console line, a key or (key 0) a click on a world point.
struct Passo {
  const char* a;
  char tasto;
  float x, y;
};
struct Caso {
  const char* nome;
  const char* prima;          // keys at " G > " before the command, at the first size
  const char* comando;        // the key at " G > "
  std::vector<Passo> passi;   // the road to the picture
  const char* prompt;         // the wait that shows it
};

struct Vista : roadfx::ModRoad, ::testing::WithParamInterface<Caso> {
  void SetUp() override {
    ModRoad::SetUp();
    platform::init_text_rendering();
    // The archive's four-bar again, with a mass on every link: the reactions and the
    // driver's torque are those of its inertia.
    roadfx::quadrilatero();
    SWINDO(0, 1, 0, 1);
    VWINDO(-50, 200, -75, 150);
    bool modello = false;
    EQUAUT(modello);
    ASSERT_TRUE(modello);
    CIN_RICERCA();
    ASSERT_GT(MASSE.NELEM(1), 0);
    for (int k = 1; k <= MASSE.NELEM(1); ++k) MASSE.M(k, 1) = 1.0f;
    MASSE.INERZIA(1) = true;
    ASSERT_TRUE(SALVA_FILE_VRL(file_));
    program_fx::reset_tables();
    platform::script_ui().file_answers.assign(1, file_);  // the answer the tables' reset took
  }
  static platform::Surface& s() { return platform::surface(platform::UNIT_MAIN); }
  static std::vector<uint32_t> immagine() { return test_common::surface_image(s()); }
  // Every file of the working folder with its bytes, and the nodes' coordinates.
  std::map<std::string, std::string> cartella() const {
    std::map<std::string, std::string> c;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_))
      if (e.is_regular_file()) c[e.path().string()] = roadfx::slurp(e.path());
    for (int i = 1; i <= DATAB.NNODI(1); ++i)
      c["nodo " + std::to_string(i)] = std::to_string(DATAB.XM(i, 1)) + " " + std::to_string(DATAB.YM(i, 1));
    return c;
  }
  struct Foto {
    std::vector<uint32_t> pixel;
    int larghezza = 0, altezza = 0;
    bool intatto = true;  // the redraw left the files and the nodes as they were
  };
  // The case's view, the frame resized at " G > " before its command (PRIMA) or at its
  // prompt; the picture taken at the prompt's wait after the resize.
  Foto vista(bool prima) {
    const Caso& c = GetParam();
    Foto f;
    if (c.prima[0] != '\0') step(" G > ", [&c] { keys(c.prima); });
    step(" G > ", [&c, prima] {
      if (prima) script_keys().resize(kW, kH);
      keys(c.comando);
    });
    for (const Passo& p : c.passi)
      step(p.a, [p] {
        if (p.tasto != 0)
          keys(std::string(1, p.tasto));
        else
          clicca(p.x, p.y);
      });
    std::map<std::string, std::string> prima_del_resize;
    if (!prima)
      step(c.prompt, [&] {
        prima_del_resize = cartella();
        script_keys().resize(kW, kH);
      });
    step(c.prompt, [&] {
      if (!prima) f.intatto = cartella() == prima_del_resize;
      f.pixel = immagine();
      f.larghezza = s().width();
      f.altezza = s().height();
      keys("G");
    });
    EXPECT_TRUE(run());
    return f;
  }
};

TEST_P(Vista, IsDrawnAnewAsStartedAtTheNewSize) {
  const Foto dopo = vista(false);
  EXPECT_EQ(dopo.larghezza, kGraficaW);
  EXPECT_EQ(dopo.altezza, kGraficaH);
  EXPECT_TRUE(dopo.intatto);
  TearDown();
  SetUp();
  const Foto da_capo = vista(true);
  ASSERT_EQ(da_capo.larghezza, kGraficaW);
  ASSERT_EQ(dopo.pixel.size(), da_capo.pixel.size());
  int diversi = 0;
  for (std::size_t i = 0; i < dopo.pixel.size(); ++i) diversi += dopo.pixel[i] != da_capo.pixel[i];
  EXPECT_EQ(diversi, 0);
}

const float X3 = 40 + roadfx::A4, Y3 = roadfx::H4;  // the coupler's joint with the rocker

INSTANTIATE_TEST_SUITE_P(
    Risultati, Vista,
    ::testing::Values(
        // T: the dots of the paths, the axes, "Moto Abs" and the mechanism at its start.
        Caso{"traiettorie", "", "T", {}, " T > "},
        // T, D: the continuous path of node 3 over them.
        Caso{"traiettoria_nodo", "", "T", {{" T > ", 'D', 0, 0}, {"INDICA IL NODO", 0, X3, Y3}}, " T > "},
        // K on the crank, the kinetostatic analysis run before (C): its driving torque.
        Caso{"coppia_movente", "C", "K", {{"Puntare Asta/Nodo/Ingranaggio", 0, 20, 0}}, " K > "},
        // K on the crank-coupler joint, the crank's side, polar: both polar panels.
        Caso{"reazione_polare", "C", "K",
             {{"Puntare Asta/Nodo/Ingranaggio", 0, 40, 0}, {"Puntare un'Asta o il Nodo", 0, 20, 0},
              {"Reazioni Vincolari Nodo", 'P', 0, 0}},
             " K > "},
        // K on the crank's frame hinge, twice: the frame's reaction.
        Caso{"reazione_telaio", "C", "K",
             {{"Puntare Asta/Nodo/Ingranaggio", 0, 0, 0}, {"Puntare un'Asta o il Nodo", 0, 0, 0}}, " K > "}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace
