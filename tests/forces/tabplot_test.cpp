// The table diagram: the sample file against the table's closed form, and what is
// drawn, through a recording device.
#include <cstdlib>
#include <sstream>

#include "../graphics/recorder.h"
#include "forces/spline.h"
#include "forces/tabplot.h"
#include "platform/format.h"
#include "tfx.h"

using namespace tfx;

namespace {

using TabPlot = Tab;

const std::vector<Punto> ARCO = {{0, 0}, {1, 1}, {2, 0}};

std::vector<Punto> campioni() {
  std::vector<Punto> v;
  for (const std::string& s : righe(NOMETAB())) {
    std::istringstream i(s);
    Punto p{};
    if (i >> p.x >> p.y) v.push_back(p);
  }
  return v;
}

std::vector<Segmento> di_colore(const Registratore& r, int c) {
  std::vector<Segmento> v;
  for (const Segmento& s : r.segmenti)
    if (s.colore == c) v.push_back(s);
  return v;
}

// The arc's broken line, and the same line repeated with period 2.
double arco(double x) { return x <= 1 ? x : 2 - x; }

}  // namespace

TEST_F(TabPlot, SamplesOfTheArc) {
  metti(1, ARCO, 1, 1);
  ConRegistratore rec;
  ASSERT_TRUE(WRITE_AND_PLOT(1, NOMETAB()));
  const std::vector<Punto> c = campioni();
  ASSERT_EQ(c.size(), 201u);
  EXPECT_FLOAT_EQ(c.front().x, -0.4f);
  EXPECT_FLOAT_EQ(c.front().y, -0.4f);
  EXPECT_EQ(c.back().x, 2.4f);
  EXPECT_FLOAT_EQ(c.back().y, -0.4f);
  for (std::size_t k = 1; k < c.size(); ++k) {
    EXPECT_NEAR(c[k].x - c[k - 1].x, 0.014, 2e-6) << k;
    // Inside the range the broken line, outside it the end intervals' lines.
    const double x = c[k].x;
    const double atteso = x < 0 ? x : x > 2 ? 2 - x : arco(x);
    EXPECT_NEAR(c[k].y, atteso, 1e-5) << x;
  }
  EXPECT_TRUE(shown("box").empty());
}

TEST_F(TabPlot, WhatIsDrawn) {
  metti(1, ARCO, 1, 1);
  ConRegistratore rec;
  ASSERT_TRUE(WRITE_AND_PLOT(1, NOMETAB()));
  const Registratore& r = rec.reg;
  // Ticks: eleven short uprights across the viewport, then the zero line.
  const std::vector<Segmento> asse = di_colore(r, 4);
  ASSERT_EQ(asse.size(), 12u);
  for (int k = 0; k <= 10; ++k) {
    const Segmento& s = asse[std::size_t(k)];
    EXPECT_NEAR(s.x1, 0.04 + 0.092 * k, 1e-6);
    EXPECT_NEAR(s.x2, s.x1, 1e-9);
    EXPECT_NEAR(s.y1, 0.52, 1e-6);
    EXPECT_NEAR(s.y2, 0.48, 1e-6);
  }
  EXPECT_EQ(asse[11].x1, 0.0);
  EXPECT_EQ(asse[11].x2, 1.0);
  EXPECT_NEAR(asse[11].y1, 0.5, 1e-9);
  // A diamond with its cross at each point: six strokes, a 40th of YB high, a 60th of
  // the sampled range wide.
  const std::vector<Segmento> segni = di_colore(r, 9);
  ASSERT_EQ(segni.size(), 18u);
  for (std::size_t p = 0; p < 3; ++p) {
    const Segmento& su = segni[6 * p + 4];  // the upright of the cross
    EXPECT_NEAR(su.x1, ARCO[p].x, 1e-6);
    EXPECT_NEAR(su.y1, ARCO[p].y - 1.0 / 40, 1e-6);
    EXPECT_NEAR(su.y2, ARCO[p].y + 1.0 / 40, 1e-6);
    const Segmento& tr = segni[6 * p + 5];
    EXPECT_NEAR(tr.x2 - tr.x1, 2 * 2.8 / 60, 1e-6);
  }
  // The curve: 200 strokes from the first to the last sample.
  const std::vector<Segmento> curva = di_colore(r, 8);
  ASSERT_EQ(curva.size(), 200u);
  EXPECT_NEAR(curva.front().x1, -0.4, 1e-6);
  EXPECT_NEAR(curva.back().x2, 2.4, 1e-6);
  // The ends of the range, from -YB to YB, YB being 1.
  std::vector<Segmento> estremi;
  for (const Segmento& s : di_colore(r, 7))
    if (s.x1 == s.x2) estremi.push_back(s);
  ASSERT_EQ(estremi.size(), 2u);
  EXPECT_EQ(estremi[0].x1, 0.0);
  EXPECT_EQ(estremi[1].x1, 2.0);
  EXPECT_FLOAT_EQ(float(estremi[0].y1), -1.0f);
  EXPECT_FLOAT_EQ(float(estremi[0].y2), 1.0f);
  // The window: a 25th of the range and of YB more on each side.
  EXPECT_NEAR(GFXSTATO.XMIN, -0.4 - 2.8 / 25, 1e-6);
  EXPECT_NEAR(GFXSTATO.YRANGE, 2 * 1.04, 1e-6);
  // Labels of the two ends, in six characters.
  std::vector<std::string> testi;
  for (const Scritta& s : r.scritte)
    if (s.colore == 7) testi.push_back(s.testo);
  EXPECT_EQ(testi, (std::vector<std::string>{"  -0.4", "   2.4"}));
}

