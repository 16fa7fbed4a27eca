/*
 * Turns the stored actions into Italian text for the screen. DESCRIZIONE_FORZA puts a numbered
 * header before the body that corpo words for the kind, and copies both into a fixed field. TABEL1
 * strings these fields together for the whole level; TABEL shows a single one with its choices and
 * hands back the key, leaving the change itself to its caller. Table names are cleaned inside
 * DATIFORZE on the way, so describing an entry can alter stored data.
 */
#include "forces/describe.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "forces/datiforze.h"
#include "forces/forcop.h"
#include "forces/valore.h"
#include "model/datab.h"
#include "platform/format.h"

namespace {

// A description longer than its 450 characters is cut by in_campo without an error, so a longer
// wording of a kind needs a look at this size.
constexpr int LUNGO_ELENCO = 4000, LUNGO_DESCRIZIONE = 450;

std::string i3(int v) { return fio::fmt_i(v, 3); }
std::string r(float x, int w, int d) { return fmt_valore(x, w, d); }

// The first 12 characters of the name of table T of the current level.
std::string t12(int T) {
  const int L = DATAB.LIVELLO;
  // A table number outside the slots, such as 0 for a table not yet chosen, gives twelve blanks
  // instead of a read outside TABELLA. The limit is MAX_TAB + 1 because the array has 21 slots.
  if (T < 1 || T > MAX_TAB + 1 || L < 0 || L > 4) return std::string(12, ' ');
  return std::string(DATIFORZE.TABELLA(T, L).NOME.view().substr(0, 12));
}

std::string tab(std::string_view testa, int T) { return "     Tabella" + std::string(testa) + " n. " + i3(T) + "  ->  " + t12(T); }

// The text of entry I after its header.
std::string corpo(int I) {
  const int L = DATAB.LIVELLO;
  // The fields are read before the kind is known, so a name here says only where the value is
  // stored. For example p3 is a force component in kind 1, a couple in kind 4 and a ratio in kind
  // 7.
  const int n1 = DATIFORZE.MFORZE(I, 2, L), n2 = DATIFORZE.MFORZE(I, 3, L);
  const int t1 = DATIFORZE.MFORZE(I, 4, L), t2 = DATIFORZE.MFORZE(I, 5, L);
  const float p1 = DATIFORZE.MFORZE1(I, 1, L), p2 = DATIFORZE.MFORZE1(I, 2, L);
  const float p3 = DATIFORZE.MFORZE1(I, 3, L), p4 = DATIFORZE.MFORZE1(I, 4, L);
  const std::string LF = "\n";
  // nodi, massa and inerzia bring their own line feed, while lungh, ang and the result of tab do
  // not; a case that joins them must add LF accordingly.
  const std::string nodi = i3(n1) + " e " + i3(n2) + LF;
  const std::string massa = "              M =" + r(p1, 10, 3) + " [kg]  " + LF;
  const std::string inerzia = "              J =" + r(p1, 10, 3) + " [kg m^2]  " + LF;
  const std::string lungh = "   lungh. indeformata =" + r(p2, 8, 4) + " [m]";
  const std::string ang = "   ang. indeformata =" + r(p2, 8, 4) + " [gradi]";
  // The text of a known kind ends with a line feed and the header of the next entry starts with
  // one, which leaves an empty line between entries in the listing. An unknown kind adds nothing,
  // so its header stands alone.
  switch (DATIFORZE.MFORZE(I, 1, L)) {
    case 1:
      return " Forza costante sul nodo:" + i3(n1) + LF + "               Fx =" + r(p3, 10, 3) + " [N]        Fy =" +
             r(p4, 10, 3) + " [N]" + LF;
    case 2:
      return " Forza elastica tra i nodi:" + i3(n1) + " e " + i3(n2) + LF + "      Cost. elastica =" + r(p1, 10, 3) +
             " [N/m]    lungh. indeformata =" + r(p2, 8, 4) + " [m]" + LF;
    case 3:
      return " Forza viscosa tra i nodi:" + nodi + "      Cost. viscosa =" + r(p1, 8, 3) + " [N*s/m]" + LF;
    case 4:
      return " Coppia costante sull'asta:" + i3(n1) + LF + "                C =" + r(p3, 10, 3) + " [N*m]" + LF;
    case 5:
      return " Coppia elastica tra le aste :" + nodi + "         Cost. elastica =" + r(p1, 8, 3) +
             " [N*m/grad]    angolo indeformato =" + r(p2, 8, 3) + " [grad]" + LF;
    case 6:
      return " Coppia viscosa tra le aste :" + nodi + "      Cost. viscosa =" + r(p1, 8, 3) + " [N*m*s/rad]" + LF;
    // Field 3 is the number of poles here, not a second link.
    case 7:
      return " Motore asincrono su asta n^:" + i3(n1) + "   n^ poli:" + i3(n2) + LF + " coppia nom. =" + r(p1, 8, 3) +
             " [N*m]    vel. nom. =" + r(p2, 8, 3) + " [giri/1']   rapp. di trasm. =" + r(p3, 6, 2) + LF;
    case 8:
      return " Forza elastica non lineare tra i nodi:" + nodi + tab("", t1) + lungh + LF;
    case 9:
      return " Forza viscosa non lineare tra i nodi:" + nodi + tab("", t1) + LF;
    case 10:
      return " Coppia elastica non lineare tra le aste:" + nodi + tab("", t1) + "  angolo indeformata =" +
             r(p2, 8, 4) + " [gradi]" + LF;
    case 11:
      return " Coppia viscosa non lineare tra le aste:" + nodi + tab("", t1) + LF;
    case 12:
      return " Forza ineriale sul nodo : " + i3(n1) + LF + tab("", t1) + LF;
    case 13:
      return " Coppia inerziale sull'asta: " + i3(n1) + LF + tab("", t1) + LF;
    case 14:
      return " Forza dipendente dal tempo sul nodo:" + i3(n1) + LF + tab(" Fx", t1) + LF + tab(" Fy", t2) + LF;
    case 15:
      return " Coppia dipendente dal tempo sull'asta:" + i3(n1) + LF + tab("", t1) + LF;
    case 16:
      return " Massa concentrata sul nodo:" + i3(n1) + LF + massa;
    case 17:
      return " Forza tab.doppia F=F1(s)*F2(v) fra i nodi:" + nodi + tab(" F1(s)", t1) + lungh + LF +
             tab(" F2(v)", t2) + LF;
    case 18:
      return " Forza tab.doppia F=F1(t)*F2(s) fra i nodi:" + nodi + tab(" F1(t)", t1) + LF + tab(" F2(s)", t2) +
             lungh + LF;
    case 19:
      return " Forza tab.doppia F=F1(t)*F2(v) fra i nodi:" + nodi + tab(" F1(t)", t1) + LF + tab(" F2(v)", t2) + LF;
    case 20:
      return " Massa concentrata dipendente dal tempo sul nodo:" + i3(n1) + LF + massa + tab(" F(t)", t1) + LF;
    case 21:
      return " Massa concentrata dip. dalla posizione sul nodo:" + i3(n1) + LF + massa + tab(" F(t)", t1) + lungh +
             LF + "        Riferimento nodo " + i3(n2) + LF;
    case 22:
      return " Massa concentrata dip. dalla velocita' sul nodo:" + i3(n1) + LF + massa + tab(" F(t)", t1) + LF +
             "        Riferimento nodo " + i3(n2) + LF;
    case 23:
      return " Coppia tab.doppia C=F1(s)*F2(v) fra le aste:" + nodi + tab(" F1(s)", t1) + ang + LF +
             tab(" F2(v)", t2) + LF;
    case 24:
      return " Coppia tab.doppia C=F1(t)*F2(s) fra le aste:" + nodi + tab(" F1(t)", t1) + LF + tab(" F2(s)", t2) +
             ang + LF;
    case 25:
      return " Coppia tab.doppia C=F1(t)*F2(v) fra le aste:" + nodi + tab(" F1(t)", t1) + LF + tab(" F2(v)", t2) + LF;
    case 26:
      return " Momento di inerzia dipendente dal tempo sull'asta:" + i3(n1) + LF + inerzia + tab(" F(t)", t1) + LF;
    case 27:
      return " Momento di inerzia dip. dalla posizione sul'asta:" + i3(n1) + LF + inerzia + tab(" F(t)", t1) +
             "   angolo indeformata =" + r(p2, 8, 4) + " [gradi]" + LF + "        Riferimento asta " + i3(n2) + LF;
    case 28:
      return " Momento di inerzia dip. dalla velocita' sul'asta:" + i3(n1) + LF + inerzia + tab(" F(t)", t1) + LF +
             "        Riferimento asta " + i3(n2) + LF;
    default:
      return "";
  }
}

// S into the fixed field F, closed by a NUL when it is shorter.
void in_campo(std::string_view s, std::span<char> f) {
  // A text that fills the field exactly, or is cut to it, gets no NUL; readers must stop at the
  // field's end as well, as fino_al_nul does.
  const std::size_t n = std::min(s.size(), f.size());
  std::memcpy(f.data(), s.data(), n);
  if (n < f.size()) f[n] = '\0';
}

std::string fino_al_nul(std::span<const char> f) {
  std::string_view v(f.data(), f.size());
  // Without a NUL, find gives npos and substr then takes the whole field.
  return std::string(v.substr(0, v.find('\0')));
}

}  // namespace

