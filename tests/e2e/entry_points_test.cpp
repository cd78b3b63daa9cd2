// The library's exports as a host sees them, and the start-up loop they run.
//
// Start-up happens once per process, so every test that must see it happen (or must see the
// library before it) runs its body in a fresh process: a re-executed copy of this test binary
// that runs only that test (a death test in the "threadsafe" style, exiting with the number of
// failed checks). Nothing else in that process has loaded or initialised a plug-in.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cx/except.hpp"
#include "plugins/bindingprobe/probe_state.hpp"
#include "ux/ux_host.hpp"
#include "zdyn/zdyn_host.hpp"
#include "zkhost/zkhost.hpp"

namespace {

// The host's view of the function-table record.
struct FunctionEntry {
  // Null, together with a null function, in the entry that ends the list.
  const char* name;
  void (*function)();
};
// The plug-in's pointer is reinterpreted as this type, so the order and width of the fields must
// match the record the library exports; nothing checks this at compile time.
struct FunctionTable {
  // Carries no count: a reader walks the entries until it meets the terminator.
  const FunctionEntry* functions;
  std::uint32_t interfaceId;
  // Seconds since 1970 in UTC; as an unsigned 32-bit value it reaches into February 2106.
  std::uint32_t buildTime;
  std::uint32_t reserved[3];
};

using VoidFunction = void (*)();
using TableFunction = const FunctionTable* (*)();

constexpr const char* kInit = "ZLInitialize_libzkzdyn_boost_graph";
constexpr const char* kTerminate = "ZLTerminate_libzkzdyn_boost_graphs";
constexpr const char* kQuery = "QueryZLFcnTable_libzkzdyn_boost_graph";
// This name and the build date's belong to variables, not functions. The symbol's address is that
// of a `const char*`, so reading the text takes one more dereference.
constexpr const char* kVersion = "libzkzdyn_boost_graph_version";
constexpr const char* kBuildDate = "libzkzdyn_boost_graph_build_date";

// The cast is unchecked, so T has to fit the symbol: a function pointer type for a function,
// `const char* const*` for the two text variables.
template <class T>
T symbolOf(void* plugin, const char* name) {
  return reinterpret_cast<T>(zkhost::pluginSymbol(plugin, name));
}

// Checks collected in a fresh process; the process exits with their count.
class FreshProcessChecks {
 public:
  // Records a failure and carries on, so one run reports every broken expectation that it reaches.
  // The text goes to stderr because only the exit status decides the result in the parent process.
  void check(bool ok, const std::string& what) {
    if (!ok) {
      ++failures_;
      std::fprintf(stderr, "failed: %s\n", what.c_str());
    }
  }
  [[noreturn]] void finish() {
    std::fflush(stderr);
    std::exit(failures_);  // exit, not _exit: the leak check runs in this process too
  }

 private:
  int failures_ = 0;
};

// The body runs only in the child process, so the start-up it triggers leaves the parent's
// plug-ins and counters untouched. `finish` does not return, which means the statement ends by
// exiting, and status 0 requires that no check failed.
#define EXPECT_IN_FRESH_PROCESS(body)                       \
  do {                                                      \
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe"; \
    EXPECT_EXIT(                                            \
        {                                                   \
          FreshProcessChecks checks;                        \
          body(checks);                                     \
          checks.finish();                                  \
        },                                                  \
        ::testing::ExitedWithCode(0), "");                  \
  } while (0)

// Compares two snapshots field by field. Equal snapshots taken around a call show that it made
// none of the counted host calls.
bool sameCounters(const ZdynCallCounters& a, const ZdynCallCounters& b) {
  return a.nameIds == b.nameIds && a.packageLookups == b.packageLookups &&
         a.classRegistrations == b.classRegistrations && a.classLookups == b.classLookups &&
         a.objectsCreated == b.objectsCreated;
}

// Names come in the order in which the host lists the classes, so comparing the result with a
// vector tests registration order as well. The callers create the package beforehand.
std::vector<std::string> classNames(const char* package) {
  std::vector<std::string> names;
  for (DYNClass* cls : zdynPackageClasses(DYNPackage::getPackage(DYNNameID(package)))) {
    names.push_back(zdynClassShortName(cls));
  }
  return names;
}

// Dot-separated decimal fields: "1.0.0.0" has four.
int decimalFieldCount(const std::string& text) {
  // A field is counted at its first digit, so "10.2.33" gives 3 however many digits each field
  // has.
  int fields = 0;
  bool inField = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      if (!inField) ++fields;
      inField = true;
    } else if (c == '.' && inField) {
      // A dot is accepted only straight after a digit. The second dot of "1..0" and the leading
      // dot of ".1" therefore fall through to -1.
      inField = false;
    } else {
      return -1;
    }
  }
  // Still being inside a field means the text ended in a digit. "1.0." has counted two fields by
  // now but ends outside one, and so does the empty text, so both give -1.
  return inField ? fields : -1;
}

