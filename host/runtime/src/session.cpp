// The host's side of a plug-in session: construction, method calls and property access.
#include "zkhost/session.hpp"

#include <cstring>
#include <utility>

#include "property_values.hpp"
#include "runtime_error.hpp"
#include "signature_choice.hpp"
#include "zdyn/zdyn_host.hpp"

namespace zkhost {

using detail::raiseRuntimeError;

namespace {

// Slots beyond those asked for; a member that writes into them has run past its outputs.
constexpr std::size_t kGuardSlots = 4;

// Output slots of one call. Every array in them is destroyed with the slots unless it was taken;
// `kept` is an array the slots only borrow (the new object of a construction).
class OutputSlots {
 public:
  OutputSlots(std::size_t room, const vxArray* kept = nullptr)
      : slots_(room + kGuardSlots), room_(room), kept_(kept) {}
  ~OutputSlots() {
    for (DYNValue& v : slots_) {
      vxArray* a = v.array();
      if (a && a != kept_) vxDestroyArray(a);
    }
  }
  OutputSlots(const OutputSlots&) = delete;
  OutputSlots& operator=(const OutputSlots&) = delete;

  DYNValue* data() noexcept { return slots_.data(); }
  std::size_t room() const noexcept { return room_; }
  Array take(std::size_t i) noexcept {
    vxArray* a = slots_[i].array();
    slots_[i] = DYNValue();
    return Array(a == kept_ ? nullptr : a);
  }
  bool guardsTouched() const noexcept {
    for (std::size_t i = room_; i < slots_.size(); ++i) {
      if (slots_[i].bits != 0) return true;
    }
    return false;
  }

