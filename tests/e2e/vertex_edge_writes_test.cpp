// Writing values and user data through Vertex and Edge objects: writes reach every object of the
// same vertex or edge, the graph stores user data in the internal form and hands it out as it is
// stored, and a datum is converted to the external form and released only when it is replaced.
#include <functional>
#include <string>

#include "cx/except.hpp"
#include "faults/host_faults.hpp"
#include "part_objects.hpp"

namespace {

using zkhost::Array;
using zkhost::ArrayRef;

class VertexEdgeWritesTest : public zktest::PartObjectsTest {
 protected:
  // Two objects of the same part: by the graph's lookup and from a vertex's edge list.
  struct Twins {
    const char* what;
    std::function<Array(ArrayRef graph)> first, second;
  };
  static std::vector<Twins> twins() {
    return {
        {"vertex", [](ArrayRef g) { return vertexOf(g, 0); },
         [](ArrayRef g) { return vertexOf(g, 0); }},
        {"edge", [](ArrayRef g) { return edgeOf(g, 0, 1); },
         [](ArrayRef g) { return element(get(vertexOf(g, 1), "InEdges"), 0); }},
    };
  }
};

TEST_F(VertexEdgeWritesTest, ValuesReachEveryObjectOfThePart) {
  for (bool directed : {true, false}) {
    for (const Twins& t : twins()) {
      SCOPED_TRACE(std::string(t.what) + (directed ? ", directed" : ", undirected"));
      const Array g = graphWithEdges(directed, {{0, 1}});
      const Array first = t.first(g);
      const Array second = t.second(g);
      EXPECT_EQ(number(second, "Value"), 0);
      set(first, "Value", zkhost::doubleScalar(4.5));
      EXPECT_EQ(number(second, "Value"), 4.5);
      EXPECT_EQ(zkhost::className(get(second, "Value")), "double");
    }
  }
}

TEST_F(VertexEdgeWritesTest, UserData) {
  const Array s1 = zkhost::structScalar({{"name", zkhost::string("one")}});
  const Array s2 = zkhost::structScalar({{"name", zkhost::string("two")}});
  for (const Twins& t : twins()) {
    SCOPED_TRACE(t.what);
    const Array g = graphWithEdges(true, {{0, 1}});
    const Array first = t.first(g);
    const Array second = t.second(g);
    // Without user data the getter hands the host no array.
    EXPECT_EQ(storedData(second), nullptr);
    EXPECT_EQ(zkhost::dimensions(get(second, "Data")), (std::vector<vxSize>{0, 0}));

    set(first, "Data", s1);
    const vxArray* stored = storedData(second);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, s1.get());
    EXPECT_TRUE(vxIsInternalForm(stored));
    const Array read = get(second, "Data");
    EXPECT_TRUE(vxArraysEqual(read.get(), s1.get()));
    EXPECT_FALSE(vxIsInternalForm(read.get())) << "the host reads its own external copy";
    EXPECT_TRUE(vxIsInternalForm(stored)) << "reading leaves the stored datum as it is";

    // Null, and a conversion that runs out of memory, replace nothing.
    set(first, "Data", nullptr);
    EXPECT_EQ(storedData(second), stored);
    EXPECT_TRUE(vxIsInternalForm(stored));
    {
      const zkfaults::ScopedFault noMemory(zkfaults::FaultSite::ArrayCreation, 1);
      EXPECT_THROW(set(first, "Data", s2), cx::except::bad_alloc);
    }
    EXPECT_EQ(storedData(second), stored);
    EXPECT_TRUE(vxIsInternalForm(stored));

    // A second value replaces the first, whose stored array the graph releases.
    const std::size_t arraysBefore = vxLiveArrayCount();
    set(first, "Data", s2);
    EXPECT_EQ(vxLiveArrayCount(), arraysBefore);
    EXPECT_TRUE(vxIsInternalForm(storedData(second)));
    EXPECT_TRUE(vxArraysEqual(get(second, "Data").get(), s2.get()));
  }
}

}  // namespace
