// The texts written for people and other programs hold no control byte (DEL among
// them) but their line ends and the codes of their own format, when the mechanism's
// name, title and law-file name hold a NUL and control bytes: the report, the ME10
// macro and positions files, the HP-GL scheme page, the DXF drawing, the mechanism
// text file and the transfer file, each scanned byte by byte. A text field is written
// up to its first NUL, blank-padded, other control bytes as blanks; the bytes 0x80 to
// 0x9f are printable in the users' code page (Windows-1252) and stay.
#include <algorithm>
#include <functional>

#include "../diagrams/dfx.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "app/valuedlg.h"
#include "files/directories.h"
#include "files/transfer.h"
#include "files/vrlwrite.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "outputs/dxf/dxf.h"
#include "outputs/me10/macro.h"
#include "outputs/me10/primitives.h"
#include "outputs/report/stampa.h"
#include "outputs/scheme/ploter.h"
#include "platform/script/script_ui.h"
#include "report_fixture.h"

using platform::IDNO;
using platform::IDYES;
using platform::script_ui;

namespace {

// The first byte below 32 or DEL that is neither CR nor LF nor one that FORMAT allows
// at its place (the line it ends, its offset in that line); -1 when there is none.
using Ammesso = std::function<bool(char c, const std::string& line, std::size_t at)>;

long primo_controllo(const std::string& b, const Ammesso& formato) {
  std::size_t a = 0;
  while (a < b.size()) {
    std::size_t e = b.find('\n', a);
    if (e == std::string::npos) e = b.size();
    std::string line = b.substr(a, e - a);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (std::size_t k = 0; k < line.size(); ++k) {
      const char c = line[k];
      if ((static_cast<unsigned char>(c) < 32 || c == '\x7f') && !(formato && formato(c, line, k)))
        return long(a + k);
    }
    a = e + 1;
  }
  return -1;
}

// The report's page break: a line of a blank, the form feed and four blanks.
bool salto_pagina(char c, const std::string& line, std::size_t) { return c == '\f' && line == " \f    "; }
// The ME10 macros indent their lines with tabs.
bool tab(char c, const std::string&, std::size_t) { return c == '\t'; }
// HP-GL: the device controls start with ESC, a label ends with ETX.
bool hpgl(char c, const std::string& line, std::size_t at) {
  if (c == '\x1b') return line.rfind("\x1b.", 0) == 0;
  if (c == '\x03') return line.rfind("LB", 0) == 0 && at + 1 == line.size();
  return false;
}

class TestoPiano : public rfx::Report {
 protected:
  void SetUp() override {
    rfx::Report::SetUp();
    INIT_SCRATCH_NAMES();
    NOMESTAM = "stam.42";
    PID = "2312";
    NOMEXY = "xy.2312";
    fs::create_directory(dir_ / "arch");
    DIR_ARCH = (dir_ / "arch").string() + '\0';
    quadrilatero();
    // A name and a title with control bytes before their NUL and text after it; the
    // crank's law read from a file whose name holds them too.
    using namespace std::string_view_literals;
    NOME_MECCANISMO = "qua\x19" "dro\x01\x7f\x80\x9f\0resto"sv;
    TITOLO_LAVORO = "PROVA\x03 \x1b.Y\x0c" "fi\x7fne\x80\x9f\0resto"sv;
    LEGINP.ISOTTP(1, 1) = 2;
    LEGINP.FILEIN(1, 1) = "le\x02gge.swp\0resto"sv;
    LEGINP.PASSO(1) = 0.05f;
    LEGINP.TMAX(1) = 1.0f;
    dfx::window_at(50, 40);
  }
  void TearDown() override {
    DIR_ARCH = "";
    NPARTI = 0;
    CINEMATICA_OK = false;
    rfx::Report::TearDown();
  }
};

}  // namespace

