// The Graph handlers called with fewer inputs than their signatures declare, as a host may
// call them: each checks the input count before it reads an input, so a call without a slot
// array at all reads nothing past it. A missing input that the method defines (removeVertex
// with other than one input, addVertex without inputs) does what it says; a missing vertex-ID
// input is refused with EmptyVertexID.
#include <vector>

#include <gtest/gtest.h>

#include "classes/graph_handlers.hpp"
#include "expect_graph_error.hpp"
#include "graph/graph.hpp"
#include "graph/graph_handle.hpp"
#include "host_test.hpp"
#include "library_classes_defined.hpp"
#include "zdyn/zdyn_host.hpp"
#include "zkhost/values.hpp"

namespace {

using Handler = void (*)(gphGraphHandle*, int, DYNValue*, int, const DYNValue*);

class GraphHandlerInputsTest : public zktest::HostTest {
 protected:
  void SetUp() override {
    zktest::defineLibraryClasses();
    zktest::HostTest::SetUp();
    handle.reset(new gphGraph<DirectedGraph>(), false);
    handle.get()->addVertices(3, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    for (DYNValue& slot : out) vxDestroyArray(slot.array());
    handle.reset(nullptr, false);
    zktest::HostTest::TearDown();
  }
  // Calls the handler for one output with the first n of the given inputs, in a slot array of
  // exactly n entries (none at all for n = 0).
  void call(Handler handler, int n, const std::vector<const vxArray*>& inputs = {}) {
    std::vector<DYNValue> slots;
    for (int i = 0; i < n; ++i) slots.push_back(DYNValue::fromArray(inputs.at(i)));
    handler(&handle, 1, out, n, n == 0 ? nullptr : slots.data());
  }

  gphGraphHandle handle;
  DYNValue out[1];
};

TEST_F(GraphHandlerInputsTest, AMissingVertexIdInputIsRefusedBeforeAnythingIsRead) {
  zkhost::Array zero = zkhost::doubleScalar(0);
  zkhost::Array datum = zkhost::structScalar({{"x", zkhost::doubleScalar(1)}});
  struct Case {
    const char* name;
    Handler handler;
    int inputs;
    const vxArray* first;
  };
  const Case cases[] = {
      {"addEdge without inputs", &Graph_addEdge, 0, nullptr},
      {"addEdge without target", &Graph_addEdge, 1, zero.get()},
      {"addEdge of a struct without target", &Graph_addEdge, 1, datum.get()},
      {"isVertex", &Graph_isVertex, 0, nullptr},
      {"isEdge", &Graph_isEdge, 0, nullptr},
      {"vertex", &Graph_vertex, 0, nullptr},
      {"edge", &Graph_edge, 0, nullptr},
      {"depthFirstTraverse", &Graph_depthFirstTraverse, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GRAPH_ERROR(call(c.handler, c.inputs, {c.first}), "EmptyVertexID");
    EXPECT_EQ(out[0].array(), nullptr);
    EXPECT_EQ(handle.get()->vertexCount(), 3u);
    EXPECT_EQ(handle.get()->edgeCount(), 0u);
  }
}

TEST_F(GraphHandlerInputsTest, RemoveVertexWithOtherThanOneInputDoesNothing) {
  zkhost::Array one = zkhost::doubleScalar(1);
  call(&Graph_removeVertex, 0);
  call(&Graph_removeVertex, 2, {one.get(), one.get()});
  EXPECT_EQ(handle.get()->vertexCount(), 3u);
  call(&Graph_removeVertex, 1, {one.get()});
  EXPECT_EQ(handle.get()->vertexCount(), 2u);
}

TEST_F(GraphHandlerInputsTest, MethodsWhoseInputsAreOptionalRunWithout) {
  call(&Graph_addVertex, 0);
  EXPECT_EQ(zkhost::toDoubles(out[0].array()), (std::vector<double>{3}));
  call(&Graph_shortestPaths, 0);
  // The answer slot of shortestPaths stays as it was; addEdge with its two ends and no options.
  zkhost::Array zero = zkhost::doubleScalar(0);
  zkhost::Array two = zkhost::doubleScalar(2);
  vxDestroyArray(out[0].array());
  out[0] = DYNValue();
  call(&Graph_addEdge, 2, {zero.get(), two.get()});
  EXPECT_EQ(zkhost::toDoubles(out[0].array()), (std::vector<double>{0, 2}));
}

// A property read without any native object answers zero and touches nothing.
TEST_F(GraphHandlerInputsTest, APropertyOfNoHandleAnswersZero) {
  EXPECT_EQ(Graph_Data_get(nullptr), nullptr);
  EXPECT_EQ(Graph_VertexCount_get(nullptr), 0u);
  EXPECT_EQ(Graph_EdgeCount_get(nullptr), 0u);
  EXPECT_EQ(Graph_VertexIdType_get(nullptr), nullptr);
  EXPECT_FALSE(Graph_IsDirected_get(nullptr));
  EXPECT_EQ(Graph_MaxID_get(nullptr), 0u);
  EXPECT_EQ(Graph_MinID_get(nullptr), 0u);
  Graph_Data_set(nullptr, nullptr);
  Graph_VertexIdType_release(nullptr, nullptr);
}

}  // namespace
