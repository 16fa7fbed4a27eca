#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <qdrawutil.h>
#include <QFileDialog>
#include <QFile>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHash>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QIdentityProxyModel>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QScreen>
#include <QWindow>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>
#include <QImage>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/dialog.h"
#include "platform/fonts.h"
#include "platform/resources.h"
#include "platform/runtime.h"

namespace platform {

QFont program_font(std::string_view face_name, int points) {
  const ShownFace face = shown_face(face_name);
  QFont f(QString::fromLatin1(face.family));
  f.setStyleHint(face.fixed_pitch ? QFont::TypeWriter : QFont::SansSerif);
  // The pixel size of the face the window system would pick: the Courier raster face
  // starts at 10 points.
  if (face.fixed_pitch) points = std::max(points, 10);
  f.setPixelSize(std::max(1, (points * 4 + 1) / 3));
  return f;
}

QFont box_font() { return program_font("MS Shell Dlg", 8); }

QFont caption_font() {
  QFont f = box_font();
  f.setBold(true);
  return f;
}

namespace {

// Runs f in the window thread: directly when called there (or when there is no
// application yet), else queued to it while this thread waits. For a modal window f
// shows (a box, a dialog, the text window), which waits for the person, the run-time's
// modal wait routine runs meanwhile (the picture follows the frame's size under it);
// for the other short waits (a cursor, a window opened or closed) it does not.
template <class F>
void in_window_thread(F&& f, bool modale = false) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) {
    f();
    return;
  }
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  QMetaObject::invokeMethod(app, [&] {
    f();
    std::lock_guard<std::mutex> g(m);
    done = true;
    cv.notify_one();
  }, Qt::QueuedConnection);
  // A failure of the wait routine is the program thread's, once f is done with the
  // state it shares with this frame.
  std::exception_ptr failed;
  std::unique_lock<std::mutex> l(m);
  if (!modale) {
    cv.wait(l, [&] { return done; });
    return;
  }
  while (!cv.wait_for(l, std::chrono::milliseconds(15), [&] { return done; })) {
    if (failed) continue;
    l.unlock();
    try {
      modal_wait();
    } catch (...) {
      failed = std::current_exception();
    }
    l.lock();
  }
  if (failed) std::rethrow_exception(failed);
}

// Gives the keyboard focus back, when a modal window of the program ends, to the
// window that had it before (else to the owner, the main window): the window system
// need not hand it back, and without a window manager it falls to the screen's root,
// where no key reaches the program.
class FocusReturn {
 public:
  explicit FocusReturn(QWidget* owner) : before_(QApplication::activeWindow()), owner_(owner) {}
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;
  ~FocusReturn() {
    QWidget* w = before_ && before_->isVisible() ? before_.data() : owner_.data();
    if (w && w->isVisible()) w->activateWindow();
  }

 private:
  QPointer<QWidget> before_, owner_;
};

bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
    if (n == 9 || (n > 0 && i + n >= s.size())) return false;
    for (std::size_t k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n + 1;
  }
  return true;
}

// A text of the program as Qt shows it: up to its first NUL; the program's own texts
// are UTF-8, texts from older files may be Latin-1.
QString qs(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  if (valid_utf8(s)) return QString::fromUtf8(s.data(), qsizetype(s.size()));
  return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// A path or name from a fixed-length field: up to the NUL, trailing blanks dropped.
QString qpath(std::string_view s) {
  QString r = qs(s);
  while (r.endsWith(' ')) r.chop(1);
  return r;
}

std::string std_text(const QString& s) {
  QByteArray b = s.toUtf8();
  return std::string(b.constData(), std::size_t(b.size()));
}

QColor to_qcolor(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
int32_t from_qcolor(const QColor& c) { return int32_t(c.red() | (c.green() << 8) | (c.blue() << 16)); }

void own_caption_when_bare(QDialog* window);

// ---- Message boxes --------------------------------------------------------------

// Swallows the Escape key and the close box of a Yes/No box, which the window
// system's box offers no way to close but its two buttons.
class NoEscape : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) return true;
    if (e->type() == QEvent::Close) {
      e->ignore();
      return true;
    }
    return QObject::eventFilter(o, e);
  }
};

// The width a caption needs in a window manager's title bar: its text in the face the
// managers draw titles in by default, the desktop's sans-serif in bold at 8 points
// (openbox's; DejaVu Sans on Debian, whose dashes and letters are wider than the
// boxes' face), or in the bold face of the boxes where that is wider, with a quarter
// more for a manager's wider font, and five bar heights for the manager's buttons,
// its icon and margins.
int caption_width(const QString& caption) {
  QFont manager(QStringLiteral("Sans Serif"));
  manager.setStyleHint(QFont::SansSerif);
  manager.setPointSize(8);
  manager.setBold(true);
  const int text = std::max(QFontMetrics(manager).horizontalAdvance(caption),
                            QFontMetrics(caption_font()).horizontalAdvance(caption));
  return text * 5 / 4 + 5 * CAPTION_HEIGHT;
}

// A message box in the face of the boxes, its text's lines broken only where the text
// breaks them: the box is as wide as its longest line needs, and at least as wide as
// its caption needs, up to the screen's width; only a line wider than the screen is
// wrapped, as Qt wraps it. (Qt's own box wraps a text wider than half the screen, or
// 500 pixels, and sizes itself anew at each show and each layout request: the box
// widens after it.)
class Box : public QMessageBox {
 public:
  explicit Box(QWidget* owner) : QMessageBox(owner) { setFont(box_font()); }

 protected:
  bool event(QEvent* e) override {
    const bool done = QMessageBox::event(e);
    if (e->type() == QEvent::LayoutRequest) widen();
    return done;
  }
  // The window is not on the screen yet.
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    widen();
  }

 private:
  void widen() {
    auto* label = findChild<QLabel*>("qt_msgbox_label");
    if (!label || !layout()) return;
    layout()->setGeometry(contentsRect());  // the label's width in the box as Qt sized it
    const int lines = label->fontMetrics().size(0, label->text()).width();
    int w = width() + std::max(0, lines - label->contentsRect().width());
    w = std::max(w, caption_width(windowTitle()));
    if (const QScreen* s = screen()) w = std::min(w, s->availableGeometry().width());
    if (w == width()) return;
    const int h = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(w) : height();
    setFixedSize(w, std::max(h, height()));
  }
};

