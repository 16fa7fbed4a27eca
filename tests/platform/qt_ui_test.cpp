// The Qt user services under the offscreen platform: dialog models, file, colour and
// folder dialogs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "guides/segdlg.h"
#include "platform/dialog.h"
#include "platform/qt/qt_ui.h"
#include "platform/resources.h"
#include "tests/qt_driver.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

const char* VALUE_DIALOG = R"T(DIALOG 900
SIZE 232 88
FONT 8 "Courier"
STYLE MODALFRAME CAPTION
CONTROL STATIC 1352 "Valore (mm)" 9 9 197 8
CONTROL EDIT 1353 "" 16 24 82 14 BORDER AUTOHSCROLL
CONTROL STATIC 1354 " " 16 45 124 13
CONTROL DEFPUSHBUTTON 1 "OK" 31 63 34 15
CONTROL PUSHBUTTON 2 "CANCEL" 159 63 34 15
)T";

struct QtServices : ::testing::Test {
  void SetUp() override {
    qt_test::app();
    ui_.reset(create_qt_ui(nullptr));
    set_ui(ui_.get());
    static std::atomic<int> n{0};
    dir = fs::temp_directory_path() /
          ("varlo-qtui-" + std::to_string(::getpid()) + "-" + std::to_string(n++) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    set_ui(nullptr);
    fs::remove_all(dir);
  }
  std::unique_ptr<Ui> ui_;
  fs::path dir;
};

QPushButton* button(QWidget* w, const QString& text) {
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

void type(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent k(QEvent::KeyPress, ch == '\b' ? Qt::Key_Backspace : 0, Qt::NoModifier,
                ch == '\b' ? QString() : QString(ch));
    QApplication::sendEvent(w, &k);
  }
}

}  // namespace

TEST_F(QtServices, ADialogModelShowsItsGeometryAndTakesTheUsersTyping) {
  Dialog d;
  DialogTemplate t;
  std::string error;
  ASSERT_TRUE(parse_dialog_template(VALUE_DIALOG, t, error)) << error;
  ASSERT_TRUE(d.init(t));
  d.set_text(1353, "12");
  d.on_change(1353, [](Dialog& dlg, int) {
    bool number = dlg.text(1353).find_first_not_of("0123456789") == std::string::npos;
    dlg.set_text(1354, number ? " " : "IMMETTERE UN NUMERO INTERO");
    dlg.set_enabled(IDOK, number);
  });
  QSize client;
  QRect edit;
  QFont shown;
  bool ok_disabled = false;
  QString error_shown;
  int result = 0;
  qt_test::drive([&] { result = d.run(); },
                 [&](QWidget* w) {
                   client = w->findChild<QWidget*>("client")->size();
                   shown = w->font();
                   auto* e = w->findChild<QLineEdit*>();
                   edit = e->geometry();
                   e->end(false);  // the field opens at its start; the user goes to its end
                   type(e, ".5");
                   ok_disabled = !button(w, "OK")->isEnabled();
                   for (QLabel* l : w->findChildren<QLabel*>())
                     if (l->text().startsWith("IMMETTERE")) error_shown = l->text();
                   type(e, "\b\b3");  // back to a whole number
                   button(w, "OK")->click();
                   if (w->isVisible()) static_cast<QDialog*>(w)->reject();  // the test failed; do not hang
                 });
  // 232 x 88 units in the font the dialog shows: a quarter of the letters' average
  // width (half of one more than the 52 letters' width / 26) and an eighth of the height
  // a line of its text takes.
  QFontMetrics m(shown);
  const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const int bx = (m.horizontalAdvance(letters) / 26 + 1) / 2;
  const int by = m.boundingRect(QRect(0, 0, 10000, 1000), Qt::TextWordWrap, letters).height();
  auto across = [&](int u) { return (u * bx + 2) / 4; };
  auto down = [&](int u) { return (u * by + 4) / 8; };
  EXPECT_EQ(client, QSize(across(232), down(88)));
  EXPECT_EQ(edit, QRect(across(16), down(24), across(82), down(14)));
  EXPECT_TRUE(ok_disabled);
  EXPECT_EQ(error_shown, "IMMETTERE UN NUMERO INTERO");
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(d.text(1353), "123");
  EXPECT_EQ(d.text(1354), " ");
}