 private:
  std::vector<DYNValue> slots_;
  std::size_t room_;
  const vxArray* kept_;
};

std::vector<DYNValue> inputSlots(const vxArray* first, const Args& args) {
  std::vector<DYNValue> in;
  in.reserve(args.size() + 1);
  if (first) in.push_back(DYNValue::fromArray(first));
  for (ArrayRef a : args) in.push_back(DYNValue::fromArray(a.get()));
  return in;
}

// The one object of a 1-by-1 object array, with its class defined.
DYNInterfacePtr scalarObject(ArrayRef objectArray, const char* what) {
  DYNClass* cls = classOfObjectArray(objectArray);
  if (vxGetNumberOfElements(objectArray.get()) != 1) {
    raiseRuntimeError("notAScalarObject",
                      std::string(what) + " needs one object, got " +
                          std::to_string(vxGetNumberOfElements(objectArray.get())));
  }
  DYNInterfacePtr object = omGetArrayElement(objectArray.get(), 0);
  if (!object) raiseRuntimeError("notAScalarObject", std::string(what) + ": an empty element");
  zdynDefineClass(cls);
  return object;
}

DYNPropT* propertyOf(const DYNObject& object, const std::string& name) {
  DYNClass* cls = object.getClass();
  DYNPropT* p = zdynFindProperty(cls, name);
  if (!p) {
    raiseRuntimeError("noSuchProperty",
                      "the class " + zdynClassShortName(cls) + " has no property " + name);
  }
  return p;
}

std::string typeTextOf(const DYNPropT* p) {
  // A property whose type the class definition could not resolve has no conversion; it is
  // refused on use rather than at definition, so the rest of its class stays usable.
  const char* text = zdynDataTypeName(p->getDataType());
  if (!text) {
    raiseRuntimeError("untypedProperty",
                      std::string("the property ") + p->getName() + " has no data type");
  }
  return text;
}

}  // namespace

DYNClass* classOfObjectArray(ArrayRef a) {
  if (!a.get()) raiseRuntimeError("notAnObject", "no object");
  if (vxGetClassID(a.get()) != vxOBJECT_CLASS) {
    raiseRuntimeError("notAnObject", std::string("a ") + vxGetClassName(a.get()) + " is no object");
  }
  DYNClass* cls = DYNClass::getClass(DYNNameID(vxGetClassName(a.get())));
  if (!cls) {
    raiseRuntimeError("unknownClass", std::string("no class ") + vxGetClassName(a.get()));
  }
  return cls;
}

Session::Session(const std::string& pluginPath, const std::string& initFunction,
                 const std::string& package) {
  plugin_ = openPlugin(pluginPath);
  void* init = pluginSymbol(plugin_, initFunction.c_str());
  if (!init) {
    raiseRuntimeError("noInitFunction", pluginPath + " exports no " + initFunction);
  }
  void (*initialize)() = nullptr;
  std::memcpy(&initialize, &init, sizeof initialize);
  initialize();
  package_ = DYNPackage::getPackage(DYNNameID(package.c_str()));
  if (!package_) raiseRuntimeError("unknownPackage", "the host has no package " + package);
  for (DYNClass* cls : zdynPackageClasses(package_)) zdynDefineClass(cls);
}

Session::Session(Session&&) noexcept = default;
Session& Session::operator=(Session&&) noexcept = default;
Session::~Session() = default;

DYNClass* Session::findClass(const std::string& className) const {
  const std::string full =
      className.find('.') == std::string::npos
          ? std::string(DYNDictionary::getString(package_->getNameID())) + "." + className
          : className;
  DYNClass* cls = DYNClass::getClass(DYNNameID(full.c_str()));
  if (!cls) raiseRuntimeError("unknownClass", "no class " + full);
  zdynDefineClass(cls);
  return cls;
}

std::vector<DYNClass*> Session::classes() const { return zdynPackageClasses(package_); }

void* Session::symbol(const char* name) const { return pluginSymbol(plugin_, name); }

Array Session::construct(const std::string& className, const Args& args) {
  DYNClass* cls = findClass(className);
  const std::vector<DYNMethodInfo*> constructors = zdynFindMethods(cls, zdynClassShortName(cls));
  if (constructors.empty()) {
    raiseRuntimeError("notConstructible", "the class " + className + " has no constructor");
  }
  DYNMethodInfo* constructor = detail::chooseSignature(constructors, args.size(), 1);
  if (!constructor) {
    raiseRuntimeError("noMatchingSignature", "no constructor of " + zdynClassShortName(cls) +
                                                 " takes " + std::to_string(args.size()) +
                                                 " inputs");
  }
  DYNClassInfo* info = cls->getClassInfo();
  void* native = info->newInstance(nullptr);
  if (!native) {
    raiseRuntimeError("notConstructible", "the class " + className + " makes no new instances");
  }
  DYNInterfacePtr object;
  try {
    object = omWrapData(native, cls);
  } catch (...) {
    info->destroyInstance(nullptr, native);
    throw;
  }
  // From here the object owns the native data; the array holds the object.
  Array result(omCreateZDYNMatrix(1, 1, cls->getNameID()));
  omSetArrayElement(result.get(), 0, object);
  object = DYNInterfacePtr();

  OutputSlots out(1, result.get());
  out.data()[0] = DYNValue::fromArray(result.get());
  std::vector<DYNValue> in = inputSlots(nullptr, args);
  int nlhs = 1;
  constructor->invoke(nullptr, nlhs, out.data(), static_cast<int>(in.size()), in.data());
  lastOutputCount_ = nlhs;
  if (out.guardsTouched()) {
    raiseRuntimeError("tooManyOutputs",
                      "the constructor of " + className + " wrote past its output slots");
  }
  return result;
}

std::vector<Array> Session::call(ArrayRef object, const std::string& method, int nargout,
                                 const Args& args) {
  if (nargout < 0) raiseRuntimeError("badArgumentCount", "a negative output count");
  DYNClass* cls = classOfObjectArray(object);
  zdynDefineClass(cls);
  // The constructor object is named after the class; it is not a method of objects.
  const std::vector<DYNMethodInfo*> candidates = method == zdynClassShortName(cls)
                                                     ? std::vector<DYNMethodInfo*>()
                                                     : zdynFindMethods(cls, method);
  if (candidates.empty()) {
    raiseRuntimeError("noSuchMethod",
                      "the class " + zdynClassShortName(cls) + " has no method " + method);
  }
  DYNMethodInfo* chosen =
      detail::chooseSignature(candidates, args.size() + 1, static_cast<std::size_t>(nargout));
  if (!chosen) {
    raiseRuntimeError("noMatchingSignature", "no signature of " + zdynClassShortName(cls) + "." +
                                                 method + " takes " + std::to_string(args.size()) +
                                                 " inputs");
  }

  OutputSlots out(static_cast<std::size_t>(nargout > 0 ? nargout : 1));
  std::vector<DYNValue> in = inputSlots(object.get(), args);
  int nlhs = nargout;
  chosen->invoke(nullptr, nlhs, out.data(), static_cast<int>(in.size()), in.data());
  lastOutputCount_ = nlhs;
  if (out.guardsTouched()) {
    raiseRuntimeError("tooManyOutputs",
                      zdynClassShortName(cls) + "." + method + " wrote past its output slots");
  }
  std::vector<Array> results;
  results.reserve(out.room());
  for (std::size_t i = 0; i < out.room(); ++i) results.push_back(out.take(i));
  return results;
}

Array Session::get(ArrayRef object, const std::string& property) {
  DYNInterfacePtr target = scalarObject(object, "a property read");
  DYNPropT* p = propertyOf(*target.get(), property);
  const std::string typeText = typeTextOf(p);
  const DYNValue slot = p->getPropertyValue(target.get());
  Array value;
  try {
    value = detail::slotToArray(typeText, slot);
  } catch (...) {
    p->releasePropertyValue(target.get(), slot);
    throw;
  }
  p->releasePropertyValue(target.get(), slot);
  return value;
}

void Session::set(ArrayRef object, const std::string& property, ArrayRef value) {
  DYNInterfacePtr target = scalarObject(object, "a property write");
  DYNPropT* p = propertyOf(*target.get(), property);
  const detail::EncodedSlot encoded = detail::arrayToSlot(typeTextOf(p), value.get());
  p->setPropertyValue(target.get(), encoded.slot());
}

DYNValue Session::getSlot(ArrayRef object, const std::string& property) {
  DYNInterfacePtr target = scalarObject(object, "a property read");
  DYNPropT* p = propertyOf(*target.get(), property);
  const DYNValue slot = p->getPropertyValue(target.get());
  p->releasePropertyValue(target.get(), slot);
  return slot;
}

void Session::setSlot(ArrayRef object, const std::string& property, DYNValue slot) {
  DYNInterfacePtr target = scalarObject(object, "a property write");
  propertyOf(*target.get(), property)->setPropertyValue(target.get(), slot);
}

}  // namespace zkhost
