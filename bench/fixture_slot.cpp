#include "fixture_slot.hpp"

namespace zkbench {
namespace detail {

FixtureSlot& fixtureSlot() {
  static FixtureSlot slot;
  return slot;
}

}  // namespace detail
}  // namespace zkbench