void PULISCI_NOME_TABELLA(int T, int L) {
  if (T < 1 || T > MAX_TAB + 1 || L < 0 || L > 4) return;
  FText<30>& nome = DATIFORZE.TABELLA(T, L).NOME;
  const std::size_t p = nome.view().substr(0, 20).find('\0');
  // The kept part is copied into a string of its own first, because the view looks into the very
  // field being assigned. A NUL in first place leaves an empty name.
  if (p != std::string_view::npos) nome = std::string(nome.view().substr(0, p));
}

void DESCRIZIONE_FORZA(int I, std::span<char> TEXT) {
  const int L = DATAB.LIVELLO;
  // A bad entry number or level still gives a valid text, a lone line feed, and the arrays are not
  // touched.
  if (I < 1 || I > MAX_FORZE || L < 1 || L > 4) {
    in_campo("\n", TEXT);
    return;
  }
  // 1-2. The header, on the line of the kind.
  std::string s = "\n N." + i3(I) + (DATIFORZE.MFORZE(I, 6, L) == 1 ? "      ATTIVA   " : "    NON ATTIVA ");
  // 3. The names of the tables it names, cleaned first.
  const int n = NUMERO_TABELLE(DATIFORZE.MFORZE(I, 1, L));
  // This must run before corpo reads the names: a NUL left inside one would be copied into TEXT,
  // and fino_al_nul would drop everything after it. The kind decides how many table fields are
  // meaningful, so the others are not used as table numbers.
  if (n >= 1) PULISCI_NOME_TABELLA(DATIFORZE.MFORZE(I, 4, L), L);
  if (n >= 2) PULISCI_NOME_TABELLA(DATIFORZE.MFORZE(I, 5, L), L);
  // 4. The lines of the kind.
  s += corpo(I);
  in_campo(s, TEXT);
}

