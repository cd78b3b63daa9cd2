// Host class-object system (zdyn): packages, classes, members and objects.
//
// A plug-in registers class-info objects with a package. When the host defines a class it
// asks the class info to declare the members on the class (the class definition): properties
// (DYNPropT) and methods (DYNMethodInfo), all owned by the host from then on. Host objects are
// reference counted; each carries native data under a class name ID. An object array (class
// vxOBJECT_CLASS) holds counted references to objects. When the last reference to an object
// goes, the host hands its native data to the class info's destroyInstance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host_api.hpp"
#include "vx/vx.hpp"

// --- Names -----------------------------------------------------------------------------------

class ZKHOST_API DYNString {
 public:
  DYNString(const char* text);  // NOLINT: implicit, as the host's own string type
  // first + separator + second, e.g. ("zelkor.internal.container.graph", '.', "Graph").
  DYNString(const DYNString& first, char separator, const DYNString& second);
  const char* c_str() const noexcept { return text_.c_str(); }

 private:
  std::string text_;
};

// An interned name: equal texts give equal IDs for the life of the process.
class ZKHOST_API DYNNameID {
 public:
  explicit DYNNameID(const char* text);
  explicit DYNNameID(const DYNString& text);
  std::uint32_t value() const noexcept { return id_; }
  friend bool operator==(const DYNNameID& a, const DYNNameID& b) { return a.id_ == b.id_; }
  friend bool operator!=(const DYNNameID& a, const DYNNameID& b) { return a.id_ != b.id_; }
  friend bool operator<(const DYNNameID& a, const DYNNameID& b) { return a.id_ < b.id_; }

 private:
  std::uint32_t id_;
};

struct ZKHOST_API DYNDictionary {
  // The text of a name ID; valid for the life of the process.
  static const char* getString(const DYNNameID& id);
};

// --- Values ----------------------------------------------------------------------------------

// An 8-byte slot: a method argument or result (a host array) or a property value (a native
// value encoded by the property adaptor).
struct DYNValue {
  std::uint64_t bits = 0;

  static DYNValue fromArray(const vxArray* a) {
    DYNValue v;
    v.bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(a));
    return v;
  }
  vxArray* array() const { return reinterpret_cast<vxArray*>(static_cast<std::uintptr_t>(bits)); }
};
static_assert(sizeof(DYNValue) == 8, "a DYNValue is one 8-byte slot");

// --- Data types -------------------------------------------------------------------------------

class ZKHOST_API DYNDataType {
 public:
  virtual ~DYNDataType();
  virtual const char* getName() const = 0;
};

// A reference to a data type owned by the host; may be empty.
class DYNDataTypePtr {
 public:
  DYNDataTypePtr() = default;
  explicit DYNDataTypePtr(DYNDataType* type) : type_(type) {}
  DYNDataType* get() const noexcept { return type_; }

 private:
  DYNDataType* type_ = nullptr;
};

struct DYNDataTypePtrHelper {
  static DYNDataType* getObject(const DYNDataTypePtr& p) { return p.get(); }
};

struct ZKHOST_API DYNTypeRepository {
  // The built-in type of that name ("any", "double scalar", "uint32 scalar", "logical scalar",
  // "asciiString", "function_handle", the class names ...); empty when there is none.
  static DYNDataTypePtr getType(const DYNNameID& typeName);
};

// Types visible from a class definition: the built-in types and the classes of its package.
class ZKHOST_API DYNTypeScope {
 public:
  virtual ~DYNTypeScope();
  virtual DYNDataTypePtr lookup(const DYNNameID& typeName) const = 0;
};

// --- Method signatures ------------------------------------------------------------------------

class ZKHOST_API DYNMethodSignature {
 public:
  static DYNMethodSignature* createMethodSignature();
  virtual ~DYNMethodSignature();

  void addInputType(const DYNNameID& type);
  void addOutputType(const DYNNameID& type);
  // Opens the input list: any number of further inputs is accepted.
  void addInputType();

  // Host side.
  const std::vector<DYNNameID>& inputTypes() const noexcept { return inputs_; }
  const std::vector<DYNNameID>& outputTypes() const noexcept { return outputs_; }
  bool acceptsMoreInputs() const noexcept { return open_; }

 private:
  DYNMethodSignature() = default;
  std::vector<DYNNameID> inputs_;
  std::vector<DYNNameID> outputs_;
  bool open_ = false;
};

// --- Objects -----------------------------------------------------------------------------------

class DYNClass;

class ZKHOST_API DYNObject {
 public:
  DYNClass* getClass() const noexcept;
  // The native data attached under a class name ID; null when none is.
  void* getNativeData(const DYNNameID& className) const noexcept;
  // Attaches native data under a class name ID. Replacing other native data of the object's
  // own class hands the old data to the class info's destroyInstance.
  void attachNativeData(const DYNNameID& className, void* native);

  void addRef() noexcept;
  void release() noexcept;  // the last release destroys the object

  struct Impl;