int show_box(QWidget* owner, std::string_view text, std::string_view caption, unsigned flags) {
  Box box(owner);
  box.setWindowTitle(qs(caption));
  box.setText(qs(text));
  box.setTextFormat(Qt::PlainText);
  switch (flags & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  struct B {
    QMessageBox::StandardButton qt;
    int id;
  };
  std::vector<B> buttons;
  int escape = -1;  // index of the button Escape presses, -1 none
  switch (flags & 0xF) {
    case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; escape = 1; break;
    case MB_YESNOCANCEL:
      buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
      escape = 2;
      break;
    case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    default: buttons = {{QMessageBox::Ok, IDOK}}; escape = 0; break;
  }
  std::vector<QAbstractButton*> made;
  for (const B& b : buttons) made.push_back(box.addButton(b.qt));
  std::size_t def = (flags >> 8) & 0xF;
  if (def >= made.size()) def = 0;
  box.setDefaultButton(static_cast<QPushButton*>(made[def]));
  NoEscape guard;
  if (escape >= 0) {
    box.setEscapeButton(made[std::size_t(escape)]);
  } else {
    box.installEventFilter(&guard);
    box.setWindowFlags(box.windowFlags() & ~Qt::WindowCloseButtonHint);
  }
  if (flags & MB_TOPMOST) box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
  own_caption_when_bare(&box);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (std::size_t i = 0; i < made.size(); ++i)
    if (made[i] == clicked) return buttons[i].id;
  return escape >= 0 ? buttons[std::size_t(escape)].id : buttons[def].id;
}

// ---- Dialog models --------------------------------------------------------------

// The font a template is shown in: its face and points.
QFont dialog_font(const DialogTemplate& t) { return program_font(t.font, t.font_size); }

// Base units of the font a template is shown in, by the window system's rule: the
// width is half of one more than the average width of the 52 letters (truncated),
// the height the font's character height: the whole pixels a line of its text takes,
// as a label lays the line out (the rounded ascent and descent may come a pixel short
// of it).
bool shown_base_units(std::string_view face, int points, BaseUnits& b) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;  // no fonts yet
  static std::mutex lock;
  static std::map<std::pair<std::string, int>, BaseUnits> known;
  std::lock_guard<std::mutex> g(lock);
  auto key = std::make_pair(std::string(face), points);
  if (auto it = known.find(key); it != known.end()) {
    b = it->second;
    return true;
  }
  DialogTemplate t;
  t.font = key.first;
  t.font_size = points;
  const QFont f = dialog_font(t);
  int letters = QFontMetrics(f).horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  const int line = int(std::ceil(QFontMetricsF(f).height()));
  b = {std::max(1, (letters / 26 + 1) / 2), std::max(1, line)};
  known[key] = b;
  return true;
}

// A control's text as shown: "&&" shows one "&", a single "&" marks the next
// character as the mnemonic and is not shown.
QString shown_text(const QString& s) {
  QString r;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    else if (s[i] == '&') continue;
    r += s[i];
  }
  return r;
}

// A multi-line button's text broken into lines of at most width pixels, between its
// words only: a word is never broken, and one wider than the button alone keeps a line
// of its own, shown whole in a smaller font (fit_text), as every text that does not
// fit its control is.
QString broken_to(const QString& text, const QFontMetrics& m, int width) {
  auto fits = [&](const QString& line) { return m.horizontalAdvance(shown_text(line)) <= width; };
  QStringList lines;
  for (const QString& paragraph : text.split('\n')) {
    QString line;
    for (QString word : paragraph.split(' ', Qt::SkipEmptyParts)) {
      if (!line.isEmpty() && fits(line + ' ' + word)) {
        line += ' ' + word;
        continue;
      }
      if (!line.isEmpty()) lines << line;
      line = word;
    }
    lines << line;
  }
  return lines.join('\n');
}

// The part of a button's face that holds its text.
QStyle::SubElement contents_of(const QAbstractButton* b) {
  if (qobject_cast<const QCheckBox*>(b)) return QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(b)) return QStyle::SE_RadioButtonContents;
  return QStyle::SE_PushButtonContents;
}

// Where a label's, a button's or a group box's text goes (a group's title: title_room
// pixels wide), what it says and how it is laid out; false for other controls and for
// a picture.
bool text_room(QWidget* w, int title_room, QRect& inside, QString& text, int& flags) {
  flags = Qt::TextShowMnemonic;
  if (auto* g = qobject_cast<QGroupBox*>(w)) {
    text = g->title();
    inside = QRect(0, 0, title_room, 100000);
    return true;
  }
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (!l->pixmap().isNull()) return false;
    text = l->buddy() ? l->text() : l->text().replace("&", "&&");
    inside = l->contentsRect();
    flags |= Qt::TextWordWrap;
    return true;
  }
  auto* b = qobject_cast<QAbstractButton*>(w);
  if (!b) return false;
  text = b->text();
  QStyleOptionButton o;
  o.initFrom(b);
  inside = b->style()->subElementRect(contents_of(b), &o, b);
  return true;
}

// The templates' sizes were made for other faces than the one shown, and a text put
// in at run time may be longer than its control: a text that does not fit is shown
// condensed, down to four fifths of its width, and where that is not enough one pixel
// smaller at a time, each size condensed again, until it fits in width and height.
// The text itself is never cut. The font f, or the first of those smaller ones whose
// text fits (the least where none does).
template <class Fits>
QFont fitted(QFont f, Fits fits) {
  if (fits(f)) return f;
  for (int pixels = QFontInfo(f).pixelSize(); pixels >= 1; --pixels) {
    f.setPixelSize(pixels);
    for (int stretch = 100; stretch > 75; stretch -= 5) {
      f.setStretch(stretch);
      if (fits(f)) return f;
    }
  }
  return f;
}

// A control's text, fitted to the room its control has for it.
void fit_text(QWidget* w, int title_room) {
  QRect inside;
  QString text;
  int flags = 0;
  if (!text_room(w, title_room, inside, text, flags) || text.trimmed().isEmpty() || inside.isEmpty()) return;
  const QFont f = fitted(w->font(), [&](const QFont& g) {
    QRect need = QFontMetrics(g).boundingRect(QRect(0, 0, inside.width(), 100000), flags, text);
    return need.width() <= inside.width() && need.height() <= inside.height();
  });
  if (f != w->font()) w->setFont(f);
}

// Group boxes as the templates' window system draws them: the frame's top line at half
// the title's height with the title over it, and no room kept above the line. The
// templates place a box's controls, and boxes inside boxes, by that rule.
class GroupFrameStyle : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc,
                       const QWidget* w) const override {
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(o);
    if (cc != CC_GroupBox || !g) return QProxyStyle::subControlRect(cc, o, sc, w);
    const QFontMetrics& m = g->fontMetrics;
    const QRect r = g->rect;
    switch (sc) {
      case SC_GroupBoxFrame: return r.adjusted(0, m.height() / 2, 0, 0);
      case SC_GroupBoxLabel: {
        if (g->text.isEmpty()) return QRect();
        int tw = m.horizontalAdvance(shown_text(g->text)) + 4;
        return QRect(r.x() + 6, r.y(), std::max(0, std::min(tw, r.width() - 12)), m.height());
      }
      case SC_GroupBoxContents: return r.adjusted(1, m.height(), -1, -1);
      default: return QRect();
    }
  }
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                          const QWidget* w) const override {
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(o);
    if (cc != CC_GroupBox || !g) return QProxyStyle::drawComplexControl(cc, o, p, w);
    // An etched line, dark with light beside it.
    qDrawShadeRect(p, subControlRect(cc, o, SC_GroupBoxFrame, w), g->palette, true, 1, 0);
    QRect label = subControlRect(cc, o, SC_GroupBoxLabel, w);
    if (label.isEmpty()) return;
    p->fillRect(label, g->palette.window());
    proxy()->drawItemText(p, label, Qt::AlignCenter | Qt::TextShowMnemonic, g->palette,
                          (g->state & State_Enabled) != 0, g->text, QPalette::WindowText);
  }
};

