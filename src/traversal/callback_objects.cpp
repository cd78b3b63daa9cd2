/*
 * Wraps native vertex parts, edge parts and graph handles in new host objects, and passes calls on
 * to the host's "feval". The three overloads share one template, which finds the class, creates an
 * instance and then attaches the native object. Until that last step the unique_ptr owns the
 * native object, so an earlier failure deletes it.
 */
#include "traversal/callback_objects.hpp"

#include <string>

#include "bridge/array_fillers.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "interp/z_interpreter.hpp"
#include "zdyn/zdyn.hpp"

namespace {

// The three classes, looked up once each: classes stay defined for the life of the process.
DYNClass* classNamed(const char* className) {
  struct Cached {
    const char* name;
    DYNClass* cls;
  };
  static Cached cache[] = {
      {kVertexClassName, nullptr}, {kEdgeClassName, nullptr}, {kGraphClassName, nullptr}};
  for (Cached& entry : cache) {
    // Compares addresses, not text: the inline name constants have one address in the whole
    // program. An equal text held elsewhere misses the table and takes the uncached lookup at the
    // end.
    if (entry.name == className) {
      // A failed lookup leaves null here, so the next call asks again.
      if (entry.cls == nullptr) entry.cls = DYNClass::getClass(DYNNameID(className));
      return entry.cls;
    }
  }
  return DYNClass::getClass(DYNNameID(className));
}

template <class Native>
OwnedArray newObjectOver(const char* className, std::unique_ptr<Native> native) {
  DYNClass* cls = classNamed(className);
  if (cls == nullptr) {
    ZELKOR::graphs::raiseInternalNullPtr(
        ZELKOR::graphs::InternalNullPtr("createHostObjectByClassName", "ZDYN class"));
  }
  DYNInterfacePtr object = cls->newObject();
  if (!object) throw cx::except::bad_alloc();
  // Attached first: from here on the object destroys the native object, whatever follows.
  return wrapElementObject(native.release(), object, cls->getNameID());
}

}  // namespace

OwnedArray createHostObjectByClassName(const char* className, std::unique_ptr<gphVertexBase> part) {
  return newObjectOver(className, std::move(part));
}
OwnedArray createHostObjectByClassName(const char* className, std::unique_ptr<gphEdgeBase> part) {
  return newObjectOver(className, std::move(part));
}
OwnedArray createHostObjectByClassName(const char* className,
                                       std::unique_ptr<gphGraphHandle> handle) {
  return newObjectOver(className, std::move(handle));
}

void callFeval(int nlhs, vxArray** plhs, int nrhs, vxArray** prhs) {
  inCallFcn(nlhs, plhs, nrhs, prhs, "feval");
}
