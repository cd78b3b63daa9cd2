/*
 * Draws random host values for the fuzz driver from a caller's generator. The narrow makers (IDs,
 * ID pairs, counts, values, texts) mostly build something a member could accept and now and then
 * slip in an odd number, another class or an unusual shape. Numbers are collected as doubles and
 * converted to the drawn class at the end. anyValue mixes in texts, user data and function handles
 * and calls itself for cells; user data may call it back at depth 0, which ends the recursion.
 */
#include "values.hpp"

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

#include "vx/vx_host.hpp"
#include "world.hpp"

namespace zkfuzz {
namespace {

using zkhost::Array;

const std::vector<vxClassID>& numericClasses() {
  static const std::vector<vxClassID> classes = {
      vxDOUBLE_CLASS, vxSINGLE_CLASS, vxINT8_CLASS,   vxUINT8_CLASS, vxINT16_CLASS,
      vxUINT16_CLASS, vxINT32_CLASS,  vxUINT32_CLASS, vxINT64_CLASS, vxUINT64_CLASS};
  return classes;
}

// The class of most IDs a script passes, with every other class now and then.
vxClassID idClass(Rng& rng) {
  // The weights add up to 12, so a double comes straight from case 0 in 5 of 12 draws. The default
  // picks among all ten classes and can repeat one of those above.
  switch (rng.weighted({5, 3, 1, 1, 2})) {
    case 0:
      return vxDOUBLE_CLASS;
    case 1:
      return vxUINT32_CLASS;
    case 2:
      return vxINT32_CLASS;
    case 3:
      return vxUINT64_CLASS;
    default:
      return rng.pick(numericClasses());
  }
}

// Dimensions for n elements: a scalar, row, column or matrix (n must allow it).
std::vector<vxSize> shapeFor(Rng& rng, std::size_t n) {
  // The product of the dimensions is n in every case. A choice that does not fit n falls through
  // to the row: n = 4 can become 2-by-2 or 1-by-2-by-2, but n = 3 with choice 2 gives 1-by-3, and
  // n = 0 gives 1-by-0.
  const std::size_t choice = rng.weighted({4, 2, 1, 1});
  if (choice == 1 && n > 0) return {n, 1};
  if (choice == 2 && n % 2 == 0 && n > 0) return {2, n / 2};
  if (choice == 3 && n % 2 == 0 && n > 0) return {1, n / 2, 2};
  return {1, n};
}

// Numbers at the edges of the integer classes: 4294967295 is the largest uint32 and 4294967296 one
// past it, 4.0e9 fits uint32 but not int32, -2147483648 is the smallest int32, and 1.0e19 exceeds
// int64 yet fits uint64.
double oddNumber(Rng& rng) {
  switch (rng.below(10)) {
    case 0:
      return std::numeric_limits<double>::quiet_NaN();
    case 1:
      return std::numeric_limits<double>::infinity();
    case 2:
      return -std::numeric_limits<double>::infinity();
    case 3:
      return -1;
    case 4:
      return 4294967295.0;
    case 5:
      return 4294967296.0;
    case 6:
      return 4.0e9;
    case 7:
      return 0.5;
    case 8:
      return -2147483648.0;
    default:
      return 1.0e19;
  }
}

// A numeric array of the class holding the values (converted as the host converts them).
Array numericArray(vxClassID cls, const std::vector<vxSize>& dims,
                   const std::vector<double>& values) {
  Array a = zkhost::zeros(cls, dims);
  auto* data = static_cast<unsigned char*>(vxGetData(a.get()));
  const vxSize size = vxGetElementSize(a.get());
  // Stops at the shorter of the two counts, so values and dims need not agree: surplus values are
  // dropped, and elements without a value stay as zeros() made them.
  for (std::size_t k = 0; k < values.size() && k < vxGetNumberOfElements(a.get()); ++k) {
    // Going through a scalar of the class leaves the conversion to the host library; the bytes can
    // then be copied without a case for each class.
    Array one = zkhost::numericScalar(cls, values[k]);
    std::memcpy(data + k * size, vxGetData(one.get()), size);
  }
  return a;
}

Array emptyOfSomeKind(Rng& rng) {
  switch (rng.below(6)) {
    case 0:
      return zkhost::emptyDouble();
    case 1:
      return zkhost::emptyDouble(1, 0);
    case 2:
      return zkhost::emptyDouble(0, 1);
    case 3:
      return zkhost::zeros(vxCHAR_CLASS, {0, 0});
    case 4:
      return zkhost::zeros(vxCELL_CLASS, {0, 0});
    default:
      // 0-by-2 is the shape of an edge matrix without rows, so it can pass a check on the column
      // count alone.
      return zkhost::zeros(rng.pick(numericClasses()), {0, 2});
  }
}

}  // namespace

std::size_t elementCount(zkhost::ArrayRef a) {
  return a.get() ? vxGetNumberOfElements(a.get()) : 0;
}

Array idValue(Rng& rng, const std::vector<unsigned>& ids) {
  if (rng.chance(0.05)) return emptyOfSomeKind(rng);
  // About 70 in 100 values are single: 60 by the first draw, and a quarter of the other 40 where
  // below(4) gives 0.
  const std::size_t n = rng.chance(0.6) ? 1 : 1 + rng.below(4);
  std::vector<double> values;
  for (std::size_t k = 0; k < n; ++k) {
    // With IDs at hand, about 80 in 100 elements are known ones, 10 are small numbers and 10 are
    // odd. Without IDs the last two share all draws.
    if (!ids.empty() && rng.chance(0.8)) {
      values.push_back(rng.pick(ids));
    } else if (rng.chance(0.5)) {
      values.push_back(static_cast<double>(rng.between(0, 12)));
    } else {
      values.push_back(oddNumber(rng));
    }
  }
  return numericArray(idClass(rng), shapeFor(rng, n), values);
}

Array idPairValue(Rng& rng, const std::vector<unsigned>& ids) {
  if (rng.chance(0.05)) return emptyOfSomeKind(rng);
  const std::size_t rows = 1 + rng.below(3);
  std::vector<double> column0, column1;
  auto one = [&] {
    if (!ids.empty() && rng.chance(0.85)) return static_cast<double>(rng.pick(ids));
    return rng.chance(0.5) ? static_cast<double>(rng.between(0, 12)) : oddNumber(rng);
  };
  for (std::size_t r = 0; r < rows; ++r) {
    column0.push_back(one());
    column1.push_back(one());
  }
  const vxClassID cls = idClass(rng);
  const std::size_t shape = rng.weighted({6, 2, 1, 1});
  if (shape == 1) {  // 2-by-N
    std::vector<double> v;
    // Arrays are stored column by column, so a 2-by-N matrix needs each source next to its target:
    // s0, t0, s1, t1.
    for (std::size_t r = 0; r < rows; ++r) {
      v.push_back(column0[r]);
      v.push_back(column1[r]);
    }
    return numericArray(cls, {2, rows}, v);
  }
  if (shape == 2) return numericArray(cls, {rows, 1}, column0);  // one column only
  // Only the first column gets values. With rows = 2 the matrix has six elements and numericArray
  // fills two of them.
  if (shape == 3) return numericArray(cls, {rows, 3}, column0);  // three columns
  std::vector<double> v = column0;
  v.insert(v.end(), column1.begin(), column1.end());
  return numericArray(cls, {rows, 2}, v);
}

Array countValue(Rng& rng) {
  static const std::vector<vxClassID> integers = {vxINT8_CLASS,   vxUINT8_CLASS, vxINT16_CLASS,
                                                  vxUINT16_CLASS, vxINT32_CLASS, vxUINT32_CLASS,
                                                  vxINT64_CLASS,  vxUINT64_CLASS};
  const vxClassID cls = rng.chance(0.85) ? rng.pick(integers) : vxDOUBLE_CLASS;
  double n = static_cast<double>(rng.between(0, 6));
  // Replaces the small count before the class conversion, so a huge or negative number can also
  // meet a narrow or unsigned class.
  if (rng.chance(0.15))
    n = rng.pick(std::vector<double>{-1, -5, 4294967295.0, 4.0e9, 2147483647.0});
  return zkhost::numericScalar(cls, n);
}

Array valuesValue(Rng& rng, std::size_t n) {
  std::vector<double> v;
  for (std::size_t k = 0; k < n; ++k) {
    // Quarters from -5 to 5, which a double holds exactly.
    v.push_back(rng.chance(0.9) ? static_cast<double>(rng.between(-20, 20)) / 4 : oddNumber(rng));
  }
  if (rng.chance(0.1)) return numericArray(rng.pick(numericClasses()), shapeFor(rng, n), v);
  return numericArray(vxDOUBLE_CLASS, {1, n}, v);
}

Array userDataValue(Rng& rng, World& world) {
  switch (rng.weighted({5, 2, 1, 1, 1})) {
    case 0: {
      // Structs with the fields a and b, or other fields, 1-by-1 or a row.
      const bool other = rng.chance(0.15);
      const std::size_t n = rng.chance(0.8) ? 1 : 2;
      Array a = zkhost::doubleScalar(static_cast<double>(rng.between(0, 3)));
      Array b = zkhost::string(rng.chance(0.5) ? "x" : "y");
      if (n == 1) {
        if (other) return zkhost::structScalar({{"c", a}});
        return zkhost::structScalar({{"a", a}, {"b", b}});
      }
      if (other) return zkhost::structRow({"c"}, {{a}, {b}});
      // The second element swaps the values, so field a holds a number in one element and a text
      // in the other.
      return zkhost::structRow({"a", "b"}, {{a, b}, {b, a}});
    }
    case 1:
      return zkhost::doubleScalar(static_cast<double>(rng.between(0, 9)));
    case 2:
      return zkhost::string("label");
    case 3: {
      // Depth 0 gives the cell and user data cases of anyValue no weight, so the two functions
      // cannot call each other without end.
      Array inner = anyValue(rng, world, 0);
      return zkhost::cellRow({inner, zkhost::doubleScalar(1)});
    }
    default:
      return emptyOfSomeKind(rng);
  }
}

Array textValue(Rng& rng, const std::vector<std::string>& choices) {
  switch (rng.weighted({8, 1, 1, 1})) {
    case 0: {
      std::string t = rng.pick(choices);
      if (rng.chance(0.2)) {
        // The case is drawn for each letter, so "edge" may come out as "eDGe".
        for (char& c : t)
          c = static_cast<char>(rng.chance(0.5) ? std::toupper(c) : std::tolower(c));
      }
      return zkhost::string(t);
    }
    case 1:
      return zkhost::string(
          rng.pick(std::vector<std::string>{"", "nonsense", "vertices", "No Such Event", "x"}));
    case 2: {  // a 2-by-2 char matrix
      Array a = zkhost::zeros(vxCHAR_CLASS, {2, 2});
      return a;
    }
    default:
      return zkhost::zeros(vxCHAR_CLASS, {0, 0});
  }
}

Array functionValue(Rng& rng, World& world) {
  switch (rng.weighted({10, 1, 1})) {
    case 0:
      return zkhost::functionHandle(world.scriptFunctionName(rng.below(World::kScriptFunctions)));
    case 1:
      return zkhost::functionHandle("zelkor.internal.container.graph.util.isUserDataEqual");
    default:
      return zkhost::functionHandle("zkfuzz.noSuchFunction");
  }
}

Array anyValue(Rng& rng, World& world, int depth) {
  // At depth 0 the two nesting cases weigh nothing. From the default depth 2, case 4 can recurse
  // twice.
  switch (rng.weighted({6, 2, 2, 2, depth > 0 ? 1.5 : 0, depth > 0 ? 1.5 : 0, 1.5, 2, 1})) {
    case 0: {  // numeric of any class and shape
      // Only index 0 matters here: one draw in ten gives no elements, the others one to four.
      const std::size_t n = rng.weighted({1, 6, 2, 1}) == 0 ? 0 : 1 + rng.below(4);
      std::vector<double> v;
      for (std::size_t k = 0; k < n; ++k) {
        v.push_back(rng.chance(0.7) ? static_cast<double>(rng.between(-3, 10)) : oddNumber(rng));
      }
      return numericArray(rng.pick(numericClasses()),
                          n == 0 ? std::vector<vxSize>{0, 0} : shapeFor(rng, n), v);
    }
    case 1:
      return rng.chance(0.7) ? zkhost::logicalScalar(rng.chance(0.5))
                             : zkhost::logicalRow({true, false});
    case 2:
      return textValue(rng, {"directed", "vertex", "edge", "value", "data", "DiscoverVertex"});
    case 3:
      return emptyOfSomeKind(rng);
    case 4: {
      Array x = anyValue(rng, world, depth - 1);
      return rng.chance(0.5) ? zkhost::cellRow({x})
                             : zkhost::cellColumn({x, zkhost::doubleScalar(2)});
    }
    case 5:
      return userDataValue(rng, world);
    case 6:
      return functionValue(rng, world);
    case 7: {  // an object of the world, where it will not be stored as user data
      Array object = world.objectsAllowed() ? world.anyObject(rng) : Array();
      if (object) return object;
      return zkhost::emptyDouble();
    }
    default:
      return zkhost::numericScalar(vxDOUBLE_CLASS, oddNumber(rng));
  }
}

}  // namespace zkfuzz
