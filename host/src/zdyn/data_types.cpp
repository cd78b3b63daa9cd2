// The type repository and package type scopes.
#include "zdyn/data_types.hpp"

namespace zdyndetail {
namespace {

// Array classes that are built-in types; each also has a "<name> scalar" form.
constexpr const char* kArrayClasses[] = {
    "double", "single", "int8",    "uint8", "int16", "uint16", "int32",          "uint32",
    "int64",  "uint64", "logical", "char",  "cell",  "struct", "function_handle"};
constexpr const char* kOtherTypes[] = {"any", "asciiString"};

bool isClassName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

TypeRepository& TypeRepository::instance() {
  // Never destroyed: properties keep pointers to these types until the very end.
  static TypeRepository* repository = new TypeRepository;
  return *repository;
}

TypeRepository::TypeRepository() {
  for (const char* name : kArrayClasses) {
    types_.emplace(name, std::make_unique<NamedDataType>(name));
    const std::string scalar = std::string(name) + " scalar";
    types_.emplace(scalar, std::make_unique<NamedDataType>(scalar));
  }
  for (const char* name : kOtherTypes) types_.emplace(name, std::make_unique<NamedDataType>(name));
}

DYNDataType* TypeRepository::find(const std::string& name) const {
  auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second.get();
}

DYNDataTypePtr PackageTypeScope::lookup(const DYNNameID& typeName) const {
  const std::string text = DYNDictionary::getString(typeName);
  if (DYNDataType* builtin = TypeRepository::instance().find(text)) return DYNDataTypePtr(builtin);
  if (text.compare(0, prefix_.size(), prefix_) != 0) return DYNDataTypePtr();
  std::string rest = text.substr(prefix_.size());
  static const std::string kScalar = " scalar";
  if (rest.size() > kScalar.size() &&
      rest.compare(rest.size() - kScalar.size(), kScalar.size(), kScalar) == 0) {
    rest.resize(rest.size() - kScalar.size());
  }
  if (!isClassName(rest)) return DYNDataTypePtr();
  auto& slot = classTypes_[text];
  if (!slot) slot = std::make_unique<NamedDataType>(text);
  return DYNDataTypePtr(slot.get());
}

}  // namespace zdyndetail

DYNDataType::~DYNDataType() = default;
DYNTypeScope::~DYNTypeScope() = default;

DYNDataTypePtr DYNTypeRepository::getType(const DYNNameID& typeName) {
  return DYNDataTypePtr(
      zdyndetail::TypeRepository::instance().find(DYNDictionary::getString(typeName)));
}

const char* zdynDataTypeName(const DYNDataTypePtr& type) {
  return type.get() ? type.get()->getName() : nullptr;
}