QStyle* group_frame_style() {
  static QPointer<GroupFrameStyle> style;
  if (!style) {
    style = new GroupFrameStyle;
    style->setParent(qApp);
  }
  return style;
}

// The caption bar of a template dialog, drawn by the dialog itself: a window manager's
// frame adds boxes a template may have none of (a close box without a system menu) and
// names an empty caption after the program, and without a window manager there is no
// frame at all. The close box is there when the template has a system menu; a press
// on the bar moves the window. Boxes and file dialogs with no frame take it too. The
// caption is in the bold face of the boxes, fitted to the bar as a control's text is.
class CaptionBar : public QWidget {
 public:
  CaptionBar(QWidget* dialog, bool close_box) : QWidget(dialog) {
    setObjectName("caption");
    if (close_box) {
      close_ = new QToolButton(this);
      close_->setObjectName("close");
      close_->setIcon(cross(palette().color(QPalette::HighlightedText)));
      close_->setAutoRaise(true);
      close_->setFocusPolicy(Qt::NoFocus);
      connect(close_, &QToolButton::clicked, dialog, &QWidget::close);
    }
  }
  void set_text(const QString& text) {
    setAccessibleName(text);
    fit();
    update();
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (close_) close_->setGeometry(width() - height() + 2, 2, height() - 4, height() - 4);
    fit();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const bool active = window()->isActiveWindow();
    p.fillRect(rect(), palette().color(active ? QPalette::Highlight : QPalette::Mid));
    p.setPen(palette().color(active ? QPalette::HighlightedText : QPalette::Window));
    p.drawText(room(), Qt::AlignLeft | Qt::AlignVCenter, accessibleName());
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) update();
    return QWidget::event(e);
  }
  // A drag on the bar moves the window by the pointer's own way, with or without a
  // window manager: the point pressed stays under the pointer. (A window manager's own
  // move, asked for at the press, moved a dialog by its own position as well on its
  // first drag.)
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    dragging_ = true;
    grip_ = mapTo(window(), e->position().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (dragging_) window()->move(e->globalPosition().toPoint() - grip_);
  }
  void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

 private:
  // Where the caption goes: left of the close box.
  QRect room() const { return rect().adjusted(6, 0, close_ ? -height() : -6, 0); }

  // The caption's font: the bold face of the boxes, fitted to the room.
  void fit() {
    const QRect r = room();
    const QString text = accessibleName();
    const QFont f = r.isEmpty() ? caption_font() : fitted(caption_font(), [&](const QFont& g) {
      const QFontMetrics m(g);
      return m.horizontalAdvance(text) <= r.width() && m.height() <= r.height();
    });
    if (f != font()) setFont(f);
  }

  // The close box's cross, in the caption's text colour.
  static QIcon cross(const QColor& c) {
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(c, 2));
    g.drawLine(2, 2, 10, 10);
    g.drawLine(10, 2, 2, 10);
    return QIcon(p);
  }

  QToolButton* close_ = nullptr;
  bool dragging_ = false;
  QPoint grip_;
};

// A box or file dialog is framed by a window manager, which shows its caption and
// moves it; without one it has neither. Once such a window is on the screen with
// nothing drawn around it, it takes the caption bar of the template dialogs above its
// contents, with its title and a close box where its frame would have one. So does
// every box it shows over itself (a file dialog's question before it replaces a file).
// A window manager that frames it later takes the caption over: the bar goes.
class BareCaption : public QObject {
 public:
  explicit BareCaption(QDialog* window) : QObject(window), w_(window) {
    setObjectName("bare caption");
    w_->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    // The window-system window, made at the show, is on the screen at its first expose.
    if (o == w_ && e->type() == QEvent::Show && w_->windowHandle()) w_->windowHandle()->installEventFilter(this);
    if (o == w_ && e->type() == QEvent::ChildPolished) {
      auto* box = qobject_cast<QDialog*>(static_cast<QChildEvent*>(e)->child());
      if (box && box->isWindow() && !box->findChild<QObject*>("bare caption", Qt::FindDirectChildrenOnly))
        new BareCaption(box);
    }
    if (o == w_->windowHandle() && e->type() == QEvent::Expose && !bar_ && w_->windowHandle()->isExposed() &&
        w_->windowHandle()->frameMargins().isNull())
      add_bar();
    if (o == w_ && bar_ && e->type() == QEvent::Resize) bar_->setGeometry(0, 0, w_->width(), CAPTION_HEIGHT);
    if (o == w_ && bar_ && e->type() == QEvent::WindowTitleChange) bar_->set_text(w_->windowTitle());
    return false;
  }

 private:
  // The contents go down by the bar's height and the window grows by it.
  void add_bar() {
    const int h = w_->height() + CAPTION_HEIGHT;
    bar_ = new CaptionBar(w_, w_->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    bar_->set_text(w_->windowTitle());
    QMargins m = w_->contentsMargins();
    m.setTop(m.top() + CAPTION_HEIGHT);
    w_->setContentsMargins(m);
    if (w_->minimumHeight() == w_->maximumHeight()) w_->setFixedHeight(h);
    else w_->resize(w_->width(), h);
    bar_->setGeometry(0, 0, w_->width(), CAPTION_HEIGHT);
    bar_->show();
    bar_->raise();
    // A window manager started later frames the window with a caption of its own; the
    // frame is seen by its margins, which no event of Qt's announces.
    watch_ = new QTimer(this);
    connect(watch_, &QTimer::timeout, this, [this] {
      if (w_->windowHandle() && !w_->windowHandle()->frameMargins().isNull()) drop_bar();
    });
    watch_->start(200);
  }

  // The contents go back up and the window shrinks by the bar's height.
  void drop_bar() {
    delete watch_;
    watch_ = nullptr;
    delete bar_;
    bar_ = nullptr;
    QMargins m = w_->contentsMargins();
    m.setTop(m.top() - CAPTION_HEIGHT);
    w_->setContentsMargins(m);
    const int h = w_->height() - CAPTION_HEIGHT;
    if (w_->minimumHeight() == w_->maximumHeight()) w_->setFixedHeight(h);
    else w_->resize(w_->width(), h);
  }

  QDialog* w_;
  CaptionBar* bar_ = nullptr;
  QTimer* watch_ = nullptr;
};

void own_caption_when_bare(QDialog* window) { new BareCaption(window); }

// The focus reasons that select a field's whole text: the keyboard's and the
// dialog's own, not a click's, nor a closed menu's handing it back.
bool selects_all(Qt::FocusReason r) {
  return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason ||
         r == Qt::ActiveWindowFocusReason || r == Qt::OtherFocusReason;
}

// The whole text selected with the cursor at its start, so that a long text still
// shows its first letters (Qt's own select-all puts the cursor at the end).
void select_from_start(QLineEdit* e) {
  const int n = int(e->text().size());
  e->setSelection(n, -n);
}

// Where a window of rectangle frame opens so that it is whole inside room, the
// screen's free area: moved back left and up by what runs over; a window larger than
// the room has its top-left corner at the room's, its caption in reach.
QPoint whole_on_screen(const QRect& frame, const QRect& room) {
  return {std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
          std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()))};
}

