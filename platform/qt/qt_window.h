#pragma once
// The frame window with its menu bar and the drawing areas that show the child
// windows' surfaces. Keys go through the one key table below to the key procedure
// (subclasschild); pointer events to the run-time's pointer routines.
#include <QElapsedTimer>
#include <QMainWindow>
#include <QWidget>

#include <cstdint>

#include "platform/runtime.h"

class QTimer;

namespace platform::qt {

// Virtual-key code of a Qt key, 0 for a key the program does not tell apart.
int virtual_key(int qt_key);

class DrawingArea : public QWidget {
  Q_OBJECT
 public:
  DrawingArea(int unit, QWidget* parent = nullptr);
  int unit() const { return unit_; }
  QSize sizeHint() const override;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void pointer(QMouseEvent* e, unsigned event);
  void report_pointer();
  void poll();
  void release_lost();
  int unit_;
  Qt::MouseButtons held_;  // buttons pressed here whose release has not come
  uint64_t shown_ = ~uint64_t(0);
  QTimer* timer_;
};

class FrameWindow : public QMainWindow {
  Q_OBJECT
 public:
  FrameWindow();
  ~FrameWindow() override;
  DrawingArea* drawing_area() const { return area_; }
  DrawingArea* cam_area() const { return cam_; }
  // Shows the frame maximised and reports its client area before returning (window
  // thread). The run-time's show_frame_maximized comes here.
  void maximize();
  // Gives the frame a client area of w x h pixels and reports it (window thread).
  void set_client_size(int w, int h);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void sync();
  void rebuild_menus();
  void report_client_area();
  void await_final_size();
  void apply_fixed();
  bool held_fixed() const;
  void follow_late_manager();
  void keep_on_screen();
  bool managed() const;
  void show_cam(const WindowPlacement& p);
  DrawingArea* area_;
  DrawingArea* cam_ = nullptr;
  uint64_t menus_rev_ = ~uint64_t(0);
  uint64_t windows_rev_ = ~uint64_t(0);
  QTimer* timer_;
  QElapsedTimer unmaximised_;  // since the maximise was last undone
  int32_t handle_ = 0, child_ = 0;  // window handles of the frame and its main child
};

}  // namespace platform::qt
