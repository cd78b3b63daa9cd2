// The graph operation findIf: what each part is offered, the count rule, and a walk that stays
// sound whatever the predicate does (raise, answer wrongly, change or search the graph).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "graph/graph_walk.hpp"
#include "graph_test_util.hpp"
#include "host_error_of.hpp"
#include "interp/interp_host.hpp"
#include "scripted_predicate.hpp"

namespace zktest {
namespace {

using zktest::hostErrorOf;
using Ids = std::vector<std::vector<std::uint64_t>>;

// Runs findIf on small graphs with a scripted predicate that records its offers, then compares
// hits and offers with exact lists. buildSample fixes the parts and their order, and findBoth asks
// for both hit lists; a test that wants one kind of part, or a null predicate, calls findIf
// directly. The tests of failing searches also check that isBeingWalked is false again afterwards,
// since a mark left behind would keep the graph from being changed. The last tests let the
// predicate change the graph under the walk or start a search inside a search.
template <class G>
class GraphFindIfTest : public GraphTest<G> {
 protected:
  // Vertices 0..3 with values 0.5, 1.5, 2.5, 3.5, vertex 2 with user data; edges 0->1 (10),
  // 2->3 (20), 3->0 (30), 1->2 (40), in that order.
  void buildSample() {
    for (unsigned k = 0; k < 4; ++k) {
      // A single vertex carries data, so a datum that is handed on can be told from the empty
      // double offered for a part without one.
      if (k == 2) {
        // This array goes out of scope right after addVertex, so the struct offered later is what
        // the graph kept for itself.
        zkhost::Array data = zkhost::structScalar({{"name", zkhost::string("two")}});
        this->g().addVertex(k + 0.5, data.get());
      } else {
        this->g().addVertex(k + 0.5);
      }
    }
    // Neither the sources (0, 2, 3, 1) nor the targets (1, 3, 0, 2) are sorted, so a walk in
    // sorted order would fail the order checks.
    const VertexIdPairs edges = {{0, 1}, {2, 3}, {3, 0}, {1, 2}};
    for (unsigned k = 0; k < edges.size(); ++k) {
      this->g().addEdge(edges[k].first, edges[k].second, 10.0 * (k + 1));
    }
  }