TEST_F(TestoPiano, NoControlBytesInTheWrittenTexts) {
  const struct {
    const char* uscita;
    std::function<void()> scrivi;
    std::vector<const char*> file;
    Ammesso formato;
    std::string mostra;  // what the first file shows of the name or the title
  } casi[] = {
      {"report",
       [&] {
         for (int a : {IDYES, IDYES, IDYES, IDYES}) script_ui().box_answers.push_back(a);
         script_ui().file_answers.push_back((dir_ / "report.txt").string());
         CHPRES('F');
         STAMPA();
       },
       {"report.txt"},
       salto_pagina,
       "qua dro  \x80\x9f"},
      {"ME10",
       [&] {
         CINEMATICA_OK = true;
         fio::open(2, "xy.2312", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
         const float rec[10] = {0, 0.5f, 0, 0, 20, 40, 80, 60, 100, 0};
         fio::write_record(2, rec, sizeof rec);
         fio::close(2);
         WRITE_MAC();
       },
       {"arch/varlo2312.mac", "arch/simu2312.pos"},
       tab,
       "quadro\x80\x9f_"},
      {"HP-GL",
       [&] {
         auto& u = script_ui();
         u.dialog_set_text(ID_VALORE, "3");
         u.dialog_press(1);
         u.box_answers.push_back(IDYES);  // one level
         u.box_answers.push_back(IDYES);  // with its table
         u.file_answers.push_back((dir_ / "page.plt").string());
         u.dialog_press(1);  // the proposed scale
         PLOTER();
       },
       {"page.plt"},
       hpgl,
       "PROVA   .Y fi ne\x80\x9f"},
      {"DXF",
       [&] {
         script_ui().file_answers.push_back((dir_ / "disegno.dxf").string());
         EXPECT_TRUE(SALVA_DXF());
       },
       {"disegno.dxf"},
       nullptr,
       ""},
      {"mechanism text file", [&] { EXPECT_TRUE(SALVA_FILE_VRL("m.vrl")); }, {"m.vrl"}, nullptr,
       "qua dro  \x80\x9f"},
      {"transfer file",
       [&] {
         int u = 0;
         EXPECT_EQ(WRITC2ASC("m.t", false, u), 0);
       },
       {"m.t"},
       nullptr,
       "PROVA   .Y fi ne\x80\x9f"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.uscita);
    c.scrivi();
    for (const char* f : c.file) {
      ASSERT_TRUE(fs::exists(dir_ / f)) << f;
      const std::string b = ofx::bytes(dir_ / f);
      const long at = primo_controllo(b, c.formato);
      EXPECT_EQ(at, -1) << f << ": byte " << (at < 0 ? 0 : int(static_cast<unsigned char>(b[std::size_t(at)])))
                        << " in \"" << (at < 0 ? "" : b.substr(std::size_t(std::max(0L, at - 30)), 40)) << "\"";
      // Nothing after a field's NUL is written.
      EXPECT_EQ(b.find("resto"), std::string::npos) << f;
    }
    EXPECT_NE(ofx::bytes(dir_ / c.file[0]).find(c.mostra), std::string::npos);
  }
}

// The report's head and law-file lines: each field up to its NUL, blank-padded to its
// width, its control bytes as blanks.
TEST_F(TestoPiano, ReportFieldsEndAtTheirNul) {
  for (int a : {IDYES, IDYES, IDNO}) script_ui().box_answers.push_back(a);
  CHPRES(char(27));  // the printing choice left: the spool stays
  STAMPA();
  const auto l = spool();
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[1], "  NOME SIST. ART. : qua dro  \x80\x9f" + rfx::bl(39));
  EXPECT_EQ(l[2], "  TITOLO LAVORO   : PROVA   .Y fi ne\x80\x9f" + rfx::bl(42));
  const std::string legge = "     MOTO VARIO LETTO DAL FILE : le gge.swp" + rfx::bl(40);
  EXPECT_NE(std::find(l.begin(), l.end(), legge), l.end());
  EXPECT_EQ(std::count(l.begin(), l.end(), l[1]), 2);  // the dump's head and the laws'
}
