// The drawing loop of the fixed texts.
#include "console/screen_texts.h"

#include "console/screen.h"

namespace console {

void DrawTexts(std::span<const ScreenText> texts) {
  for (const ScreenText& text : texts) {
    SetColours(text.fg, text.bg);
    WriteAt(text.row, text.col, text.text);
  }
}

}  // namespace console
