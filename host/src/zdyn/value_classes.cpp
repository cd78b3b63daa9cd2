// Script-defined value classes: classes of the host itself whose objects carry one array per
// named public property and nothing else. A class lives in its package like a plug-in's class,
// with a host class info and one host property per name; an object's property values are its
// native data (a ValueRecord), fixed when the object is made and destroyed with it.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "internal/value_objects.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/host_error.hpp"
#include "zdyn/registry.hpp"
#include "zdyn/zdyn_host.hpp"

using zdyndetail::raiseHostError;
using zdyndetail::ValueClassLayout;

namespace {

// The property values of one object, owned.
struct ValueRecord {
  std::vector<vxArray*> values;
  ValueRecord() = default;
  ValueRecord(const ValueRecord&) = delete;
  ValueRecord& operator=(const ValueRecord&) = delete;
  ~ValueRecord() {
    for (vxArray* v : values) vxDestroyArray(v);
  }
};

// Layouts by full class name. Never destroyed, so that an array library call made from a static
// destructor still finds the layout of an array that outlived the class registry.
std::map<std::string, std::unique_ptr<ValueClassLayout>>& layouts() {
  static auto* byName = new std::map<std::string, std::unique_ptr<ValueClassLayout>>;
  return *byName;
}

// A property of a value class: answers the object's own array; values are fixed, so a write is
// refused.
class ValueProperty final : public DYNPropT {
 public:
  ValueProperty(const DYNNameID& className, const std::string& name, std::size_t index)
      : DYNPropT(className, DYNNameID(name.c_str()), DYNTypeRepository::getType(DYNNameID("any")),
                 0, 2, 0, name.c_str()),
        index_(index) {}

  DYNValue getPropertyValue(DYNObject* object) override {
    return DYNValue::fromArray(zdyndetail::valueObjectProperty(object, index_));
  }
  void setPropertyValue(DYNObject*, DYNValue) override {
    raiseHostError("readOnlyProperty", std::string("the property ") + getName() +
                                           " of a value object is fixed when it is made");
  }
  void releasePropertyValue(DYNObject*, DYNValue) override {}

 private:
  std::size_t index_;
};

class ValueClassInfo final : public DYNClassInfo {
 public:
  ValueClassInfo(std::string shortName, const ValueClassLayout* layout)
      : shortName_(std::move(shortName)), layout_(layout) {}

  const char* getName() const override { return shortName_.c_str(); }
  void registerMembers(DYNClass* definition, void*) override {
    for (std::size_t i = 0; i < layout_->propertyNames.size(); ++i) {
      definition->addProperty(
          new ValueProperty(definition->getNameID(), layout_->propertyNames[i], i));
    }
  }
  // Value objects are made by the host alone, with their values.
  void* newInstance(void*) override { return nullptr; }
  void destroyInstance(void*, void* native) override { delete static_cast<ValueRecord*>(native); }

  const ValueClassLayout& layout() const noexcept { return *layout_; }

 private:
  std::string shortName_;
  const ValueClassLayout* layout_;
};

const ValueClassInfo* valueClassInfo(const DYNClass* cls) noexcept {
  return cls ? dynamic_cast<const ValueClassInfo*>(cls->getClassInfo()) : nullptr;
}

std::vector<std::string> checkedPropertyNames(const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) raiseHostError("badPropertyName", "a value class property without name");
    if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) !=
        names.begin() + static_cast<std::ptrdiff_t>(i)) {
      raiseHostError("badPropertyName", "the property name " + names[i] + " is given twice");
    }
  }
  return names;
}

}  // namespace

namespace zdyndetail {

const ValueClassLayout* valueClassLayout(const std::string& className) noexcept {
  const auto& all = layouts();
  const auto found = all.find(className);
  return found == all.end() ? nullptr : found->second.get();
}

vxArray* valueObjectProperty(const DYNObject* object, std::size_t property) noexcept {
  if (!object) return nullptr;
  DYNClass* cls = object->getClass();
  if (!valueClassInfo(cls)) return nullptr;
  const auto* record = static_cast<const ValueRecord*>(object->getNativeData(cls->getNameID()));
  return record && property < record->values.size() ? record->values[property] : nullptr;
}

}  // namespace zdyndetail

DYNClass* zdynDefineValueClass(const char* fullName,
                               const std::vector<std::string>& propertyNames) {
  const std::string name = fullName ? fullName : "";
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) {
    raiseHostError("badClassName",
                   "a value class is named by a package and a short name, not '" + name + "'");
  }
  std::vector<std::string> names = checkedPropertyNames(propertyNames);
  if (DYNClass* existing = DYNClass::getClass(DYNNameID(name.c_str()))) {
    const ValueClassInfo* info = valueClassInfo(existing);
    if (info && info->layout().propertyNames == names) return existing;
    raiseHostError("duplicateClass", "the class " + name + " exists with other properties");
  }
  auto layout = std::make_unique<ValueClassLayout>(ValueClassLayout{name, std::move(names)});
  DYNPackage* package = zdynCreatePackage(name.substr(0, dot).c_str());
  package->registerClass(new ValueClassInfo(name.substr(dot + 1), layout.get()));
  DYNClass* cls = DYNClass::getClass(DYNNameID(name.c_str()));
  layouts().emplace(name, std::move(layout));
  zdynDefineClass(cls);
  return cls;
}

bool zdynIsValueClass(const DYNClass* cls) { return valueClassInfo(cls) != nullptr; }

vxArray* zdynCreateValueObjectArray(DYNClass* cls, vxSize rows, vxSize cols,
                                    const std::vector<std::vector<const vxArray*>>& values) {
  const ValueClassInfo* info = valueClassInfo(cls);
  if (!info) raiseHostError("notAValueClass", "zdynCreateValueObjectArray: no value class");
  const std::size_t properties = info->layout().propertyNames.size();
  if (values.size() != rows * cols) {
    raiseHostError("badValueCount", "zdynCreateValueObjectArray: " + std::to_string(values.size()) +
                                        " value lists for " + std::to_string(rows * cols) +
                                        " objects");
  }
  for (const auto& element : values) {
    if (element.size() != properties) {
      raiseHostError("badValueCount",
                     "zdynCreateValueObjectArray: " + std::to_string(element.size()) +
                         " values for " + std::to_string(properties) + " properties");
    }
  }
  matrix::unique_ptr array(omCreateZDYNMatrix(rows, cols, cls->getNameID()));
  for (std::size_t k = 0; k < values.size(); ++k) {
    auto record = std::make_unique<ValueRecord>();
    record->values.reserve(properties);
    for (const vxArray* v : values[k]) {
      vxArray* copy = v ? vxDuplicateArray(v) : nullptr;
      if (v && !copy) throw cx::except::bad_alloc();
      record->values.push_back(copy);
    }
    DYNInterfacePtr object = omWrapData(record.get(), cls);
    record.release();  // the object's native data from here on
    omSetArrayElement(array.get(), k, object);
  }
  return array.release();
}