 private:
  explicit DYNObject(Impl* impl) noexcept : impl_(impl) {}
  ~DYNObject();
  DYNObject(const DYNObject&) = delete;
  DYNObject& operator=(const DYNObject&) = delete;
  Impl* impl_;
  friend struct Impl;
};

// A counted reference to a host object.
class DYNInterfacePtr {
 public:
  DYNInterfacePtr() = default;
  // Takes a new reference to the object.
  explicit DYNInterfacePtr(DYNObject* object) noexcept : object_(object) {
    if (object_) object_->addRef();
  }
  DYNInterfacePtr(const DYNInterfacePtr& other) noexcept : DYNInterfacePtr(other.object_) {}
  DYNInterfacePtr(DYNInterfacePtr&& other) noexcept : object_(other.object_) {
    other.object_ = nullptr;
  }
  DYNInterfacePtr& operator=(DYNInterfacePtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~DYNInterfacePtr() {
    if (object_) object_->release();
  }
  DYNObject* operator->() const noexcept { return object_; }
  DYNObject* get() const noexcept { return object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }

 private:
  DYNObject* object_ = nullptr;
};

// --- Members ------------------------------------------------------------------------------------

// A method of a class as the host calls it; the constructor of a class is the method whose name
// is the class's short name.
class ZKHOST_API DYNMethodInfo {
 public:
  // The host's method-info allocation: zero-filled memory, freed with uxFree.
  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void*, void*) noexcept {}

  DYNMethodInfo() = default;
  virtual ~DYNMethodInfo();
  virtual const char* getName() const = 0;
  virtual const char* getDescription() const;
  virtual const char* getDetailedDescription() const;
  virtual int getMemberAccess() const;
  virtual int getExtendedAccess() const;
  virtual DYNMethodSignature* getMethodSignature() const = 0;
  // Calls the method. plhs has room for max(nlhs, 1) slots, all null on entry; the method may
  // change nlhs. prhs holds nrhs inputs, the object first for an ordinary method.
  virtual void invoke(void* context, int& nlhs, DYNValue* plhs, int nrhs, const DYNValue* prhs) = 0;
  virtual bool isFirstArgDispatch() const;
  virtual bool isStatic() const;
  virtual bool isAbstract() const;
  virtual bool isSealed() const;
  virtual bool isVisible() const;
  virtual bool isDestructible() const;
  virtual bool isLocked() const;
  virtual bool doesMethodOverrideAllSignatures() const;

  DYNMethodInfo(const DYNMethodInfo&) = delete;
  DYNMethodInfo& operator=(const DYNMethodInfo&) = delete;
};

// The base of method adaptors: class, name, access, description and a signature of its own
// (empty at construction, deleted with the method).
class ZKHOST_API DYNMethodBase : public DYNMethodInfo {
 public:
  // A null description reads as the empty text.
  DYNMethodBase(const DYNNameID& className, const DYNNameID& methodName, int access,
                const char* description);
  ~DYNMethodBase() override;

  const char* getName() const override;
  const char* getDescription() const override;
  int getMemberAccess() const override;
  DYNMethodSignature* getMethodSignature() const override;
  const DYNNameID& getClassNameID() const noexcept { return className_; }

 private:
  DYNNameID className_;
  DYNNameID methodName_;
  int access_;
  std::string description_;
  bool hasDescription_;
  DYNMethodSignature* signature_;
};

// The base of property adaptors. Plug-ins allocate adaptors themselves (calloc) and free them
// with uxFree from their deleting destructor; the class operators below do the same, so an
// adaptor that declares none of its own is still freed the way it was allocated.
class ZKHOST_API DYNPropT {
 public:
  static void* operator new(std::size_t size);  // zero-filled memory from calloc
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void* p) noexcept;  // uxFree
  static void operator delete(void*, void*) noexcept {}

  DYNPropT(const DYNNameID& className, const DYNNameID& propertyName, const DYNDataTypePtr& type,
           int getAccess, int setAccess, unsigned flags, const char* description);
  virtual ~DYNPropT();

  virtual const char* getName() const;
  virtual const char* getDescription() const;
  virtual const char* getDetailedDescription() const;
  virtual DYNDataTypePtr getDataType() const;
  virtual int getMemberGetAccess() const;
  virtual int getExtendedGetAccess() const;
  virtual int getMemberSetAccess() const;
  virtual int getExtendedSetAccess() const;
  virtual unsigned getFlags() const;
  virtual bool isSealed() const;
  virtual bool isTransient() const;
  virtual bool isVisible() const;
  virtual bool isStatic() const;
  virtual bool isDependent() const;

  // The value of the property of a host object; the host calls releasePropertyValue with it
  // once it has taken the value.
  virtual DYNValue getPropertyValue(DYNObject* object) = 0;
  virtual void setPropertyValue(DYNObject* object, DYNValue value) = 0;
  virtual void releasePropertyValue(DYNObject* object, DYNValue value) = 0;

  const DYNNameID& getClassNameID() const noexcept { return className_; }

  DYNPropT(const DYNPropT&) = delete;
  DYNPropT& operator=(const DYNPropT&) = delete;

 private:
  DYNNameID className_;
  DYNNameID propertyName_;
  DYNDataTypePtr type_;
  int getAccess_;
  int setAccess_;
  unsigned flags_;
  std::string description_;
};

