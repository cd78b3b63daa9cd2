// A short rendering of an array for test diagnostics: class, dimensions and (the first)
// elements, e.g. "uint32 [2x2] {0 1; 1 2}" or "struct [1x1] {a: double [1x1] {1}}".
#include <cstring>
#include <sstream>
#include <type_traits>

#include "class_table.hpp"
#include "internal/value_objects.hpp"
#include "storage.hpp"
#include "vx/vx_host.hpp"

using namespace vxdetail;

namespace {

constexpr vxSize kMatrixLimit = 36;  // elements shown as a matrix
constexpr vxSize kListLimit = 8;     // elements shown of anything larger

template <class T>
void writeElement(std::ostream& out, const void* data, vxSize i) {
  T v;
  std::memcpy(&v, static_cast<const char*>(data) + i * sizeof(T), sizeof(T));
  if constexpr (std::is_same_v<T, bool>) {
    out << (v ? 1 : 0);
  } else if constexpr (std::is_same_v<T, char>) {
    out << v;
  } else {
    out << +v;
  }
}

void writeDims(std::ostream& out, const vxArray* a) {
  out << " [";
  for (std::size_t i = 0; i < a->dims.size(); ++i) out << (i ? "x" : "") << a->dims[i];
  out << "]";
}

template <class T>
void writePlain(std::ostream& out, const vxArray* a, vxSize n) {
  if (std::is_same_v<T, char> && a->dims.size() == 2 && a->dims[0] <= 1) {
    out << " '" << std::string(static_cast<const char*>(a->data), n) << "'";
    return;
  }
  out << " {";
  if (a->dims.size() == 2 && n <= kMatrixLimit) {
    const vxSize rows = a->dims[0];
    const vxSize cols = a->dims[1];
    for (vxSize r = 0; r < rows; ++r) {
      for (vxSize c = 0; c < cols; ++c) {
        out << (c ? " " : (r ? "; " : ""));
        writeElement<T>(out, a->data, r + c * rows);
      }
    }
  } else {
    for (vxSize i = 0; i < n && i < kListLimit; ++i) {
      out << (i ? " " : "");
      writeElement<T>(out, a->data, i);
    }
    if (n > kListLimit) out << " ...";
  }
  out << "}";
}

void writeArray(std::ostream& out, const vxArray* a) {
  if (!a) {
    out << "unset";
    return;
  }
  const vxClassID id = vxGetClassID(a);
  const vxSize n = numberOfElements(a);
  const Storage& s = *a->storage;
  out << vxGetClassName(a);
  if (id == vxFUNCTION_CLASS) {
    out << " @" << s.functionName;
  } else {
    writeDims(out, a);
    if (id == vxCELL_CLASS) {
      out << " {";
      for (vxSize i = 0; i < n && i < kListLimit; ++i) {
        out << (i ? ", " : "");
        writeArray(out, s.members[i]);
      }
      out << (n > kListLimit ? ", ...}" : "}");
    } else if (id == vxSTRUCT_CLASS) {
      const vxSize fields = s.fieldNames.size();
      out << " {";
      for (vxSize e = 0; e < n && e < kListLimit; ++e) {
        out << (e ? "; " : "");
        for (vxSize f = 0; f < fields; ++f) {
          out << (f ? ", " : "") << s.fieldNames[f] << ": ";
          writeArray(out, s.members[e * fields + f]);
        }
      }
      out << (n > kListLimit ? "; ...}" : "}");
    } else if (id == vxOBJECT_CLASS) {
      const auto* layout = zdyndetail::valueClassLayout(s.className);
      out << " {";
      for (vxSize i = 0; i < n && i < kListLimit; ++i) {
        out << (i ? ", " : "");
        if (!s.objects[i]) {
          out << "unset";
        } else if (layout) {
          // Value objects show their properties, as structs show their fields.
          out << "(";
          for (std::size_t p = 0; p < layout->propertyNames.size(); ++p) {
            out << (p ? ", " : "") << layout->propertyNames[p] << ": ";
            writeArray(out, zdyndetail::valueObjectProperty(s.objects[i], p));
          }
          out << ")";
        } else {
          out << "@" << static_cast<const void*>(s.objects[i]);
        }
      }
      out << (n > kListLimit ? ", ...}" : "}");
    } else {
      visitPlainClass(id, [&](auto tag) { writePlain<typename decltype(tag)::type>(out, a, n); });
    }
  }
  if (a->internalForm) out << " (internal)";
}

}  // namespace

std::string vxDescribe(const vxArray* a) {
  std::ostringstream out;
  out.precision(15);
  writeArray(out, a);
  return out.str();
}
