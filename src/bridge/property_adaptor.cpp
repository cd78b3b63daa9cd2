/*
 * Looks up a property's data type by name in two places.
 */
#include "bridge/property_adaptor.hpp"

DYNDataTypePtr propertyDataType(const DYNClass& definition, const DYNNameID& typeName) {
  DYNDataTypePtr type = DYNTypeRepository::getType(typeName);
  if (!DYNDataTypePtrHelper::getObject(type)) {
    // Without a scope, the objectless repository answer is returned.
    if (const DYNTypeScope* scope = definition.getTypeScope()) type = scope->lookup(typeName);
  }
  return type;
}
