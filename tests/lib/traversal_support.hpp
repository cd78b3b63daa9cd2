// Support of the depth-first visitor tests: the library's classes defined in the test process,
// Graph objects over graphs the tests build, the DFSVisitor handlers called as the host calls
// them, host functions that stand in for script callbacks, and an event log that a test
// computes on its own from the edge list (a recursive depth-first search in the graph's edge
// order) to check the visitor against.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "arg_list.hpp"
#include "bridge/array_fillers.hpp"
#include "classes/dfs_visitor_handlers.hpp"
#include "expect_graph_error.hpp"
#include "graph/graph.hpp"
#include "graph/graph_handle.hpp"
#include "graph_test_util.hpp"
#include "host_test.hpp"
#include "interp/interp_host.hpp"
#include "library_classes_defined.hpp"
#include "traversal/callback_objects.hpp"
#include "traversal/dfs_events.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn_host.hpp"
#include "zkhost/values.hpp"

namespace zktest {

// A Graph object whose handle owns the graph.
inline zkhost::Array graphObject(gphGraphBase* graph) {
  auto handle = std::make_unique<gphGraphHandle>();
  handle->reset(graph, false);
  return zkhost::Array(createHostObjectByClassName(kGraphClassName, std::move(handle)).release());
}

// The native object of element 0 of an object array of the library's classes.
template <class Native>
Native* nativeOf(const vxArray* objects) {
  return objectArrayElementAs<Native>(objects, 0);
}

// Calls a DFSVisitor handler as the method adaptor does: max(nlhs, 1) output slots, the inputs
// after the object. Answers the outputs, each owned.
using VisitorHandler = void (*)(gphDFSVisitorOfIds*, int, DYNValue*, int, const DYNValue*);
inline std::vector<zkhost::Array> callHandler(VisitorHandler handler, gphDFSVisitorOfIds& visitor,
                                              int nlhs,
                                              std::initializer_list<zkhost::ArrayRef> args) {
  std::vector<DYNValue> in;
  for (const zkhost::ArrayRef& a : args) in.push_back(DYNValue::fromArray(a.get()));
  std::vector<DYNValue> out(static_cast<std::size_t>(std::max(nlhs, 1)));
  handler(&visitor, std::max(nlhs, 1), out.data(), static_cast<int>(in.size()), in.data());
  std::vector<zkhost::Array> answers;
  for (DYNValue& slot : out) answers.emplace_back(slot.array());
  return answers;
}
inline std::vector<zkhost::Array> visit(gphDFSVisitorOfIds& visitor, int nlhs,
                                        std::initializer_list<zkhost::ArrayRef> args) {
  return callHandler(&DFSVisitor_visit, visitor, nlhs, args);
}

// A visitor made by its constructor from the given arguments (none: the default visitor).
inline std::unique_ptr<gphDFSVisitorOfIds> newVisitor(
    std::initializer_list<zkhost::ArrayRef> args = {}) {
  auto visitor = std::make_unique<gphDFSVisitorOfIds>(0);
  std::vector<DYNValue> in;
  for (const zkhost::ArrayRef& a : args) in.push_back(DYNValue::fromArray(a.get()));
  DFSVisitor_construct(visitor.get(), static_cast<int>(in.size()), in.data());
  return visitor;
}

// One callback struct element: {event, state, callback}; a null state or callback leaves the
// field without a value.
struct CallbackSpec {
  std::string event;
  zkhost::ArrayRef state = nullptr;
  zkhost::ArrayRef callback = nullptr;
};
inline zkhost::Array callbackStructs(const std::vector<CallbackSpec>& specs) {
  const char* fields[] = {"event", "state", "callback"};
  zkhost::Array s(vxCreateStructMatrix(1, specs.size(), 3, fields));
  for (std::size_t k = 0; k < specs.size(); ++k) {
    vxSetField(s.get(), k, "event", vxCreateString(specs[k].event.c_str()));
    if (const vxArray* state = specs[k].state.get()) {
      vxSetField(s.get(), k, "state", vxDuplicateArray(state));
    }
    if (const vxArray* callback = specs[k].callback.get()) {
      vxSetField(s.get(), k, "callback", vxDuplicateArray(callback));
    }
  }
  return s;
}

// --- Graphs and the independent event log ------------------------------------------------------

struct EdgeSpec {
  unsigned source;
  unsigned target;
  double value;
};

// vertexCount vertices with the values 100 + ID, then the edges in order, then the removals.
struct GraphSpec {
  unsigned vertexCount;
  std::vector<EdgeSpec> edges;
  std::vector<unsigned> removed;
};

template <class G>
gphGraph<G>* buildGraph(const GraphSpec& spec) {
  auto graph = std::make_unique<gphGraph<G>>();
  for (unsigned id = 0; id < spec.vertexCount; ++id) graph->addVertex(100.0 + id);
  for (const EdgeSpec& e : spec.edges) graph->addEdge(e.source, e.target, e.value);
  for (unsigned id : spec.removed) graph->removeVertex(id);
  return graph.release();
}

// One event: a vertex (a = ID) or an edge (a, b = its ends as the search sees them), with the
// value that event records.
struct LoggedEvent {
  DfsEvent event;
  unsigned a;
  unsigned b;
  double value;
  friend bool operator==(const LoggedEvent& x, const LoggedEvent& y) {
    return x.event == y.event && x.a == y.a && x.b == y.b && x.value == y.value;
  }
};
inline std::ostream& operator<<(std::ostream& out, const LoggedEvent& e) {
  return out << dfsEventNames[eventIndex(e.event)] << "(" << e.a << ", " << e.b << ", " << e.value
             << ")";
}

// The events of a depth-first search from `start`, computed from the graph's description alone.
// Each vertex lists its edges in the order they were added; an undirected edge is listed at both
// ends (a self-loop twice at its vertex). Edges record the value each was added with; with
// `oldestEdgeValues` they record the value of the oldest edge between the same ends instead (what
// an Edge object made from the ends reads).
inline std::vector<LoggedEvent> expectedEvents(const GraphSpec& spec, bool directed, unsigned start,
                                               bool oldestEdgeValues = false) {
  auto isRemoved = [&](unsigned id) {
    return std::find(spec.removed.begin(), spec.removed.end(), id) != spec.removed.end();
  };
  struct Incidence {
    unsigned target;
    double value;
  };
  std::vector<std::vector<Incidence>> out(spec.vertexCount);
  for (std::size_t k = 0; k < spec.edges.size(); ++k) {
    const EdgeSpec& e = spec.edges[k];
    if (isRemoved(e.source) || isRemoved(e.target)) continue;
    out[e.source].push_back({e.target, e.value});
    if (!directed) out[e.target].push_back({e.source, e.value});
  }
  std::vector<unsigned> live;
  for (unsigned id = 0; id < spec.vertexCount; ++id) {
    if (!isRemoved(id)) live.push_back(id);
  }
  enum Colour { white, grey, black };
  std::vector<Colour> colour(spec.vertexCount, white);
  std::vector<LoggedEvent> log;
  auto vertexEvent = [&](DfsEvent event, unsigned id) {
    log.push_back({event, id, 0, 100.0 + id});
  };
  std::function<void(unsigned)> search = [&](unsigned u) {
    colour[u] = grey;
    vertexEvent(DfsEvent::DiscoverVertex, u);
    for (const Incidence& edge : out[u]) {
      double value = edge.value;
      if (oldestEdgeValues) {
        value = std::find_if(out[u].begin(), out[u].end(), [&](const Incidence& other) {
                  return other.target == edge.target;
                })->value;
      }
      log.push_back({DfsEvent::ExamineEdge, u, edge.target, value});
      const Colour c = colour[edge.target];
      log.push_back({c == white  ? DfsEvent::TreeEdge
                     : c == grey ? DfsEvent::BackEdge
                                 : DfsEvent::ForwardCrossEdge,
                     u, edge.target, value});
      if (c == white) search(edge.target);
    }
    colour[u] = black;
    vertexEvent(DfsEvent::FinishVertex, u);
  };
  if (live.empty()) return log;
  for (unsigned id : live) vertexEvent(DfsEvent::InitializeVertex, id);
  vertexEvent(DfsEvent::StartVertex, start);
  search(start);
  for (unsigned id : live) {
    if (colour[id] != white) continue;
    vertexEvent(DfsEvent::StartVertex, id);
    search(id);
  }
  return log;
}

// The events of one kind, in order.
inline std::vector<LoggedEvent> eventsOf(const std::vector<LoggedEvent>& log, DfsEvent event) {
  std::vector<LoggedEvent> picked;
  for (const LoggedEvent& e : log) {
    if (e.event == event) picked.push_back(e);
  }
  return picked;
}

// --- Host functions standing in for script callbacks -------------------------------------------

// The name of the callback function of an event in these tests.
inline std::string callbackName(DfsEvent event) {
  return "zktest.dfs." + dfsEventNames[eventIndex(event)];
}

// What a callback was handed, read from its Vertex or Edge object.
inline LoggedEvent eventSeenBy(DfsEvent event, const vxArray* partObject) {
  if (std::string(vxGetClassName(partObject)) == kVertexClassName) {
    const gphVertexBase* part = nativeOf<gphVertexBase>(partObject);
    return {event, part->id(), 0, part->value()};
  }
  const gphEdgeBase* part = nativeOf<gphEdgeBase>(partObject);
  return {event, part->sourceId(), part->targetId(), part->value()};
}

}  // namespace zktest
