// The program object: every state record that the commands share, and the
// platform they run on. Commands are free functions taking a Program&; a
// test builds a fresh Program on the headless platform.
#pragma once

#include "files/file_state.h"
#include "fit/fit_state.h"
#include "formula/formula_state.h"
#include "help/help_state.h"
#include "input/key_state.h"
#include "platform/file_service.h"
#include "platform/platform.h"
#include "screen/screen_state.h"
#include "sheet/options.h"
#include "sheet/sheet.h"

namespace tg {

struct Program {
  explicit Program(Platform& platform, Options options = {})
      : platform(platform), console(platform.console()), options(std::move(options)) {
    platform.setQuiet(this->options.quiet);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform;
  Console& console;
  Options options;
  // The host's files as DOS names; tests put a fault-injecting one here.
  std::unique_ptr<FileService> fileService =
      std::make_unique<FileService>(std::make_unique<PosixFileSystem>(), options.drives);

  Sheet sheet;
  KeyState keys;
  ScreenState screen;
  FormulaState formula;
  FileState files;
  HelpState help;
  FitState fit;
};

// The standard question-and-error tone: 200 Hz for 2 clock ticks.
inline void errorTone(Program& p) { p.platform.tone(200, 2); }

}  // namespace tg
