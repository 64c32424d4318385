#include "platform/devices/picture_forms.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(PictureForms, SixelOnlyWhereTheTerminalShowsItAndItFits) {
  struct Case {
    bool sixel, fits;
    ShownPictureForm form;
  } cases[] = {
      {true, true, ShownPictureForm::Sixel},
      {true, false, ShownPictureForm::Braille},  // the picture's top would scroll away
      {false, true, ShownPictureForm::Braille},
      {false, false, ShownPictureForm::Braille},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "sixel " << c.sixel << " fits " << c.fits);
    EXPECT_EQ(shownPictureForm({c.sixel, c.fits}), c.form);
  }
}

}  // namespace
}  // namespace tg
