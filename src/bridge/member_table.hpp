// Member tables: a class's members as data, declared on its definition by one loop.
//
// A class lists its properties and its method signatures, in registration order, as two static
// arrays of rows and answers them as a MemberTable (its constructor object, when it has one,
// is registered before them by the class info):
//
//   MemberTable<gphVertexBase> VertexBinding::members() {
//     static const PropertyRow<gphVertexBase> properties[] = {
//         // name  type text                        getter / setter / release
//         {"ID", scalarTypeText<std::uint32_t>(), propertyHandlers(&Vertex_ID_get),
//          0, 2, 0x2820, "ID"},  // get access, set access, flags, description
//     };
//     static const MethodRow<gphVertexBase> methods[] = {
//         // name   inputs after the object  outputs                                 answer
//         {"edges", {}, {"zelkor.internal.container.graph.Edge"}, MethodAnswer::withAnswer,
//          &Vertex_edges},  // handler
//     };
//     return {properties, methods};
//   }
//
// Rows made by a loop (one signature per input list, say) can live in a static vector; a
// RowSpan views it as well as an array.
#pragma once

#include <array>
#include <cstddef>
#include <variant>

#include "bridge/member_table_type_texts.hpp"
#include "bridge/method_adaptors.hpp"
#include "bridge/property_adaptor.hpp"
#include "zdyn/zdyn.hpp"

// A short list of type texts, written in a row as {"function_handle", "any"}.
class TypeTexts {
 public:
  static constexpr std::size_t capacity = 6;

  constexpr TypeTexts() = default;
  template <class... Texts>
  constexpr TypeTexts(const char* first, Texts... more)  // NOLINT: rows use brace lists
      : texts_{first, more...}, count_(1 + sizeof...(more)) {
    static_assert(sizeof...(more) < capacity, "more type texts than a row holds");
  }

  constexpr const char* const* data() const noexcept { return texts_.data(); }
  constexpr int size() const noexcept { return static_cast<int>(count_); }

 private:
  std::array<const char*, capacity> texts_{};
  std::size_t count_ = 0;
};

// The handler record of a property row, for any value type an adaptor exists for.
template <class T, class List>
struct AnyPropertyHandlersOf;
template <class T, class... V>
struct AnyPropertyHandlersOf<T, PropertyValueTypeList<V...>> {
  using type = std::variant<PropertyHandlers<T, V>...>;
};
template <class T>
using AnyPropertyHandlers = typename AnyPropertyHandlersOf<T, PropertyValueTypes>::type;

template <class T>
struct PropertyRow {
  const char* name;
  const char* typeText;
  AnyPropertyHandlers<T> handlers;  // from propertyHandlers(getter, setter, release)
  int getAccess;
  int setAccess;
  unsigned flags;
  const char* description;
};

enum class MethodAnswer { withoutAnswer, withAnswer };

// One registered signature. Access 0 and no description unless the row says otherwise.
template <class T>
struct MethodRow {
  const char* name;
  TypeTexts inputs;  // after the object
  TypeTexts outputs;
  MethodAnswer answer;
  MethodHandler<T> handler;
  int access = 0;
  const char* description = nullptr;
};

// A view of a static row array (or of none).
template <class Row>
class RowSpan {
 public:
  constexpr RowSpan() = default;
  template <std::size_t N>
  constexpr RowSpan(const Row (&rows)[N]) noexcept : rows_(rows), count_(N) {}  // NOLINT
  constexpr RowSpan(const Row* rows, std::size_t count) noexcept : rows_(rows), count_(count) {}

  constexpr const Row* begin() const noexcept { return rows_; }
  constexpr const Row* end() const noexcept { return rows_ + count_; }
  constexpr std::size_t size() const noexcept { return count_; }

 private:
  const Row* rows_ = nullptr;
  std::size_t count_ = 0;
};

template <class T>
struct MemberTable {
  RowSpan<PropertyRow<T>> properties;
  RowSpan<MethodRow<T>> methods;
};

// Declares every row on the class definition: the properties, then the methods, in row order.
template <class T>
void registerMemberTable(DYNClass* definition, const MemberTable<T>& table) {
  for (const PropertyRow<T>& row : table.properties) {
    std::visit(
        [&](const auto& handlers) {
          addProperty(definition, DYNNameID(row.name), DYNNameID(row.typeText), handlers,
                      row.getAccess, row.setAccess, row.flags, row.description);
        },
        row.handlers);
  }
  for (const MethodRow<T>& row : table.methods) {
    definition->addMethod(newMethodAdaptor<T>(
        definition->getNameID(), DYNNameID(row.name), row.access, row.description,
        row.outputs.size(), row.outputs.data(), row.inputs.size(), row.inputs.data(), row.handler,
        row.answer == MethodAnswer::withAnswer));
  }
}
