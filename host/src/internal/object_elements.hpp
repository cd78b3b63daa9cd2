// Inside the host platform: how the array library (vx) keeps object arrays and function
// handles, and what it needs of the class-object system (zdyn). Not part of any interface.
#pragma once

#include <string>

#include "vx/vx.hpp"

class DYNObject;

namespace vxdetail {

// A new rows-by-cols object array of the class named by its full name; every element null.
vxArray* createObjectArray(vxSize rows, vxSize cols, const std::string& className);
bool isObjectArray(const vxArray* a) noexcept;
// The full class name of an object array (what vxGetClassName answers).
const std::string& objectClassName(const vxArray* a);
// Element `index` (borrowed; null when unset). A bad index raises a host error.
DYNObject* objectElement(const vxArray* a, vxIndex index);
// Sets element `index`: takes a reference to the new object, drops the one to the old.
void setObjectElement(vxArray* a, vxIndex index, DYNObject* object);

}  // namespace vxdetail

// The array library takes and drops object references through DYNObject::addRef and
// DYNObject::release (zdyn.hpp); object arrays release their elements when their storage goes.
