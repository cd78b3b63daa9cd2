// Opening plug-ins. A plug-in is never closed: the host keeps its classes, class infos and
// members, all of which run the plug-in's code, for the life of the process.
#include <dlfcn.h>

#include "runtime_error.hpp"
#include "zkhost/session.hpp"

namespace zkhost {

void* openPlugin(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    const char* why = dlerror();
    detail::raiseRuntimeError("loadFailed",
                              "cannot load " + path + ": " + (why ? why : "unknown reason"));
  }
  return handle;
}

void* pluginSymbol(void* plugin, const char* name) {
  if (!plugin || !name) return nullptr;
  return dlsym(plugin, name);
}

}  // namespace zkhost