class ModelDialog : public QDialog, public DialogView {
 public:
  ModelDialog(Dialog& m, QWidget* owner) : QDialog(owner), m_(m) {
    const DialogTemplate& t = m.templ();
    // The frame is the dialog's own: the caption bar as the template has it above the
    // client area, which holds the controls, and a thin border drawn around both.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (has_style(t.styles, "CAPTION")) caption_ = new CaptionBar(this, has_style(t.styles, "SYSMENU"));
    client_ = new QWidget(this);
    client_->setObjectName("client");
    caption_changed();
    setFont(dialog_font(t));
    for (int i = 0; i < m.count(); ++i) w_.push_back(watched(make(i), i));
    start_ = m.window_rect();
    if (t.positioned) {
      QPoint origin = owner ? owner->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
      move(origin + QPoint(start_.x, start_.y));
    }
    window_moved();
    for (int i = 0; i < m.count(); ++i) refresh(i);
  }

  void control_changed(int index) override {
    if (index >= 0 && index < int(w_.size())) refresh(index);
  }
  void window_moved() override {
    Rect c = m_.client_rect();
    Rect r = m_.window_rect();
    setFixedSize(std::max(1, r.w), std::max(1, r.h));
    client_->setGeometry(c.x - r.x, c.y - r.y, std::max(1, c.w), std::max(1, c.h));
    if (caption_) caption_->setGeometry(0, 0, std::max(1, r.w), std::max(0, c.y - r.y));
    if (r.x != start_.x || r.y != start_.y) {
      move(pos() + QPoint(r.x - start_.x, r.y - start_.y));
      start_ = r;
    }
  }
  void ended(int result) override { done(result); }
  void controls_changed() override {
    // The old widgets go at once from the screen: a running dialog's nested event
    // loop does not delete them until it ends.
    for (QWidget* w : w_) {
      w->hide();
      w->deleteLater();
    }
    w_.clear();
    for (int i = 0; i < m_.count(); ++i) w_.push_back(watched(make(i), i));
    for (int i = 0; i < m_.count(); ++i) {
      refresh(i);
      w_[std::size_t(i)]->setVisible(m_.control(i).visible);
    }
  }

