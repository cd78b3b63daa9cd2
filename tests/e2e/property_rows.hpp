// The properties of a class as the host holds them after defining it, against a table of rows
// in registration order: name, type text, get and set access, flag word and description.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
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

}  // namespace zktest
