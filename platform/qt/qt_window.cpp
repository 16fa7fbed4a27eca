#include "platform/qt/qt_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include "app/keys.h"
#include "platform/keycodes.h"
#include "platform/qt/qt_ui.h"
#include "platform/runtime.h"
#include "platform/ui.h"

namespace platform::qt {

namespace {

// The one key table: Qt keys to the virtual-key codes the key procedure knows.
// Scan codes come from platform/keycodes.h by virtual key; Qt's native scan
// codes are the X server's and are not used.
struct QtKey { int qt; int vkey; };
constexpr QtKey kKeys[] = {
    {Qt::Key_End, 0x23},      {Qt::Key_Home, 0x24},    {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},   {Qt::Key_Down, 0x28},
    {Qt::Key_Insert, 0x2D},   {Qt::Key_Delete, 0x2E},  {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22}, {Qt::Key_Return, 0x0D},  {Qt::Key_Enter, 0x0D},
    {Qt::Key_Escape, 0x1B},   {Qt::Key_Tab, 0x09},     {Qt::Key_Backtab, 0x09},
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Shift, 0x10},  {Qt::Key_Control, 0x11},
    {Qt::Key_Alt, 0x12},      {Qt::Key_AltGr, 0x12},
};

bool extended(int vk) {
  return (vk >= 0x23 && vk <= 0x28) || vk == 0x2D || vk == 0x2E || (vk >= 0x70 && vk <= 0x87);
}

// The character a key press types, as the window system's key translation gives
// it: Ctrl with a letter 1..26, Enter 13, Escape 27, Tab 9, Backspace 8, else the
// typed Latin-1 character; 0 for none.
int typed_char(const QKeyEvent* e, int vk) {
  int key = e->key();
  if (extended(vk)) return 0;
  if ((e->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
  if (const KeyDef* k = key_by_vkey(vk); k && k->ch) return k->ch;
  QString t = e->text();
  if (t.isEmpty()) return 0;
  char16_t c = t.at(0).unicode();
  if (c == 0 || c > 255 || c == 127) return 0;
  return c;
}

unsigned key_state(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  unsigned s = 0;
  if (buttons & Qt::LeftButton) s |= KS_LBUTTON;
  if (buttons & Qt::RightButton) s |= KS_RBUTTON;
  if (buttons & Qt::MiddleButton) s |= KS_MBUTTON;
  if (modifiers & Qt::ShiftModifier) s |= KS_SHIFT;
  if (modifiers & Qt::ControlModifier) s |= KS_CONTROL;
  return s;
}

}  // namespace

int virtual_key(int qt_key) {
  for (const QtKey& k : kKeys)
    if (k.qt == qt_key) return k.vkey;
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return 0x70 + (qt_key - Qt::Key_F1);
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return qt_key;  // 0x41 .. 0x5A
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return qt_key;  // 0x30 .. 0x39
  return 0;
}

DrawingArea::DrawingArea(int unit, QWidget* parent) : QWidget(parent), unit_(unit), timer_(new QTimer(this)) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(timer_, &QTimer::timeout, this, &DrawingArea::poll);
  timer_->start(15);
}

QSize DrawingArea::sizeHint() const {
  Surface& s = surface(unit_);
  return QSize(s.width(), s.height());
}

void DrawingArea::poll() {
  uint64_t c = surface(unit_).changes();
  if (c != shown_) update();
  release_lost();
}

// A button pressed here and let go while a modal window of the program blocked this
// one: Qt gives that release to no window, and the pointer state would keep the
// button held, so that the next pick waits for a pointer event before it reads a
// key. The release is reported here once the button is up, where the pointer is, with
// the buttons still held and no key: it comes late and only lets the button go, and
// with Shift or Ctrl held by then a pick would take it as a move with that key.
void DrawingArea::release_lost() {
  if (!held_) return;
  const Qt::MouseButtons now = QGuiApplication::mouseButtons();
  const struct { Qt::MouseButton button; unsigned event; } ups[] = {
      {Qt::LeftButton, PTR_LBUTTONUP}, {Qt::RightButton, PTR_RBUTTONUP}};
  for (const auto& u : ups) {
    if (!(held_ & u.button) || (now & u.button)) continue;
    held_ &= ~u.button;
    QPoint p = mapFromGlobal(QCursor::pos());
    deliver_pointer_event(unit_, u.event, key_state(now, {}), p.x(), p.y());
  }
}

// The pointer where the window system has it now, as a move in this window with no
// button or key held: a button held now was pressed on another window, and this one
// hears of its release only when it was pressed here (release_lost).
void DrawingArea::report_pointer() {
  const QPoint p = mapFromGlobal(QCursor::pos());
  deliver_pointer_event(unit_, PTR_MOVE, 0, p.x(), p.y());
}

void DrawingArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  Surface& s = surface(unit_);
  s.read([&](const uint32_t* px, int w, int h, int stride) {
    QImage img(reinterpret_cast<const uchar*>(px), w, h, stride * 4, QImage::Format_RGB32);
    p.drawImage(0, 0, img);
    // The count of the picture drawn, taken under the surface's lock: a change the
    // program makes once the lock is free (the picture drawn anew after a dialog, over
    // the cleared screen) is a change not yet shown, and the next poll repaints it.
    shown_ = s.changes();
  });
}