  // The keyboard focus coming to a control and leaving it. A field given the focus
  // by the keyboard or by the dialog (opening, coming back to the front, Tab, a
  // mnemonic) holds its whole text selected, so that what the user types replaces it;
  // a click leaves the cursor where it went, and the focus the dialog hands back
  // itself (user()) leaves the field as the user had it.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
      for (std::size_t i = 0; i < w_.size(); ++i)
        if (w_[i] == o && !updating_) m_.user_focus(int(i), e->type() == QEvent::FocusIn);
      auto* field = qobject_cast<QLineEdit*>(o);
      if (field && e->type() == QEvent::FocusIn && !updating_ && selects_all(static_cast<QFocusEvent*>(e)->reason()))
        select_from_start(field);
    }
    return QDialog::eventFilter(o, e);
  }
  // An empty caption is one blank for the window system, which would name an empty
  // one after the program.
  void caption_changed() override {
    QString text = qs(m_.caption());
    setWindowTitle(text.isEmpty() ? QStringLiteral(" ") : text);
    if (caption_) caption_->set_text(text);
  }
  void reject() override { m_.user_cancel(); }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  // The dialog opens whole on the screen's free area, where its template's place or
  // its growth in on_create would run over an edge. The focus starts at the first
  // control that takes it, as Qt has it; a tab bar first would hold it unseen (it
  // shows the focus only after a Tab), so a dialog of pages starts at the first
  // control on the page shown that takes the focus.
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    QScreen* s = QGuiApplication::screenAt(frameGeometry().center());
    if (!s) s = screen();
    if (s) move(whole_on_screen(frameGeometry(), s->availableGeometry()));
    auto takes = [this](QWidget* w) {
      return w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    auto first = std::find_if(w_.begin(), w_.end(), takes);
    if (first == w_.end() || !qobject_cast<QTabBar*>(*first)) return;
    const QRect page = (*first)->geometry();
    for (QWidget* w : w_)
      if (w != *first && takes(w) && page.contains(w->geometry())) {
        w->setFocus(Qt::OtherFocusReason);
        return;
      }
  }

 private:
  QWidget* watched(QWidget* w, int i) {
    w->setObjectName(QString::number(m_.control(i).id));  // found by its id in tests
    w->installEventFilter(this);
    return w;
  }

  QWidget* make(int i) {
    const Control& c = m_.control(i);
    switch (c.kind) {
      case ControlKind::Static: {
        auto* l = new QLabel(client_);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        Qt::Alignment a = Qt::AlignTop | Qt::AlignLeft;
        if (has_style(c.styles, "CENTER")) a = Qt::AlignTop | Qt::AlignHCenter;
        if (has_style(c.styles, "RIGHT")) a = Qt::AlignTop | Qt::AlignRight;
        l->setAlignment(a);
        return l;
      }
      case ControlKind::Edit:
        if (has_style(c.styles, "MULTILINE")) {
          auto* e = new QPlainTextEdit(client_);
          e->setReadOnly(has_style(c.styles, "READONLY"));
          connect(e, &QPlainTextEdit::textChanged, this, [this, i, e] {
            if (!updating_) user(i, [&] { m_.user_set_text(i, std_text(e->toPlainText())); });
          });
          return e;
        } else {
          auto* e = new QLineEdit(client_);
          e->setReadOnly(has_style(c.styles, "READONLY"));
          e->setFrame(has_style(c.styles, "BORDER"));
          connect(e, &QLineEdit::textEdited, this,
                  [this, i](const QString& s) { user(i, [&] { m_.user_set_text(i, std_text(s)); }); });
          return e;
        }
      case ControlKind::PushButton:
      case ControlKind::DefPushButton: {
        auto* b = new QPushButton(client_);
        b->setAutoDefault(false);
        b->setDefault(c.kind == ControlKind::DefPushButton);
        connect(b, &QPushButton::clicked, this, [this, i] { user(i, [&] { m_.user_press(i); }); });
        return b;
      }
      case ControlKind::CheckBox: {
        auto* b = new QCheckBox(client_);
        connect(b, &QCheckBox::clicked, this,
                [this, i](bool on) { user(i, [&] { m_.user_set_checked(i, on); }); });
        return b;
      }
      case ControlKind::RadioButton: {
        auto* b = new QRadioButton(client_);
        b->setAutoExclusive(false);  // the model keeps the groups
        connect(b, &QRadioButton::clicked, this, [this, i] { user(i, [&] { m_.user_set_checked(i, true); }); });
        return b;
      }
      case ControlKind::GroupBox: {
        auto* g = new QGroupBox(client_);
        g->setStyle(group_frame_style());
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        return g;
      }
      case ControlKind::ListBox: {
        auto* l = new QListWidget(client_);
        connect(l, &QListWidget::itemDoubleClicked, this, [this, i, l](QListWidgetItem* it) {
          if (!updating_) user(i, [&] { m_.user_double_click(i, l->row(it) + 1); });
        });
        if (has_style(c.styles, "MULTIPLESEL")) {
          l->setSelectionMode(QAbstractItemView::MultiSelection);
          connect(l, &QListWidget::itemClicked, this, [this, i, l](QListWidgetItem* it) {
            if (!updating_) user(i, [&] { m_.user_select(i, l->row(it) + 1); });
          });
        } else {
          connect(l, &QListWidget::currentRowChanged, this, [this, i](int row) {
            if (!updating_ && row >= 0) user(i, [&] { m_.user_select(i, row + 1); });
          });
        }
        return l;
      }
      case ControlKind::ComboBox: {
        auto* b = new QComboBox(client_);
        b->setEditable(has_style(c.styles, "DROPDOWN"));
        connect(b, &QComboBox::activated, this, [this, i](int k) { user(i, [&] { m_.user_select(i, k + 1); }); });
        if (b->lineEdit())
          connect(b->lineEdit(), &QLineEdit::textEdited, this,
                  [this, i](const QString& s) { user(i, [&] { m_.user_set_text(i, std_text(s)); }); });
        return b;
      }
      case ControlKind::Picture: {
        auto* l = new QLabel(client_);
        bool found = false;
        std::string_view bmp = find_resource(bitmap_resource_name(c.text), found);
        QPixmap p;
        if (found && p.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), uint(bmp.size()), "BMP"))
          l->setPixmap(p);
        return l;
      }
      case ControlKind::ScrollBar:
      case ControlKind::TrackBar: {
        bool vertical = has_style(c.styles, "VERTICAL");
        QAbstractSlider* s;
        if (c.kind == ControlKind::ScrollBar)
          s = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, client_);
        else
          s = new QSlider(vertical ? Qt::Vertical : Qt::Horizontal, client_);
        connect(s, &QAbstractSlider::valueChanged, this, [this, i](int v) {
          if (!updating_) user(i, [&] { m_.user_set_int(i, v); });
        });
        return s;
      }
      case ControlKind::Spin: {
        auto* s = new QSpinBox(client_);
        connect(s, &QSpinBox::valueChanged, this, [this, i](int v) {
          if (!updating_) user(i, [&] { m_.user_set_int(i, v); });
        });
        return s;
      }
      case ControlKind::Progress: return new QProgressBar(client_);
      case ControlKind::StatusBar: {
        auto* l = new QLabel(client_);
        l->setTextFormat(Qt::PlainText);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
      }
      case ControlKind::ListView: {
        auto* t = new QTreeWidget(client_);
        t->setRootIsDecorated(false);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->header()->setSectionsClickable(true);
        t->header()->setSortIndicatorShown(false);  // the arrows are the toolkit's own pictures
        connect(t->header(), &QHeaderView::sectionClicked, this,
                [this, i](int k) { user(i, [&] { m_.user_click_header(i, k + 1); }); });
        connect(t, &QTreeWidget::itemClicked, this, [this, i, t](QTreeWidgetItem* it, int) {
          int r = t->indexOfTopLevelItem(it);
          if (!updating_ && r >= 0) user(i, [&] { m_.user_pick_row(i, r + 1); });
        });
        connect(t, &QTreeWidget::itemActivated, this, [this, i, t](QTreeWidgetItem* it, int) {
          int r = t->indexOfTopLevelItem(it);
          if (!updating_ && r >= 0) user(i, [&] { m_.user_double_click(i, r + 1); });
        });
        return t;
      }
      case ControlKind::Tab: {
        auto* t = new QTabBar(client_);
        connect(t, &QTabBar::currentChanged, this, [this, i](int k) {
          if (!updating_ && k >= 0) user(i, [&] { m_.user_select(i, k + 1); });
        });
        return t;
      }
    }
    return new QWidget(client_);
  }

  // A user action on control i; afterwards the control shows the model's value again
  // (the model may have refused or changed it). The control with the keyboard focus
  // keeps it when the callbacks disable it and enable it again (a field in error stays
  // where the user types), though Qt hands a disabled widget's focus on at once; that
  // move is no user's, so the model hears nothing of it.
  template <class F>
  void user(int i, F&& act) {
    QPointer<QWidget> had = QApplication::focusWidget();
    act();
    if (i < int(w_.size())) refresh(i);
    if (had && had != QApplication::focusWidget() && had->window() == this && isVisible() &&
        had->isVisibleTo(this) && had->isEnabled()) {
      bool was = updating_;
      updating_ = true;
      had->setFocus(Qt::OtherFocusReason);
      updating_ = was;
    }
  }

  void refresh(int i) {
    const Control& c = m_.control(i);
    QWidget* w = w_[std::size_t(i)];
    bool was = updating_;
    updating_ = true;
    QSignalBlocker block(w);
    QString text = qs(c.text);
    switch (c.kind) {
      case ControlKind::Static: {
        // A mnemonic takes the focus to the next control that can have it; without
        // one the mark is only left out.
        auto* l = static_cast<QLabel*>(w);
        QWidget* buddy = nullptr;
        if (text.contains('&'))
          for (std::size_t k = std::size_t(i) + 1; k < w_.size() && !buddy; ++k)
            if (w_[k]->focusPolicy() != Qt::NoFocus) buddy = w_[k];
        l->setBuddy(buddy);
        l->setText(buddy ? text : shown_text(text));
        break;
      }
      case ControlKind::Edit:
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
          // A text put in a field the user is not typing in shows from its start (Qt
          // leaves the cursor at its end, and a long text scrolled to it).
          if (e->text() != text) {
            e->setText(text);
            if (!e->hasFocus()) e->setCursorPosition(0);
          }
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
          if (p->toPlainText() != text) p->setPlainText(text);
        }
        break;
      case ControlKind::PushButton:
      case ControlKind::DefPushButton:
      case ControlKind::CheckBox:
      case ControlKind::RadioButton: {
        auto* b = static_cast<QAbstractButton*>(w);
        if (has_style(c.styles, "MULTILINE")) {
          QStyleOptionButton o;
          o.initFrom(b);
          o.rect = QRect(0, 0, std::max(0, c.rect.w), std::max(0, c.rect.h));
          text = broken_to(text, b->fontMetrics(), b->style()->subElementRect(contents_of(b), &o, b).width());
        }
        b->setText(text);
        if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton) {
          b->setCheckable(true);
          b->setChecked(c.checked);
        }
        break;
      }
      case ControlKind::GroupBox: static_cast<QGroupBox*>(w)->setTitle(text); break;
      case ControlKind::ListBox: {
        auto* l = static_cast<QListWidget*>(w);
        l->clear();
        for (const std::string& s : c.items) l->addItem(qs(s));
        if (has_style(c.styles, "MULTIPLESEL")) {
          for (int k : c.marked)
            if (k >= 1 && k <= l->count()) l->item(k - 1)->setSelected(true);
        } else {
          l->setCurrentRow(c.selected - 1);
        }
        break;
      }
      case ControlKind::ComboBox: {
        auto* b = static_cast<QComboBox*>(w);
        b->clear();
        for (const std::string& s : c.items) b->addItem(qs(s));
        b->setCurrentIndex(c.selected - 1);
        if (b->isEditable()) b->setEditText(text);
        break;
      }
      case ControlKind::Picture: {
        // The bitmap named by the text, scaled to the control's place.
        bool found = false;
        std::string_view bmp = find_resource(bitmap_resource_name(c.text), found);
        QPixmap p;
        if (found && p.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), uint(bmp.size()), "BMP"))
          static_cast<QLabel*>(w)->setPixmap(c.rect.w > 0 && c.rect.h > 0 ? p.scaled(c.rect.w, c.rect.h) : p);
        break;
      }
      case ControlKind::ScrollBar:
      case ControlKind::TrackBar: {
        auto* s = static_cast<QAbstractSlider*>(w);
        s->setRange(std::min(c.min, c.max), std::max(c.min, c.max));
        if (c.page > 0) s->setPageStep(c.page);
        s->setValue(c.value);
        break;
      }
      case ControlKind::Spin: {
        auto* s = static_cast<QSpinBox*>(w);
        s->setRange(std::min(c.min, c.max), std::max(c.min, c.max));
        s->setValue(c.value);
        break;
      }
      case ControlKind::Progress: {
        auto* p = static_cast<QProgressBar*>(w);
        p->setRange(std::min(c.min, c.max), std::max(c.min, c.max));
        p->setValue(c.value);
        break;
      }
      case ControlKind::Tab: {
        auto* t = static_cast<QTabBar*>(w);
        while (t->count() > 0) t->removeTab(t->count() - 1);
        for (const std::string& s : c.items) t->addTab(qs(s));
        t->setCurrentIndex(c.selected - 1);
        break;
      }
      case ControlKind::StatusBar: {
        QStringList parts;
        for (const std::string& s : c.items) parts << qs(s);
        static_cast<QLabel*>(w)->setText(parts.isEmpty() ? text : parts.join("   "));
        break;
      }
      case ControlKind::ListView: {
        auto* t = static_cast<QTreeWidget*>(w);
        t->clear();
        t->setColumnCount(std::max<int>(1, int(c.columns.size())));
        auto* head = new QTreeWidgetItem;
        for (std::size_t k = 0; k < c.columns.size(); ++k) {
          head->setText(int(k), qs(c.columns[k].title));
          head->setTextAlignment(int(k), c.columns[k].right ? Qt::AlignRight : Qt::AlignLeft);
          if (c.sort_column == int(k) + 1) head->setIcon(int(k), arrow(c.columns[k].image));
        }
        t->setHeaderItem(head);
        for (std::size_t k = 0; k < c.columns.size(); ++k) t->setColumnWidth(int(k), c.columns[k].width);
        for (const Control::Row& r : c.rows) {
          auto* it = new QTreeWidgetItem(t);
          for (std::size_t k = 0; k < r.cells.size(); ++k) {
            it->setText(int(k), qs(r.cells[k]));
            if (k < c.columns.size())
              it->setTextAlignment(int(k), c.columns[k].right ? Qt::AlignRight : Qt::AlignLeft);
          }
          it->setSelected(r.selected);
        }
        break;
      }
    }
    Rect r = c.rect;
    // A combo box's height in the template includes its drop-down list; the closed box
    // is as tall as its font needs.
    if (c.kind == ControlKind::ComboBox) r.h = w->sizeHint().height();
    w->setGeometry(r.x, r.y, std::max(0, r.w), std::max(0, r.h));
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);
    if (c.background >= 0) {
      QColor col = to_qcolor(c.background);
      w->setStyleSheet(QString("background-color: rgb(%1,%2,%3);").arg(col.red()).arg(col.green()).arg(col.blue()));
    } else if (!w->styleSheet().isEmpty()) {
      w->setStyleSheet(QString());
    }
    if (c.text_color >= 0) {
      QColor col = to_qcolor(c.text_color);
      w->setStyleSheet(w->styleSheet() + QString("color: rgb(%1,%2,%3);").arg(col.red()).arg(col.green()).arg(col.blue()));
    }
    if (c.font.height > 0 || !c.font.face.empty()) {
      QFont f = font();
      if (!c.font.face.empty()) f.setFamily(qs(c.font.face));
      if (c.font.height > 0) f.setPixelSize(c.font.height);
      f.setItalic(c.font.italic);
      f.setUnderline(c.font.underline);
      f.setWeight(c.font.weight >= 700 ? QFont::Bold : QFont::Normal);
      w->setFont(f);
    } else if (w->font() != font()) {
      w->setFont(font());  // a text fitted before starts again from the dialog's font
    }
    fit_text(w, c.kind == ControlKind::GroupBox ? title_room(i) : 0);
    updating_ = was;
  }

  // The width a group box's title may take, as the frame style draws it (6 pixels in,
  // 2 of room each side): the box's less its margins, and no further than the first
  // control inside the box that reaches up into the title's line.
  int title_room(int i) const {
    const Rect& g = m_.control(i).rect;
    const int line = QFontMetrics(font()).height();
    int right = g.x + g.w - 6;
    for (int k = 0; k < m_.count(); ++k) {
      const Control& o = m_.control(k);
      const Rect& r = o.rect;
      if (k == i || !o.visible) continue;
      if (r.x > g.x + 6 && r.y >= g.y && r.y < g.y + line && r.x + r.w <= g.x + g.w && r.y + r.h <= g.y + g.h)
        right = std::min(right, r.x);
    }
    return right - g.x - 6 - 4;
  }

  // The header arrows of a sorted list view: 14 x 14 pictures of our own, 0 up and 1
  // down.
  static QIcon arrow(int image) {
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(96, 96, 96));
    g.setPen(Qt::NoPen);
    QPolygon tri;
    if (image & 1) tri << QPoint(3, 4) << QPoint(11, 4) << QPoint(7, 10);
    else tri << QPoint(3, 10) << QPoint(11, 10) << QPoint(7, 4);
    g.drawPolygon(tri);
    return QIcon(p);
  }

  Dialog& m_;
  CaptionBar* caption_ = nullptr;
  QWidget* client_ = nullptr;
  std::vector<QWidget*> w_;
  Rect start_;
  bool updating_ = false;
};

