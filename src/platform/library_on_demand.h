// A system library opened at the first call into it rather than when the
// program starts. Loading a library costs its relocations at every start,
// and most runs never draw a report picture or write a workbook, so the
// libraries behind those (cairo with its fonts and X libraries, libpng,
// libxlsxwriter with its zip and crypto libraries) are not linked: each
// function the program calls is a small forwarder of the same name, with
// the header's own prototype, that finds the library's function here once.
// A library that cannot be opened is a Failure naming it, for the command
// that needed it to report.
#pragma once

#include <mutex>
#include <string>

namespace tg {

class LibraryOnDemand {
 public:
  // `soname` as the dynamic linker knows it ("libcairo.so.2"); `purpose`
  // opens the failure's text ("picture not drawn").
  LibraryOnDemand(const char* soname, const char* purpose) : soname_(soname), purpose_(purpose) {}

  // The library's function `name`, typed as the forwarder `self` that asks
  // for it. Safe from several threads at once.
  template <class Function>
  Function* function(Function* /*self*/, const char* name) {
    return reinterpret_cast<Function*>(symbol(name));
  }

 private:
  void* symbol(const char* name);
  [[noreturn]] void fail(const std::string& why) const;

  const char* soname_;
  const char* purpose_;
  std::mutex lock_;
  void* handle_ = nullptr;
};

}  // namespace tg
