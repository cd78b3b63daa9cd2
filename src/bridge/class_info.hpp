// The class-info protocol of the library's classes.
//
// The host knows a class through its class info: it asks for the short name, asks it to
// declare the members on the class definition, gets the native data of each new object from
// newInstance and hands that data back to destroyInstance when the object dies. Class infos
// hold no data; the host owns them from registration on and frees them with uxFree.
//
// The per-class part is a binding struct:
//
//   struct EdgeBinding {
//     using Native = gphEdgeBase;                   // the native object behind a host object
//     static constexpr const char* name = "Edge";   // the short class name
//     static MemberTable<gphEdgeBase> members();    // properties and methods (member_table.hpp)
//     // Only classes that scripts construct, both or neither:
//     //   static Native* newNative();                 // native data of a new object
//     //   static void construct(Native*, int nrhs, const DYNValue* prhs);
//   };
//   using EdgeDYNClassInfo = LibraryClassInfo<EdgeBinding>;
//
// A binding with construct gets a constructor object (ConstructorObject<B>), registered
// before the member table; one without answers no native data for script construction.
#pragma once

#include <type_traits>

#include "bridge/constructor_object.hpp"
#include "bridge/member_table.hpp"
#include "ux/ux.hpp"
#include "zdyn/zdyn.hpp"

template <class B, class = void>
struct BindingHasConstruct : std::false_type {};
template <class B>
struct BindingHasConstruct<B, std::void_t<decltype(&B::construct)>> : std::true_type {};

template <class B, class = void>
struct BindingHasNewNative : std::false_type {};
template <class B>
struct BindingHasNewNative<B, std::void_t<decltype(&B::newNative)>> : std::true_type {};

template <class Binding>
class LibraryClassInfo : public DYNClassInfo {
 public:
  using Native = typename Binding::Native;
  static constexpr bool constructible = BindingHasConstruct<Binding>::value;
  static_assert(constructible == BindingHasNewNative<Binding>::value,
                "a class binding has both construct and newNative, or neither");

  // Made with the host's class-info allocation (inherited operator new); freed with uxFree.
  static void operator delete(void* p) noexcept { uxFree(p); }

  const char* getName() const override { return Binding::name; }

  void registerMembers(DYNClass* definition, void* /*reserved*/) override {
    if constexpr (constructible) definition->addMethod(new ConstructorObject<Binding>());
    registerMemberTable(definition, Binding::members());
  }

  void* newInstance(void* /*reserved*/) override {
    if constexpr (constructible) {
      return Binding::newNative();
    } else {
      return nullptr;
    }
  }

  void destroyInstance(void* /*reserved*/, void* native) override {
    delete static_cast<Native*>(native);  // null for objects that never got native data
  }

  bool isCompatibleWith(const void* /*first*/, const void* /*second*/) const override {
    return true;
  }
  bool hasNativeData() const override { return true; }
};

// The factory of a class info for the library's class list (library_classes.hpp).
template <class ClassInfo>
DYNClassInfo* newClassInfo() {
  return new ClassInfo();
}
