// The process-wide dictionary of interned names behind DYNNameID.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

namespace zdyndetail {

class NameDictionary {
 public:
  static NameDictionary& instance();

  std::uint32_t intern(const std::string& text);
  // The text of an ID; the empty text for an ID never handed out.
  const char* text(std::uint32_t id) const noexcept;

 private:
  NameDictionary() = default;
  // A deque never moves its elements, so the texts stay where getString answered them.
  std::deque<std::string> texts_;
  std::unordered_map<std::string, std::uint32_t> ids_;
};

}  // namespace zdyndetail