  // Tests of failing searches declare their own Found outside the call, because an exception
  // leaving findBoth would take the partial hits with it.
  struct Found {
    VertexIdList vertices;
    VertexIdPairs edges;
  };
  // Both kinds of part searched.
  Found findBoth(const ScriptedPredicate& p, unsigned count = 0,
                 const vxArray* searchData = nullptr) {
    // Starts empty because findIf appends; the result then holds the hits of this one search.
    Found found;
    this->g().findIf(&found.vertices, &found.edges, p.handle(), searchData, count);
    return found;
  }
};
TYPED_TEST_SUITE(GraphFindIfTest, GraphKinds, GraphKindNames);

// Rejecting each part keeps the hit lists empty and lets the walk run to its end: offers 0 to 3
// are the vertices, offers 4 to 7 the edges.
TYPED_TEST(GraphFindIfTest, OffersEveryVertexThenEveryEdgeWithItsIdValueAndData) {
  this->buildSample();
  ScriptedPredicate none(answerAlways(false));
  const auto found = this->findBoth(none);
  EXPECT_TRUE(found.vertices.empty());
  EXPECT_TRUE(found.edges.empty());

  EXPECT_EQ(none.offeredIds(), (Ids{{0}, {1}, {2}, {3}, {0, 1}, {2, 3}, {3, 0}, {1, 2}}));
  // Indexed like the offers: entry 5 is the second edge, 2->3, with value 20.
  const double values[] = {0.5, 1.5, 2.5, 3.5, 10, 20, 30, 40};
  for (std::size_t k = 0; k < none.offers.size(); ++k) {
    const OfferedPart& p = none.offers[k];
    SCOPED_TRACE("offer " + std::to_string(k));
    EXPECT_EQ(p.idClass, "uint64");
    // The ID is a row: 1-by-1 for a vertex, 1-by-2 with source and target for an edge.
    EXPECT_EQ(p.idDims, (std::vector<vxSize>{1, p.isEdge() ? 2u : 1u}));
    EXPECT_EQ(p.valueClass, "double");
    EXPECT_EQ(p.value, values[k]);
    EXPECT_EQ(p.inputCount, 3) << "predicateSatisfied got four inputs: no search data";
    // Offer 2 is vertex 2, the one part that buildSample gives data.
    if (k == 2) {
      EXPECT_EQ(p.dataClass, "struct");
    } else {
      EXPECT_EQ(p.dataClass, "double") << "a part without data is offered a 1-by-0 double";
      EXPECT_EQ(p.dataDims, (std::vector<vxSize>{1, 0}));
    }
  }
}

TYPED_TEST(GraphFindIfTest, SearchDataIsHandedOnUnchangedAsTheFifthInput) {
  this->buildSample();
  ScriptedPredicate none(answerAlways(false));
  zkhost::Array search = zkhost::cellRow({zkhost::string("k"), zkhost::doubleScalar(2)});
  this->findBoth(none, 0, search.get());
  // Without this stop, an empty offer list would let the loop below pass without checking a thing.
  ASSERT_EQ(none.offers.size(), 8u);
  for (const OfferedPart& p : none.offers) {
    EXPECT_EQ(p.inputCount, 4);
    // Compares addresses, not contents; an equal copy would fail here.
    EXPECT_EQ(p.searchData, search.get()) << "the caller's own array, not a copy";
  }
}

TYPED_TEST(GraphFindIfTest, AnEdgeIsOfferedWithItsEndsInTheOrderAdded) {
  this->addVertices(8);
  this->g().addEdge(3u, 7u);
  // Runs from the higher ID to the lower, so a walk that sorted the two ends would offer {2, 6}
  // and fail, for an undirected graph too.
  this->g().addEdge(6u, 2u);
  ScriptedPredicate none(answerAlways(false));
  VertexIdPairs edges;
  this->g().findIf(nullptr, &edges, none.handle(), nullptr, 0);
  EXPECT_EQ(none.offeredIds(), (Ids{{3, 7}, {6, 2}}));
}

// Vertices and edges draw on one count, vertices first, and 0 means no limit. With count 3,
// vertices 1 and 3 use two, leaving one for the edges: 0->1 is offered and rejected, 2->3 is
// accepted and ends the walk after 4 + 2 = 6 offers.
TYPED_TEST(GraphFindIfTest, CollectsMatchesInListOrderUpToTheCount) {
  this->buildSample();
  // Vertices 1 and 3 and the edges 2->3, 3->0 and 1->2 match.
  const Ids accepted = {{1}, {3}, {2, 3}, {3, 0}, {1, 2}};
  const struct {
    const char* name;
    unsigned count;
    VertexIdList vertices;
    VertexIdPairs edges;
    std::size_t offers;  // parts looked at before the count stopped the walk
  } cases[] = {
      {"no limit", 0, {1, 3}, {{2, 3}, {3, 0}, {1, 2}}, 8},
      {"the first vertex only", 1, {1}, {}, 2},
      {"the count reached among the vertices skips the edges", 2, {1, 3}, {}, 4},
      {"the rest of the count goes to the edges", 3, {1, 3}, {{2, 3}}, 6},
      {"a count of every match", 5, {1, 3}, {{2, 3}, {3, 0}, {1, 2}}, 8},
      {"a count beyond the parts", 100, {1, 3}, {{2, 3}, {3, 0}, {1, 2}}, 8},
      {"the largest count", 0xFFFFFFFFu, {1, 3}, {{2, 3}, {3, 0}, {1, 2}}, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new predicate for each case, so that its offer list counts this search alone.
    ScriptedPredicate p(acceptParts(accepted));
    const auto found = this->findBoth(p, c.count);
    EXPECT_EQ(asVector(found.vertices), asVector(c.vertices));
    EXPECT_EQ(found.edges, c.edges);
    // The hits alone could not tell a walk that stops at the count from one that goes on and drops
    // later matches; the number of offers can.
    EXPECT_EQ(p.offers.size(), c.offers);
  }
}

TYPED_TEST(GraphFindIfTest, AMissingHitContainerSkipsThatKindOfPart) {
  this->buildSample();
  ScriptedPredicate all(answerAlways(true));
  VertexIdList vertices;
  VertexIdPairs edges;
  this->g().findIf(&vertices, nullptr, all.handle(), nullptr, 0);
  EXPECT_EQ(asVector(vertices), (std::vector<unsigned>{0, 1, 2, 3}));
  EXPECT_EQ(all.offers.size(), 4u);

  // The predicate is reused, so its record is emptied for the next search to be counted by itself.
  all.offers.clear();
  this->g().findIf(nullptr, &edges, all.handle(), nullptr, 1);
  EXPECT_EQ(edges, (VertexIdPairs{{0, 1}}));
  EXPECT_EQ(all.offers.size(), 1u) << "the count applies to the edges alone";

  all.offers.clear();
  // With neither list there is nothing to collect, and the predicate is not called even once.
  this->g().findIf(nullptr, nullptr, all.handle(), nullptr, 0);
  EXPECT_TRUE(all.offers.empty());
}

TYPED_TEST(GraphFindIfTest, AppendsToWhatTheHitListsAlreadyHold) {
  // addEdge collects one ID per struct element into one list, a search with count 1 each.
  this->buildSample();
  // Two vertices match, but count 1 ends the search at vertex 2. The two IDs already in the list
  // do not use up the count; otherwise nothing would be added.
  ScriptedPredicate p(acceptParts({{2}, {3}}));
  VertexIdList ids = {7, 9};
  this->g().findIf(&ids, nullptr, p.handle(), nullptr, 1);
  EXPECT_EQ(asVector(ids), (std::vector<unsigned>{7, 9, 2}));
}

TYPED_TEST(GraphFindIfTest, RemovedVerticesAreNotOfferedAndIdsKeepTheirGaps) {
  this->build(5, {{0, 4}, {1, 3}});
  // Takes the edge 1->3 along with it, which leaves 0->4 as the only edge to be offered.
  this->g().removeVertex(1u);
  this->g().removeVertex(2u);
  ScriptedPredicate all(answerAlways(true));
  const auto found = this->findBoth(all);
  EXPECT_EQ(asVector(found.vertices), (std::vector<unsigned>{0, 3, 4}));
  EXPECT_EQ(found.edges, (VertexIdPairs{{0, 4}}));
}

TYPED_TEST(GraphFindIfTest, AnEmptyGraphOffersNothing) {
  ScriptedPredicate all(answerAlways(true));
  // A count of 1 that can never be reached must not keep the search from ending.
  const auto found = this->findBoth(all, 1);
  EXPECT_TRUE(found.vertices.empty());
  EXPECT_TRUE(found.edges.empty());
  EXPECT_TRUE(all.offers.empty());
  // Without parts the predicate is never needed, so even a null one is no error.
  VertexIdList ids;
  this->g().findIf(&ids, nullptr, nullptr, nullptr, 0);
  EXPECT_TRUE(ids.empty());
}

TYPED_TEST(GraphFindIfTest, ANullPredicateIsRefusedAtTheFirstPart) {
  // Vertices are needed here: on an empty graph the same null predicate goes unnoticed.
  this->build(2, {});
  VertexIdList ids;
  EXPECT_GRAPH_ERROR(this->g().findIf(&ids, nullptr, nullptr, nullptr, 0), "InternalNullPredicate");
  // The error comes up inside the walk, so the walk has to end its mark on the way out.
  EXPECT_FALSE(this->g().isBeingWalked());
}

// --- Predicates that fail -----------------------------------------------------------------

TYPED_TEST(GraphFindIfTest, APredicateThatRaisesEndsTheSearchAtThatPart) {
  this->buildSample();
  // The failing calls are the first vertex, a middle vertex, the first edge and the last edge.
  for (std::size_t failAt : {1u, 3u, 5u, 8u}) {
    SCOPED_TRACE("raises at call " + std::to_string(failAt));
    // The counter is a member of the closure, hence mutable, and begins at zero for each new
    // predicate.
    ScriptedPredicate p([&, calls = std::size_t{0}](const OfferedPart&) mutable -> vxArray* {
      if (++calls == failAt) {
        throw cx::except::HostError("ZELKOR:test:predicateFailed", "the predicate failed");
      }
      return truth(true);
    });
    typename TestFixture::Found found;
    EXPECT_EQ(hostErrorOf(
                  [&] { this->g().findIf(&found.vertices, &found.edges, p.handle(), nullptr, 0); }),
              "ZELKOR:test:predicateFailed");
    EXPECT_EQ(p.offers.size(), failAt) << "nothing is offered after the failure";
    // Each part before the failure was accepted and stays in the caller's lists. For failAt 5
    // these are the four vertices, and the failure comes at edge 0->1.
    EXPECT_EQ(found.vertices.size() + found.edges.size(), failAt - 1);
    EXPECT_FALSE(this->g().isBeingWalked());
    EXPECT_EQ(this->g().vertexCount(), 4u);
    EXPECT_EQ(this->g().edgeCount(), 4u);
  }
  // The graph is changeable again once the search has failed.
  EXPECT_EQ(this->g().addVertex(1.0), 4u);
  this->g().removeEdge(0u, 1u);
  EXPECT_EQ(this->g().edgeCount(), 3u);
}

TYPED_TEST(GraphFindIfTest, AnswersThatAreNoLogicalScalarEndTheSearch) {
  this->buildSample();
  using Answer = std::function<vxArray*()>;
  const struct {
    const char* name;
    Answer answer;
    // Runs the search it is given and judges the error. It is a function because some cases expect
    // a graph error with arguments, others a host error known by its identifier.
    std::function<::testing::AssertionResult(const std::function<void()>&)> raises;
  } cases[] = {
      {"several truth values",
       [] {
         // The predicate hands back a raw pointer, so the array is released from its owner;
         // otherwise it would be destroyed on return. The 2 expected below is its element count.
         return zkhost::logicalRow({true, false}).release();
       },
       [](const auto& f) { return raisesGraphError(f, "LogicalMustBeScalar", 2); }},
      {"several numbers",
       [] {
         return zkhost::doubleRow({1, 1, 1}).release();
       },
       [](const auto& f) { return raisesGraphError(f, "LogicalMustBeScalar", 3); }},
      {"an empty answer", [] { return zkhost::emptyDouble().release(); },
       [](const auto& f) { return raisesGraphError(f, "LogicalMustBeScalar", 0); }},
      {"no answer", [] { return nullptr; },
       [](const auto& f) {
         // Here the host's own call fails, so the error carries a host identifier instead of one
         // from the graph library.
         return hostErrorOf(f) == "ZELKOR:host:noAnswer"
                    ? ::testing::AssertionSuccess()
                    : ::testing::AssertionFailure() << hostErrorOf(f);
       }},
      {"a cell", [] { return zkhost::cellRow({zkhost::logicalScalar(true)}).release(); },
       [](const auto& f) {
         return hostErrorOf(f) == "ZELKOR:host:notConvertibleToLogical"
                    ? ::testing::AssertionSuccess()
                    : ::testing::AssertionFailure() << hostErrorOf(f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first vertex is accepted; the wrong answer comes at the second.
    ScriptedPredicate p([&](const OfferedPart& part) {
      return part.id == std::vector<std::uint64_t>{0} ? truth(true) : c.answer();
    });
    typename TestFixture::Found found;
    EXPECT_TRUE(
        c.raises([&] { this->g().findIf(&found.vertices, &found.edges, p.handle(), nullptr, 0); }));
    // The second offer is vertex 1 with the wrong answer; vertex 2 is not reached.
    EXPECT_EQ(p.offers.size(), 2u);
    EXPECT_FALSE(this->g().isBeingWalked());
  }
}

TYPED_TEST(GraphFindIfTest, AHostThatAnswersNoLogicalIsRefusedByTheReader) {
  // A host whose predicateSatisfied hands back whatever it likes still meets scalar_bool.
  this->build(1, {});
  // Its own answer plays no part: the function registered below ignores its inputs, and this
  // object merely supplies a handle to pass.
  ScriptedPredicate never(answerAlways(false));
  const struct {
    const char* name;
    std::function<vxArray*()> answer;
    std::function<::testing::AssertionResult(const std::function<void()>&)> raises;
  } cases[] = {
      {"a double", [] { return vxCreateDoubleScalar(1); },
       [](const auto& f) { return raisesGraphError(f, "LogicalMustBeLogical", "double"); }},
      {"text", [] { return vxCreateString("y"); },
       [](const auto& f) { return raisesGraphError(f, "LogicalMustBeLogical", "char"); }},
      {"nothing", [] { return nullptr; },
       [](const auto& f) { return raisesGraphError(f, "InternalNullPtr", "scalar_bool", "a"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes over the name under which the search asks for the answer and writes the case's array
    // straight into the output slot. The local keeps the registration through the search, and c
    // outlives the lambda that refers to it.
    interp::FunctionRegistration shadow = interp::registerFunction(
        "zelkor.reqtrace.internal.predicateSatisfied",
        [&](int, vxArray** plhs, int, vxArray* const*) { plhs[0] = c.answer(); });
    VertexIdList ids;
    EXPECT_TRUE(c.raises([&] { this->g().findIf(&ids, nullptr, never.handle(), nullptr, 0); }));
  }
}

// --- Predicates that change or search the graph ---------------------------------------------

template <class G>
using Change = std::function<void(gphGraph<G>&)>;

// Each name is also the start of the expected error text, so it must match the operation's name
// there. The parts to be removed exist in the sample graph, which leaves the running walk as the
// reason for the refusal.
template <class G>
std::vector<std::pair<std::string, Change<G>>> structuralChanges() {
  return {
      {"addVertex", [](gphGraph<G>& g) { g.addVertex(9.0); }},
      {"addEdge", [](gphGraph<G>& g) { g.addEdge(0u, 3u); }},
      {"addEdgesFromLists",
       [](gphGraph<G>& g) { g.addEdgesFromLists({0}, {2}, nullptr, nullptr, nullptr); }},
      {"removeVertex", [](gphGraph<G>& g) { g.removeVertex(1u); }},
      {"removeEdge", [](gphGraph<G>& g) { g.removeEdge(0u, 1u); }},
  };
}

// Five changes through two graph objects at two places make 20 searches on one graph. That works
// only because a refused change leaves the graph exactly as it was.
TYPED_TEST(GraphFindIfTest, APredicateThatChangesTheGraphIsRefusedAndTheSearchEnds) {
  this->buildSample();
  // Through the searched graph object itself and through another one over the same storage,
  // as a Vertex part or a callback's Graph object holds it.
  gphGraph<TypeParam> sharing(this->g().storage());
  for (gphGraph<TypeParam>* through : {&this->g(), &sharing}) {
    for (const auto& [name, change] : structuralChanges<TypeParam>()) {
      for (bool atAnEdge : {false, true}) {
        SCOPED_TRACE(name + (through == &sharing ? " through a sharing graph" : " through itself") +
                     (atAnEdge ? " at an edge" : " at a vertex"));
        // change is a structured binding, which not every language standard lets a default capture
        // take, so it is copied in by an initializer.
        ScriptedPredicate p([&, change = change](const OfferedPart& part) {
          if (part.isEdge() == atAnEdge) change(*through);
          return truth(false);
        });
        typename TestFixture::Found found;
        EXPECT_GRAPH_ERROR(this->g().findIf(&found.vertices, &found.edges, p.handle(), nullptr, 0),
                           "InternalNullPtr", name + " while the graph is searched or visited",
                           "permission to change the graph");
        // At a vertex the first offer fails. At an edge the four vertices pass first, so the first
        // edge is offer 5.
        EXPECT_EQ(p.offers.size(), atAnEdge ? 5u : 1u);
        EXPECT_EQ(this->g().vertexCount(), 4u);
        EXPECT_EQ(this->g().edgeCount(), 4u);
        EXPECT_EQ(asVector(this->g().vertexIds()), (std::vector<unsigned>{0, 1, 2, 3}));
        EXPECT_FALSE(this->g().isBeingWalked());
      }
    }
  }
  // Usable and changeable after the searches.
  ScriptedPredicate all(answerAlways(true));
  EXPECT_EQ(this->findBoth(all).edges.size(), 4u);
  sharing.addEdge(0u, 3u);
  // Edge 0->3, added through the sharing object, made five edges in the common storage. Vertex 1
  // takes 0->1 and 1->2 with it, which leaves three.
  this->g().removeVertex(1u);
  EXPECT_EQ(this->g().vertexCount(), 3u);
  EXPECT_EQ(this->g().edgeCount(), 3u);
}

// Values and data leave the lists of parts as they are, so the walk permits these changes while it
// refuses structural ones.
TYPED_TEST(GraphFindIfTest, APredicateMayChangeValuesAndDataOfThePartsItIsOffered) {
  this->buildSample();
  gphGraph<TypeParam> sharing(this->g().storage());
  zkhost::Array replacement = zkhost::doubleRow({4, 5, 6});
  ScriptedPredicate p([&](const OfferedPart& part) {
    if (part.isEdge()) return truth(false);
    const unsigned id = static_cast<unsigned>(part.id[0]);
    const VertexPartPtr vertex(sharing.vertex(id));
    vertex->setValue(100.0 + id);
    // Replaces the very datum this call was handed; the call's own share keeps it alive.
    vertex->setData(replacement.get());
    return truth(id % 2 == 0);
  });
  const auto found = this->findBoth(p);
  EXPECT_EQ(asVector(found.vertices), (std::vector<unsigned>{0, 2}));
  EXPECT_EQ(p.offers[2].dataClass, "struct") << "offered the datum it had when its turn came";
  // Vertex 3 was rejected, yet keeps its new value 100 + 3: a change does not depend on the
  // answer.
  EXPECT_EQ(this->g().vertexValue(3), 103.0);
  const SharedArray data = this->g().getData(2u);
  ASSERT_TRUE(data);
  EXPECT_EQ(zkhost::toDoubles(data.get()), (std::vector<double>{4, 5, 6}));
}

// Each of the eight outer offers starts a full inner search over the four edges, so innerEdges
// ends as eight fours.
TYPED_TEST(GraphFindIfTest, APredicateMaySearchTheGraphAgain) {
  this->buildSample();
  std::vector<std::size_t> innerEdges;
  ScriptedPredicate inner(answerAlways(true));
  ScriptedPredicate outer([&](const OfferedPart& part) {
    VertexIdPairs edges;
    this->g().findIf(nullptr, &edges, inner.handle(), nullptr, 0);
    innerEdges.push_back(edges.size());
    // Accepting the edges, which come last, shows that the outer walk still collects after inner
    // walks have ended.
    return truth(part.isEdge());
  });
  const auto found = this->findBoth(outer);
  EXPECT_TRUE(found.vertices.empty());
  EXPECT_EQ(found.edges.size(), 4u);
  EXPECT_EQ(innerEdges, std::vector<std::size_t>(8, 4u));
  EXPECT_FALSE(this->g().isBeingWalked()) << "nested walks end with the outer one";
  // Would raise if a nested walk had left the graph marked as being walked.
  this->g().addVertex(0.0);
}

}  // namespace
}  // namespace zktest
