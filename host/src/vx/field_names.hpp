// Checks on struct field names, shared by struct creation and vxAddField.
#pragma once

#include <string>
#include <vector>

namespace vxdetail {

// The name as a string; a null or empty name is a host error naming the function.
std::string checkedFieldName(const char* name, const char* function);
// The names of a new struct: count >= 0, each name valid, no name twice.
std::vector<std::string> checkedFieldNames(int count, const char** names, const char* function);

}  // namespace vxdetail
