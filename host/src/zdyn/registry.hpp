// The process-wide registry of packages and classes, and the inner records behind DYNPackage,
// DYNClass and DYNObject.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "zdyn/data_types.hpp"
#include "zdyn/zdyn.hpp"

struct DYNPackage::Impl {
  Impl(const std::string& packageName)
      : name(packageName.c_str()), text(packageName), scope(packageName) {}
  ~Impl();  // deletes the package's classes

  static DYNPackage* create(const std::string& packageName);
  static void destroy(DYNPackage* package) { delete package; }

  DYNNameID name;
  std::string text;
  std::vector<DYNClass*> classes;  // owned, in registration order
  zdyndetail::PackageTypeScope scope;
};

struct DYNClass::Impl {
  Impl(const DYNNameID& name, std::string shortText, DYNPackage* owner, DYNClassInfo* classInfo)
      : fullName(name), shortName(std::move(shortText)), package(owner), info(classInfo) {}
  ~Impl();  // deletes the members, then the class info

  // Takes ownership of info; the caller has checked the name.
  static DYNClass* create(DYNPackage* package, DYNClassInfo* info, std::string shortName);
  static void destroy(DYNClass* cls) { delete cls; }
  void deleteMembers() noexcept;

  DYNNameID fullName;
  std::string shortName;
  DYNPackage* package;
  DYNClassInfo* info;  // owned
  bool defined = false;
  bool defining = false;
  std::vector<DYNPropT*> properties;    // owned
  std::vector<DYNMethodInfo*> methods;  // owned
};

struct DYNObject::Impl {
  static DYNObject* create(DYNClass* cls);
  // Hands the native data of the object's own class to destroyInstance, then frees the object.
  static void destroy(DYNObject* object) noexcept;

  DYNClass* cls = nullptr;
  std::size_t references = 0;
  bool dying = false;
  std::vector<std::pair<DYNNameID, void*>> natives;  // by class name ID
};

namespace zdyndetail {

class Registry {
 public:
  static Registry& instance();

  DYNPackage* findPackage(const DYNNameID& name) const;
  DYNPackage* createPackage(const std::string& name);
  DYNClass* findClass(const DYNNameID& fullName) const;
  void addClass(DYNClass* cls);
  // At process exit: deletes every package, class and member when no object is left.
  void teardown() noexcept;

  std::vector<DYNPackage*> packages;  // owned, in creation order
  // Counts down to a registration that is to fail; 0 when disarmed.
  std::size_t failRegistrationCountdown = 0;

 private:
  Registry();
  std::unordered_map<std::uint32_t, DYNPackage*> packagesByName_;
  std::unordered_map<std::uint32_t, DYNClass*> classesByName_;
};

}  // namespace zdyndetail
