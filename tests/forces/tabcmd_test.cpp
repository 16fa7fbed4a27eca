// The plot command driven by the scripted user: its boxes, the file plot through the
// spare slot, the list of tables and the value query on the diagram.
#include <sstream>

#include "../graphics/recorder.h"
#include "app/valuedlg.h"
#include "forces/tabcmd.h"
#include "forces/tabplot.h"
#include "platform/format.h"
#include "tfx.h"

using namespace tfx;

namespace {

const std::vector<Punto> ARCO = {{0, 0}, {1, 1}, {2, 0}};
const char* const SCELTA = "Traccia grafico di una tabella :\n \n F : Plotta file su disco  \n \n T : Plotta tabella in memoria ";
const char* const AIUTO = " Comandi :\n\n ? :  Interroga il Grafico \n H :  Help \n\n G / Esc per terminare ";
const char* const MODO_FILE = "MODALITA DI CALCOLO:\n\n 1 : INTERPOLAZIONE LINEARE (Def.)\n 2 : SPLINE\n";
const char* const LISTA_VUOTA = "Elenco Tabelle disponibili in memoria \n\n\n\n .... premere un tasto ";

class TabCmd : public Tab {
 protected:
  Registratore rec;
  void SetUp() override {
    Tab::SetUp();
    gfx::set_device(&rec);
  }
  void TearDown() override {
    gfx::set_device(nullptr);
    Tab::TearDown();
  }
  Registratore& reg() { return rec; }
  // The user points at abscissa X of the diagram on screen and ends the pick with a
  // blank; XC is the abscissa the pick reads there.
  float pick(float x) {
    const Registratore& r = reg();
    const int px = int(std::lround((x - r.wx1) / (r.wx2 - r.wx1) * (r.r - r.l)));
    platform::script_keys().move(px + GFXSTATO.VLEFT, 300 + GFXSTATO.VTOP);
    platform::script_keys().key(' ');
    double wx, wy;
    r.da_vista(px, 300, wx, wy);
    return float(wx);
  }
  std::vector<Punto> campioni() {
    std::vector<Punto> v;
    for (const std::string& s : righe(NOMETAB())) {
      std::istringstream i(s);
      Punto p{};
      if (i >> p.x >> p.y) v.push_back(p);
    }
    return v;
  }
  // Upright lines drawn in colour C at abscissa X.
  int linee(int c, double x) {
    int n = 0;
    for (const Segmento& s : reg().segmenti) n += s.colore == c && s.x1 == s.x2 && std::fabs(s.x1 - x) < 1e-6;
    return n;
  }
  int consoles(std::string_view t) { return count("console", t); }
  // A link from (0, 0) to (40, 0) on the level, to see the scheme drawn again.
  static void asta() {
    DATAB.NNODI(1) = 2;
    DATAB.VERCO(1) = 1;
    DATAB.KOD(1, 1) = 1;
    DATAB.KOD(2, 1) = 4;
    DATAB.XM(2, 1) = 40.0f;
    DATAB.IPEN(2, 1) = 1;
  }
  bool schema() {
    for (const Segmento& s : reg().segmenti)
      if (s.x1 == 0 && s.y1 == 0 && s.x2 == 40 && s.y2 == 0) return true;
    for (const Segmento& s : reg().segmenti)
      if (s.x1 == 40 && s.y1 == 0 && s.x2 == 0 && s.y2 == 0) return true;
    return false;
  }
};

std::string risposta(const Punto& p) {
  return " Ascissa = " + fio::fmt_g(p.x, 8, 3) + "\n Ordinata = " + fio::fmt_g(p.y, 8, 3);
}

}  // namespace


