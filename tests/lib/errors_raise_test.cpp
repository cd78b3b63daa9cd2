// The raise path of every id: build the graph error, show it to the host's error hook, throw
// a copy. Checks the thrown object through all its bases, its copies, clones and rethrows.
#include <gtest/gtest.h>

#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include <boost/exception_ptr.hpp>

#include "cx/error_hook.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "errors/graph_exception.hpp"
#include "errors_table.hpp"

namespace graphs = ZELKOR::graphs;
using boost::exception_detail::clone_base;
using cx::except::IException;
using cx::except::IMsgIDException;
using cx::except::IUserException;

namespace {

std::string expectedId(const char* name) { return std::string("ZELKOR:graphs:") + name; }

// Raises and expects the error to be caught by a handler for Base, as the id's own class.
template <class Message, void (*Raise)(const Message&), class Base>
void expectCaughtThrough(const char* baseName) {
  SCOPED_TRACE(baseName);
  try {
    Raise(errors_test::sampleMessage<Message>());
  } catch (const Base& caught) {
    // Seen through a base, the object must still be the full GraphError of this id. A throw that
    // sliced it to the base would reach this handler but fail the cast.
    EXPECT_NE(dynamic_cast<const graphs::GraphError<Message>*>(&caught), nullptr);
    return;
  } catch (...) {
  }
  // Reached when Raise returned and also when the empty catch-all swallowed another type, so both
  // count as failures.
  ADD_FAILURE() << "not caught through " << baseName;
}

template <class Error>
void expectSameError(const Error& actual, const Error& expected) {
  EXPECT_EQ(actual.errorIdText(), expected.errorIdText());
  EXPECT_EQ(actual.messageObject(), expected.messageObject());
  // Compared by content, because copies and clones may hold the text at different addresses.
  EXPECT_STREQ(actual.what(), expected.what());
}

template <class Message, void (*Raise)(const Message&)>
void checkRaise(const char* name) {
  using Error = graphs::GraphError<Message>;
  const Message message = errors_test::sampleMessage<Message>();
  // The log counts across tests, so checks use the difference from this value and not an absolute
  // number.
  const std::size_t shownBefore = zkhost::ErrorHookLog::total();
  try {
    Raise(message);
  } catch (const Error& error) {
    // The handler would also accept a class derived from Error, such as a wrapper added when
    // throwing. Comparing typeid demands the exact class.
    EXPECT_EQ(typeid(error), typeid(Error));
    EXPECT_EQ(error.messageObject(), message);
    EXPECT_EQ(error.errorIdText(), expectedId(name));

    // One text, whichever base is asked.
    const std::exception& asStd = error;
    const IException& asHost = error;
    EXPECT_STREQ(asStd.what(), asHost.what());
    EXPECT_STREQ(asStd.what(), error.what());

    // The hook saw this very error before it was thrown.
    EXPECT_EQ(zkhost::ErrorHookLog::total(), shownBefore + 1);
    const zkhost::ErrorHookEntry shown = zkhost::ErrorHookLog::last();
    EXPECT_EQ(shown.errorId, expectedId(name));
    EXPECT_EQ(shown.arguments, message.arguments);
    EXPECT_EQ(shown.message, error.what());

    const Error copy(error);
    expectSameError(copy, error);

    // clone() hands over ownership of a new object. The unique_ptr frees it even when the fatal
    // check below leaves the function early.
    std::unique_ptr<const clone_base> clone(error.clone());
    const auto* cloned = dynamic_cast<const Error*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    // Converted to void pointers to compare plain addresses: the clone must be an object of its
    // own.
    EXPECT_NE(static_cast<const void*>(cloned), static_cast<const void*>(&error));
    expectSameError(*cloned, error);
    try {
      // Throws from inside a handler, so the outer catch-all does not apply. An error of another
      // type would leave checkRaise altogether.
      clone->rethrow();
      ADD_FAILURE() << "rethrow returned";
    } catch (const Error& rethrown) {
      expectSameError(rethrown, error);
    }
    // The clone is destroyed first, so the two checks that follow would show state that the
    // original had shared with it and lost.
    clone.reset();
    EXPECT_EQ(error.errorIdText(), expectedId(name));  // the original outlives its clone
    EXPECT_EQ(error.messageObject(), message);
  } catch (...) {
    ADD_FAILURE() << "not thrown as its own class";
  }

  // Each call raises a fresh error, which is why the hook count is checked before this point. They
  // also report a Raise that returns without throwing, which the block above would let pass.
  expectCaughtThrough<Message, Raise, IMsgIDException>("IMsgIDException");
  expectCaughtThrough<Message, Raise, IUserException>("IUserException");
  expectCaughtThrough<Message, Raise, IException>("IException");
  expectCaughtThrough<Message, Raise, clone_base>("clone_base");
  expectCaughtThrough<Message, Raise, boost::exception>("boost::exception");
  expectCaughtThrough<Message, Raise, std::exception>("std::exception");
}

struct RaiseRow {
  const char* name;
  void (*check)(const char*);
};

// The .def list expands to one row per id. The cast selects the raise function that takes exactly
// this message by const reference, should the name be overloaded.
const RaiseRow raiseTable[] = {
#define ZK_GRAPH_ERROR(Id, ArgKinds) \
  {#Id, &checkRaise<graphs::Id, static_cast<void (*)(const graphs::Id&)>(&graphs::raise##Id)>},
#include "errors/error_ids.def"
#undef ZK_GRAPH_ERROR
};

class GraphErrorRaise : public ::testing::Test {
 protected:
  // Switches the throwing hook off even after a failed test, since the setting is global and would
  // replace the errors of later tests.
  void TearDown() override { zkhost::setErrorHookThrows(false); }
};

TEST_F(GraphErrorRaise, EveryIdThrowsItsOwnClassThroughEveryBase) {
  ASSERT_EQ(std::size(raiseTable), 93u);
  for (const RaiseRow& row : raiseTable) {
    SCOPED_TRACE(row.name);
    row.check(row.name);
  }
}

TEST_F(GraphErrorRaise, AThrowingHookReplacesTheGraphError) {
  const std::size_t shownBefore = zkhost::ErrorHookLog::total();
  // Set up before the try block, so the hook throws for the single raise below. The guard stays
  // alive until the test ends.
  zkhost::ErrorHookThrowsGuard throwing;
  try {
    graphs::raiseVertexIDOutOfRange(graphs::VertexIDOutOfRange(7u, 0u, 5u));
  } catch (const IMsgIDException& error) {
    ADD_FAILURE() << "the graph error was thrown: " << error.errorIdText();
  } catch (const cx::except::HostError& hookError) {
    // The identifier tells the hook's own error from any other HostError.
    EXPECT_EQ(hookError.identifier(), zkhost::errorHookThrewId);
  }
  // The hook was shown the built error before it threw.
  EXPECT_EQ(zkhost::ErrorHookLog::total(), shownBefore + 1);
  EXPECT_EQ(zkhost::ErrorHookLog::last().errorId, "ZELKOR:graphs:VertexIDOutOfRange");
}

TEST_F(GraphErrorRaise, IdWithoutArgumentsRaisesAnEmptyList) {
  try {
    graphs::raiseEmptyGraph(graphs::EmptyGraph());
  } catch (const IMsgIDException& error) {
    EXPECT_TRUE(error.messageObject().arguments.empty());
    EXPECT_EQ(error.errorIdText(), "ZELKOR:graphs:EmptyGraph");
  }
}

TEST_F(GraphErrorRaise, ExceptionPointersKeepTheType) {
  boost::exception_ptr boostCaught;
  std::exception_ptr stdCaught;
  try {
    graphs::raiseDullGraph(graphs::DullGraph(1u, 2u));
  } catch (...) {
    // Both pointers must be taken inside the handler, where there is still a current exception to
    // capture.
    boostCaught = boost::current_exception();
    stdCaught = std::current_exception();
  }
  // Both outlive the handler; the Boost one is a clone made through clone_base.
  try {
    boost::rethrow_exception(boostCaught);
  } catch (const graphs::GraphError<graphs::DullGraph>& error) {
    // Comparing with a freshly built message shows that the arguments survived the cloning, not
    // just the type.
    EXPECT_EQ(error.messageObject(), graphs::DullGraph(1u, 2u));
  } catch (...) {
    ADD_FAILURE() << "boost::exception_ptr lost the type";
  }
  try {
    std::rethrow_exception(stdCaught);
  } catch (const graphs::GraphError<graphs::DullGraph>& error) {
    EXPECT_EQ(error.errorIdText(), "ZELKOR:graphs:DullGraph");
  } catch (...) {
    ADD_FAILURE() << "std::exception_ptr lost the type";
  }
}

TEST_F(GraphErrorRaise, WhatAnswersTheSameTextOnEveryCall) {
  try {
    graphs::raiseBadVertexID(graphs::BadVertexID(4u));
  } catch (const std::exception& error) {
    const char* first = error.what();
    // Compares addresses, not characters: the second call must return the same buffer and leave it
    // in place, or the first pointer would dangle.
    EXPECT_EQ(error.what(), first);  // callers may keep the pointer
    EXPECT_STREQ(first, "Vertex 4 is no longer part of the graph.");
  }
}

}  // namespace
