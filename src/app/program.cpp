#include "app/program.h"

#include <unistd.h>

#include "help/help_viewer.h"
#include "menus/worksheet_commands.h"

namespace tg {

Program::Program(Platform& machine, Options givenOptions)
    : platform(machine),
      options(std::move(givenOptions)),
      fileService(std::make_unique<FileService>(std::make_unique<PosixFileSystem>(), options.drives)),
      printer(options.printer),
      ui(machine, sheet),
      formulaScreen(ui),
      engine{sheet, formula, fit, formulaScreen},
      keeper(ui, files, settings, fileService, options, ::getpid()) {
  platform.setQuiet(options.quiet);
  ui.record = &keeper;
  ui.showHelp = [this] { helpViewer(ui, help, files); };
  ui.showHelpAt = [this](std::string_view heading) { helpAtSection(ui, help, files, heading); };
  ui.exitQuestion = [this] { confirmExit(ui, files); };
}

}  // namespace tg
