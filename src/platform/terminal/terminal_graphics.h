// Showing the graphics screen in the terminal in the form that
// devices/picture_forms.h chooses: a sixel picture written straight to the
// terminal, or the braille and text cells of braille.h through curses. The
// page returns, painted anew from a cleared terminal, once the picture has
// gone; terminal_platform.cpp decides when.
#pragma once

#include <optional>

#include "platform/graphics/graphics_screen.h"
#include "platform/terminal/terminal_glyphs.h"

namespace tg {

class TerminalGraphics {
 public:
  // From the next present on, `screen` (copied) is shown instead of the page.
  void show(const GraphicsScreen& screen);
  bool showing() const { return screen_.has_value(); }
  // Puts the picture on the terminal unless it is there already; `force`
  // paints it again (after a resize). Curses mode must be on; the terminal
  // must be large enough for the page (platform/terminal_size.h).
  void present(bool force, const TerminalGlyphs& glyphs);
  // The picture goes; the text cursor is as it was before.
  void end();
  // Whether the terminal still holds a picture that the page must replace
  // from a cleared screen; asking clears it.
  bool takeRepaint();

 private:
  bool sixelTerminal();
  void presentSixel();
  void presentBraille(const TerminalGlyphs& glyphs);

  std::optional<GraphicsScreen> screen_;
  bool painted_ = false;
  bool repaint_ = false;
  std::optional<bool> sixel_;  // the terminal's answer, asked once
  int savedCursor_ = -1;       // curs_set's visibility before the picture
};

}  // namespace tg