TEST_F(QtServices, EscapeEndsADialogWithCancel) {
  Dialog d;
  ASSERT_TRUE(d.init(175));
  int result = 0;
  qt_test::drive([&] { result = d.run(); },
                 [&](QWidget* w) {
                   QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                   QApplication::sendEvent(w, &k);
                 });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(QtServices, FileDialogFiltersMatchTheExtensionInEitherCase) {
  std::ofstream(dir / "POMPA.VRL") << "x";
  std::ofstream(dir / "biella.vrl") << "x";
  Ui::FileRequest req;
  req.title = "Leggi meccanismo";
  req.filters = {{"Varlo files  (*.Vrl)", "*.vrl"}};
  req.initial_dir = dir.string();
  req.default_ext = "vrl";
  QStringList filters;
  QString title;
  std::string chosen;
  bool ok = false;
  qt_test::drive([&] { ok = ui_->file_dialog(req, chosen); },
                 [&](QWidget* w) {
                   auto* f = qobject_cast<QFileDialog*>(w);
                   ASSERT_NE(f, nullptr);
                   title = f->windowTitle();
                   filters = f->nameFilters();
                   f->selectFile(QString::fromStdString((dir / "POMPA.VRL").string()));
                   QMetaObject::invokeMethod(f, "accept");
                 });
  EXPECT_EQ(title, "Leggi meccanismo");
  EXPECT_EQ(filters, QStringList{"Varlo files (*.Vrl) (*.vrl *.VRL)"});
  EXPECT_TRUE(ok);
  EXPECT_EQ(fs::path(chosen), dir / "POMPA.VRL");

  chosen = "unchanged";
  qt_test::drive([&] { ok = ui_->file_dialog(req, chosen); }, [&](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(ok);
  EXPECT_EQ(chosen, "unchanged");
}

TEST_F(QtServices, ColourChooserStartsFromTheColourAndKeepsCustomColours) {
  std::array<int32_t, 16> custom{};
  for (int i = 0; i < 16; ++i) custom[std::size_t(i)] = 0x010101 * i;
  custom[1] = 0x0000FF;  // red, as 0x00BBGGRR
  int32_t colour = 0xFF0000;  // blue
  QColor start, custom1;
  bool ok = false;
  qt_test::drive([&] { ok = ui_->choose_color(colour, custom); },
                 [&](QWidget* w) {
                   auto* c = qobject_cast<QColorDialog*>(w);
                   ASSERT_NE(c, nullptr);
                   start = c->currentColor();
                   custom1 = QColorDialog::customColor(1);
                   QColorDialog::setCustomColor(2, QColor(0x11, 0x22, 0x33));
                   c->setCurrentColor(QColor(0x00, 0x80, 0x80));
                   c->accept();
                 });
  EXPECT_EQ(start, QColor(0, 0, 255));
  EXPECT_EQ(custom1, QColor(255, 0, 0));
  EXPECT_TRUE(ok);
  EXPECT_EQ(colour, 0x808000);
  EXPECT_EQ(custom[2], 0x332211);

  std::array<int32_t, 16> before = custom;
  qt_test::drive([&] { ok = ui_->choose_color(colour, custom); },
                 [&](QWidget* w) {
                   QColorDialog::setCustomColor(3, QColor(1, 2, 3));
                   static_cast<QDialog*>(w)->reject();
                 });
  EXPECT_FALSE(ok);
  EXPECT_EQ(colour, 0x808000);
  EXPECT_EQ(custom, before);
}

TEST_F(QtServices, FolderBrowserGivesTheChosenFolder) {
  fs::create_directories(dir / "arch");
  std::string folder = dir.string();
  QString title;
  bool ok = false;
  qt_test::drive([&] { ok = ui_->browse_folder("TROVA DIRECTORY", folder); },
                 [&](QWidget* w) {
                   auto* f = qobject_cast<QFileDialog*>(w);
                   ASSERT_NE(f, nullptr);
                   title = f->windowTitle();
                   f->selectFile(QString::fromStdString((dir / "arch").string()));
                   QMetaObject::invokeMethod(f, "accept");
                 });
  EXPECT_EQ(title, "TROVA DIRECTORY");
  EXPECT_TRUE(ok);
  EXPECT_EQ(fs::path(folder), dir / "arch");
}

namespace {

// What a text that does not fit shows of it: the control and the text, empty when
// the text fits its control's inside in the control's font.
QString clipped(QWidget* w) {
  QString text;
  QRect inside;
  int flags = Qt::TextShowMnemonic;
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (!l->pixmap().isNull()) return {};
    text = l->text();
    inside = l->contentsRect();
    flags |= Qt::TextWordWrap;
    if (!l->buddy() && text.contains('&')) return "shows '&': " + text;
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    text = b->text();
    QStyleOptionButton o;
    o.initFrom(b);
    QStyle::SubElement part = qobject_cast<QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                              : qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                               : QStyle::SE_PushButtonContents;
    inside = b->style()->subElementRect(part, &o, b);
  } else {
    return {};
  }
  if (text.trimmed().isEmpty()) return {};
  QRect need = w->fontMetrics().boundingRect(QRect(0, 0, inside.width(), 10000), flags, text);
  if (need.width() <= inside.width() && need.height() <= inside.height()) return {};
  return QString("%1 x %2 in %3 x %4: %5").arg(need.width()).arg(need.height()).arg(inside.width())
      .arg(inside.height()).arg(text);
}

}  // namespace

TEST_F(QtServices, EveryTemplateTextFitsItsControlInTheShownFont) {
  // The texts the program puts into templates whose controls it fills.
  struct Testo {
    int dialog, control;
    const char* text;
  };
  const Testo messi[] = {
      {177, 1003, "ESTREMI ASTA:   1   2  SPOSTA N\xc2\xb0  2"},
      {176, 1009, "NODO N\xc2\xb0  12   POLO N\xc2\xb0  3"},
      {174, 1352, "VELOCITA'MOVENTE (verde) rad/s"},
      {174, 1354, "IMMETTERE UN NUMERO INTERO"},
      {177, -1, "IMMETTERE UN NUMERO<>0"},
  };
  int seen = 0;
  for (int id = 100; id < 1000; ++id) {
    Dialog d;
    if (!d.init(id)) continue;
    ++seen;
    for (const Testo& t : messi) {
      if (t.dialog != id) continue;
      if (t.control == -1) d.set_text_at(6, t.text);
      else d.set_text(t.control, t.text);
    }
    QStringList faults;
    qt_test::drive([&] { d.run(); },
                   [&](QWidget* w) {
                     for (QWidget* c : w->findChildren<QWidget*>())
                       if (QString f = c->isVisibleTo(w) ? clipped(c) : QString(); !f.isEmpty()) faults << f;
                     static_cast<QDialog*>(w)->reject();
                   });
    EXPECT_TRUE(faults.isEmpty()) << "dialog " << id << ":\n  " << faults.join("\n  ").toStdString();
  }
  EXPECT_EQ(seen, 24);  // every template of the resources
}

TEST_F(QtServices, EveryTemplateFaceIsShownInTheFontTheProgramNames) {
  // Each face the templates ask for, and the face of the message boxes, in the family
  // the program names, whatever font the machine would pick for the name. The faces
  // of the Windows dialogs had 6 x 13 base units at 8 points, the Courier raster face
  // 8 wide (at 10 points, its least size): the fonts shown keep those widths, and the
  // sans-serif faces the height.
  struct Faccia {
    const char* face;
    const char* family;
    int x, y;  // base units at 8 points, y 0: not checked
  };
  const Faccia facce[] = {
      {"MS Shell Dlg", "Liberation Sans", 6, 13}, {"MS Sans Serif", "Liberation Sans", 6, 13},
      {"Helv", "Liberation Sans", 6, 13},         {"Courier", "Liberation Mono", 8, 0},
      {"COURIER", "Liberation Mono", 8, 0},
  };
  for (const char* family : {"Liberation Sans", "Liberation Mono"})
    if (!QFontDatabase::hasFamily(family)) GTEST_SKIP() << family << " is not installed (scripts/install-deps)";
  for (const Faccia& f : facce) {
    const BaseUnits b = dialog_base_units(f.face, 8);
    EXPECT_EQ(b.x, f.x) << f.face;
    if (f.y > 0) {
      EXPECT_EQ(b.y, f.y) << f.face;
    }
    DialogTemplate t;
    t.id = 900;
    t.font = f.face;
    t.cx = 100;
    t.cy = 40;
    ControlTemplate c;
    c.kind = ControlKind::Static;
    c.id = 1;
    c.text = "Testo";
    c.cx = 80;
    c.cy = 10;
    t.controls.push_back(c);
    Dialog d;
    ASSERT_TRUE(d.init(t));
    QString shown;
    qt_test::drive([&] { d.run(); },
                   [&](QWidget* w) {
                     if (auto* l = w->findChild<QLabel*>("1")) shown = QFontInfo(l->font()).family();
                     static_cast<QDialog*>(w)->reject();
                   });
    EXPECT_EQ(shown.toStdString(), f.family) << f.face;
  }
  // The templates name no other face.
  for (int id = 100; id < 1000; ++id) {
    DialogTemplate t;
    if (!load_dialog_template(id, t)) continue;
    EXPECT_TRUE(t.font == "MS Shell Dlg" || t.font == "MS Sans Serif" || t.font == "Courier") << id << ": " << t.font;
  }
}

TEST_F(QtServices, ATextLongerThanItsControlIsShownWholeInASmallerFont) {
  // Texts put in at run time that even condensed to four fifths do not fit: a prompt
  // of two lines' length in the one-line prompt, a long text on a narrow button and in
  // the one-line error text. Each is shown whole, in a font smaller than the dialog's.
  struct Testo {
    int control;
    const char* text;
  };
  const Testo messi[] = {
      {1352, "VELOCITA'MOVENTE (verde) rad/s e ACCELERAZIONE MOVENTE (rosso) rad/s^2"},
      {1355, "AZZERA I VALORI"},
      {1354, "IMMETTERE UN NUMERO INTERO TRA 1 E 300 E POI PREMERE OK"},
  };
  for (const Testo& t : messi) {
    Dialog d;
    ASSERT_TRUE(d.init(174));
    d.set_text(t.control, t.text);
    QString fault, text;
    int pixels = 0, dialog_pixels = 0;
    qt_test::drive([&] { d.run(); },
                   [&](QWidget* w) {
                     if (auto* c = w->findChild<QWidget*>(QString::number(t.control))) {
                       fault = clipped(c);
                       pixels = QFontInfo(c->font()).pixelSize();
                       if (auto* l = qobject_cast<QLabel*>(c)) text = l->text();
                       if (auto* b = qobject_cast<QAbstractButton*>(c)) text = b->text();
                     }
                     dialog_pixels = QFontInfo(w->font()).pixelSize();
                     static_cast<QDialog*>(w)->reject();
                   });
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    EXPECT_EQ(text.toStdString(), t.text);
    EXPECT_LT(pixels, dialog_pixels) << t.text;
  }
}

namespace {

// The controls of a shown template dialog in creation order: the dialog's own widgets
// that carry a control's id.
std::vector<QWidget*> controls_of(QWidget* dialog) {
  QWidget* area = dialog->findChild<QWidget*>("client", Qt::FindDirectChildrenOnly);
  std::vector<QWidget*> r;
  for (QWidget* c : (area ? area : dialog)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    bool number = false;
    c->objectName().toInt(&number);
    if (number) r.push_back(c);
  }
  return r;
}

// The row of a group box's top frame line as drawn: the first row, down its right end
// (clear of the title and of the rounding of a corner), that is not the dialog's
// background.
int frame_line(QGroupBox* g) {
  QImage im = g->grab().toImage();
  const QColor bg = g->palette().color(QPalette::Window);
  for (int y = 0; y < im.height(); ++y)
    if (im.pixelColor(im.width() - 6, y) != bg) return y;
  return im.height();
}

bool inside(const ControlTemplate& c, const ControlTemplate& g) {
  return c.x >= g.x && c.y >= g.y && c.x + c.cx <= g.x + g.cx && c.y + c.cy <= g.y + g.cy;
}

}  // namespace

TEST_F(QtServices, EveryControlLiesInsideTheGroupThatHoldsIt) {
  // The group of a control is the smallest group box whose template rectangle holds
  // the control's. Shown, the control lies inside the group's frame line and clear of
  // its title, with the texts the program puts into the titles.
  struct Titolo {
    int dialog, control;
    const char* text;
  };
  const Titolo messi[] = {
      {167, 1315, "CEDENTE A BILANCIERE"},
      {113, 1041, "RUOTA DENTATA-CREMAGLIERA"},
  };
  int groups = 0;
  for (int id = 100; id < 1000; ++id) {
    Dialog d;
    if (!d.init(id)) continue;
    for (const Titolo& t : messi)
      if (t.dialog == id) d.set_text(t.control, t.text);
    const std::vector<ControlTemplate>& ct = d.templ().controls;
    QStringList faults;
    qt_test::drive([&] { d.run(); },
                   [&](QWidget* w) {
                     std::vector<QWidget*> shown = controls_of(w);
                     if (shown.size() != ct.size()) {
                       faults << QString("%1 controls shown of %2").arg(shown.size()).arg(ct.size());
                       static_cast<QDialog*>(w)->reject();
                       return;
                     }
                     for (std::size_t i = 0; i < ct.size(); ++i) {
                       int holder = -1;
                       for (std::size_t k = 0; k < ct.size(); ++k)
                         if (k != i && ct[k].kind == ControlKind::GroupBox && inside(ct[i], ct[k]) &&
                             (holder < 0 || inside(ct[k], ct[std::size_t(holder)])))
                           holder = int(k);
                       if (holder < 0) continue;
                       auto* g = qobject_cast<QGroupBox*>(shown[std::size_t(holder)]);
                       if (!g) continue;
                       ++groups;
                       QStyleOptionGroupBox o;
                       o.initFrom(g);
                       o.text = g->title();
                       o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                       auto part = [&](QStyle::SubControl sc) {
                         return g->style()->subControlRect(QStyle::CC_GroupBox, &o, sc, g).translated(g->pos());
                       };
                       // Inside the frame line as drawn, a pixel wide or more.
                       const QRect room = g->geometry().adjusted(1, frame_line(g) + 1, -1, -1);
                       const QRect title = part(QStyle::SC_GroupBoxLabel);
                       QWidget* c = shown[i];
                       QRect r = c->geometry();
                       if (auto* inner = qobject_cast<QGroupBox*>(c)) {
                         // An inner box shows its frame line, and its title above it.
                         QStyleOptionGroupBox io;
                         io.initFrom(inner);
                         io.text = inner->title();
                         r = inner->geometry().adjusted(0, frame_line(inner), 0, 0);
                         if (!inner->title().isEmpty())
                           r = r.united(inner->style()
                                            ->subControlRect(QStyle::CC_GroupBox, &io, QStyle::SC_GroupBoxLabel, inner)
                                            .translated(inner->pos()));
                       }
                       QString name = QString("%1 in %2").arg(c->objectName(), g->objectName());
                       if (!room.contains(r))
                         faults << QString("%1: (%2, %3, %4 x %5) outside (%6, %7, %8 x %9)").arg(name)
                                       .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                       .arg(room.x()).arg(room.y()).arg(room.width()).arg(room.height());
                       if (title.intersects(r))
                         faults << QString("%1: under the title \"%2\"").arg(name, g->title());
                     }
                     static_cast<QDialog*>(w)->reject();
                   });
    EXPECT_TRUE(faults.isEmpty()) << "dialog " << id << ":\n  " << faults.join("\n  ").toStdString();
  }
  EXPECT_GT(groups, 0);
}

namespace {

// A template's frame as its resource text gives it: the words of its STYLE line and
// the text of its CAPTION line.
struct TemplateFrame {
  bool caption = false, sysmenu = false;
  std::string text;
};

TemplateFrame frame_of_resource(int id) {
  bool found = false;
  std::string_view text = find_resource("dlg" + std::to_string(id) + ".dlg", found);
  TemplateFrame f;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "STYLE")
      for (std::string w; words >> w;) f.caption |= w == "CAPTION", f.sysmenu |= w == "SYSMENU";
    if (key == "CAPTION") {
      auto a = line.find('"'), b = line.rfind('"');
      if (a != std::string::npos && b > a) f.text = line.substr(a + 1, b - a - 1);
    }
  }
  return f;
}

// The face the program names for its caption bars: Liberation Sans, bold, at 11
// pixels (8 points).
QFont caption_face() {
  QFont f("Liberation Sans");
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(11);
  f.setBold(true);
  return f;
}

// What a dialog's top rows show: a bar of a colour other than the dialog's own, the
// columns where text of another colour is drawn on it left of the close box's square,
// and whether something is drawn in that square at the bar's right end.
struct DrawnBar {
  bool bar = false, close_box = false;
  int text_left = -1, text_right = -1;
};

DrawnBar drawn_bar(QWidget* dialog) {
  const QImage im = dialog->grab().toImage();
  const int h = CAPTION_HEIGHT, w = im.width();
  DrawnBar d;
  const QColor back = im.pixelColor(2, h / 2);
  d.bar = back != dialog->palette().color(QPalette::Window) && im.pixelColor(2, h + 4) != back;
  if (!d.bar) return d;
  for (int x = 1; x < w - h; ++x)
    for (int y = 2; y < h - 2; ++y)
      if (im.pixelColor(x, y) != back) {
        if (d.text_left < 0) d.text_left = x;
        d.text_right = x;
        break;
      }
  int marks = 0;
  for (int x = w - h + 4; x < w - 4; ++x)
    for (int y = 4; y < h - 4; ++y) marks += im.pixelColor(x, y) != back;
  d.close_box = marks > 10;
  return d;
}

}  // namespace

