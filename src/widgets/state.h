// The dialog results the screens read back after an entry field or a question, and
// the blank line they clear a row with.
#pragma once

#include <string>

namespace widgets {

struct DialogState {
  int abort_flag = 0;                             // 0/1: the last dialog was abandoned
  int entry_status = 0;                           // 0, or 2 after ENTER on an empty field
  std::string entry_text;                         // the text typed into the last field
  std::string answer;                             // the key of the last Y/N prompt
  std::string blank_line = std::string(80, ' ');  // 80 spaces
};

// The one instance.
inline DialogState& state() {
  static DialogState s;
  return s;
}

// Every field at its start value (also used by tests between cases).
inline void ResetState() { state() = DialogState{}; }

}  // namespace widgets