bool DrawingArea::event(QEvent* e) {
  // The drawing area is the one place of its window that takes keys: whenever the
  // window becomes active, however that came about (a click, the window manager, the
  // end of a box), the keyboard focus is here and the focus unit follows it.
  // The pointer's place is reported then too: it may have moved over a box or a dialog
  // of the program, which kept its moves from this window, and a pick ended by a key
  // takes the place the pointer state last heard of.
  if (e->type() == QEvent::WindowActivate) {
    setFocus(Qt::ActiveWindowFocusReason);
    report_pointer();
  }
  // Tab and Shift+Tab are keys of the program here, not focus moves.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      keyPressEvent(k);
      return true;
    }
  }
  return QWidget::event(e);
}

void DrawingArea::keyPressEvent(QKeyEvent* e) {
  int vk = virtual_key(e->key());
  bool alt = (e->modifiers() & Qt::AltModifier) || vk == 0x12;
  int scan = 0;
  if (const KeyDef* k = key_by_vkey(vk)) scan = k->scan;
  bool consumed = true;
  if (vk) consumed = subclasschild(unit_, {alt || vk == 0x79 ? KeyKind::SysKeyDown : KeyKind::KeyDown, vk, scan, 0});
  if (int ch = typed_char(e, vk)) {
    // Alt with a character is a system character: the menus take it.
    consumed = subclasschild(unit_, {alt ? KeyKind::Other : KeyKind::Char, 0, 0, ch}) && consumed;
  }
  if (consumed) e->accept();
  else e->ignore();
}

void DrawingArea::keyReleaseEvent(QKeyEvent* e) {
  if (e->isAutoRepeat()) return;
  int vk = virtual_key(e->key());
  if (!vk) return;
  int scan = 0;
  if (const KeyDef* k = key_by_vkey(vk)) scan = k->scan;
  // The release of Ctrl or Alt itself is always a plain key-up, so the held state
  // is cleared also after a lone Alt.
  bool alt = (e->modifiers() & Qt::AltModifier) && vk != 0x11 && vk != 0x12;
  if (!subclasschild(unit_, {alt ? KeyKind::SysKeyUp : KeyKind::KeyUp, vk, scan, 0})) e->ignore();
}

void DrawingArea::pointer(QMouseEvent* e, unsigned event) {
  QPoint p = e->position().toPoint();
  deliver_pointer_event(unit_, event, key_state(e->buttons(), e->modifiers()), p.x(), p.y());
}

