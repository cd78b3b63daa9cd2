// A job of this benchmark program run in a child process of its own, and what both sides of
// such a job share.
//
// The parent starts this program again (child_process.hpp) with one argument: a flag of the
// job's kind followed by the job encoded as text. The child runs the job and writes its report
// to standard output as lines that each begin with a word: "seconds <s>" once per timed run,
// lines of the job's own, "error <text>" when something went wrong, and "done" last. The parent
// reads those lines back; a report without "done" is a child that stopped early.
#pragma once

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.hpp"

namespace zkbench {

// Bytes of heap in use: the allocator's chunks in use, its own overhead included, and the
// blocks it mapped for large requests.
inline double heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
}

template <class Work>
double secondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The child's first and last lines of a report: one "seconds" line per run; then the error,
// if any, and "done".
inline void writeSeconds(const std::vector<double>& seconds, std::FILE* out) {
  for (const double s : seconds) std::fprintf(out, "seconds %.9f\n", s);
}
inline void writeReportEnd(const std::string& error, std::FILE* out) {
  if (!error.empty()) std::fprintf(out, "error %s\n", error.c_str());
  std::fprintf(out, "done\n");
}

// The parent's side: runs the job `flag` + `encodedJob` in a child and reads its report.
// "seconds", "error" and "done" are read here into report.seconds and report.error; every other
// line goes to readLine(word, rest of the line). `what` names the job in errors ("build").
template <class Report, class ReadLine>
Report runJobProcess(const char* flag, const std::string& encodedJob, const char* what,
                     ReadLine readLine) {
  const ChildOutput output = runThisProgram({flag + encodedJob});
  Report report;
  if (!output.started) {
    report.error = output.text;
    return report;
  }
  std::istringstream in(output.text);
  std::string word;
  bool done = false;
  while (in >> word) {
    if (word == "seconds") {
      double s = 0;
      in >> s;
      report.seconds.push_back(s);
    } else if (word == "error") {
      std::getline(in, report.error);
    } else if (word == "done") {
      done = true;
    } else {
      readLine(word, in, report);
    }
  }
  if (!done && report.error.empty())
    report.error = std::string("the ") + what + " process stopped early";
  if (report.error.empty() && !output.succeeded)
    report.error = std::string("the ") + what + " process failed";
  return report;
}

// The child's side: when an argument begins with `flag`, decodes the job after it with
// decode(text, job), runs it with runAndWrite(job, stdout), and answers true with the exit
// status in `status`; answers false when no argument asks for such a job.
template <class Job, class Decode, class RunAndWrite>
bool runJobIfAsked(int argc, char** argv, const char* flag, const char* what, Decode decode,
                   RunAndWrite runAndWrite, int& status) {
  const std::size_t flagLength = std::strlen(flag);
  for (int k = 1; k < argc; ++k) {
    if (std::strncmp(argv[k], flag, flagLength) != 0) continue;
    Job job;
    if (!decode(argv[k] + flagLength, job)) {
      std::fprintf(stdout, "error the %s job %s cannot be read\n", what, argv[k] + flagLength);
      status = 2;
      return true;
    }
    try {
      runAndWrite(job, stdout);
      status = 0;
    } catch (const std::exception& e) {
      std::fprintf(stdout, "error %s\n", e.what());
      status = 1;
    }
    std::fflush(stdout);
    return true;
  }
  return false;
}

}  // namespace zkbench
