// Host-side functions of the class-object system, for the runtime, tests and examples.
// Plug-in code does not include this header.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "zdyn/zdyn.hpp"

// Number of host objects alive in the process; tests assert that it returns to its start.
ZKHOST_API std::size_t zdynLiveObjectCount();

// --- Packages
// ------------------------------------------------------------------------------------- The package
// of that name, created when the host has none yet. The host creates
// "zelkor.internal.container.graph" at start-up.
ZKHOST_API DYNPackage* zdynCreatePackage(const char* name);
// The package's classes in registration order.
ZKHOST_API std::vector<DYNClass*> zdynPackageClasses(const DYNPackage* package);

// Makes the nth class registration from now on (1 = the next one) fail with the host error
// "ZELKOR:host:registrationFailed"; the class info handed over is deleted. 0 disarms.
ZKHOST_API void zdynFailRegistrationAt(std::size_t n);

// Counts of calls into the class-object system since the process started, whoever made them
// (plug-ins and the runtime alike).
struct ZdynCallCounters {
  std::size_t nameIds = 0;             // DYNNameID made from a text or a DYNString
  std::size_t packageLookups = 0;      // DYNPackage::getPackage
  std::size_t classRegistrations = 0;  // DYNPackage::registerClass, failed ones included
  std::size_t classLookups = 0;        // DYNClass::getClass
  std::size_t objectsCreated = 0;      // host objects made (newObject, omWrapData)
};
ZKHOST_API ZdynCallCounters zdynCallCounters();

// --- Classes
// -------------------------------------------------------------------------------------- Defines a
// class: calls its class info's registerMembers with the class as definition, once. When
// registerMembers fails, the members it added are deleted, the class stays undefined and the error
// propagates.
ZKHOST_API void zdynDefineClass(DYNClass* cls);
ZKHOST_API bool zdynIsClassDefined(const DYNClass* cls);
// The short class name, as the class info answered it at registration ("Graph").
ZKHOST_API const std::string& zdynClassShortName(const DYNClass* cls);
// Members in the order they were added (the class owns them).
ZKHOST_API std::vector<DYNPropT*> zdynClassProperties(const DYNClass* cls);
ZKHOST_API std::vector<DYNMethodInfo*> zdynClassMethods(const DYNClass* cls);
// The property of that exact name; null when the class has none.
ZKHOST_API DYNPropT* zdynFindProperty(const DYNClass* cls, const std::string& name);
// The methods of that exact name in the order they were added (the constructor object is the
// method named after the class's short name).
ZKHOST_API std::vector<DYNMethodInfo*> zdynFindMethods(const DYNClass* cls,
                                                       const std::string& name);
// The text of a data type; null for an empty type.
ZKHOST_API const char* zdynDataTypeName(const DYNDataTypePtr& type);

// --- Script-defined value classes ---------------------------------------------------------------
// A class that a script defines for itself: a full name (a package path and a short name, such
// as "zelkor.test.values.Point") and named public properties, nothing else. Its objects are
// values: each holds one array per property, fixed when the object is made (a property write is
// the host error "ZELKOR:host:readOnlyProperty"), and no plug-in constructs them.
//
// The array library reads an object array of such a class as it reads a struct array whose
// fields are the properties: get_number_of_struct_fields, get_struct_field_name_by_number,
// vxGetFieldNumber, get_struct_field_by_number and vxGetField answer the properties of each
// element (the object's own arrays, not copies; null for an unset property or an empty
// element); vxSubscriptedReference answers a 1-by-1 object array of the element; a struct
// element may be assigned such an object whose property names are the struct's field names;
// vxArraysEqual compares the property values. The arrays stay object arrays
// (vxGetClassID answers vxOBJECT_CLASS, vxGetClassName the class's full name). Objects of
// plug-in classes have no fields.

// Defines the class with its properties and answers it (defined, members declared). Defining
// the same name with the same property names again answers the existing class; any other class
// of that name, a name without a package, or an empty or repeated property name is a host error.
ZKHOST_API DYNClass* zdynDefineValueClass(const char* fullName,
                                          const std::vector<std::string>& propertyNames);
ZKHOST_API bool zdynIsValueClass(const DYNClass* cls);
// A new rows-by-cols object array of a value class. Element k (column-major) is a new object
// whose properties hold deep copies of values[k], one entry per property in the class's order (a
// null entry leaves that property unset). A class that is no value class, or counts that do not
// match the elements and properties, are host errors.
ZKHOST_API vxArray* zdynCreateValueObjectArray(
    DYNClass* cls, vxSize rows, vxSize cols,
    const std::vector<std::vector<const vxArray*>>& values);
