// A change of the frame's size while S animates the four-bar read from the archive:
// the animation goes on at the new size, each step after the change drawn as S
// started at that size draws it, its steps following on one after the other.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../common/surface_image.h"
#include "../modify/road_fx.h"
#include "app/keys.h"
#include "app/state.h"
#include "graphics/simula.h"
#include "kinematics/kinstate.h"
#include "platform/runtime.h"
#include "platform/surface.h"

using platform::script_keys;

namespace {

// The frame starts with a client area of 1024 x 740 pixels; the graphics window is the
// client area less 30 pixels each way.
constexpr int kW = 1000, kH = 800;
constexpr int kGraficaW = kW - 30, kGraficaH = kH - 30;
constexpr char ESC = 27;

struct Caso {
  const char* nome;
  bool passo_passo;  // step mode: each step waits for the person's right arrow
};

struct Animazione : roadfx::ModRoad, ::testing::WithParamInterface<Caso> {
  static platform::Surface& s() { return platform::surface(platform::UNIT_MAIN); }
  static std::vector<uint32_t> immagine() { return test_common::surface_image(s()); }
  // The step of the animation on the screen: the record of the positions file, from 1,
  // by its time (the analysis steps of 0.05 s from 0).
  static int passo() { return int(std::lround(TEMPO / 0.05f)) + 1; }

  struct Corsa {
    std::vector<int> passi;  // the steps seen at the animation's waits, in order
    std::vector<uint32_t> foto;
    int larghezza = 0, altezza = 0;
  };
  // S from " G > ", the frame resized at the main prompt before it (RESIZE 0) or at the
  // wait after step RESIZE; at the wait after step FOTO the picture is taken and the
  // person's Escape ends S. FERMA: at step FOTO S is stopped instead (a key that is no
  // command) and the picture is taken at its prompt, after a resize there when RESIZE
  // is later than FOTO.
  Corsa anima(int resize, int foto, bool ferma = false) {
    Corsa c;
    PASSO_PASSO = GetParam().passo_passo;
    step(" G > ", [resize] {
      if (resize == 0) script_keys().resize(kW, kH);
      keys("S");
    });
    // At every wait of the animation (the analysis before it done), until the picture.
    std::function<void()> attesa = [&, resize, foto] {
      if (CINEMATICA_OK) {
        const int p = passo();
        if (c.passi.empty() || c.passi.back() != p) {
          c.passi.push_back(p);
          if (p == resize) platform::set_frame_client_area(kW, kH);
        }
        // A key the animation's poll finds, or in step mode the key the wait takes next.
        auto tasto = [](char k) {
          if (!PASSO_PASSO)
            CHPRES(k);
          else if (k == ESC)
            script_keys().ext("Esc");
          else
            keys(std::string(1, k));
        };
        if (p == foto && ferma) {
          tasto('X');
          if (resize > foto) step(" S >  Tempo", [] { script_keys().resize(kW, kH); });
          step(" S >  Tempo", [&c] {
            c.foto = immagine();
            c.larghezza = s().width();
            c.altezza = s().height();
            keys("G");
          });
          return;
        }
        if (p == foto) {
          c.foto = immagine();
          c.larghezza = s().width();
          c.altezza = s().height();
          tasto(ESC);
          return;
        }
        if (PASSO_PASSO) script_keys().ext("Right");
      }
      step(" G > ", attesa);
    };
    step(" G > ", attesa);
    EXPECT_TRUE(run());
    return c;
  }
};

// Resized at step 5, the animation goes on through steps 6 to 10 at the new size, in
// its mode; step 10, where the frame's symbols are drawn again, is the picture of S
// started at the new size at its step 10, pixel for pixel.
TEST_P(Animazione, GoesOnAtTheNewSizeAsIfStartedThere) {
  const Corsa c = anima(5, 10);
  EXPECT_EQ(c.larghezza, kGraficaW);
  EXPECT_EQ(c.altezza, kGraficaH);
  EXPECT_EQ(c.passi, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(PASSO_PASSO, GetParam().passo_passo);
  TearDown();
  SetUp();
  const Corsa da_capo = anima(0, 10);
  ASSERT_EQ(da_capo.larghezza, kGraficaW);
  ASSERT_EQ(c.foto.size(), da_capo.foto.size());
  int diversi = 0;
  for (std::size_t i = 0; i < c.foto.size(); ++i) diversi += c.foto[i] != da_capo.foto[i];
  EXPECT_EQ(diversi, 0);
}

// Stopped at step 10 and resized at its prompt, S shows the step on the screen at the
// new size, as S started at that size and stopped there shows it, its prompt waiting.
TEST_P(Animazione, AtItsPromptTheStepIsDrawnAnew) {
  const Corsa c = anima(11, 10, true);
  EXPECT_EQ(c.larghezza, kGraficaW);
  EXPECT_EQ(c.altezza, kGraficaH);
  TearDown();
  SetUp();
  const Corsa da_capo = anima(0, 10, true);
  ASSERT_EQ(da_capo.larghezza, kGraficaW);
  ASSERT_EQ(c.foto.size(), da_capo.foto.size());
  int diversi = 0;
  for (std::size_t i = 0; i < c.foto.size(); ++i) diversi += c.foto[i] != da_capo.foto[i];
  EXPECT_EQ(diversi, 0);
}

INSTANTIATE_TEST_SUITE_P(Modi, Animazione,
                         ::testing::Values(Caso{"continua", false}, Caso{"passo_passo", true}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace
