// Data types: the built-in types of the type repository and the class types that a package's
// type scope makes for the full names of its classes.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "zdyn/zdyn.hpp"

namespace zdyndetail {

// A type known by its text; the runtime converts property values by that text.
class NamedDataType final : public DYNDataType {
 public:
  explicit NamedDataType(std::string name) : name_(std::move(name)) {}
  const char* getName() const override { return name_.c_str(); }

 private:
  std::string name_;
};

// The built-in types: "any", "asciiString", "function_handle", the array classes ("double",
// "uint32", "cell", "struct", ...) and their scalar forms ("double scalar", "logical scalar",
// ...). Class names are not built in.
class TypeRepository {
 public:
  static TypeRepository& instance();
  DYNDataType* find(const std::string& name) const;

 private:
  TypeRepository();
  std::map<std::string, std::unique_ptr<NamedDataType>> types_;
};

// The type scope of a package's class definitions: the built-in types, then every
// "<package>.<Class>" and "<package>.<Class> scalar", whether the class is registered yet or
// not, so members may name classes that are registered after their own.
class PackageTypeScope final : public DYNTypeScope {
 public:
  explicit PackageTypeScope(std::string packageName) : prefix_(std::move(packageName) + ".") {}
  DYNDataTypePtr lookup(const DYNNameID& typeName) const override;

 private:
  std::string prefix_;
  mutable std::map<std::string, std::unique_ptr<NamedDataType>> classTypes_;
};

}  // namespace zdyndetail