// "Mmm dd yyyy": an English month, the day as two characters (a blank before a single digit),
// a four-digit year.
bool isDateText(const std::string& text) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
  // The length test has to come first: the indexes used here and below, up to 10, are valid only
  // for a text of 11 characters.
  if (text.size() != 11 || text[3] != ' ' || text[6] != ' ') return false;
  bool month = false;
  for (const char* m : kMonths) month = month || text.compare(0, 3, m) == 0;
  // A single digit needs a blank before it and may not be 0; otherwise the first character must be
  // 1 to 3. "Jan 01 1970" fails because its day starts with 0. Only the form is judged, not the
  // length of the month.
  const bool day = (text[4] == ' ' && digit(5) && text[5] != '0') ||
                   (text[4] >= '1' && text[4] <= '3' && digit(5));
  return month && day && digit(7) && digit(8) && digit(9) && digit(10);
}

// "Mmm dd yyyy" of a time stamp's UTC day.
std::string utcDateText(std::uint32_t secondsSince1970) {
  const std::time_t t = static_cast<std::time_t>(secondsSince1970);
  std::tm utc{};
  // Converts to UTC whatever the machine's time zone, and writes into the local struct instead of
  // shared static storage.
  gmtime_r(&t, &utc);
  // Room for the 11 characters of the date and the terminating null.
  char text[16];
  // `%e` pads a one-digit day with a blank, the form `isDateText` requires; `%d` would write "01".
  std::strftime(text, sizeof text, "%b %e %Y", &utc);
  return text;
}

// --- The exports ---------------------------------------------------------------------------------

TEST(EntryPoints, AllFiveAreExportedUnderTheirCNames) {
  void* plugin = zkhost::openPlugin(ZK_PLUGIN_PATH);
  for (const char* name : {kInit, kTerminate, kQuery, kVersion, kBuildDate}) {
    SCOPED_TRACE(name);
    // Asks `dlsym` directly, so a missing export shows up as a null pointer and the loop still
    // goes on to the other names.
    EXPECT_NE(dlsym(plugin, name), nullptr);
  }
  // Nothing of the library's own leaks out under a C++ name.
  EXPECT_EQ(dlsym(plugin, "libraryInitialized"), nullptr);
}

TEST(EntryPoints, VersionTextHasFourDecimalFields) {
  void* plugin = zkhost::openPlugin(ZK_PLUGIN_PATH);
  const char* const* version = symbolOf<const char* const*>(plugin, kVersion);
  // Both levels are asserted, not merely expected, because the next lines dereference them.
  ASSERT_NE(version, nullptr);
  ASSERT_NE(*version, nullptr);
  EXPECT_EQ(decimalFieldCount(*version), 4) << *version;
}

TEST(EntryPoints, BuildDateIsTheUtcDayOfTheTablesTimeStamp) {
  void* plugin = zkhost::openPlugin(ZK_PLUGIN_PATH);
  const char* const* date = symbolOf<const char* const*>(plugin, kBuildDate);
  ASSERT_NE(date, nullptr);
  ASSERT_NE(*date, nullptr);
  EXPECT_TRUE(isDateText(*date)) << '"' << *date << '"';
  const FunctionTable* table = symbolOf<TableFunction>(plugin, kQuery)();
  // One side is a `std::string`, so this compares the characters and not the pointers.
  EXPECT_EQ(*date, utcDateText(table->buildTime));
  // A real stamp: after this code was written and not in the future.
  EXPECT_GT(table->buildTime, 1704067200u);  // 2024-01-01
  // Allows the stamp to be up to a minute ahead of the clock. The sum is made in 64 bits, so
  // adding 60 cannot wrap as it could in 32.
  EXPECT_LE(table->buildTime, static_cast<std::uint64_t>(std::time(nullptr)) + 60);
}