void DrawingArea::mousePressEvent(QMouseEvent* e) {
  // A click makes its window the one with the input focus before the pick is read (the
  // window system's focus arrives after the press): a pick in the stress window is a
  // point of that window.
  set_focus_unit(unit_);
  if (e->button() == Qt::LeftButton) pointer(e, PTR_LBUTTONDOWN);
  if (e->button() == Qt::RightButton) pointer(e, PTR_RBUTTONDOWN);
  held_ |= e->button() & (Qt::LeftButton | Qt::RightButton);
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* e) {
  held_ &= ~e->button();
  if (e->button() == Qt::LeftButton) pointer(e, PTR_LBUTTONUP);
  if (e->button() == Qt::RightButton) pointer(e, PTR_RBUTTONUP);
}

void DrawingArea::mouseMoveEvent(QMouseEvent* e) { pointer(e, PTR_MOVE); }

void DrawingArea::focusInEvent(QFocusEvent* e) {
  set_focus_unit(unit_);
  QWidget::focusInEvent(e);
}

void DrawingArea::focusOutEvent(QFocusEvent* e) {
  // Ctrl or Alt released in another window would stay held: let them go here.
  subclasschild(unit_, {KeyKind::KeyUp, VK_CONTROL_KEY, 29, 0});
  subclasschild(unit_, {KeyKind::KeyUp, VK_ALT_KEY, 56, 0});
  QWidget::focusOutEvent(e);
}

FrameWindow::FrameWindow() : area_(new DrawingArea(UNIT_MAIN)), timer_(new QTimer(this)) {
  setCentralWidget(area_);
  area_->installEventFilter(this);
  menuBar()->setNativeMenuBar(false);
  menuBar()->setFont(box_font());  // its menus too (rebuild_menus): the face of the boxes
  menuBar()->installEventFilter(this);
  setWindowTitle(QString::fromStdString(window_title(UNIT_MAIN)));
  area_->setFocus();
  PointerBackend b;
  b.set = [this](int unit, int x, int y) {
    QMetaObject::invokeMethod(this, [this, unit, x, y] {
      QWidget* w = unit == UNIT_CAM && cam_ ? static_cast<QWidget*>(cam_) : area_;
      QCursor::setPos(w->mapToGlobal(QPoint(x, y)));
    }, Qt::QueuedConnection);
  };
  set_pointer_backend(b);
  set_frame_maximizer([this] {
    if (QThread::currentThread() == thread())
      maximize();
    else
      QMetaObject::invokeMethod(this, [this] { maximize(); }, Qt::BlockingQueuedConnection);
  });
  connect(timer_, &QTimer::timeout, this, &FrameWindow::sync);
  timer_->start(15);
  // The frame and its main child as window handles; the frame's events become window
  // messages that a procedure installed on it sees first.
  handle_ = window_register(WindowKind::Frame);
  child_ = window_register(WindowKind::MainChild, handle_);
  route_window_events(this, handle_);
  sync();
}

FrameWindow::~FrameWindow() {
  delete cam_;
  set_frame_maximizer(nullptr);
  WindowMessage destroy{0x2, 0, 0}, last{0x82, 0, 0};
  int64_t r = 0;
  window_deliver(handle_, destroy, r);
  window_deliver(handle_, last, r);
  window_unregister(child_);
  window_unregister(handle_);
}

// The menu bar holds the keyboard while one of its menus is highlighted or open (Alt,
// F10, a menu's letter). Once it lets go of the menus (Escape, a menu closed or picked)
// it may keep the focus, as it does when it took it while no widget of the program had
// it: the next key is the drawing area's, and the focus goes back there with it.
//
// The client area is the drawing area: whatever changes its size (the window manager's
// maximise or its undoing, a resize by the user, the menu bar or the status bar) is
// reported at once, and the program sizes its graphics window again from it.
bool FrameWindow::eventFilter(QObject* o, QEvent* e) {
  if (o == area_ && e->type() == QEvent::Resize) set_frame_client_area(area_->width(), area_->height());
  const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
  if (o == menuBar() && key && !menuBar()->activeAction()) {
    area_->setFocus(Qt::OtherFocusReason);
    QApplication::sendEvent(area_, e);
    return true;
  }
  return QMainWindow::eventFilter(o, e);
}

