// The forms the graphics screen takes on its way out of the program: the
// room for a new one. Shown in the terminal, best first: a sixel picture
// (sixel.h) where the terminal answers that it shows them (device_attributes.h)
// and the picture fits its window, else braille and text cells (braille.h).
// Kept on disk: a PNG picture (graph_png.h) under the next free GRAPHn.PNG
// (graph_file.h). The terminal backend asks the terminal and draws the form
// chosen here; a new form is one more row in picture_forms.cpp and its
// encoder beside it.
#pragma once

namespace tg {

enum class ShownPictureForm { Sixel, Braille };

// What the terminal has told about pictures.
struct TerminalPictureSupport {
  bool sixel = false;       // it answered the device-attributes query with sixel graphics
  bool pictureFits = true;  // its window holds the 640 x 400 picture and a text row below
};

// The best form this terminal shows.
ShownPictureForm shownPictureForm(const TerminalPictureSupport& terminal);

}  // namespace tg
