// The catalogue's data: one table of (id, text) per component, each defined in its own file.
#pragma once

#include <cstddef>

namespace cx {
namespace catalogue {

struct CatalogueEntry {
  const char* id;
  const char* text;
};

struct ComponentTable {
  const char* component;
  const CatalogueEntry* entries;
  std::size_t count;
};

extern const ComponentTable graphsMessages;  // "ZELKOR:graphs"

}  // namespace catalogue
}  // namespace cx