void FrameWindow::report_client_area() {
  QApplication::processEvents();
  set_frame_client_area(area_->width(), area_->height());
}

void FrameWindow::maximize() {
  sync();  // menus and status bar as the program set them, so the client area is final
  if (!isMaximized()) {
    // Only a window manager maximises a window; without one the frame would keep its
    // first size, so it takes the screen's free area itself first.
    if (QScreen* s = screen()) setGeometry(s->availableGeometry());
    showMaximized();
  }
  await_final_size();
  report_client_area();
  apply_fixed();
}

// A window manager answers a show with the window's place and size when it gets to it,
// which on a busy machine is after the window is first on the screen: the client area
// is final once the frame is on the screen and its size has held for a while (at most
// two seconds are waited).
void FrameWindow::await_final_size() {
  constexpr qint64 kQuiet = 150, kLongest = 2000;
  QElapsedTimer t;
  t.start();
  QSize last = area_->size();
  qint64 changed = 0;
  while (t.elapsed() < kLongest) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (area_->size() != last) {
      last = area_->size();
      changed = t.elapsed();
    }
    const bool shown = windowHandle() && windowHandle()->isExposed();
    if (shown && t.elapsed() - changed >= kQuiet) break;
  }
}

void FrameWindow::set_client_size(int w, int h) {
  sync();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (!isVisible()) show();
  QApplication::processEvents();
  for (int i = 0; i < 3 && (area_->width() != w || area_->height() != h); ++i) {
    resize(width() + w - area_->width(), height() + h - area_->height());
    QApplication::processEvents();
  }
  report_client_area();
  apply_fixed();
}

// A frame without a sizing border keeps the size it has. Without a window manager
// nothing else could resize it, and equal least and greatest sizes say so. Under a
// window manager they are never given: a window manager takes the maximise away from a
// window whose least and greatest sizes agree (and Qt gives every framed window the
// resize function), so the frame keeps its size by being maximised, and once the user
// undoes that, the program follows its client area.
bool FrameWindow::held_fixed() const { return frame_fixed() && !managed(); }

void FrameWindow::apply_fixed() {
  if (held_fixed())
    setFixedSize(size());
  else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

// A window manager that answers only after the wait for the final size found the frame
// held at the screen's size, as a frame without one is: it can maximise it only once the
// frame is free, and the frame asks for the maximise anew.
void FrameWindow::follow_late_manager() {
  if (!frame_fixed() || minimumSize() != maximumSize() || !managed()) return;
  apply_fixed();
  setWindowState(windowState() & ~Qt::WindowMaximized);
  setWindowState(windowState() | Qt::WindowMaximized);
}

// Un-maximised, the frame goes back to its normal size, which for a frame first shown
// maximised is the screen's free area as its client area, the caption above the screen.
// For a while after the maximise is undone (the window manager gives the frame its
// normal place and its frame extents in steps), the frame is brought whole into the
// free area instead, its caption on the screen.
void FrameWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange) return;
  const auto* c = static_cast<QWindowStateChangeEvent*>(e);
  if ((c->oldState() & Qt::WindowMaximized) && !isMaximized()) unmaximised_.start();
}

void FrameWindow::keep_on_screen() {
  constexpr qint64 kSettle = 1000;
  if (!unmaximised_.isValid() || unmaximised_.elapsed() > kSettle) return;
  if (!managed() || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) return;
  QScreen* s = screen();
  if (!s) return;
  const QRect free = s->availableGeometry(), outer = frameGeometry();
  if (free.contains(outer)) return;
  const QSize decor = outer.size() - size();
  const QSize client(std::min(width(), free.width() - decor.width()), std::min(height(), free.height() - decor.height()));
  const QSize whole = client + decor;
  resize(client);
  move(std::clamp(outer.x(), free.left(), free.left() + free.width() - whole.width()),
       std::clamp(outer.y(), free.top(), free.top() + free.height() - whole.height()));
}