// Every pattern of a filter in its own spelling, in lower case and in upper case, so
// that "*.vrl" finds pompa.vrl and POMPA.VRL alike.
QString name_filter(const std::string& description, const std::string& pattern) {
  QStringList pats;
  for (const QString& p : qpath(pattern).split(QRegularExpression("[; ]"), Qt::SkipEmptyParts))
    for (const QString& v : {p, p.toLower(), p.toUpper()})
      if (!pats.contains(v)) pats << v;
  return qpath(description) + " (" + pats.join(' ') + ")";
}

// The file list of a file dialog in Italian: its dates and sizes as an Italian reader
// writes them (Qt's list gives them in the system's language, whatever the dialog's).
class ItalianFileList : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != SIZE && index.column() != DATE))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex i = mapToSource(index);
    if (index.column() == DATE) return italian().toString(files->lastModified(i), QLocale::ShortFormat);
    return files->isDir(i) ? QString() : italian().formattedDataSize(files->size(i));
  }

 private:
  enum { SIZE = 1, DATE = 3 };  // the columns of Qt's file list
  static QLocale italian() { return QLocale(QLocale::Italian, QLocale::Italy); }
};

// The Italian name of a MIME type, as the MIME database's own file for the type gives
// it (mime/TYPE.xml in the system's data folders, where Qt reads its names); Qt's name
// where it gives none. Qt names a type only in the language of the process's default
// locale, not in the dialog's.
QString italian_type_name(const QMimeType& type) {
  static std::mutex lock;
  static QHash<QString, QString> known;
  std::lock_guard<std::mutex> g(lock);
  if (auto it = known.constFind(type.name()); it != known.constEnd()) return *it;
  QString name = type.comment();
  QFile file(QStandardPaths::locate(QStandardPaths::GenericDataLocation, "mime/" + type.name() + ".xml"));
  if (file.open(QIODevice::ReadOnly)) {
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"comment" &&
          xml.attributes().value("xml:lang") == u"it") {
        name = xml.readElementText();
        break;
      }
    }
  }
  known.insert(type.name(), name);
  return name;
}

