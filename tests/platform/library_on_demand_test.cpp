// A library opened at its first use: its functions typed as asked, and a
// library or function that is not there a Failure that names it.
#include "platform/library_on_demand.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/failure.h"

namespace tg {
namespace {

using Maths = double(double);
Maths* const cosine = nullptr;  // only its type is asked for

TEST(LibraryOnDemand, FindsTheFunctionsOfAnInstalledLibrary) {
  LibraryOnDemand maths("libm.so.6", "no maths");
  EXPECT_EQ(maths.function(cosine, "cos")(0.0), 1.0);
  EXPECT_EQ(maths.function(cosine, "sqrt")(2.25), 1.5) << "opened once, asked again";
}

TEST(LibraryOnDemand, NamesWhatIsMissing) {
  const struct {
    const char* soname;
    const char* name;
    const char* message;
  } cases[] = {
      {"libthermogrid-nothing.so.9", "cos", "picture not drawn: libthermogrid-nothing.so.9 cannot be loaded ("},
      {"libm.so.6", "no_such_function", "picture not drawn: libm.so.6 has no no_such_function"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.soname);
    LibraryOnDemand library(c.soname, "picture not drawn");
    try {
      library.function(cosine, c.name);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), kLibraryNotLoaded);
      EXPECT_EQ(std::string(f.what()).rfind(c.message, 0), 0u) << f.what();
    }
  }
}

}  // namespace
}  // namespace tg
