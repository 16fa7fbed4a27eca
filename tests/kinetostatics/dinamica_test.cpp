// The action check before a run on the motion of a dynamics run: the three answers on
// a level whose drivers are set by hand.
#include "cfx.h"
#include "kinetostatics/dinamica.h"

using namespace cfx;

namespace {

using DopoDinamica = Cin;

// Links 1..8; link 1 turned by an absolute driver, links 3 and 7 by one relative driver,
// node 12 driven by a linear one.
void moventi() {
  MASSE.NELEM(1) = 8;
  DATAB.NNODI(1) = 20;
  INCOGNITE.AZROT(1, 1) = 1;
  INCOGNITE.AZROT(3, 2) = 1;
  INCOGNITE.AZROT(7, 2) = 1;
  INCOGNITE.AZLIN(12, 1) = 1;
  azione(1, 4, 1, 0, 5.0f);    // couple on the crank
  azione(2, 16, 12, 0, 2.0f);  // mass on the driven node
  azione(3, 4, 3, 0, 1.0f);    // couples on the two relatively driven links
  azione(4, 5, 7, 2, 1.0f);
  azione(5, 1, 12, 0, 1.0f);   // force on the driven node
  azione(6, 4, 2, 0, 1.0f);    // couple on a free link
  azione(7, 2, 5, 12, 1.0f);   // spring whose second node is driven
}
std::vector<int> attive() {
  std::vector<int> a;
  for (int i = 1; i <= DATIFORZE.TOTFORZE(1); ++i) a.push_back(DATIFORZE.MFORZE(i, 6, 1));
  return a;
}

TEST_F(DopoDinamica, EveryAnswer) {
  struct Caso {
    std::string tasti;
    std::vector<int> attese;
  };
  const Caso casi[] = {
      {"xp", {1, 1, 1, 1, 1, 1, 1}},  // another key asks again; P keeps all
      {"e", {0, 0, 0, 0, 0, 0, 0}},
      {"M", {0, 1, 0, 0, 0, 1, 0}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.tasti);
    RESET_DATIFORZE();
    RESET_INCOGNITE();
    moventi();
    platform::script_keys().reset();
    platform::script_keys().text(c.tasti);
    CINETO_DINAMICA();
    EXPECT_EQ(attive(), c.attese);
    EXPECT_EQ(DATIFORZE.TOTFORZE(1), 7);
    EXPECT_EQ(platform::script_keys().pending(), 0u);
  }
}

TEST_F(DopoDinamica, ALevelWithoutActionsAsksNothing) {
  platform::script_keys().key('e');
  CINETO_DINAMICA();
  EXPECT_EQ(platform::script_keys().pending(), 1u);
}

// An elastic couple between links 2 and 5 whose first link is 5 follows link 5.
TEST_F(DopoDinamica, ACoupleBetweenTwoLinksFollowsItsFirstLink) {
  MASSE.NELEM(1) = 6;
  DATAB.NNODI(1) = 10;
  azione(1, 5, 5, 2, 1.0f);
  for (int guidata : {5, 2}) {
    INCOGNITE.AZROT.fill(0);
    INCOGNITE.AZROT(guidata, 1) = 1;
    DATIFORZE.MFORZE(1, 6, 1) = 1;
    platform::script_keys().key('m');
    CINETO_DINAMICA();
    EXPECT_EQ(DATIFORZE.MFORZE(1, 6, 1), guidata == 5 ? 0 : 1) << guidata;
  }
}

}  // namespace
