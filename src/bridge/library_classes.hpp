// The library's class list and the start-up registration that walks it.
#pragma once

#include "zdyn/zdyn.hpp"

// Makes one class info with the host's class-info allocation.
using ClassInfoFactory = DYNClassInfo* (*)();

#define ZK_LIBRARY_CLASS(Name) DYNClassInfo* new##Name##ClassInfo();
#include "bridge/library_classes.def"
#undef ZK_LIBRARY_CLASS

// The factories of library_classes.def in registration order, ended by a null entry.
const ClassInfoFactory* libraryClassFactories() noexcept;

// What one start-up registers.
struct LibraryRegistration {
  const char* packageName;
  const ClassInfoFactory* classes;  // registration order, ended by a null entry
  const char* hostLibraryName;      // the host library asked for last
};

// Runs the start-up once per `initialized` flag: sets the flag, hands one new class info per
// class to the package (which owns it from then on; nothing is kept here), then asks the host
// to load its library. Nothing is caught: a failing host call leaves at once with the flag set
// and the classes registered before it staying registered.
void initializeLibraryOnce(bool& initialized, const LibraryRegistration& registration);
