// Deletion of one action with its tables, the renumbering of tables and references,
// and the kind predicates.
#include <set>

#include "afx.h"
#include "forces/cancella.h"

namespace {

using afx::azione;
using afx::tabella;
using Cancella = afx::Azioni;

// Builds short lists of actions and tables on level 1, deletes an action or drops the last one,
// and reads back what has moved. Each table carries its slot number in its name and its values, so
// after a renumbering the name shows which table landed in a slot, while columns 4 and 5 of MFORZE
// show whether the references followed it. The helpers azione and tabella only raise the stored
// counts, so a case that starts over calls RESET_DATIFORZE first. The kind predicates and
// DECNUMFORZE are checked at the end.
std::string nome(int t) { return DATIFORZE.TABELLA(t, 1).NOME.str(); }

// Table t is constant at t, so Y(0) identifies the moved data just as the name identifies the
// record.
void sei_tabelle() {
  for (int t = 1; t <= 6; ++t) tabella(t, {{0, float(t)}, {1, float(t)}, {2, float(t)}});
}

TEST_F(Cancella, TwoTableActionsLeaveTheOtherTablesRenumbered) {
  // The same pair comes in both orders because removing table 3 shifts table 5 to slot 4:
  // whichever is deleted first, the other must still be found.
  struct Caso {
    int kind, t1, t2;
  } casi[] = {{17, 3, 5}, {17, 5, 3}, {23, 3, 5}, {14, 3, 5}, {14, 5, 3}};
  for (const Caso& c : casi) {
    RESET_DATIFORZE();
    sei_tabelle();
    azione(1, 8, 1, 2, 1, 0, {0.0f, 0.1f});
    azione(2, c.kind, 1, 2, c.t1, c.t2, {0.0f, 0.2f});
    // Tables 2 and 4 lie around the deleted 3: 2 keeps its number, 4 has one deleted table below
    // it and becomes 3. Table 6 of the next action has two below it and becomes 4.
    azione(3, 23, 1, 0, 2, 4, {0.0f, 5.0f});
    azione(4, 15, 1, 0, 6);
    CANCELLA_FORZA_O_COPPIA(2);
    EXPECT_EQ(DATIFORZE.NUM_TAB(1), 4) << c.kind;
    EXPECT_EQ((std::vector<std::string>{nome(1), nome(2), nome(3), nome(4)}),
              (std::vector<std::string>{"t1.tab", "t2.tab", "t4.tab", "t6.tab"}))
        << c.kind << " " << c.t1;
    EXPECT_EQ(DATIFORZE.TOTFORZE(1), 3);
    EXPECT_EQ(DATIFORZE.MFORZE(1, 4, 1), 1);
    EXPECT_EQ(DATIFORZE.MFORZE(2, 1, 1), 23);
    EXPECT_EQ(DATIFORZE.MFORZE(2, 4, 1), 2);
    EXPECT_EQ(DATIFORZE.MFORZE(2, 5, 1), 3);
    EXPECT_EQ(DATIFORZE.MFORZE(3, 4, 1), 4);
    EXPECT_EQ(DATIFORZE.MFORZE(4, 1, 1), 0);
    EXPECT_EQ(DATIFORZE.TABELLA(4, 1).Y(0), 6.0f);
    // A one-table kind's reset record below what the clean-up moved.
    if (c.kind != 14) {
      EXPECT_EQ(DATIFORZE.TABELLA(5, 1).NULTIMO, 0);
    }
  }
}

TEST_F(Cancella, OneTableActionAndTheLastTable) {
  for (int t = 1; t <= 4; ++t) tabella(t, {{0, float(t)}, {1, float(t)}, {2, float(t)}});
  // Differs from the 1 that tabella sets, so the check below can tell a kept mode from one reset
  // to 1.
  DATIFORZE.TABELLA(4, 1).MODO_FUORI = 3;
  azione(1, 9, 1, 2, 1);
  azione(2, 12, 1, 0, 2);
  azione(3, 26, 1, 0, 3, 0, {1.0f});
  azione(4, 11, 1, 2, 4);
  // Table 2 goes with action 2; tables 3 and 4 drop to slots 2 and 3, and the two entries behind
  // the deleted one must name them there.
  CANCELLA_FORZA_O_COPPIA(2);
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 3);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 4, 1), 2);
  EXPECT_EQ(DATIFORZE.MFORZE(3, 4, 1), 3);
  EXPECT_EQ(nome(3), "t4.tab");
  // Record 4 reset, its out-of-range mode kept.
  const RecTabella& r = DATIFORZE.TABELLA(4, 1);
  EXPECT_EQ(r.NULTIMO, 0);
  EXPECT_FALSE(r.IN_USO);
  EXPECT_EQ(r.MODO_INTERP, 1);
  EXPECT_EQ(r.MODO_FUORI, 3);
  EXPECT_EQ(r.NOME, FText<30>(""));
  EXPECT_EQ(r.Y(0), 0.0f);
  // The last action with the last table: nothing moves.
  CANCELLA_FORZA_O_COPPIA(3);
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 2);
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 2);
  EXPECT_EQ(nome(2), "t3.tab");
}

