#include "bridge/library_classes.hpp"

#include <cstdint>

#include "ux/ux.hpp"

namespace {

const ClassInfoFactory kLibraryClassFactories[] = {
#define ZK_LIBRARY_CLASS(Name) &new##Name##ClassInfo,
#include "bridge/library_classes.def"
#undef ZK_LIBRARY_CLASS
    nullptr,
};

}  // namespace

const ClassInfoFactory* libraryClassFactories() noexcept { return kLibraryClassFactories; }

void initializeLibraryOnce(bool& initialized, const LibraryRegistration& registration) {
  if (initialized) return;
  // Set before anything else, so that a start-up failing part-way is never repeated.
  initialized = true;

  // A host without the package has nowhere to register the classes; the start-up then skips
  // registration rather than calling through a null package, and goes on.
  if (DYNPackage* package = DYNPackage::getPackage(DYNNameID(registration.packageName))) {
    for (const ClassInfoFactory* factory = registration.classes; *factory; ++factory) {
      package->registerClass((*factory)());
    }
  }

  // The host decides what loading its library means; neither the answer nor the status word
  // changes anything here.
  std::uint32_t status = 0;
  static_cast<void>(uxLoadLibrary(registration.hostLibraryName, &status));
}
