// Property adaptors: a host property bound to plain getter, setter and release functions over
// a class's native object.
//
// The host calls getPropertyValue, setPropertyValue and releasePropertyValue with a host
// object; DYNPropCT<T*, V> finds the object's native data under its class name ID, calls the
// function it holds and translates between V and the 8-byte DYNValue slot (DYNValueCodec).
// A getter that hands out a fresh text or a fresh array is paired with a release function that
// frees exactly that value; the host calls it once it has taken the value.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <variant>

#include "bridge/host_alloc.hpp"
#include "ux/ux.hpp"
#include "vx/vx.hpp"
#include "zdyn/zdyn.hpp"

// Every value type a property adaptor exists for. The codec, the handler variant of the member
// tables and the adaptor's own check are all made from this one list.
template <class... V>
struct PropertyValueTypeList {};
using PropertyValueTypes =
    PropertyValueTypeList<unsigned int, bool, double, vxArray*, const vxArray*, const char*>;

template <class V, class List>
struct IsInValueTypeList;
template <class V, class... L>
struct IsInValueTypeList<V, PropertyValueTypeList<L...>>
    : std::bool_constant<(std::is_same_v<V, L> || ...)> {};
template <class V>
inline constexpr bool isPropertyValueType = IsInValueTypeList<V, PropertyValueTypes>::value;

// --- DYNValue encodings ------------------------------------------------------------------------

template <class V>
struct DYNValueCodec;

// The value in the low word and 0 in the high word; only the low word is read back.
template <>
struct DYNValueCodec<unsigned int> {
  static DYNValue encode(unsigned int value) noexcept {
    DYNValue slot;
    slot.bits = value;
    return slot;
  }
  static unsigned int decode(DYNValue slot) noexcept {
    return static_cast<unsigned int>(slot.bits & 0xFFFFFFFFu);
  }
};

// 1 or 0 written; a slot reads as true when any of its bytes is not 0 (hosts leave garbage in
// the high word).
template <>
struct DYNValueCodec<bool> {
  static DYNValue encode(bool value) noexcept {
    DYNValue slot;
    slot.bits = value ? 1u : 0u;
    return slot;
  }
  static bool decode(DYNValue slot) noexcept { return slot.bits != 0; }
};

// The 8 bytes of the double.
template <>
struct DYNValueCodec<double> {
  static_assert(sizeof(double) == sizeof(DYNValue::bits), "a double fills one slot");
  static DYNValue encode(double value) noexcept {
    DYNValue slot;
    std::memcpy(&slot.bits, &value, sizeof value);
    return slot;
  }
  static double decode(DYNValue slot) noexcept {
    double value;
    std::memcpy(&value, &slot.bits, sizeof value);
    return value;
  }
};

// Pointers (arrays and texts) fill the whole slot on a 64-bit host.
template <class P>
struct DYNValueCodec<P*> {
  static_assert(sizeof(P*) <= sizeof(DYNValue::bits), "a pointer fits one slot");
  static DYNValue encode(P* value) noexcept {
    DYNValue slot;
    slot.bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(value));
    return slot;
  }
  static P* decode(DYNValue slot) noexcept {
    return reinterpret_cast<P*>(static_cast<std::uintptr_t>(slot.bits));
  }
};

// --- Handlers ------------------------------------------------------------------------------------

// The getter, setter and release of one property; setter and release may be null.
template <class T, class V>
struct PropertyHandlers {
  using Getter = V (*)(T* native);
  using Setter = void (*)(T* native, V value);
  using Release = void (*)(T* native, V value);
  Getter getter;
  Setter setter;
  Release release;
};

template <class X>
struct NonDeducedType {
  using type = X;
};
template <class X>
using NonDeduced = typename NonDeducedType<X>::type;

// The handler record of a member-table row; T and V come from the getter, so a row reads
//   propertyHandlers(&Edge_Value_get, &Edge_Value_set)
template <class T, class V>
constexpr PropertyHandlers<T, V> propertyHandlers(
    V (*getter)(T*), NonDeduced<void (*)(T*, V)> setter = nullptr,
    NonDeduced<void (*)(T*, V)> release = nullptr) noexcept {
  static_assert(isPropertyValueType<V>, "no property adaptor for this value type");
  return {getter, setter, release};
}

// The release of a getter that answers a fresh host array.
template <class T>
void freeArrayValue(T* /*native*/, vxArray* value) {
  vxDestroyArray(value);
}

// --- The adaptor
// -----------------------------------------------------------------------------------

template <class P, class V>
class DYNPropCT;

template <class T, class V>
class DYNPropCT<T*, V> final : public DYNPropT {
  static_assert(isPropertyValueType<V>, "no property adaptor for this value type");
  using Codec = DYNValueCodec<V>;

 public:
  DYNPropCT(const DYNNameID& className, const DYNNameID& propertyName, const DYNDataTypePtr& type,
            int getAccess, int setAccess, unsigned flags, const char* description,
            const PropertyHandlers<T, V>& handlers)
      : DYNPropT(className, propertyName, type, getAccess, setAccess, flags, description),
        getter(handlers.getter),
        setter(handlers.setter),
        release(handlers.release) {}

  // Adaptors live in one zero-filled calloc block (hostCalloc); a construction that throws and
  // the host's delete both give it back with uxFree.
  static void* operator new(std::size_t size) { return hostCalloc(size); }
  static void operator delete(void* p) noexcept { uxFree(p); }

  DYNValue getPropertyValue(DYNObject* object) override {
    return Codec::encode(getter(nativeOf(object)));
  }
  void setPropertyValue(DYNObject* object, DYNValue value) override {
    if (setter) setter(nativeOf(object), Codec::decode(value));
  }
  void releasePropertyValue(DYNObject* object, DYNValue value) override {
    if (release) release(nativeOf(object), Codec::decode(value));
  }

 private:
  T* nativeOf(DYNObject* object) const {
    return static_cast<T*>(object->getNativeData(getClassNameID()));
  }

  typename PropertyHandlers<T, V>::Getter getter;
  typename PropertyHandlers<T, V>::Setter setter;
  typename PropertyHandlers<T, V>::Release release;
};

// --- Registration
// ----------------------------------------------------------------------------------

// The data type of a property: the type repository's, or else what the class definition's
// type scope answers for the name (class types of the package are known only there).
DYNDataTypePtr propertyDataType(const DYNClass& definition, const DYNNameID& typeName);

// Declares one property on a class definition; the definition owns the adaptor from then on.
template <class T, class V>
void addProperty(DYNClass* definition, const DYNNameID& propertyName, const DYNNameID& typeName,
                 const PropertyHandlers<T, V>& handlers, int getAccess, int setAccess,
                 unsigned flags, const char* description) {
  const DYNDataTypePtr type = propertyDataType(*definition, typeName);
  definition->addProperty(new DYNPropCT<T*, V>(definition->getNameID(), propertyName, type,
                                               getAccess, setAccess, flags, description, handlers));
}