TEST_F(QtServices, EveryDialogShowsTheFrameOfItsTemplate) {
  // The dialog draws its own caption bar, so that no window manager adds a close box
  // or names an empty caption after the program: the frames the descriptions give,
  // and for the other templates the frame their resource text gives. Seen on the
  // dialog's own pixels: the bar, the caption's text as wide as it is in the bar's
  // bold face, and the close box, which a click on its place answers as a cancel.
  struct Cornice {
    int dialog;
    const char* caption;
    bool close_box;
  };
  const Cornice descritte[] = {
      {174, "", false}, {175, "", false}, {182, "", false}, {177, "", true}, {106, "Colori", true},
  };
  const QFontMetrics m(caption_face());
  int seen = 0;
  for (int id = 100; id < 1000; ++id) {
    Dialog d;
    if (!d.init(id)) continue;
    ++seen;
    const TemplateFrame f = frame_of_resource(id);
    bool bar_expected = f.caption, close_expected = f.sysmenu;
    std::string caption = f.text;
    for (const Cornice& c : descritte)
      if (c.dialog == id) caption = c.caption, close_expected = c.close_box, bar_expected = true;
    bool frameless = false, closed_by_box = false;
    DrawnBar drawn;
    QString title, bar_family;
    QSize window, client;
    int result = 0;
    qt_test::drive([&] { result = d.run(); },
                   [&](QWidget* w) {
                     frameless = w->windowFlags().testFlag(Qt::FramelessWindowHint);
                     if (auto* bar = w->findChild<QWidget*>("caption")) bar_family = QFontInfo(bar->font()).family();
                     title = w->windowTitle();
                     window = w->size();
                     QWidget* area = w->findChild<QWidget*>("client");
                     client = area ? area->size() : w->size();
                     drawn = drawn_bar(w);
                     if (drawn.close_box) {
                       const QPoint box(w->width() - CAPTION_HEIGHT / 2, CAPTION_HEIGHT / 2);
                       QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, box);
                       closed_by_box = !w->isVisible();
                     }
                     if (w->isVisible()) static_cast<QDialog*>(w)->reject();
                   });
    SCOPED_TRACE("dialog " + std::to_string(id));
    EXPECT_TRUE(frameless);
    EXPECT_EQ(drawn.bar, bar_expected);
    EXPECT_EQ(drawn.close_box, close_expected);
    EXPECT_EQ(closed_by_box, close_expected);
    EXPECT_EQ(result, IDCANCEL);
    // The window system is never handed an empty title, which it would replace.
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(title.trimmed().toStdString(), caption);
    EXPECT_EQ(window, client + QSize(0, CAPTION_HEIGHT));
    if (caption.empty()) {
      EXPECT_EQ(drawn.text_left, -1);
    } else if (drawn.bar) {
      const int wide = m.horizontalAdvance(QString::fromUtf8(caption.c_str()));
      EXPECT_NEAR(drawn.text_right - drawn.text_left + 1, wide, 3) << caption;
      EXPECT_EQ(bar_family.toStdString(), QFontInfo(caption_face()).family().toStdString());
    }
  }
  EXPECT_EQ(seen, 24);
}

