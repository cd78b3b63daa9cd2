// The library's classes defined in a test process as the plug-in's start-up defines them, once
// per process. Every library test that needs objects of the library's classes goes through
// this one function: a test that registered some of them by hand would make the start-up's own
// registration of the same classes fail in whichever test of the process runs it later.
#pragma once

#include "zdyn/zdyn.hpp"
#include "zdyn/zdyn_host.hpp"

extern "C" void ZLInitialize_libzkzdyn_boost_graph();

namespace zktest {

inline void defineLibraryClasses() {
  static const bool defined = [] {
    ZLInitialize_libzkzdyn_boost_graph();
    DYNPackage* package = DYNPackage::getPackage(DYNNameID("zelkor.internal.container.graph"));
    for (DYNClass* cls : zdynPackageClasses(package)) zdynDefineClass(cls);
    return true;
  }();
  static_cast<void>(defined);
}

}  // namespace zktest
