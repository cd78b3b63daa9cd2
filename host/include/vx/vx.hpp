// Host array library (libvx): the one value type the host exchanges with plug-ins.
//
// A vxArray has a class, two or more dimensions (column-major, dims[0] = rows) and element
// storage. Shared-data copies share the storage; deep copies do not. Cells and struct fields
// own the arrays stored in them; object arrays hold counted references to host objects.
// Every array that a creation or copy function answers belongs to the caller, who destroys
// it with vxDestroyArray (or hands it to a container that then owns it).
//
// The class ID, the number of dimensions, the numeric flag and the element data are read
// inline through the accessors at the end of this header; a stored class above 16 stands for
// a class whose ID the array library resolves itself (_get_class_id_non_trivial).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host_api.hpp"

enum vxClassID : int {
  vxUNKNOWN_CLASS = 0,
  vxCELL_CLASS = 1,
  vxSTRUCT_CLASS = 2,
  vxLOGICAL_CLASS = 3,
  vxCHAR_CLASS = 4,
  vxVOID_CLASS = 5,
  vxDOUBLE_CLASS = 6,
  vxSINGLE_CLASS = 7,
  vxINT8_CLASS = 8,
  vxUINT8_CLASS = 9,
  vxINT16_CLASS = 10,
  vxUINT16_CLASS = 11,
  vxINT32_CLASS = 12,
  vxUINT32_CLASS = 13,
  vxINT64_CLASS = 14,
  vxUINT64_CLASS = 15,
  vxFUNCTION_CLASS = 17,  // function handles
  vxOBJECT_CLASS = 18     // arrays of host objects
};

enum vxComplexity : int { vxREAL = 0, vxCOMPLEX = 1 };

using vxLogical = bool;
using vxSize = std::size_t;   // dimensions and element counts
using vxIndex = std::size_t;  // 0-based linear element positions

namespace vxdetail {
struct Storage;  // element storage, shared by shared-data copies (defined by the array library)
}

namespace cx {
namespace except {
class IUserException;
}
}  // namespace cx

struct ZKHOST_API vxArray_tag {
  // Stored class: the vxClassID for classes up to 16; a larger value marks a class whose ID
  // _get_class_id_non_trivial() answers (objects, function handles).
  std::uint8_t storedClass = vxUNKNOWN_CLASS;
  // Set for the ten numeric classes (double to uint64) only.
  bool numericFlag = false;
  // Internal or external form of user data (see zdynConvertArrayToInternal).
  bool internalForm = false;
  // Dimensions, at least two.
  std::vector<vxSize> dims;
  // Element data of numeric, logical and char arrays: storage's first element, or null when the
  // array is empty or holds no plain elements.
  void* data = nullptr;
  std::shared_ptr<vxdetail::Storage> storage;

  vxClassID _get_class_id_non_trivial() const;
  const vxSize* get_dimensions() const;
  int get_number_of_struct_fields() const;
  // Name of field `field` (0-based); null when there is no such field.
  const char* get_struct_field_name_by_number(int field) const;
  // The array stored in field `field` of element `element`: the struct's own array, not a
  // copy; null when it was never set.
  vxArray_tag* get_struct_field_by_number(vxIndex element, int field) const;
};
using vxArray = vxArray_tag;

// --- Creation (the caller owns the answer) --------------------------------------------------
// Out of memory (or a size that no memory could hold) answers null; a bad argument (a class
// the function cannot create, a complex request, a missing pointer) raises a host error.
ZKHOST_API vxArray* vxCreateNumericMatrix(vxSize rows, vxSize cols, vxClassID classId,
                                          vxComplexity complexity);
ZKHOST_API vxArray* vxCreateNumericArray(vxSize ndims, const vxSize* dims, vxClassID classId,
                                         vxComplexity complexity);
ZKHOST_API vxArray* vxCreateDoubleMatrix(vxSize rows, vxSize cols, vxComplexity complexity);
ZKHOST_API vxArray* vxCreateDoubleScalar(double value);
ZKHOST_API vxArray* vxCreateLogicalScalar(bool value);
// A 1-by-N char row holding the text (up to its NUL).
ZKHOST_API vxArray* vxCreateString(const char* text);
ZKHOST_API vxArray* vxCreateCellMatrix(vxSize rows, vxSize cols);
ZKHOST_API vxArray* vxCreateCellArray(vxSize ndims, const vxSize* dims);
ZKHOST_API vxArray* vxCreateStructArray(vxSize ndims, const vxSize* dims, int nfields,
                                        const char** fieldNames);

// --- Copies -----------------------------------------------------------------------------------
ZKHOST_API vxArray* vxDuplicateArray(const vxArray* a);        // deep copy
ZKHOST_API vxArray* vxCreateSharedDataCopy(const vxArray* a);  // shares the element storage

// --- Release ----------------------------------------------------------------------------------
ZKHOST_API void vxDestroyArray(vxArray* a);  // null is ignored
ZKHOST_API void vxFree(void* p);             // texts answered by vxArrayToString

