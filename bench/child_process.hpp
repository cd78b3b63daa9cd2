// Starting this benchmark program again as a child process and reading what it writes.
//
// The child is the same binary (/proc/self/exe) with the given arguments; it inherits the CPU
// affinity of this process, so `taskset` pins both alike. Its standard output comes back as
// text; its standard error goes where this process's goes.
#pragma once

#include <string>
#include <vector>

namespace zkbench {

struct ChildOutput {
  std::string text;        // everything the child wrote to its standard output
  bool started = true;     // false when no child could be started (text then says why)
  bool succeeded = false;  // the child exited with status 0
};

ChildOutput runThisProgram(const std::vector<std::string>& arguments);

}  // namespace zkbench
