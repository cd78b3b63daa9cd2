// Tests that drive the graph plug-in as the host does: one session on the real plug-in per
// process, and the host's leak checks around every test.
//
//   class GraphClassTest : public zktest::GraphSessionTest {};
//   TEST_F(GraphClassTest, X) {
//     zkhost::Array g = session().construct("Graph", {zkhost::string("directed"), ...});
//     EXPECT_GRAPH_ERROR(session().call(g, "vertex", 1, {...}), "VertexIDOutOfRange", 7, 0, 2);
//   }
#pragma once

#include <memory>

#include "expect_graph_error.hpp"
#include "host_test.hpp"
#include "zkhost/zkhost.hpp"

namespace zktest {

// The session on libzkzdyn_boost_graph.so, opened and initialised on first use.
inline zkhost::Session& graphSession() {
  static std::unique_ptr<zkhost::Session> session =
      std::make_unique<zkhost::Session>(ZK_PLUGIN_PATH);
  return *session;
}

class GraphSessionTest : public HostTest {
 protected:
  static zkhost::Session& session() { return graphSession(); }

  void SetUp() override {
    graphSession();  // loaded and its classes defined before the leak counts are taken
    HostTest::SetUp();
  }
};

}  // namespace zktest