void FrameWindow::rebuild_menus() {
  menuBar()->clear();
  auto model = menus();
  for (int i = 0; i < int(model.size()); ++i) {
    QMenu* m = menuBar()->addMenu(QString::fromLatin1(model[i].title.c_str()));
    m->setFont(box_font());
    for (int j = 0; j < int(model[i].items.size()); ++j) {
      const MenuItem& it = model[i].items[j];
      if (it.separator) {
        m->addSeparator();
        continue;
      }
      QAction* a = m->addAction(QString::fromLatin1(it.text.c_str()));
      a->setEnabled(it.enabled);
      connect(a, &QAction::triggered, this, [i, j] { pick_menu(i, j); });
    }
  }
}

// Shows the run-time's state: menus, titles, the cam window, the exit request; keeps
// the frame on the screen.
void FrameWindow::sync() {
  follow_late_manager();
  keep_on_screen();
  if (menus_revision() != menus_rev_) {
    menus_rev_ = menus_revision();
    rebuild_menus();
  }
  if (windows_revision() != windows_rev_) {
    windows_rev_ = windows_revision();
    // The maximised child's caption follows the frame's title, as in the window
    // system's multiple-document frames.
    std::string title = frame_title();
    std::string child = window_title(UNIT_MAIN);
    if (!child.empty()) title += " - [" + child + "]";
    setWindowTitle(QString::fromLatin1(title.c_str()));
    statusBar()->setVisible(status_bar());
    if (held_fixed() != (minimumSize() == maximumSize())) apply_fixed();
    WindowPlacement place;
    if (window_open(UNIT_CAM) && !cam_ && window_placement(UNIT_CAM, place)) {
      show_cam(place);
    } else if (!window_open(UNIT_CAM) && cam_) {
      delete cam_;
      cam_ = nullptr;
      area_->setFocus();
    }
    if (cam_) cam_->setWindowTitle(QString::fromLatin1(window_title(UNIT_CAM).c_str()));
    area_->updateGeometry();
  }
  if (exit_requested()) close();
}

// Without a window manager nobody draws a frame around a top-level window, so the
// frame window's outer geometry is its client geometry; nobody then maximises or
// restacks windows either, and the program places them itself.
bool FrameWindow::managed() const { return frameGeometry() != geometry(); }

// The cam window: a top-level window of its own (not one kept above the frame), so
// that it can lie below it. It goes where its placement says, below the frame, and
// then maximised when a window manager can do that; without one it stays at its place
// and size, above the frame, since nothing could ever bring it forward. Either way it
// opens without taking the keyboard focus: the user goes on typing in the main window,
// and keys typed into either window reach the key procedure.
void FrameWindow::show_cam(const WindowPlacement& p) {
  cam_ = new DrawingArea(UNIT_CAM);
  cam_->setAttribute(Qt::WA_ShowWithoutActivating);
  cam_->setWindowTitle(QString::fromLatin1(window_title(UNIT_CAM).c_str()));
  // The position is the window's own (its frame's), the size its client area's: without
  // a window manager the two agree.
  cam_->move(area_->mapToGlobal(QPoint(p.x, p.y)));
  cam_->resize(p.w, p.h);
  const bool wm = managed(), attivo = isActiveWindow();
  cam_->show();
  if (wm) {
    if (p.bottom) cam_->lower();
    if (p.maximized) cam_->showMaximized();
    if (p.bottom) cam_->lower();
  }
  // A window system may still hand the new window the focus.
  if (attivo) activateWindow();
}

// The program's own close passes; a close by the user goes to the frame's procedure,
// which may drop it.
void FrameWindow::closeEvent(QCloseEvent* e) {
  if (!exit_requested() && !close_frame(0)) {
    e->ignore();
    return;
  }
  if (cam_) cam_->close();
  e->accept();
}

}  // namespace platform::qt