void TABEL1() {
  const int L = DATAB.LIVELLO;
  // 1-3. Title, then one description an entry.
  std::string s = "\nELENCO ELEMENTI PRESENTI SUL SISTEMA ARTICOLATO : \n";
  // A level outside 1..4 counts as empty, and a stored count above MAX_FORZE is held to the rows
  // that exist.
  const int tot = (L >= 1 && L <= 4) ? std::clamp(DATIFORZE.TOTFORZE(L), 0, MAX_FORZE) : 0;
  if (tot == 0) s += "Non sono presenti forze o coppie.\n";
  for (int i = 1; i <= tot; ++i) {
    char riga[LUNGO_DESCRIZIONE];
    std::memset(riga, ' ', sizeof riga);
    DESCRIZIONE_FORZA(i, riga);
    // Twenty descriptions of up to 450 characters can reach 9000, which is why the length is
    // checked after the loop. A listing of 4000 characters or more is sent at exactly 4000 and
    // without a closing NUL.
    s += fino_al_nul(riga);
  }
  // 4. A longer listing is cut at the size of its text.
  if (s.size() >= LUNGO_ELENCO)
    s.resize(LUNGO_ELENCO);
  else
    s += '\0';
  MESSAGGIO(s);
}

void TABEL(int I, char& ANSWER) {
  // 1-5. The card.
  char riga[LUNGO_DESCRIZIONE];
  std::memset(riga, ' ', sizeof riga);
  DESCRIZIONE_FORZA(I, riga);
  std::string s = "\nELEMENTO : \n" + fino_al_nul(riga);
  if (FORZE_UTENTE == 'Y' || FORZE_UTENTE == 'y') s += " Sono presenti forze definite da Subroutine..\n";
  s += " MODIFICA ? [ M ]  -   CANCELLA  ? [ C ]\n";
  s += " ATTIVA   ? [ A ]  -   DISATTIVA ? [ D ]\n";
  s += "          ESCI ? [ G ]\n\n";
  // s itself stays without a NUL, which is added to each copy sent out; otherwise the confirmation
  // line appended later would stand behind the end of the text.
  MENU_STRING = s + '\0';
  // 6. One key.
  COMANDO(s + '\0', ANSWER);
  // Other keys, including ones not on the card, go back to the caller as typed.
  if (ANSWER != 'C') return;
  // 7. A deletion is confirmed first.
  s += " CONFERMA ELIMINAZIONE  ?  [Y/N]\n\n";
  MENU_STRING = s + '\0';
  char si = ' ';
  do {
    MESSAGGIONY(s + '\0', si);
  } while (si != 'Y' && si != 'N');
  // A refused deletion comes back as the exit key, so the caller needs no separate case for it.
  ANSWER = si == 'Y' ? 'C' : 'G';
}
