// The library's exports: the start-up and shut-down functions, the function table and the
// version and build-date texts. Everything else reaches the host through the classes that the
// start-up registers (library_classes.def).
//
// The plug-in is built with hidden visibility; these five names alone are exported, with C
// linkage so that the host finds them undecorated.
#include <array>
#include <cstdint>

#include "bridge/build_stamp.hpp"  // generated: ZK_BUILD_EPOCH
#include "bridge/library_classes.hpp"

#define ZK_LIBRARY_EXPORT __attribute__((visibility("default")))

// --- The function table --------------------------------------------------------------------

// An entry of the list of functions the library offers the host directly; the list ends with
// an entry of two nulls. This library offers none.
struct ZLFunctionEntry {
  const char* name;
  void (*function)();
};

struct ZLFunctionTable {
  const ZLFunctionEntry* functions;
  std::uint32_t interfaceId;  // the host interface the table is written for
  std::uint32_t buildTime;    // seconds since 1970-01-01 00:00 UTC
  std::uint32_t reserved[3];
};

namespace {

// The host-interface word the library declares (the host reads it, the library does not).
constexpr std::uint32_t kHostInterfaceId = 0x5A4C0001u;  // "ZL", interface 1

static_assert(ZK_BUILD_EPOCH <= 0xFFFFFFFFull, "the build time stamp fits its 32-bit word");
constexpr std::uint32_t kBuildTime = static_cast<std::uint32_t>(ZK_BUILD_EPOCH);

constexpr ZLFunctionEntry kNoFunctions[] = {{nullptr, nullptr}};
constexpr ZLFunctionTable libraryFunctionTable = {
    kNoFunctions, kHostInterfaceId, kBuildTime, {0, 0, 0}};

// --- The build date ------------------------------------------------------------------------

// "Mmm dd yyyy" (a blank before a single-digit day) of the build time stamp's UTC day, so the
// date and the time stamp of the table always agree.
constexpr std::array<char, 12> buildDateText(std::uint32_t secondsSince1970) {
  // Civil date from a day count (proleptic Gregorian calendar, eras of 400 years).
  const std::int64_t days = secondsSince1970 / 86400 + 719468;
  const std::int64_t era = days / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // March = 0
  const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

  constexpr const char* kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  std::array<char, 12> text{};
  for (int i = 0; i < 3; ++i) text[i] = kMonths[(month - 1) * 3 + i];
  text[3] = ' ';
  text[4] = day < 10 ? ' ' : static_cast<char>('0' + day / 10);
  text[5] = static_cast<char>('0' + day % 10);
  text[6] = ' ';
  for (int i = 0; i < 4; ++i) {
    std::int64_t rest = year;
    for (int k = 3; k > i; --k) rest /= 10;
    text[7 + i] = static_cast<char>('0' + rest % 10);
  }
  text[11] = '\0';
  return text;
}

constexpr std::array<char, 12> kBuildDate = buildDateText(kBuildTime);
static_assert(buildDateText(0)[0] == 'J' && buildDateText(0)[4] == ' ' &&
                  buildDateText(0)[5] == '1' && buildDateText(0)[10] == '0',
              "Jan  1 1970");

// --- Start-up state ------------------------------------------------------------------------

// Set at the start of the first ZLInitialize call and never cleared. A plain byte without a
// lock: the host calls its plug-ins' start-up from one thread.
bool libraryInitialized = false;

}  // namespace

// --- Load-time static data -------------------------------------------------------------------
// Besides the records above, the library's process-wide data built at load, independent of the
// start-up: the kind names of the two graph types (graph/kind_names.cpp; constant texts, so
// they are set before any code runs), and the depth-first visitor's search name "depth first"
// and list of event names (traversal/dfs_events.cpp, the name first, so that their construction
// at load and their reverse destruction at unload keep that order within one translation unit).

extern "C" {

ZK_LIBRARY_EXPORT extern const char* const libzkzdyn_boost_graph_version;
ZK_LIBRARY_EXPORT extern const char* const libzkzdyn_boost_graph_build_date;

// Registers the library's classes with the host's package; only the first call does anything.
ZK_LIBRARY_EXPORT void ZLInitialize_libzkzdyn_boost_graph() {
  initializeLibraryOnce(libraryInitialized,
                        {"zelkor.internal.container.graph", libraryClassFactories(), "graphs"});
}

// Nothing to undo: the classes stay registered with the host until it unloads the package.
ZK_LIBRARY_EXPORT void ZLTerminate_libzkzdyn_boost_graphs() {}

// The same constant record before and after the start-up.
ZK_LIBRARY_EXPORT const ZLFunctionTable* QueryZLFcnTable_libzkzdyn_boost_graph() {
  return &libraryFunctionTable;
}

}  // extern "C"

// Four dot-separated decimal fields.
const char* const libzkzdyn_boost_graph_version = ZK_VERSION_TEXT;
const char* const libzkzdyn_boost_graph_build_date = kBuildDate.data();
