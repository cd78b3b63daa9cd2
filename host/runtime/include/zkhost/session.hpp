// The host side of a plug-in: loads it, initialises it, defines its classes, and plays the host
// for scripts: constructs objects, calls methods and reads and writes properties.
//
//   zkhost::Session s(ZK_PLUGIN_PATH);
//   zkhost::Array g = s.construct("Graph", {zkhost::string("directed"), logicalScalar(true)});
//   auto ids = s.call(g, "addVertex", 1);
//   zkhost::Array n = s.get(g, "VertexCount");
//
// Every array a Session answers belongs to the caller. Errors of the plug-in and of the host
// pass through unchanged; every temporary on the way is held so that nothing leaks.
#pragma once

#include <string>
#include <vector>

#include "zdyn/zdyn.hpp"
#include "zkhost/array.hpp"

namespace zkhost {

using Args = std::vector<ArrayRef>;

// Opens a plug-in with dlopen and keeps it loaded for the life of the process; opening the same
// path again answers the same handle. A failure raises "ZELKOR:runtime:loadFailed".
void* openPlugin(const std::string& path);
// An exported symbol of an opened plug-in, or null.
void* pluginSymbol(void* plugin, const char* name);

class Session {
 public:
  static constexpr const char* kGraphInitFunction = "ZLInitialize_libzkzdyn_boost_graph";
  static constexpr const char* kGraphPackage = "zelkor.internal.container.graph";

  // Opens the plug-in, calls its initialisation function (no arguments) and defines every class
  // that the package then holds. Several sessions may open the same plug-in; a plug-in guards
  // its own initialisation, and classes are defined once per process.
  explicit Session(const std::string& pluginPath,
                   const std::string& initFunction = kGraphInitFunction,
                   const std::string& package = kGraphPackage);
  Session(Session&&) noexcept;
  Session& operator=(Session&&) noexcept;
  ~Session();

  // A new object of the class (short name "Graph" or full name): the class info's newInstance,
  // a host object over it in a 1-by-1 object array, then the constructor object's invoke with
  // that array in output slot 0 and args as inputs. Answers the object array. The constructor
  // object is the method named after the class; among several, the one that `call` would choose
  // for args and one output (the new object is no input).
  Array construct(const std::string& className, const Args& args = {});

  // Calls a method of the object's class with the object and args as inputs and nargout
  // requested outputs. Answers max(nargout, 1) slots; slots the method did not fill are empty
  // holders.
  //
  // Which registration runs. A class may register one name several times, with different input
  // and output lists (all of them usually bound to one handler). With n inputs (the object
  // counted) and k = nargout requested outputs, a signature declaring d inputs takes the call
  //   exactly       when n == d,
  //   as shorter    when n < d (the script left the trailing inputs out),
  //   as open tail  when n > d and its input list is open to more inputs;
  // one that takes none of these ways is no candidate, and a call that no signature of the name
  // takes raises "ZELKOR:runtime:noMatchingSignature". Among the candidates the first of these
  // tests decides, in this order:
  //   1. the way it takes the inputs: exactly, then shorter, then open tail;
  //   2. the fewest inputs apart: |n - d| (the shortest longer list, the closest open tail);
  //   3. a signature declaring at least k outputs before one declaring fewer;
  //   4. the fewest outputs apart from k (so with k = 1 a one-output registration wins over a
  //      two-output one, with k = 2 the two-output one);
  //   5. the earlier registration.
  // The chosen method gets exactly the inputs given (its handler sees the true input count, never
  // padding for left-out inputs) and k as its output count; the output slots have room for
  // max(k, 1) answers.
  std::vector<Array> call(ArrayRef object, const std::string& method, int nargout,
                          const Args& args = {});
  // The output count as the method left it after the last call (a method with answer turns a
  // requested count of 0 into 1).
  int lastOutputCount() const noexcept { return lastOutputCount_; }

  // A property's value as a new host array, converted from its slot by the property's type
  // text; the property's release is always called once with the slot afterwards.
  Array get(ArrayRef object, const std::string& property);
  // Encodes value by the property's type text and hands it to the property (value is borrowed).
  void set(ArrayRef object, const std::string& property, ArrayRef value);

  // The raw slots, for tests of the encodings themselves. getSlot answers the slot that the
  // getter produced after the release has been called with it (so a pointer in it no longer
  // points at anything usable); setSlot hands the slot to the setter as it is.
  DYNValue getSlot(ArrayRef object, const std::string& property);
  void setSlot(ArrayRef object, const std::string& property, DYNValue slot);

  // The class by short or full name; a host error when the package has no such class.
  DYNClass* findClass(const std::string& className) const;
  // The package's classes in registration order.
  std::vector<DYNClass*> classes() const;
  DYNPackage* package() const noexcept { return package_; }
  void* plugin() const noexcept { return plugin_; }
  // An exported symbol of the plug-in, or null.
  void* symbol(const char* name) const;

 private:
  void* plugin_ = nullptr;
  DYNPackage* package_ = nullptr;
  int lastOutputCount_ = 0;
};

// The class of the objects in an object array; a host error when a is not one of a known class.
DYNClass* classOfObjectArray(ArrayRef a);

}  // namespace zkhost
