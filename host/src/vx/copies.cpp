// Copies and release. A shared-data copy is a second header over the same storage; a deep
// copy owns new storage with new members. Out of memory answers null. Each copy of a non-null
// array counts once as an array creation for fault injection.
#include <cstdlib>

#include "internal/fault_points.hpp"
#include "storage.hpp"
#include "vx/vx.hpp"

using namespace vxdetail;

namespace {

bool copyFails() noexcept { return zkfaultsdetail::faultAt(zkfaults::FaultSite::ArrayCreation); }

}  // namespace

vxArray* vxDuplicateArray(const vxArray* a) {
  if (!a || copyFails()) return nullptr;
  return nullOnBadAlloc([&] { return deepCopy(a); });
}

vxArray* vxCreateSharedDataCopy(const vxArray* a) {
  if (!a || copyFails()) return nullptr;
  return nullOnBadAlloc([&] { return newSharedHeader(a); });
}

void vxDestroyArray(vxArray* a) {
  if (!a) return;
  delete a;  // the last header of a storage takes its members and references with it
  headerDestroyed();
}

void vxFree(void* p) { std::free(p); }

namespace matrix {
namespace detail {

vxArray* deep_copy(const vxArray* a) { return vxDuplicateArray(a); }
vxArray* shared_copy(const vxArray* a) { return vxCreateSharedDataCopy(a); }

}  // namespace detail
}  // namespace matrix
