// The members of a class as the host holds them after defining it, against tables of rows in
// registration order: properties with their type text, get and set access, flag word and
// description; method signatures with their input and output type texts.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "zdyn/zdyn_host.hpp"

namespace zktest {

struct PropertyRow {
  const char* name;
  const char* type;
  int getAccess;
  int setAccess;
  unsigned flags;
  const char* description;
};

inline void expectPropertyRows(DYNClass* cls, const std::vector<PropertyRow>& rows) {
  const std::vector<DYNPropT*> properties = zdynClassProperties(cls);
  ASSERT_EQ(properties.size(), rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const PropertyRow& row = rows[k];
    SCOPED_TRACE(row.name);
    const DYNPropT& p = *properties[k];
    EXPECT_STREQ(p.getName(), row.name);
    const char* type = zdynDataTypeName(p.getDataType());
    ASSERT_NE(type, nullptr);
    EXPECT_STREQ(type, row.type);
    EXPECT_EQ(p.getMemberGetAccess(), row.getAccess);
    EXPECT_EQ(p.getMemberSetAccess(), row.setAccess);
    EXPECT_EQ(p.getFlags(), row.flags);
    EXPECT_STREQ(p.getDescription(), row.description);
  }
}

using TypeTexts = std::vector<std::string>;

inline TypeTexts typeTexts(const std::vector<DYNNameID>& ids) {
  TypeTexts out;
  for (const DYNNameID& id : ids) out.emplace_back(DYNDictionary::getString(id));
  return out;
}

struct MethodRow {
  const char* name;
  TypeTexts inputs;  // after the object
  TypeTexts outputs;
};

// The methods after the constructor object, which the host lists first. Each takes the object
// (`self`, the type text of the first input), has member access 0, no description and a closed
// input list.
inline void expectMethodRows(DYNClass* cls, const std::string& self,
                             const std::vector<MethodRow>& rows) {
  const std::vector<DYNMethodInfo*> methods = zdynClassMethods(cls);
  ASSERT_EQ(methods.size(), rows.size() + 1);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const MethodRow& row = rows[k];
    SCOPED_TRACE(std::to_string(k + 1) + ": " + row.name);
    const DYNMethodInfo& m = *methods[k + 1];
    EXPECT_STREQ(m.getName(), row.name);
    EXPECT_EQ(m.getMemberAccess(), 0);
    EXPECT_STREQ(m.getDescription(), "");
    const DYNMethodSignature* signature = m.getMethodSignature();
    ASSERT_NE(signature, nullptr);
    TypeTexts inputs{self};
    inputs.insert(inputs.end(), row.inputs.begin(), row.inputs.end());
    EXPECT_EQ(typeTexts(signature->inputTypes()), inputs);
    EXPECT_FALSE(signature->acceptsMoreInputs());
    EXPECT_EQ(typeTexts(signature->outputTypes()), row.outputs);
  }
}

// The constructor object, first of the methods: named after the class, any inputs, one output
// of the class.
inline void expectConstructorFirst(DYNClass* cls, const char* name) {
  const std::vector<DYNMethodInfo*> methods = zdynClassMethods(cls);
  ASSERT_FALSE(methods.empty());
  const DYNMethodInfo& constructor = *methods.front();
  EXPECT_STREQ(constructor.getName(), name);
  const DYNMethodSignature* signature = constructor.getMethodSignature();
  ASSERT_NE(signature, nullptr);
  EXPECT_EQ(typeTexts(signature->inputTypes()), (TypeTexts{"any"}));
  EXPECT_TRUE(signature->acceptsMoreInputs());
  EXPECT_EQ(typeTexts(signature->outputTypes()), (TypeTexts{name}));
  EXPECT_EQ(zdynFindMethods(cls, name).size(), 1u);
}

}  // namespace zktest
