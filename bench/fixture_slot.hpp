// One slot for the large fixtures (graphs of a million vertices and more).
//
// A benchmark asks for its fixture by key. The slot keeps the fixture it made last, so the
// benchmarks that run one after the other on the same graph share it; another key first drops
// the fixture in the slot and then makes its own, so no more than one lives at a time.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace zkbench {

namespace detail {
struct FixtureSlot {
  std::string key;
  std::type_index type = typeid(void);
  std::shared_ptr<void> fixture;
};
FixtureSlot& fixtureSlot();
}  // namespace detail

// The fixture under `key`, made by `make()` (answering a std::unique_ptr<Fixture>) when the
// slot holds another one.
template <class Fixture, class Make>
Fixture& fixtureFor(const std::string& key, Make&& make) {
  detail::FixtureSlot& slot = detail::fixtureSlot();
  if (!slot.fixture || slot.key != key || slot.type != typeid(Fixture)) {
    slot.fixture.reset();
    slot.key.clear();
    std::unique_ptr<Fixture> made = std::forward<Make>(make)();
    slot.fixture = std::shared_ptr<Fixture>(std::move(made));
    slot.key = key;
    slot.type = typeid(Fixture);
  }
  return *static_cast<Fixture*>(slot.fixture.get());
}

}  // namespace zkbench