// The types of a file dialog's list in Italian: each file's and folder's type by its
// Italian name. The list asks for the type once for each entry it reads, in a thread
// of its own.
class ItalianFileTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (!info.isFile() && !info.isDir()) return QFileIconProvider::type(info);
    const QMimeDatabase types;
    return italian_type_name(info.isDir() ? types.mimeTypeForName("inode/directory") : types.mimeTypeForFile(info));
  }
};

// A file dialog of the program: in the face of the boxes (so are the boxes it shows
// over itself) and in Italian, its list's columns as wide as their headers and what
// they show, each time a folder is read.
void prepare_file_dialog(QFileDialog& d) {
  // The dialogs' lists do not own it; never destroyed, as Qt's own data may be gone
  // when the process ends.
  static auto* types = new ItalianFileTypes;
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAttribute(Qt::WA_WindowPropagation);
  d.setFont(box_font());
  d.setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  d.setIconProvider(types);
  d.setProxyModel(new ItalianFileList(&d));
  auto* files = d.findChild<QFileSystemModel*>();
  auto* list = d.findChild<QTreeView*>("treeView");
  if (!files || !list) return;
  QObject::connect(files, &QFileSystemModel::directoryLoaded, list, [list] {
    for (int c = 0; c < list->header()->count(); ++c) list->resizeColumnToContents(c);
  });
}

}  // namespace

QtUi::QtUi(QWidget* owner) : owner_(owner) { set_base_units_source(shown_base_units); }
QtUi::~QtUi() { set_base_units_source(nullptr); }

int QtUi::message_box(std::string_view text, std::string_view caption, unsigned flags) {
  int result = IDOK;
  in_window_thread([&] {
    FocusReturn back(owner_);
    result = show_box(owner_, text, caption, flags);
  }, true);
  return result;
}

void QtUi::show_text(std::string_view caption, std::string_view text) {
  in_window_thread([&] {
    FocusReturn back(owner_);
    QDialog d(owner_);
    d.setFont(box_font());
    d.setWindowTitle(qs(caption));
    auto* box = new QVBoxLayout(&d);
    auto* e = new QPlainTextEdit(&d);
    e->setReadOnly(true);
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    e->setFont(program_font("Courier", 10));
    e->setPlainText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    box->addWidget(e);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Close, &d);
    QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    box->addWidget(b);
    // 900 x 500, or less where the screen is smaller, with room left for a frame.
    QSize size(900, 500);
    if (QScreen* s = owner_ ? owner_->screen() : QGuiApplication::primaryScreen())
      size = size.boundedTo(s->availableGeometry().size() * 0.9);
    d.resize(size);
    own_caption_when_bare(&d);
    d.exec();
  }, true);
}

// The outside window had the focus; without a window manager it falls to the screen's
// root when that window ends. When none of the program's windows has it then, the
// main window takes it.
void QtUi::outside_program_ended() {
  in_window_thread([&] {
    if (!QApplication::activeWindow() && owner_ && owner_->isVisible()) owner_->activateWindow();
  });
}

void QtUi::console_line(std::string_view text) {
  if (console_) {
    console_(text);
    return;
  }
  std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
}

bool QtUi::file_dialog(const FileRequest& req, std::string& chosen) {
  bool ok = false;
  in_window_thread([&] {
    FocusReturn back(owner_);
    QFileDialog d(owner_, qpath(req.title), qpath(req.initial_dir));
    prepare_file_dialog(d);
    d.setAcceptMode(req.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    d.setFileMode(req.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontConfirmOverwrite, !req.confirm_overwrite);
    QStringList filters;
    for (const auto& [desc, pat] : req.filters) filters << name_filter(desc, pat);
    if (!filters.isEmpty()) d.setNameFilters(filters);
    if (!qpath(req.default_ext).isEmpty()) d.setDefaultSuffix(qpath(req.default_ext));
    if (!qpath(req.initial_name).isEmpty()) d.selectFile(qpath(req.initial_name));
    own_caption_when_bare(&d);
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
      chosen = std_text(d.selectedFiles().first());
      ok = true;
    }
  }, true);
  return ok;
}

bool QtUi::file_dialog_multi(const FileRequest& req, std::vector<std::string>& chosen) {
  bool ok = false;
  in_window_thread([&] {
    FocusReturn back(owner_);
    QFileDialog d(owner_, qpath(req.title), qpath(req.initial_dir));
    prepare_file_dialog(d);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFiles);
    QStringList filters;
    for (const auto& [desc, pat] : req.filters) filters << name_filter(desc, pat);
    if (!filters.isEmpty()) d.setNameFilters(filters);
    if (!qpath(req.initial_name).isEmpty()) d.selectFile(qpath(req.initial_name));
    own_caption_when_bare(&d);
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
      chosen.clear();
      for (const QString& f : d.selectedFiles()) chosen.push_back(std_text(f));
      ok = true;
    }
  }, true);
  return ok;
}

int QtUi::run_dialog(Dialog& dialog) {
  if (!dialog.loaded()) return -1;
  int result = IDCANCEL;
  in_window_thread([&] {
    FocusReturn back(owner_);
    ModelDialog view(dialog, owner_);
    dialog.begin_run(&view);  // on_create: the view follows every change
    if (dialog.running()) view.exec();
    result = dialog.result();
    dialog.finish_run();
  }, true);
  return result;
}

bool QtUi::choose_color(int32_t& colour, std::array<int32_t, 16>& custom) {
  bool ok = false;
  in_window_thread([&] {
    FocusReturn back(owner_);
    QColor before[16];
    for (int i = 0; i < 16; ++i) {
      before[i] = QColorDialog::customColor(i);
      QColorDialog::setCustomColor(i, to_qcolor(custom[std::size_t(i)]));
    }
    QColorDialog d(to_qcolor(colour), owner_);
    d.setOption(QColorDialog::DontUseNativeDialog);
    d.setFont(box_font());
    own_caption_when_bare(&d);
    if (d.exec() == QDialog::Accepted) {
      colour = from_qcolor(d.selectedColor());
      for (int i = 0; i < 16; ++i) custom[std::size_t(i)] = from_qcolor(QColorDialog::customColor(i));
      ok = true;
    }
    for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, before[i]);
  }, true);
  return ok;
}

