// The type repository and the type scope of a class definition.
#include <memory>
#include <string>

#include "zdyn_fixtures.hpp"

namespace {

class ZdynTypes : public zdyntest::ZdynTest {};

const char* typeName(const DYNDataTypePtr& t) { return zdynDataTypeName(t); }

TEST_F(ZdynTypes, TheRepositoryKnowsTheBuiltInTypes) {
  const char* builtins[] = {"any",          "double scalar",  "uint32 scalar", "uint64 scalar",
                            "int32 scalar", "logical scalar", "asciiString",   "function_handle",
                            "char",         "struct",         "cell",          "logical",
                            "double",       "single",         "int8",          "uint8",
                            "int16",        "uint16",         "int32",         "uint32",
                            "int64",        "uint64"};
  for (const char* name : builtins) {
    SCOPED_TRACE(name);
    const DYNDataTypePtr t = DYNTypeRepository::getType(DYNNameID(name));
    ASSERT_NE(DYNDataTypePtrHelper::getObject(t), nullptr);
    EXPECT_STREQ(typeName(t), name);
    EXPECT_EQ(DYNTypeRepository::getType(DYNNameID(name)).get(), t.get()) << "one type per name";
  }
}

TEST_F(ZdynTypes, ClassNamesAndUnknownTextsAreNotInTheRepository) {
  const char* unknown[] = {"zelkor.internal.container.graph.Edge", "Graph", "Any", "uint32  scalar",
                           ""};
  for (const char* name : unknown) {
    SCOPED_TRACE(name);
    EXPECT_EQ(DYNDataTypePtrHelper::getObject(DYNTypeRepository::getType(DYNNameID(name))),
              nullptr);
  }
}

TEST_F(ZdynTypes, TheScopeResolvesBuiltInsAndThePackagesClassesRegisteredOrNot) {
  DYNClass* cls = addClass("Scoped", std::make_shared<zdyntest::Tally>());
  const DYNTypeScope* scope = cls->getTypeScope();
  ASSERT_NE(scope, nullptr);
  const std::string p = packageName() + ".";
  const struct {
    std::string text;
    bool resolves;
  } cases[] = {
      {"uint32 scalar", true},     {p + "Scoped", true},  // registered
      {p + "NotYetThere", true},  // may be registered after the class naming it
      {p + "Scoped scalar", true}, {p + "", false},
      {p + "a.b", false},          {"zelkor.other.package.Scoped", false},
      {"no such type", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DYNDataTypePtr t = scope->lookup(DYNNameID(c.text.c_str()));
    ASSERT_EQ(t.get() != nullptr, c.resolves);
    if (c.resolves) {
      EXPECT_EQ(typeName(t), c.text);
    }
  }
  const DYNDataTypePtr again = scope->lookup(DYNNameID((p + "NotYetThere").c_str()));
  EXPECT_EQ(again.get(), scope->lookup(DYNNameID((p + "NotYetThere").c_str())).get());
  EXPECT_EQ(zdynDataTypeName(DYNDataTypePtr()), nullptr);
}

}  // namespace