// A caption wider than its bar, put in at run time on a narrow dialog with a close box,
// is shown whole, as a control's text is: in a font narrowed or smaller than the bar's
// own, all of it left of the close box. (It was cut with an ellipsis.)
TEST_F(QtServices, ACaptionWiderThanItsBarIsShownWholeInASmallerFont) {
  DialogTemplate t;
  t.id = 900;
  t.caption = "CARATTERISTICHE GEOMETRICHE DELLA GUIDA";
  t.styles = {"CAPTION", "SYSMENU"};
  t.cx = 120;  // 180 pixels in the tests' fonts, 210 without Liberation
  t.cy = 40;
  Dialog d;
  ASSERT_TRUE(d.init(t));
  DrawnBar drawn;
  QFont shown;
  int width = 0;
  qt_test::drive([&] { d.run(); },
                 [&](QWidget* w) {
                   width = w->width();
                   if (auto* bar = w->findChild<QWidget*>("caption")) shown = bar->font();
                   drawn = drawn_bar(w);
                   static_cast<QDialog*>(w)->reject();
                 });
  ASSERT_TRUE(drawn.bar);
  const QFontMetrics full(caption_face()), fitted(shown);
  ASSERT_GT(full.horizontalAdvance(QString::fromUtf8(t.caption.c_str())), width - CAPTION_HEIGHT - 6);
  EXPECT_NEAR(drawn.text_right - drawn.text_left + 1, fitted.horizontalAdvance(QString::fromUtf8(t.caption.c_str())), 3);
  EXPECT_LE(drawn.text_right, width - CAPTION_HEIGHT);
  EXPECT_EQ(QFontInfo(shown).family().toStdString(), QFontInfo(caption_face()).family().toStdString());
  EXPECT_TRUE(QFontInfo(shown).pixelSize() < 11 || shown.stretch() < 100);
}

