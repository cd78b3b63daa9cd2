// Placeholder for the class-object system until it lands: object references only.
#include "zdyn/zdyn.hpp"

void DYNObject::addRef() noexcept {}
void DYNObject::release() noexcept {}