TEST(EntryPoints, TheTestsFormatCheckersAgreeWithTheHostsDates) {
  struct Case {
    std::uint32_t seconds;
    const char* text;
  };
  // The ends of the 32-bit range and a leap day: 0 is the first second of 1970, and 4294967295 is
  // the largest stamp the table can hold.
  const Case cases[] = {
      {0, "Jan  1 1970"}, {951782400, "Feb 29 2000"}, {4294967295u, "Feb  7 2106"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(utcDateText(c.seconds), c.text);
    EXPECT_TRUE(isDateText(c.text));
  }
  // In turn: a zero-padded day, a text one character short, a lower-case month, a two-digit year
  // and an unknown month.
  for (const char* bad : {"Jan 01 1970", "Jan 1 1970", "jan  1 1970", "Jan  1 70", "Foo 12 2000"}) {
    EXPECT_FALSE(isDateText(bad)) << bad;
  }
  EXPECT_EQ(decimalFieldCount("1.0.0.0"), 4);
  EXPECT_EQ(decimalFieldCount("10.2.33"), 3);
  for (const char* bad : {"", "1..0", "1.0.", ".1", "1.a"})
    EXPECT_EQ(decimalFieldCount(bad), -1) << bad;
}

// --- Before and after start-up
// ----------------------------------------------------------------------

void exportsBeforeAndAfterStartUp(FreshProcessChecks& checks) {
  void* plugin = zkhost::openPlugin(ZK_PLUGIN_PATH);
  auto init = symbolOf<VoidFunction>(plugin, kInit);
  auto terminate = symbolOf<VoidFunction>(plugin, kTerminate);
  auto query = symbolOf<TableFunction>(plugin, kQuery);

  // Before: the table is there and shut-down does nothing.
  const FunctionTable* before = query();
  checks.check(before != nullptr, "a table before start-up");
  checks.check(before->functions != nullptr, "a function list");
  checks.check(before->functions[0].name == nullptr && before->functions[0].function == nullptr,
               "the list holds its terminator only");
  checks.check(before->reserved[0] == 0 && before->reserved[1] == 0 && before->reserved[2] == 0,
               "the last three words are 0");
  // Taken after loading, so whatever loading itself did is not charged to the calls that follow.
  const ZdynCallCounters atLoad = zdynCallCounters();
  const std::size_t requestsAtLoad = uxLoadLibraryRequests().size();
  terminate();
  terminate();
  checks.check(sameCounters(zdynCallCounters(), atLoad), "shut-down before start-up calls nothing");
  checks.check(uxLoadLibraryRequests().size() == requestsAtLoad, "and loads nothing");

  // The start-up: one package lookup, the library "graphs" asked for once.
  init();
  const ZdynCallCounters afterInit = zdynCallCounters();
  checks.check(afterInit.packageLookups == atLoad.packageLookups + 1, "one package lookup");
  const std::vector<std::string> requests = uxLoadLibraryRequests();
  checks.check(requests.size() == requestsAtLoad + 1 && requests.back() == "graphs",
               "uxLoadLibrary asked for \"graphs\"");
  // Compares addresses: the query must return the very same record, not an equal copy.
  checks.check(query() == before, "the same table after start-up");
  checks.check(std::string(symbolOf<const char* const*>(plugin, kVersion)[0]).size() > 0,
               "version readable");

  // Again: nothing at all.
  init();
  // A shut-down between two start-ups does not re-arm them: the last call must do as little as the
  // one before it.
  terminate();
  init();
  checks.check(sameCounters(zdynCallCounters(), afterInit),
               "a second start-up registers nothing and calls nothing of the host");
  checks.check(uxLoadLibraryRequests().size() == requests.size(), "and loads nothing");
  checks.check(query() == before, "the same table at the end");
}

TEST(EntryPoints, StartUpRunsOnceAndTheOtherExportsChangeNothing) {
  EXPECT_IN_FRESH_PROCESS(exportsBeforeAndAfterStartUp);
}

TEST(EntryPoints, ASessionAfterStartUpFindsTheSameTable) {
  zkhost::Session session(ZK_PLUGIN_PATH);
  const FunctionTable* table = symbolOf<TableFunction>(session.plugin(), kQuery)();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->functions[0].name, nullptr);
  EXPECT_EQ(table, symbolOf<TableFunction>(session.plugin(), kQuery)());
  // Further start-ups of a running library do nothing.
  const ZdynCallCounters before = zdynCallCounters();
  const std::size_t requests = uxLoadLibraryRequests().size();
  symbolOf<VoidFunction>(session.plugin(), kInit)();
  EXPECT_TRUE(sameCounters(zdynCallCounters(), before));
  EXPECT_EQ(uxLoadLibraryRequests().size(), requests);
}