// The caption tables again where the Liberation fonts are missing, in a run of this
// binary of its own under a font set-up without them: the face the program names
// for its captions is then the set-up's choice, wider than Liberation Sans, and every
// caption is still shown whole in the bar.
TEST(QtServicesWithoutLiberation, EveryCaptionIsShownWhole) {
  qt_test::app();
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VARLO_FONTS_CONF", "fonts-no-liberation.conf");  // beside tests/fonts.conf
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(),
            {"--gtest_filter=QtServices.EveryDialogShowsTheFrameOfItsTemplate:"
             "QtServices.ACaptionWiderThanItsBarIsShownWholeInASmallerFont"});
  ASSERT_TRUE(run.waitForFinished(120000));
  const QString out = QString::fromUtf8(run.readAll());
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("[  PASSED  ] 2 tests.")) << out.toStdString();
}

// The guide segment dialog opens on its arc page with the focus in that page's first
// field (the start point's x), not on the tab bar, which would hold it unseen.
TEST_F(QtServices, APagedDialogOpensWithTheFocusInTheFirstFieldOfThePageShown) {
  Dialog d;
  ASSERT_TRUE(d.init(102));
  d.on_create(ACTIVATE);
  QString focus;
  qt_test::drive([&] { d.run(); },
                 [&](QWidget* w) {
                   EXPECT_TRUE(QTest::qWaitForWindowActive(w));
                   if (QWidget* f = QApplication::focusWidget()) focus = f->objectName();
                   static_cast<QDialog*>(w)->reject();
                 });
  EXPECT_EQ(focus, "1038");
}