// --- Classes and packages ------------------------------------------------------------------------

// What a plug-in registers for one class. The host owns it once registered and deletes it
// through the virtual destructor when the package goes.
class ZKHOST_API DYNClassInfo {
 public:
  // The host's class-info allocation: zero-filled memory, freed with uxFree.
  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void*, void*) noexcept {}

  DYNClassInfo() = default;
  virtual ~DYNClassInfo();
  virtual const char* getName() const = 0;  // the short class name, e.g. "Graph"
  virtual const char* getDescription() const;
  virtual const char* getDetailedDescription() const;
  virtual int getAccess() const;
  // Declares the class's members on its definition.
  virtual void registerMembers(DYNClass* definition, void* reserved) = 0;
  // The native data of a new object, or null when scripts cannot construct the class.
  virtual void* newInstance(void* reserved) = 0;
  virtual void destroyInstance(void* reserved, void* native) = 0;
  virtual void updateInstance(void* reserved, void* native);
  // Whether objects of the class may stand in for the given host types.
  virtual bool isCompatibleWith(const void* first, const void* second) const;
  virtual bool isHidden() const;
  virtual bool isSealed() const;
  virtual bool isAbstract() const;
  // Whether the class keeps native data with its objects.
  virtual bool hasNativeData() const;
  virtual bool isHandleCompatible() const;
  virtual bool isDestructible() const;

  DYNClassInfo(const DYNClassInfo&) = delete;
  DYNClassInfo& operator=(const DYNClassInfo&) = delete;
};

class DYNPackage;

// A class of a package; during registerMembers it is the class definition.
class ZKHOST_API DYNClass {
 public:
  // The class of that full name ("zelkor.internal.container.graph.Graph"); null when unknown.
  static DYNClass* getClass(const DYNNameID& fullName);

  const DYNNameID& getNameID() const noexcept;  // full name
  DYNClassInfo* getClassInfo() const noexcept;
  DYNPackage* getPackage() const noexcept;
  // The type scope of the definition; null when the host offers none.
  const DYNTypeScope* getTypeScope() const noexcept;
  // Both take ownership (also when they refuse: a null member, a second property of one name).
  void addProperty(DYNPropT* property);
  void addMethod(DYNMethodInfo* method);
  // A new object of this class without native data.
  DYNInterfacePtr newObject();

  struct Impl;
  Impl* impl() const noexcept { return impl_; }

 private:
  explicit DYNClass(Impl* impl) noexcept : impl_(impl) {}
  ~DYNClass();
  DYNClass(const DYNClass&) = delete;
  DYNClass& operator=(const DYNClass&) = delete;
  Impl* impl_;
  friend struct Impl;
};

class ZKHOST_API DYNPackage {
 public:
  // The package of that name; null when the host has none.
  static DYNPackage* getPackage(const DYNNameID& name);

  const DYNNameID& getNameID() const noexcept;
  // Takes ownership of the class info and adds its class "<package>.<getName()>" to the
  // package. The package owns the class info also when the registration fails (a duplicate or
  // empty name): it is deleted before the host error leaves.
  void registerClass(DYNClassInfo* info);

  struct Impl;
  Impl* impl() const noexcept { return impl_; }

 private:
  explicit DYNPackage(Impl* impl) noexcept : impl_(impl) {}
  ~DYNPackage();
  DYNPackage(const DYNPackage&) = delete;
  DYNPackage& operator=(const DYNPackage&) = delete;
  Impl* impl_;
  friend struct Impl;
};

// --- Object arrays and conversions ---------------------------------------------------------------

// Element `index` of an object array.
ZKHOST_API DYNInterfacePtr omGetArrayElement(const vxArray* array, vxIndex index);
// A new object of the class over native data (attached under the class's name ID).
ZKHOST_API DYNInterfacePtr omWrapData(void* native, DYNClass* cls);
// A new object array of the class, every element empty until set; a host error for a class the
// host does not know.
ZKHOST_API vxArray* omCreateZDYNMatrix(vxSize rows, vxSize cols, const DYNNameID& className);
// Sets an element (an empty pointer empties it); a host error for an object of another class.
ZKHOST_API void omSetArrayElement(vxArray* array, vxIndex index, const DYNInterfacePtr& object);

// The native data of a scalar object array of the class; a host error when value is not one.
ZKHOST_API void* zdynGetScalarObjectValue(const DYNNameID& className, const vxArray* value);

// User data: a new array in the host's internal form (null for a null array), and the
// conversion of an array back to the external form in place. Both work down through the
// members of cells and structs, whatever `deep` says.
ZKHOST_API vxArray* zdynConvertArrayToInternal(const vxArray* a, bool deep);
ZKHOST_API void zdynConvertArrayToExternalInPlace(vxArray* a, bool deep);
