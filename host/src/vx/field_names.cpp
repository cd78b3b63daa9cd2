// Struct field names. Names are only required to be present, non-empty and unique; a struct
// built by a plug-in from names it read elsewhere keeps them as given.
#include "field_names.hpp"

#include <algorithm>

#include "host_errors.hpp"

namespace vxdetail {

std::string checkedFieldName(const char* name, const char* function) {
  if (!name || !*name) raiseHostError(HostErrorKind::BadFieldName, function, "empty field name");
  return name;
}

std::vector<std::string> checkedFieldNames(int count, const char** names, const char* function) {
  if (count < 0) {
    raiseHostError(HostErrorKind::BadFieldName, function,
                   "negative field count " + std::to_string(count));
  }
  if (count > 0 && !names) raiseHostError(HostErrorKind::NullArgument, function, "no field names");
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string name = checkedFieldName(names[i], function);
    if (std::find(out.begin(), out.end(), name) != out.end()) {
      raiseHostError(HostErrorKind::BadFieldName, function, "duplicate field name '" + name + "'");
    }
    out.push_back(std::move(name));
  }
  return out;
}

}  // namespace vxdetail
