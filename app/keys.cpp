#include "app/keys.h"

#include <chrono>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "app/ridisegno.h"
#include "platform/runtime.h"

using namespace platform;

namespace {

// Storing one key and taking one key are each one step with respect to the
// other thread; the fields stay atomics so that a look at TASTO_PENDENTE needs
// no lock.
std::mutex mailbox;
using Guard = std::lock_guard<std::mutex>;

// 255 while a new key is expected; 0 between the two calls of an extended key.
std::atomic<uint8_t> reader_state{255};

bool is_extended(int vkey) {
  return (vkey >= 0x23 && vkey <= 0x28) || vkey == 0x2D || vkey == 0x2E ||
         (vkey >= 0x70 && vkey <= 0x87);
}

// Codes of the arrows with Alt or Ctrl held (Alt wins).
int arrow_code(int scan, bool ctrl, bool alt) {
  struct Row { int scan, ctrl, alt; };
  static const Row rows[] = {{75, 115, 155}, {77, 116, 157}, {72, 141, 152}, {80, 145, 160}};
  for (const Row& r : rows)
    if (r.scan == scan) {
      if (alt) return r.alt;
      if (ctrl) return r.ctrl;
    }
  return scan;
}

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A command wait that follows the frame's client area (program thread only).
bool segue_area = false;

void segui_area() {
  if (segue_area) SEGUI_AREA_FRAME();
}

// Pointer state: one record, written and read whole.
struct Pointer {
  int32_t event = 0, keystate = 0, x = 0, y = 0;
};
std::mutex pointer_lock;
Pointer pointer;
// Buttons pressed since the cursor last read the pointer: a press whose release
// arrives before the next read (a tap, a remote or automated click) still ends the
// pick.
int32_t pressed_unread = 0;

// The image store.
struct ImageStore {
  std::vector<uint8_t> buffer;
  long size = 0;
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, height = 0, width = 0;
};
ImageStore store;

constexpr unsigned kPointerEvents = PTR_LBUTTONDOWN | PTR_LBUTTONUP | PTR_RBUTTONDOWN | PTR_RBUTTONUP | PTR_MOVE;

}  // namespace

// Key procedure: keeps the Ctrl and Alt state, stores extended keys by their scan
// code and characters by their code, consumes key-down, key-up and character
// messages and passes everything else on.
bool subclasschild(int unit, const KeyMessage& msg) {
  switch (msg.kind) {
    case KeyKind::KeyDown:
    case KeyKind::SysKeyDown:
      if (msg.vkey == VK_CONTROL_KEY) {
        PEEK.TASTO_CTRL = 255;
      } else if (msg.vkey == VK_ALT_KEY) {
        PEEK.TASTO_ALT = 255;
      } else if (is_extended(msg.vkey)) {
        Guard g(mailbox);
        PEEK.TASTO_SCAN = int16_t(msg.scan & 0xFF);
        PEEK.TASTO_PENDENTE = true;
      }
      return true;
    case KeyKind::KeyUp:
      if (msg.vkey == VK_CONTROL_KEY) PEEK.TASTO_CTRL = 0;
      if (msg.vkey == VK_ALT_KEY) PEEK.TASTO_ALT = 0;
      return true;
    case KeyKind::Char: {
      Guard g(mailbox);
      PEEK.TASTO_CODICE = int16_t(uint16_t(msg.ch));
      PEEK.TASTO_PENDENTE = true;
      return true;
    }
    default:
      // Passed on to the window's own procedure; any other window ends it here.
      return !(is_main_unit(unit) || unit == UNIT_CAM);
  }
}

void CHPRES(char C) {
  Guard g(mailbox);
  PEEK.TASTO_CODICE = int16_t(static_cast<unsigned char>(C));
  PEEK.TASTO_PENDENTE = true;
}

void GET_CHAR(char& C) {
  if (reader_state == 255) {
    segui_area();  // a change since the last wait is drawn before the key is taken
    while (!PEEK.TASTO_PENDENTE) {
      input_wait(InputWait::KeyBlocking);
      segui_area();
      if (PEEK.TASTO_PENDENTE) break;
      sleep_ms(1);
    }
    Guard g(mailbox);
    if (PEEK.TASTO_CODICE != 0) {
      C = char(PEEK.TASTO_CODICE & 0xFF);
      PEEK.TASTO_CODICE = 0;
      PEEK.TASTO_SCAN = 0;
      PEEK.TASTO_PENDENTE = false;
    } else {
      C = 0;
      PEEK.TASTO_PENDENTE = false;
      reader_state = 0;
    }
    return;
  }
  Guard g(mailbox);
  C = char(arrow_code(PEEK.TASTO_SCAN & 0xFF, PEEK.TASTO_CTRL != 0, PEEK.TASTO_ALT != 0));
  reader_state = 255;
  PEEK.TASTO_CODICE = 0;
  PEEK.TASTO_SCAN = 0;
  PEEK.TASTO_PENDENTE = false;
}