// A field that opens with a text longer than it shows its first letters: the letter
// at the field's left edge is the text's first.
TEST_F(QtServices, AFieldOpensShowingItsTextFromItsStart) {
  Dialog d;
  DialogTemplate t;
  std::string error;
  ASSERT_TRUE(parse_dialog_template(VALUE_DIALOG, t, error)) << error;
  ASSERT_TRUE(d.init(t));
  d.set_text(1353, "Quadrilatero articolato di prova con manovella");
  int at_left = -1, length = 0;
  bool longer = false;
  qt_test::drive([&] { d.run(); },
                 [&](QWidget* w) {
                   EXPECT_TRUE(QTest::qWaitForWindowActive(w));
                   auto* e = w->findChild<QLineEdit*>();
                   e->grab();  // painted: the field has scrolled where it shows
                   longer = e->fontMetrics().horizontalAdvance(e->text()) > e->width();
                   length = int(e->text().size());
                   at_left = e->cursorPositionAt(QPoint(e->contentsRect().left() + 3, e->height() / 2));
                   static_cast<QDialog*>(w)->reject();
                 });
  EXPECT_TRUE(longer);
  EXPECT_EQ(length, 46);
  EXPECT_EQ(at_left, 0);
}

// A field the focus comes to by the keyboard (the dialog opening, Tab, Backtab) holds
// its whole text selected, so that what is typed replaces it, and still shows it from
// its first letter; a click into a field puts the cursor at the click.
TEST_F(QtServices, AFieldReachedByTheKeyboardHoldsItsWholeTextAClickPutsTheCursor) {
  const char* due_campi = R"T(DIALOG 901
SIZE 232 88
FONT 8 "Courier"
STYLE MODALFRAME CAPTION
CONTROL EDIT 1353 "" 16 24 82 14 BORDER AUTOHSCROLL
CONTROL EDIT 1354 "" 16 44 82 14 BORDER AUTOHSCROLL
CONTROL DEFPUSHBUTTON 1 "OK" 31 63 34 15
)T";
  const QString testo[] = {"Quadrilatero articolato di prova con manovella", "Biella di lunghezza variabile e bilanciere"};
  Dialog d;
  DialogTemplate t;
  std::string error;
  ASSERT_TRUE(parse_dialog_template(due_campi, t, error)) << error;
  ASSERT_TRUE(d.init(t));
  d.set_text(1353, testo[0].toStdString());
  d.set_text(1354, testo[1].toStdString());
  struct Visto {
    std::string campo, scelto;
    int cursore = -1, a_sinistra = -1, al_clic = -2;
  };
  std::vector<Visto> visti;
  qt_test::drive([&] { d.run(); },
                 [&](QWidget* w) {
                   EXPECT_TRUE(QTest::qWaitForWindowActive(w));
                   auto guarda = [&](std::optional<QPoint> clic) {
                     auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                     if (!e) return visti.push_back({});
                     e->grab();  // painted: the field has scrolled where it shows
                     visti.push_back({e->objectName().toStdString(), e->selectedText().toStdString(), e->cursorPosition(),
                                      e->cursorPositionAt(QPoint(e->contentsRect().left() + 3, e->height() / 2)),
                                      clic ? e->cursorPositionAt(*clic) : -2});
                   };
                   guarda({});
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                   guarda({});
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                   guarda({});
                   auto* secondo = w->findChild<QLineEdit*>("1354");
                   const QPoint clic(secondo->width() / 2, secondo->height() / 2);
                   QTest::mouseClick(secondo, Qt::LeftButton, {}, clic);
                   guarda(clic);
                   static_cast<QDialog*>(w)->reject();
                 });
  // field, selected text, cursor, the letter at the left edge.
  const Visto attesi[] = {
      {"1353", testo[0].toStdString(), 0, 0},
      {"1354", testo[1].toStdString(), 0, 0},
      {"1353", testo[0].toStdString(), 0, 0},
      {"1354", "", -1, 0}};
  ASSERT_EQ(visti.size(), std::size(attesi));
  for (std::size_t k = 0; k < visti.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(visti[k].campo, attesi[k].campo);
    EXPECT_EQ(visti[k].scelto, attesi[k].scelto);
    EXPECT_EQ(visti[k].a_sinistra, attesi[k].a_sinistra);
    if (k < 3) {
      EXPECT_EQ(visti[k].cursore, attesi[k].cursore);
    } else {  // the click: the cursor where the pointer was, inside the text
      EXPECT_EQ(visti[k].cursore, visti[k].al_clic);
      EXPECT_GT(visti[k].cursore, 0);
      EXPECT_LT(visti[k].cursore, testo[1].size());
    }
  }
}
