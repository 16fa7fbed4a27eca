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