bool PEEK_CHAR() {
  sleep_ms(10);
  if (!PEEK.TASTO_PENDENTE) input_wait(InputWait::KeyPoll);
  segui_area();
  return PEEK.TASTO_PENDENTE;
}

void SEGUI_AREA(bool ON) { segue_area = ON; }

void RESET_KEYS() {
  segue_area = false;
  Guard g(mailbox);
  PEEK.TASTO_PENDENTE = false;
  PEEK.TASTO_CODICE = 0;
  PEEK.TASTO_SCAN = 0;
  PEEK.TASTO_CTRL = 0;
  PEEK.TASTO_ALT = 0;
  reader_state = 255;
  std::lock_guard<std::mutex> p(pointer_lock);
  pointer = Pointer{};
  pressed_unread = 0;
}

void CBMOUSE(int32_t, int32_t event, int32_t keystate, int32_t x, int32_t y) {
  std::lock_guard<std::mutex> g(pointer_lock);
  pointer = Pointer{event, keystate, x, y};
  if (event == PTR_LBUTTONDOWN || event == PTR_RBUTTONDOWN) pressed_unread |= keystate;
}

void MOUSEINIT(int32_t FLAG) {
  int unit = FLAG != 0 ? UNIT_MAIN : UNIT_CAM;
  register_pointer_events(unit, kPointerEvents, [](int u, unsigned e, unsigned k, int x, int y) {
    CBMOUSE(u, int32_t(e), int32_t(k), x, y);
  });
  // The pick starts where the pointer was last heard of (a move, or the place the
  // window reported when it became active after a box). Putting the pointer there
  // reports no move when it is there already, so the pointer state takes it too.
  int x, y;
  system_pointer(unit, x, y);
  set_system_pointer(unit, x, y);
  std::lock_guard<std::mutex> g(pointer_lock);
  pointer = Pointer{PTR_MOVE, 0, x, y};
}

void MOUSEFINIT(int32_t FLAG) { unregister_pointer_events(FLAG != 0 ? UNIT_MAIN : UNIT_CAM, kPointerEvents); }

void GETPTRPOS(PtrPos& P) {
  input_wait(InputWait::PointerRead);
  std::lock_guard<std::mutex> g(pointer_lock);
  P.x = int16_t(pointer.x);
  P.y = int16_t(pointer.y);
  P.keystate = pointer.keystate | pressed_unread;
  pressed_unread = 0;
}

int32_t LAST_PTR_EVENT() {
  std::lock_guard<std::mutex> g(pointer_lock);
  return pointer.event;
}

void SETPTRPOS(int32_t X, int32_t Y) {
  set_system_pointer(FOCUS_WINDOW_CAMME() ? UNIT_CAM : UNIT_MAIN, X, Y);
  std::lock_guard<std::mutex> g(pointer_lock);
  pointer.x = X;
  pointer.y = Y;
  pointer.keystate = 0;
}

void SETPTRVIS(int32_t) {}

bool FOCUS_WINDOW_CAMME() { return focus_unit() == UNIT_CAM; }

void GETIMAGEB(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2) {
  // A rectangle still held is dropped, not put back: the save is refused and the
  // store is free for the next one.
  bool held = store.size > 0;
  store.size = 0;
  std::vector<uint8_t>().swap(store.buffer);
  if (held) {
    console_write("Errore in GetImageB");
    return;
  }
  Surface& s = active_surface();
  long size = s.image_size(X1, Y1, X2, Y2);
  if (size <= 0) {
    console_write("Errore in size");
    return;
  }
  try {
    store.buffer.resize(std::size_t(size));
  } catch (const std::bad_alloc&) {
    console_write("Errore in GetImageB");
    return;
  }
  if (!s.get_image(X1, Y1, X2, Y2, store.buffer)) {
    std::vector<uint8_t>().swap(store.buffer);
    console_write("Errore in GetImageB");
    return;
  }
  store.size = size;
  store.x1 = X1; store.y1 = Y1; store.x2 = X2; store.y2 = Y2;
  store.height = int16_t(std::abs(Y2 - Y1) + 1);
  store.width = int16_t(std::abs(X2 - X1) + 1);
}

void PUTIMAGEB(int16_t X, int16_t Y) {
  if (store.size <= 0) {
    console_write("Errore in PutImageB");
    return;
  }
  active_surface().put_image(X, Y, store.buffer);
  std::vector<uint8_t>().swap(store.buffer);
  store.size = 0;
}

bool IMAGE_STORE_EMPTY() { return store.size <= 0; }

void RESET_IMAGE_STORE() {
  std::vector<uint8_t>().swap(store.buffer);
  store = ImageStore{};
}
