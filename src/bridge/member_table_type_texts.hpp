// Type texts of member tables that come from the element-type table: the host class name of
// an element type ("uint32" for uint32_t) and its scalar form ("uint32 scalar").
//
// This is the binding's one use of the element-type table. The texts live for the life of the
// library, so static member tables can hold them.
#pragma once

#include <string>

#include "bridge/array_classes.hpp"

// "uint32" for uint32_t.
template <class T>
const char* classTypeText() {
  return vxElementType<T>::className;
}

// "uint32 scalar" for uint32_t.
template <class T>
const char* scalarTypeText() {
  static const std::string text = std::string(classTypeText<T>()) + " scalar";
  return text.c_str();
}
