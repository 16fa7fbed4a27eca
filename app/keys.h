#pragma once
// The single-slot key mailbox between the window thread and the program thread,
// the pointer state and the one-rectangle screen-image store.
#include <atomic>
#include <cstdint>

// Mailbox fields: written by the window thread, read by the program thread.
struct Peek {
  std::atomic<bool> TASTO_PENDENTE{false};
  std::atomic<int16_t> TASTO_CODICE{0};
  std::atomic<int16_t> TASTO_SCAN{0};
  std::atomic<uint8_t> TASTO_CTRL{0};
  std::atomic<uint8_t> TASTO_ALT{0};
};
inline Peek PEEK;

void CHPRES(char C);
void GET_CHAR(char& C);
bool PEEK_CHAR();
void RESET_KEYS();  // empties the mailbox and the reader state (tests, start-up)

// While on (a prompt or a menu box waits, a pick runs), a wait for a key follows the
// frame's client area: when it changes, the graphics window is sized again and what the
// wait shows is drawn anew (SEGUI_AREA_FRAME), and the wait goes on. No key is put in
// the mailbox for it: only the person's keys end a wait. The other waits for a key
// leave the change to the next wait that follows it.
void SEGUI_AREA(bool ON);

// A key message as the window system reports it to a child window.
enum class KeyKind { KeyDown, SysKeyDown, KeyUp, SysKeyUp, Char, Other };
struct KeyMessage {
  KeyKind kind = KeyKind::Other;
  int vkey = 0;  // virtual-key code (0x11 Ctrl, 0x12 Alt, 0x25 Left ...)
  int scan = 0;  // keyboard scan code, set 1 (77 Right, 59 F1 ...)
  int ch = 0;    // character code of a Char message
};
inline constexpr int VK_CONTROL_KEY = 0x11;
inline constexpr int VK_ALT_KEY = 0x12;

// The key procedure of the main child and of the cam window (window thread).
// unit: the window's unit (platform::UNIT_MAIN or platform::UNIT_CAM).
// Returns true when the message is consumed; false when the window's own
// handling is to have it (system characters such as Alt+letter, which open the
// menus, dead keys, system key-up messages).
bool subclasschild(int unit, const KeyMessage& msg);

// Pointer state, written by CBMOUSE, read by the graphic cursor.
struct PtrPos {
  int16_t x = 0;
  int16_t y = 0;
  int32_t keystate = 0;
};
void MOUSEINIT(int32_t FLAG);   // FLAG != 0: main child (unit 6); 0: cam window (unit 1111)
void MOUSEFINIT(int32_t FLAG);
void CBMOUSE(int32_t unit, int32_t event, int32_t keystate, int32_t x, int32_t y);
void GETPTRPOS(PtrPos& P);
void SETPTRPOS(int32_t X, int32_t Y);
void SETPTRVIS(int32_t FLAG);
int32_t LAST_PTR_EVENT();  // last event of CBMOUSE (1, 2, 8, 16, 64; 0 before any)
bool FOCUS_WINDOW_CAMME();

// The one-rectangle screen-image store (viewport pixels of the active window).
void GETIMAGEB(int16_t X1, int16_t Y1, int16_t X2, int16_t Y2);
void PUTIMAGEB(int16_t X, int16_t Y);
bool IMAGE_STORE_EMPTY();
void RESET_IMAGE_STORE();