TEST_F(TabCmd, ListOfTheLevelsTables) {
  keys(" ");
  ELENCA_TAB();
  EXPECT_EQ(shown("console"), std::vector<std::string>{LISTA_VUOTA});
  ui().reset();
  metti(1, ARCO, 2);
  DATIFORZE.TABELLA(1, 1).NOME = std::string_view("Molla.tab\0", 10);
  metti(2, ARCO, 1);
  DATIFORZE.TABELLA(2, 1).NOME = "smorzatore.tab";
  metti(3, ARCO, 0);
  DATIFORZE.TABELLA(3, 1).NOME = std::string_view("x.tab\0", 6);
  DATIFORZE.NUM_TAB(1) = 3;
  keys(" ");
  ELENCA_TAB();
  EXPECT_EQ(shown("console"),
            std::vector<std::string>{"Elenco Tabelle disponibili in memoria \n\n\n"
                                     "tabella n.  1   nome :   Molla.tab  -> spline \n"
                                     "tabella n.  2   nome :   smorzatore.tab  -> Lineare a tratti \n"
                                     "tabella n.  3   nome :   x.tab  -> ????? \n"
                                     "\n .... premere un tasto "});
}

TEST_F(TabCmd, QueryReadsTheSampleAtOrRightOfThePick) {
  metti(1, ARCO);
  ASSERT_TRUE(WRITE_AND_PLOT(1, NOMETAB()));
  const std::vector<Punto> c = campioni();
  float xlo, xhi;
  ESTREMI_TAB(DATIFORZE.TABELLA(1, 1), xlo, xhi);
  // Between two samples: the right-hand one, as the file holds it.
  reg().pulisci();
  const float xc = pick(0.505f);
  keys("x");
  RICH_VAL_NL(xlo, xhi);
  std::size_t k = 0;
  while (c[k].x < xc) ++k;
  ASSERT_GT(k, 0u);
  EXPECT_LT(c[k - 1].x, xc);
  EXPECT_GT(c[k].x, xc);
  EXPECT_EQ(shown("console").back(), risposta(c[k]));
  EXPECT_EQ(linee(7, c[k].x), 1);
  EXPECT_EQ(linee(0, c[k].x), 1);  // drawn again in the background colour
  // Left of the first sample: the first.
  ui().reset();
  pick(-0.47f);
  keys("x");
  RICH_VAL_NL(xlo, xhi);
  EXPECT_EQ(shown("console").back(), risposta(c.front()));
  // Beyond the last: nothing to read, the line at abscissa 0.
  ui().reset();
  reg().pulisci();
  pick(2.47f);
  keys("x");
  RICH_VAL_NL(xlo, xhi);
  EXPECT_EQ(shown("console").back(), "NON POSSO LEGGERE..");
  EXPECT_EQ(linee(7, 0.0), 1);
  EXPECT_EQ(linee(0, 0.0), 1);
  // Escape at the cursor: no box, and the file is closed again.
  ui().reset();
  platform::script_keys().ext("Esc");
  RICH_VAL_NL(xlo, xhi);
  for (const std::string& s : shown("console")) EXPECT_EQ(s.find("Ascissa"), std::string::npos);
  EXPECT_FALSE(ISOPEN_U(17));
}

TEST_F(TabCmd, QueryWithoutASampleFileShowsNothing) {
  RICH_VAL_NL(0, 1);
  EXPECT_TRUE(ui().shown.empty());
}

TEST_F(TabCmd, EscapeAtTheFirstBoxDrawsNothing) {
  asta();
  platform::script_keys().ext("Esc");
  PLOT_TAB();
  EXPECT_EQ(shown("console"), std::vector<std::string>{SCELTA});
  EXPECT_FALSE(schema());
  EXPECT_TRUE(reg().segmenti.empty());
}

TEST_F(TabCmd, ATableNumberOutsideTheCountedPlotsNothing) {
  asta();
  metti(1, ARCO);
  metti(2, ARCO);
  DATIFORZE.NUM_TAB(1) = 1;
  for (const char* n : {"0", "2", ""}) {
    ui().reset();
    reg().pulisci();
    keys("QT ");  // Q asks again; the list box takes the blank
    if (*n) {
      ui().dialog_set_text(ID_VALORE, n);
      ui().dialog_press(1);
    } else {
      ui().dialog_press(2);
    }
    PLOT_TAB();
    EXPECT_EQ(consoles(SCELTA), 2) << n;
    EXPECT_EQ(consoles("P> "), 0) << n;
    // No curve, no sample file; the scheme is drawn again (its frame).
    for (const Segmento& s : reg().segmenti) EXPECT_NE(s.colore, 8) << n;
    EXPECT_FALSE(fs::exists(NOMETAB())) << n;
    EXPECT_TRUE(schema()) << n;
  }
}