// --- Shape and class --------------------------------------------------------------------------
ZKHOST_API vxSize vxGetN(const vxArray* a);  // product of the dimensions after the first
ZKHOST_API vxSize vxGetNumberOfElements(const vxArray* a);
ZKHOST_API bool vxIsScalar(const vxArray* a);
ZKHOST_API bool vxIsEmpty(const vxArray* a);
ZKHOST_API bool vxIsLogicalScalar(const vxArray* a);
ZKHOST_API bool vxIsLogicalScalarTrue(const vxArray* a);
// The class name for messages: "double", "uint32", "cell", "struct", "logical", "char",
// "function_handle", and the full class name for object arrays.
ZKHOST_API const char* vxGetClassName(const vxArray* a);
// The name of a class ID ("uint32" for vxUINT32_CLASS, "unknown" for IDs without a name).
ZKHOST_API const char* vxArrayClassIDName(vxClassID classId);

// --- Elements ---------------------------------------------------------------------------------
// Column-major linear index of a subscript: subs[0] + subs[1] * rows + ..., computed in vxIndex
// arithmetic without a range check (positions past the end are answered as computed).
ZKHOST_API vxIndex vxCalcSingleSubscript(const vxArray* a, vxSize nsubs, const vxIndex* subs);
// The logical elements; null when the array is not logical or has no elements.
ZKHOST_API vxLogical* vxGetLogicals(const vxArray* a);
// The text of a char array as a new NUL-terminated string (column-major element order), to be
// released with vxFree; null when the array is not of class char.
ZKHOST_API char* vxArrayToString(const vxArray* a);
// Stores value (owned by the cell from now on; null clears the element) at a linear index;
// the old element is destroyed. The value is taken over also when the call fails (bad index,
// not a cell): it is destroyed then.
ZKHOST_API void vxSetCell(vxArray* cell, vxIndex index, vxArray* value);
// a(subs): with one subscript, a 1-based linear index held by a 1-by-1 numeric array, answers a
// new 1-by-1 array of a's class (a 1-by-1 cell or struct for cells and structs). An index that
// is not a positive integer within the element count raises a host error.
ZKHOST_API vxArray* vxSubscriptedReference(const vxArray* a, int nsubs, vxArray* const* subs);
// a(subs) = value: value (not taken over) must be a 1-by-1 array; an index past the end grows
// a (a row or an empty array grows to a row, a column to a column, new elements zero or empty;
// anything else beyond its element count is a host error). A numeric target takes a numeric
// or logical value converted to its class; other targets take a value of their own class (a
// cell's content, a struct with the same field names, an object of the same class). A refused
// assignment leaves a unchanged.
ZKHOST_API void vxSubscriptedAssignment(vxArray* a, int nsubs, vxArray* const* subs,
                                        const vxArray* value);

// --- Structs ----------------------------------------------------------------------------------
// The readers here and in vxArray_tag also read an object array of a class with named public
// properties (a script-defined value class) as a struct whose fields are the properties; the
// values are the objects' own and the setters refuse such arrays.
ZKHOST_API int vxGetFieldNumber(const vxArray* s, const char* name);  // -1 when absent
// Both store value (owned by the struct from now on) and destroy the value they replace; an
// unknown field or an index past the end raises a host error, and the value is destroyed.
ZKHOST_API void vxSetField(vxArray* s, vxIndex index, const char* name, vxArray* value);
ZKHOST_API void vxSetFieldByNumber(vxArray* s, vxIndex index, int field, vxArray* value);

// --- C++ helpers of the array library
// -------------------------------------------------------------
namespace matrix {
namespace detail {
ZKHOST_API vxArray* deep_copy(const vxArray* a);    // null for a null a
ZKHOST_API vxArray* shared_copy(const vxArray* a);  // null for a null a
struct vxDestroy_deleter {
  void operator()(vxArray* a) const noexcept { vxDestroyArray(a); }
};
// The error hook: every error a plug-in raises is shown here before it is thrown.
ZKHOST_API void do_legacy_vx_error(const cx::except::IUserException& error);
}  // namespace detail

using unique_ptr = std::unique_ptr<vxArray, detail::vxDestroy_deleter>;
// An owning pointer made from an output slot's array; the caller nulls the slot.
inline unique_ptr from_zelkor(vxArray* a) { return unique_ptr(a); }
}  // namespace matrix

// --- Inline reads
// ---------------------------------------------------------------------------------
inline vxClassID vxGetClassID(const vxArray* a) {
  return a->storedClass > 16 ? a->_get_class_id_non_trivial()
                             : static_cast<vxClassID>(a->storedClass);
}
inline vxSize vxGetNumberOfDimensions(const vxArray* a) { return a->dims.size(); }
inline bool vxIsNumeric(const vxArray* a) { return a->numericFlag; }
inline void* vxGetData(const vxArray* a) { return a->data; }