TEST_F(TabPlot, LabelsThatDoNotFit) {
  ConRegistratore rec;
  ASF1(-3.04f, 12345.6f);
  ASSERT_EQ(rec.reg.scritte.size(), 2u);
  EXPECT_EQ(rec.reg.scritte[0].testo, "  -3.0");
  EXPECT_EQ(rec.reg.scritte[1].testo, "******");
}

TEST_F(TabPlot, MarginsByTheOutsideMode) {
  struct Caso {
    int interp, fuori;
    double (*atteso)(double);
  } casi[] = {
      {1, 3, [](double x) { return x < 0 || x > 2 ? 0.0 : arco(x); }},
      {1, 2, [](double x) { return arco(x < 0 ? x + 2 : x > 2 ? x - 2 : x); }},
      {1, 0, [](double x) { return x < 0 || x > 2 ? 0.0 : arco(x); }},
      // An interpolation other than linear and spline: a flat line, the points marked.
      {0, 1, [](double) { return 0.0; }},
      // The spline of the arc, 1.5u - 0.5u^3, constant outside.
      {2, 3, [](double x) {
         const double u = x < 0 || x > 2 ? 0 : x <= 1 ? x : 2 - x;
         return 1.5 * u - 0.5 * u * u * u;
       }},
  };
  for (const Caso& c : casi) {
    metti(1, ARCO, c.interp, c.fuori);
    CALCOLA_SPLINE(1, 1);
    ConRegistratore rec;
    ASSERT_TRUE(WRITE_AND_PLOT(1, NOMETAB()));
    for (const Punto& p : campioni()) EXPECT_NEAR(p.y, c.atteso(p.x), 2e-5) << c.interp << c.fuori << " at " << p.x;
    EXPECT_EQ(di_colore(rec.reg, 9).size(), 18u);
  }
}

TEST_F(TabPlot, ATableWithoutPointsIsNotPlotted) {
  DATIFORZE.TABELLA(4, 1).NOME = std::string_view("vuota.tab\0", 10);
  ConRegistratore rec;
  EXPECT_FALSE(WRITE_AND_PLOT(4, NOMETAB()));
  EXPECT_EQ(shown("box"), std::vector<std::string>{"Errore nel numero punti della tabella vuota.tab"});
  EXPECT_TRUE(rec.reg.segmenti.empty());
  EXPECT_FALSE(fs::exists(NOMETAB()));
  // A name without its NUL is shown without its padding.
  ui().reset();
  DATIFORZE.TABELLA(4, 1).NOME = "vuota.tab";
  EXPECT_FALSE(WRITE_AND_PLOT(4, NOMETAB()));
  EXPECT_EQ(shown("box"), std::vector<std::string>{"Errore nel numero punti della tabella vuota.tab"});
}

TEST_F(TabPlot, ATableOfZerosKeepsAWindowOfHeight) {
  metti(1, {{0, 0}, {1, 0}, {3, 0}});
  ConRegistratore rec;
  ASSERT_TRUE(WRITE_AND_PLOT(1, NOMETAB()));
  EXPECT_GT(GFXSTATO.YRANGE, 0.0);
  EXPECT_TRUE(std::isfinite(GFXSTATO.YRANGE));
  for (const Segmento& s : rec.reg.segmenti) EXPECT_TRUE(std::isfinite(s.y1) && std::isfinite(s.y2));
}

TEST_F(TabPlot, TheSampleFileIsTheRunsOwn) {
  metti(1, ARCO);
  ConRegistratore rec;
  ASSERT_TRUE(WRITE_AND_PLOT(1, NOMETAB()));
  EXPECT_EQ(NOMETAB(), "tab." + PID.str());
  EXPECT_FALSE(PID.str().empty());
  EXPECT_TRUE(fs::exists(NOMETAB()));
  // A longer file from before is rewritten from its start.
  scrivi(NOMETAB(), std::string(20000, '9') + "\n");
  ASSERT_TRUE(WRITE_AND_PLOT(1, NOMETAB()));
  EXPECT_EQ(campioni().size(), 201u);
  EXPECT_EQ(righe(NOMETAB()).size(), 201u);
  // A sample file that cannot be opened is named in the message.
  fs::remove(NOMETAB());
  fs::create_directory(NOMETAB());
  EXPECT_FALSE(WRITE_AND_PLOT(1, NOMETAB()));
  EXPECT_EQ(shown("box"), std::vector<std::string>{"Errore nella apertur del file " + NOMETAB() + "\n    Premi un tasto..."});
}
