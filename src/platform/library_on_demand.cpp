#include "platform/library_on_demand.h"

#include <dlfcn.h>

#include "platform/failure.h"

namespace tg {

void* LibraryOnDemand::symbol(const char* name) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!handle_) {
    // Opened once and never closed: the forwarders keep its functions.
    handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) fail(std::string(soname_) + " cannot be loaded (" + dlerror() + ")");
  }
  void* found = dlsym(handle_, name);
  if (!found) fail(std::string(soname_) + " has no " + name);
  return found;
}

void LibraryOnDemand::fail(const std::string& why) const { throw Failure(kLibraryNotLoaded, std::string(purpose_) + ": " + why); }

}  // namespace tg
