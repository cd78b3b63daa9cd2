// Type texts of member tables that come from the element-type table: the host class name of
// an element type ("uint32" for uint32_t) and its scalar form ("uint32 scalar").
//
// This is the binding's one use of the element-type table; the texts live for the life of the
// library, so static member tables can hold them.
#pragma once

#include <cstdint>
#include <string>

// The class name the element-type table records for T.
// TODO(binding): read it from the element-type table (bridge/array_classes.hpp) once it lands;
// until then the rows the member tables use are spelt here.
template <class T>
struct ElementClassName;
template <>
struct ElementClassName<double> {
  static constexpr const char* text = "double";
};
template <>
struct ElementClassName<std::int32_t> {
  static constexpr const char* text = "int32";
};
template <>
struct ElementClassName<std::int64_t> {
  static constexpr const char* text = "int64";
};
template <>
struct ElementClassName<std::uint32_t> {
  static constexpr const char* text = "uint32";
};
template <>
struct ElementClassName<std::uint64_t> {
  static constexpr const char* text = "uint64";
};

// "uint32" for uint32_t.
template <class T>
const char* classTypeText() {
  return ElementClassName<T>::text;
}

// "uint32 scalar" for uint32_t.
template <class T>
const char* scalarTypeText() {
  static const std::string text = std::string(classTypeText<T>()) + " scalar";
  return text.c_str();
}
