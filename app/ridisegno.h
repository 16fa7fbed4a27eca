#pragma once
// A change of the frame's client area at a wait: the graphics window is sized again and
// what the wait shows is drawn anew (the picture of the command in force, then the text
// box that waits), and the wait goes on. A change of size is never a key: nothing a
// person types can be taken for it.
#include <cstdint>
#include <functional>

// The picture the command in force shows, drawn anew on the cleared screen after the
// graphics window was sized again. A command that shows a picture of its own sets it for
// its lifetime; the previous one comes back when it ends. Without one, the scheme.
class RidisegnoComando {
 public:
  explicit RidisegnoComando(std::function<void()> ridisegna);
  ~RidisegnoComando();
  RidisegnoComando(const RidisegnoComando&) = delete;
  RidisegnoComando& operator=(const RidisegnoComando&) = delete;
  // Its picture; the picture of the command this one was set within (the scheme at
  // the outermost).
  void disegna() const;
  void esterno() const;

 private:
  std::function<void()> ridisegna_;
  RidisegnoComando* esterno_;
};

// A computation or a drawing of a command in progress on the program thread, set for its
// lifetime (they nest): a wait within it (a box of the analysis, an error box of the
// drawing) follows no change of the frame's client area; the first wait for the person
// after it does. The redraw of SEGUI_AREA_FRAME is one too.
class CalcoloInCorso {
 public:
  CalcoloInCorso();
  ~CalcoloInCorso();
  CalcoloInCorso(const CalcoloInCorso&) = delete;
  CalcoloInCorso& operator=(const CalcoloInCorso&) = delete;
};

// When the frame's client area is no longer the one the graphics window was sized from:
// sizes it again, draws the command's picture and the waiting text box anew, and returns
// true. False, with nothing done, otherwise, and within a CalcoloInCorso. The picture is
// drawn in copy mode with solid lines; the drawing windows, colours, write mode, line
// style and symbol unit are given back as found.
bool SEGUI_AREA_FRAME();

// How many times SEGUI_AREA_FRAME has drawn anew: a pick that follows the pointer
// starts its figure again when it changes.
uint64_t AREA_SEGUITA();