bool QtUi::browse_folder(std::string_view title, std::string& folder) {
  bool ok = false;
  in_window_thread([&] {
    FocusReturn back(owner_);
    QFileDialog d(owner_, qpath(title), qpath(folder));
    prepare_file_dialog(d);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    own_caption_when_bare(&d);
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
      folder = std_text(d.selectedFiles().first());
      ok = true;
    }
  }, true);
  return ok;
}

bool QtUi::show_modeless(Dialog& dialog) {
  if (!dialog.loaded()) return false;
  in_window_thread([&] {
    close_modeless(dialog);
    auto* view = new ModelDialog(dialog, owner_);
    view->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.begin_run(view);
    view->setModal(false);
    view->show();
    modeless_[&dialog] = view;
  });
  return true;
}

void QtUi::close_modeless(Dialog& dialog) {
  in_window_thread([&] {
    auto it = modeless_.find(&dialog);
    if (it == modeless_.end()) return;
    // A window that closes with the keyboard focus hands it to the main window.
    std::optional<FocusReturn> back;
    if (it->second->isActiveWindow()) back.emplace(owner_);
    dialog.finish_run();
    delete it->second;
    modeless_.erase(it);
  });
}

namespace {

// The window system's message for a Qt event, false for events that have none here.
bool message_of(QWidget* w, QEvent* e, WindowMessage& m) {
  auto pos = [](const QPointF& p) {
    return int64_t((uint32_t(uint16_t(int16_t(p.y()))) << 16) | uint16_t(int16_t(p.x())));
  };
  switch (e->type()) {
    case QEvent::Close: m = {0x10, 0, 0}; return true;
    case QEvent::Resize: {
      QSize s = static_cast<QResizeEvent*>(e)->size();
      m = {0x5, 0, int64_t((uint32_t(uint16_t(s.height())) << 16) | uint16_t(s.width()))};
      return true;
    }
    case QEvent::Wheel: {
      auto* we = static_cast<QWheelEvent*>(e);
      int16_t d = int16_t(std::clamp(we->angleDelta().y(), -32768, 32767));
      m = {0x20A, uint64_t(uint32_t(uint16_t(d)) << 16), pos(w->mapToGlobal(we->position().toPoint()))};
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(e);
      const bool right = me->button() == Qt::RightButton;
      uint32_t msg = e->type() == QEvent::MouseMove ? 0x200
                     : e->type() == QEvent::MouseButtonPress ? (right ? 0x204u : 0x201u)
                     : e->type() == QEvent::MouseButtonRelease ? (right ? 0x205u : 0x202u) : 0x203u;
      uint64_t keys = (me->buttons() & Qt::LeftButton ? 1 : 0) | (me->buttons() & Qt::RightButton ? 2 : 0) |
                      (me->modifiers() & Qt::ShiftModifier ? 4 : 0) | (me->modifiers() & Qt::ControlModifier ? 8 : 0);
      m = {msg, keys, pos(me->position())};
      return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(e);
      m = {e->type() == QEvent::KeyPress ? 0x100u : 0x101u, uint64_t(ke->nativeVirtualKey()),
           int64_t(1 | (uint32_t(ke->nativeScanCode() & 0x1FF) << 16))};
      return true;
    }
    case QEvent::Enter: m = {0x20, 0, 1 | (0x200 << 16)}; return true;  // pointer over the client area
    default: return false;
  }
}

class WindowEvents : public QObject {
 public:
  WindowEvents(QWidget* w, int32_t h) : QObject(w), w_(w), h_(h) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    WindowMessage m;
    if (o == w_ && message_of(w_, e, m)) {
      int64_t result = 0;
      if (window_deliver(h_, m, result)) {
        if (e->type() == QEvent::Close) e->ignore();
        return e->type() != QEvent::Resize;  // a size is the widget's own matter too
      }
    }
    return QObject::eventFilter(o, e);
  }

 private:
  QWidget* w_;
  int32_t h_;
};

// A window of the helper toolkit: shows the picture its record draws.
class ToolkitWindow : public QWidget {
 public:
  ToolkitWindow(int32_t h, std::function<bool(Pixmap&)> picture) : h_(h), picture_(std::move(picture)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    Pixmap p;
    QPainter g(this);
    if (!picture_ || !picture_(p) || p.empty()) {
      g.fillRect(rect(), Qt::black);
      return;
    }
    QImage im(reinterpret_cast<const uchar*>(p.pixels.data()), p.width, p.height, p.width * 4, QImage::Format_RGB32);
    g.drawImage(0, 0, im);
  }
  void showEvent(QShowEvent*) override { repaint_request(); }
  void resizeEvent(QResizeEvent*) override { repaint_request(); }

 private:
  void repaint_request() {
    WindowMessage m{0xF, 0, 0};
    int64_t r = 0;
    window_deliver(h_, m, r);
    update();
  }
  int32_t h_;
  std::function<bool(Pixmap&)> picture_;
};

}  // namespace

void route_window_events(QWidget* widget, int32_t window) {
  widget->installEventFilter(new WindowEvents(widget, window));
}

void QtUi::open_window(int32_t window, const std::string& caption, int x, int y, int w, int h,
                       std::function<bool(Pixmap&)> picture) {
  in_window_thread([&] {
    auto* tw = new ToolkitWindow(window, picture);
    tw->setWindowTitle(qs(caption));
    tw->resize(w, h);
    if (x >= 0 && y >= 0) tw->move(x, y);
    route_window_events(tw, window);
    windows_[window] = tw;
    tw->show();
  });
}

void QtUi::window_changed(int32_t window) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  QMetaObject::invokeMethod(app, [this, window] {
    auto it = windows_.find(window);
    if (it != windows_.end()) it->second->update();
  }, Qt::QueuedConnection);
}

void QtUi::close_window(int32_t window) {
  in_window_thread([&] {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    it->second->deleteLater();
    windows_.erase(it);
  });
}

void QtUi::window_state_changed(int32_t window) {
  WindowState st;
  if (!window_state(window, st)) return;
  in_window_thread([&] {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    QWidget* w = it->second;
    w->setWindowTitle(qs(st.text));
    w->setEnabled(st.enabled);
    if (st.w > 0 && st.h > 0 && w->size() != QSize(st.w, st.h)) w->resize(st.w, st.h);
    if (w->pos() != QPoint(st.x, st.y)) w->move(st.x, st.y);
    if (st.maximized) w->showMaximized();
    else if (st.minimized) w->showMinimized();
    else w->setVisible(st.visible);
  });
}

void QtUi::set_window_cursor(int32_t window, int32_t cursor) {
  in_window_thread([&] {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    Qt::CursorShape c = cursor == 32513 ? Qt::IBeamCursor : cursor == 32514 ? Qt::WaitCursor
                        : cursor == 32515 ? Qt::CrossCursor : cursor == 32516 ? Qt::UpArrowCursor
                        : cursor == 32649 ? Qt::PointingHandCursor : Qt::ArrowCursor;
    it->second->setCursor(c);
  });
}

Ui* create_qt_ui(QWidget* owner) { return new QtUi(owner); }

}  // namespace platform