TEST_F(Cancella, EntriesMoveDownWithAllTheirFields) {
  for (int i = 1; i <= 5; ++i) {
    // Entry 3 has a kind of its own and entry 4 is suspended, two marks that must turn up in slots
    // 2 and 3 after the deletion.
    azione(i, i == 3 ? 2 : 1, i, 10 + i, 0, 0, {float(i), 0.5f, 3.0f, 4.0f, 5.0f, 6.0f}, i == 4 ? 0 : 1);
    DATIFORZE.ANG(i, 1) = 0.1f * float(i);
  }
  CANCELLA_FORZA_O_COPPIA(2);
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 4);
  for (int i = 2; i <= 4; ++i) {
    EXPECT_EQ(DATIFORZE.MFORZE(i, 2, 1), i + 1);
    EXPECT_EQ(DATIFORZE.MFORZE(i, 3, 1), 11 + i);
    EXPECT_EQ(DATIFORZE.MFORZE1(i, 1, 1), float(i + 1));
    EXPECT_EQ(DATIFORZE.ANG(i, 1), 0.1f * float(i + 1));
  }
  EXPECT_EQ(DATIFORZE.MFORZE(2, 1, 1), 2);
  EXPECT_EQ(DATIFORZE.MFORZE(3, 6, 1), 0);  // the suspended one keeps its flag
  // The slot vacated at the end must be zero in every field, the active flag included.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(DATIFORZE.MFORZE(5, k, 1), 0);
    EXPECT_EQ(DATIFORZE.MFORZE1(5, k, 1), 0.0f);
  }
  EXPECT_EQ(DATIFORZE.ANG(5, 1), 0.0f);
  // The only action.
  RESET_DATIFORZE();
  azione(1, 4, 1, 0, 0, 0, {0.0f, 0.0f, 2.0f});
  CANCELLA_FORZA_O_COPPIA(1);
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 0);
  EXPECT_EQ(DATIFORZE.MFORZE(1, 1, 1), 0);
}

TEST_F(Cancella, AnActionWithoutTablesDropsAnOrphanTableToo) {
  tabella(1, {{0, 1}, {1, 1}, {2, 1}});
  tabella(2, {{0, 2}, {1, 2}, {2, 2}});
  azione(1, 1, 1, 0, 0, 0, {0, 0, 1, 1});
  azione(2, 9, 1, 2, 2);
  // Action 1 names no table, yet table 1, which no entry refers to, goes too. The reference of the
  // remaining action therefore changes from 2 to 1.
  CANCELLA_FORZA_O_COPPIA(1);
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 1);
  EXPECT_EQ(DATIFORZE.MFORZE(1, 4, 1), 1);
  EXPECT_EQ(nome(1), "t2.tab");
}

TEST_F(Cancella, KindPredicates) {
  const std::set<int> coppie = {4, 5, 6, 7, 10, 11, 13, 15, 23, 24, 25, 26, 27, 28};
  const std::set<int> precarico = {2, 5, 8, 10, 17, 18, 21, 23, 24, 27};
  const std::set<int> elastiche = {5, 10, 23, 24, 27, 28};
  // The range takes in -1, 0 and 29, just outside the valid kinds, where every predicate must be
  // false.
  for (int k = -1; k <= 29; ++k) {
    const bool valido = k >= 1 && k <= 28;
    EXPECT_EQ(TIPO_COPPIA(k), coppie.count(k) == 1) << k;
    EXPECT_EQ(TIPO_FORZA(k), valido && coppie.count(k) == 0) << k;
    EXPECT_EQ(ESISTE_PREALL(k), precarico.count(k) == 1) << k;
    EXPECT_EQ(ISCOPPIAELASTICA(k), elastiche.count(k) == 1) << k;
    if (!valido) {
      EXPECT_EQ(GETFORCOP(k), 0) << k;
    }
  }
  EXPECT_FALSE(TIPO_COPPIA(40));
  EXPECT_FALSE(TIPO_FORZA(-40));
  EXPECT_EQ(GETFORCOP(21), 2);
  EXPECT_EQ(GETFORCOP(27), 4);
}

TEST_F(Cancella, DroppingTheLastEntry) {
  // On an empty list the count must stay at 0 and not become -1.
  DECNUMFORZE();
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 0);
  for (int i = 1; i <= 20; ++i) azione(i, 1, 1, 0, 0, 0, {1, 1, 1, 1, 1, 1});
  DATIFORZE.ANG(20, 1) = 1.0f;
  DECNUMFORZE();
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 19);
  EXPECT_EQ(DATIFORZE.MFORZE(20, 6, 1), 0);
  EXPECT_EQ(DATIFORZE.MFORZE1(20, 1, 1), 0.0f);
  EXPECT_EQ(DATIFORZE.ANG(20, 1), 0.0f);
  EXPECT_EQ(DATIFORZE.MFORZE(19, 1, 1), 1);
}

}  // namespace
