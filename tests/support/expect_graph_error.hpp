// Checking the component's errors in tests: run a callable and expect exactly one graph error
// with a given id and argument list (compared through the message record the error carries).
//
//   EXPECT_GRAPH_ERROR(checkRange(7, 0, 5, true), "VertexIDOutOfRange", 7, 0, 5);
//   EXPECT_GRAPH_ERROR(scalar_bool(nullptr), "InternalNullPtr", "scalar_bool", "a");
//   EXPECT_TRUE(zktest::raisesGraphError([&] { g.removeVertex(9); }, "EmptyGraph"));
//
// Integers of any type are widened to 64 bits by their own signedness, as the message builders
// do; texts may be literals or std::strings.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "cx/except.hpp"
#include "cx/resource_core.hpp"

namespace zktest {

// An expected message argument.
class ErrorArg {
 public:
  template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
  ErrorArg(I v) : value_(static_cast<std::int64_t>(v)) {}    // NOLINT: implicit by design
  ErrorArg(const char* text) : value_(std::string(text)) {}  // NOLINT
  ErrorArg(std::string text) : value_(std::move(text)) {}    // NOLINT

  const resource_core::MessageArgument& value() const noexcept { return value_; }

 private:
  resource_core::MessageArgument value_;
};

// 42, "text" or L"..." for a wide text.
inline std::string describeArgument(const resource_core::MessageArgument& argument) {
  std::ostringstream out;
  switch (argument.which()) {
    case 0:
      out << boost::get<std::int64_t>(argument);
      break;
    case 1:
      out << '"' << boost::get<std::string>(argument) << '"';
      break;
    default:
      out << "L\"(" << boost::get<std::wstring>(argument).size() << " wide characters)\"";
  }
  return out.str();
}

// "ZELKOR:graphs:VertexIDOutOfRange(2, 0, 1)"
inline std::string describeMessage(const resource_core::BaseMsgID& message) {
  std::string text = message.component + ":" + message.messageId + "(";
  for (std::size_t i = 0; i < message.arguments.size(); ++i) {
    if (i > 0) text += ", ";
    text += describeArgument(message.arguments[i]);
  }
  return text + ")";
}

inline resource_core::BaseMsgID expectedGraphMessage(const std::string& id,
                                                     const std::vector<ErrorArg>& args) {
  resource_core::BaseMsgID message("ZELKOR:graphs", id, 0);
  for (const ErrorArg& arg : args) message.arguments.push_back(arg.value());
  return message;
}

// The message record of the graph error that f raises. Anything else (no exception, another
// exception) is recorded as a test failure and answers nothing.
template <class F>
std::optional<resource_core::BaseMsgID> caughtGraphError(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const cx::except::IMsgIDException& error) {
    return error.messageObject();
  } catch (const std::exception& other) {
    ADD_FAILURE() << "expected a graph error, caught another exception: " << other.what();
    return std::nullopt;
  } catch (...) {
    ADD_FAILURE() << "expected a graph error, caught an exception of unknown type";
    return std::nullopt;
  }
  ADD_FAILURE() << "expected a graph error, nothing was raised";
  return std::nullopt;
}

// Success when f raises the graph error id with exactly these arguments, in this order. The
// list form serves tables of cases.
template <class F>
::testing::AssertionResult raisesGraphErrorWith(F&& f, const std::string& id,
                                                const std::vector<ErrorArg>& args) {
  const resource_core::BaseMsgID expected = expectedGraphMessage(id, args);
  try {
    std::forward<F>(f)();
  } catch (const cx::except::IMsgIDException& error) {
    const resource_core::BaseMsgID& raised = error.messageObject();
    if (raised == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "raised " << describeMessage(raised) << ", expected " << describeMessage(expected);
  } catch (const std::exception& other) {
    return ::testing::AssertionFailure() << "threw a non-graph exception (" << other.what()
                                         << "), expected " << describeMessage(expected);
  } catch (...) {
    return ::testing::AssertionFailure()
           << "threw an exception of unknown type, expected " << describeMessage(expected);
  }
  return ::testing::AssertionFailure() << "raised nothing, expected " << describeMessage(expected);
}
template <class F, class... A>
::testing::AssertionResult raisesGraphError(F&& f, const std::string& id, const A&... args) {
  return raisesGraphErrorWith(std::forward<F>(f), id, {ErrorArg(args)...});
}

}  // namespace zktest

// EXPECT_GRAPH_ERROR(statement, id, arguments...): the statement raises that graph error.
#define EXPECT_GRAPH_ERROR(statement, ...) \
  EXPECT_TRUE(::zktest::raisesGraphError([&] { statement; }, __VA_ARGS__))
#define ASSERT_GRAPH_ERROR(statement, ...) \
  ASSERT_TRUE(::zktest::raisesGraphError([&] { statement; }, __VA_ARGS__))