// --- The start-up loop, with the probe's classes
// ---------------------------------------------------------

void classesAreOfferedInTableOrderOnce(FreshProcessChecks& checks) {
  // The package has to exist before the start-up runs; without it no class would be registered, as
  // the absent-package test below shows.
  zdynCreatePackage(kTrioPackage);
  void* probe = zkhost::openPlugin(ZK_BINDINGPROBE_PATH);
  const ZdynCallCounters before = zdynCallCounters();
  symbolOf<VoidFunction>(probe, kTrioInit)();
  // Vector equality is order-sensitive, so the same three names in another order would fail.
  checks.check(classNames(kTrioPackage) == std::vector<std::string>{"First", "Second", "Third"},
               "First, Second, Third registered in this order");
  checks.check(zdynCallCounters().classRegistrations == before.classRegistrations + 3, "each once");
  checks.check(uxLoadLibraryRequests().back() == "bindingprobe.trio", "the library asked for");
}

TEST(StartUpLoop, ClassesAreOfferedInTableOrderOnce) {
  EXPECT_IN_FRESH_PROCESS(classesAreOfferedInTableOrderOnce);
}

// Makes one registration fail and then starts up again with the fault removed. A start-up that
// ended in an error still counts as done, so the package stays partly filled: two classes, with no
// third added later.
void aFailedRegistrationIsNeverRetried(FreshProcessChecks& checks) {
  zdynCreatePackage(kTrioPackage);
  void* probe = zkhost::openPlugin(ZK_BINDINGPROBE_PATH);
  auto init = symbolOf<VoidFunction>(probe, kTrioInit);
  // Taken before the start-up because the library request comes after the registrations; an error
  // thrown there must leave this count unchanged.
  const std::size_t requests = uxLoadLibraryRequests().size();
  // Counts from 1: First and Second succeed, and Third is the one that fails.
  zdynFailRegistrationAt(3);
  bool failed = false;
  try {
    init();
  } catch (const cx::except::HostError& e) {
    failed = e.identifier().find("registrationFailed") != std::string::npos;
  }
  // Disarmed before the second start-up, so that its doing nothing cannot be put down to the
  // injected failure.
  zdynFailRegistrationAt(0);
  checks.check(failed, "the host's registration error leaves the start-up");
  checks.check(classNames(kTrioPackage) == std::vector<std::string>{"First", "Second"},
               "the classes registered before the failure stay");
  checks.check(uxLoadLibraryRequests().size() == requests, "nothing after the failure ran");

  const ZdynCallCounters afterFailure = zdynCallCounters();
  // Called outside a `try`: an error repeated here would escape the body and fail the test.
  init();
  checks.check(sameCounters(zdynCallCounters(), afterFailure), "a new start-up does nothing");
  checks.check(classNames(kTrioPackage).size() == 2, "and registers nothing");
  checks.check(uxLoadLibraryRequests().size() == requests, "and loads nothing");
}

TEST(StartUpLoop, AFailedRegistrationIsNeverRetried) {
  EXPECT_IN_FRESH_PROCESS(aFailedRegistrationIsNeverRetried);
}

// Unlike the two trio tests, this one creates no package before starting up.
void aHostWithoutThePackageGetsNoClasses(FreshProcessChecks& checks) {
  void* probe = zkhost::openPlugin(ZK_BINDINGPROBE_PATH);
  const ZdynCallCounters before = zdynCallCounters();
  symbolOf<VoidFunction>(probe, kAbsentInit)();
  const ZdynCallCounters after = zdynCallCounters();
  checks.check(after.packageLookups == before.packageLookups + 1, "the package was looked up");
  checks.check(after.classRegistrations == before.classRegistrations, "nothing registered");
  // The lookup must not create the package as a side effect; it is still null when asked for
  // afterwards.
  checks.check(DYNPackage::getPackage(DYNNameID(kAbsentPackage)) == nullptr, "no package made");
  checks.check(uxLoadLibraryRequests().back() == "bindingprobe.absent",
               "the start-up still asks for its library");
}

TEST(StartUpLoop, AHostWithoutThePackageGetsNoClasses) {
  EXPECT_IN_FRESH_PROCESS(aHostWithoutThePackageGetsNoClasses);
}

}  // namespace