TEST_F(TabCmd, TheCommandLoopOfThePlot) {
  asta();
  metti(1, ARCO);
  DATIFORZE.NUM_TAB(1) = 1;
  // T, the list, table 1; then H, ? straight from the help, the reading, and H, G.
  keys("T ");
  ui().dialog_set_text(ID_VALORE, "1");
  ui().dialog_press(1);
  keys("H?");
  pick(1.0f);
  keys("xHG");
  PLOT_TAB();
  EXPECT_EQ(consoles(AIUTO), 2);
  EXPECT_EQ(consoles("P> "), 2);  // after the plot and after the reading
  EXPECT_TRUE(schema());
  int letture = 0;
  for (const std::string& s : shown("console")) letture += s.rfind(" Ascissa = ", 0) == 0;
  EXPECT_EQ(letture, 1);
  EXPECT_EQ(campioni().size(), 201u);
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 1);
}

TEST_F(TabCmd, EscapeAtThePromptEndsTheLoop) {
  metti(1, ARCO);
  DATIFORZE.NUM_TAB(1) = 1;
  keys("T ");
  ui().dialog_set_text(ID_VALORE, "1");
  ui().dialog_press(1);
  keys("Z");
  platform::script_keys().ext("Esc");
  PLOT_TAB();
  EXPECT_EQ(consoles("P> "), 2);
}

TEST_F(TabCmd, AFilePlotGoesThroughTheSpareSlot) {
  scrivi(dir / "arch" / "Molla.tab", "0 0\n1 1\n2 0\n");
  metti(1, ARCO);
  DATIFORZE.NUM_TAB(1) = 1;
  ui().file_answers = {(dir / "arch" / "Molla.tab").string()};
  keys("F2G");
  PLOT_TAB();
  // The listing of the archive's tables came first, then the dialog and the mode box.
  ASSERT_GE(ui().shown.size(), 3u);
  std::string l = "Molla.tab";
  l.resize(149, ' ');
  EXPECT_EQ(shown("box"),
            std::vector<std::string>{" Elenco dei file *.TAB presenti su disco : \n\n     Files : \n" + l +
                                     "\n  \n .... premere un tasto "});
  EXPECT_EQ(consoles(MODO_FILE), 1);
  EXPECT_EQ(consoles("P> "), 1);
  const RecTabella& t = DATIFORZE.TABELLA(21, 1);
  EXPECT_EQ(t.NULTIMO, 2);
  EXPECT_EQ(t.MODO_INTERP, 2);
  EXPECT_EQ(t.NOME.str(), "Molla.tab");
  EXPECT_FALSE(t.IN_USO);
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 1);
  EXPECT_EQ(campioni().size(), 201u);
}

TEST_F(TabCmd, FilePlotRefusals) {
  asta();
  scrivi(dir / "arch" / "Corta.tab", "0 0\n1 1\n");
  struct Caso {
    const char* cosa;
    std::string file;
    std::string tasti;
    std::vector<std::string> messaggi;  // after the listing
  } casi[] = {
      {"cancelled", "", "F", {}},
      {"missing", (dir / "arch" / "Nulla.tab").string(), "F", {"Il File Nulla.tab NON ESISTE "}},
      {"two points", (dir / "arch" / "Corta.tab").string(), "F ", {"Dati non validi :\nAlmeno 3 punti per definire la tabella"}},
      {"escape at the mode", (dir / "arch" / "Corta.tab").string(), "F\x1b", {}},
  };
  for (const Caso& c : casi) {
    ui().reset();
    reg().pulisci();
    ui().file_answers = {c.file};
    keys(c.tasti);
    PLOT_TAB();
    std::vector<std::string> box = shown("box");
    ASSERT_FALSE(box.empty()) << c.cosa;
    box.erase(box.begin());  // the listing
    EXPECT_EQ(box, c.messaggi) << c.cosa;
    EXPECT_EQ(consoles("P> "), 0) << c.cosa;
    EXPECT_EQ(DATIFORZE.TABELLA(21, 1).NULTIMO, 0) << c.cosa;
    EXPECT_TRUE(schema()) << c.cosa;  // the scheme again
  }
}
