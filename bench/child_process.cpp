/*
 * Starts the running binary again with fork and execv, and collects its standard output through a
 * pipe until it ends.
 */
#include "child_process.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace zkbench {

ChildOutput runThisProgram(const std::vector<std::string>& arguments) {
  ChildOutput output;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    output.started = false;
    output.text = "no pipe to a child process";
    return output;
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>("zk_bench"));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    output.started = false;
    output.text = "no child process could be started";
    return output;
  }
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execv("/proc/self/exe", argv.data());
    // Reached only when execv fails; the status 127 then leaves succeeded false.
    _exit(127);
  }
  // While this process holds a write end, read would never report the end of the output.
  close(pipeEnds[1]);
  char buffer[4096];
  ssize_t got = 0;
  // Drained before waitpid, since a child blocked on a full pipe would never exit.
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
    output.text.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  output.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return output;
}

}  // namespace zkbench
