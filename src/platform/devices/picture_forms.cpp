#include "platform/devices/picture_forms.h"

namespace tg {

namespace {

struct ShownFormRow {
  ShownPictureForm form;
  bool (*usable)(const TerminalPictureSupport& terminal);
};

// Best first; the last row serves every terminal.
constexpr ShownFormRow kShownForms[] = {
    {ShownPictureForm::Sixel, [](const TerminalPictureSupport& t) { return t.sixel && t.pictureFits; }},
    {ShownPictureForm::Braille, [](const TerminalPictureSupport&) { return true; }},
};

}  // namespace

ShownPictureForm shownPictureForm(const TerminalPictureSupport& terminal) {
  for (const ShownFormRow& row : kShownForms)
    if (row.usable(terminal)) return row.form;
  return ShownPictureForm::Braille;
}

}  // namespace tg
