// Names: DYNString, DYNNameID and the dictionary that interns them.
#include "zdyn/name_dictionary.hpp"

#include "zdyn/counters.hpp"
#include "zdyn/zdyn.hpp"

namespace zdyndetail {

NameDictionary& NameDictionary::instance() {
  // Never destroyed: name texts must outlive every static object that may still ask for one
  // while the process shuts down.
  static NameDictionary* dictionary = new NameDictionary;
  return *dictionary;
}

std::uint32_t NameDictionary::intern(const std::string& text) {
  auto found = ids_.find(text);
  if (found != ids_.end()) return found->second;
  const auto id = static_cast<std::uint32_t>(texts_.size());
  texts_.push_back(text);
  ids_.emplace(text, id);
  return id;
}

const char* NameDictionary::text(std::uint32_t id) const noexcept {
  return id < texts_.size() ? texts_[id].c_str() : "";
}

}  // namespace zdyndetail

DYNString::DYNString(const char* text) : text_(text ? text : "") {}

DYNString::DYNString(const DYNString& first, char separator, const DYNString& second)
    : text_(first.text_ + separator + second.text_) {}

DYNNameID::DYNNameID(const char* text)
    : id_(zdyndetail::NameDictionary::instance().intern(text ? text : "")) {
  ++zdyndetail::counters().nameIds;
}

DYNNameID::DYNNameID(const DYNString& text)
    : id_(zdyndetail::NameDictionary::instance().intern(text.c_str())) {
  ++zdyndetail::counters().nameIds;
}

const char* DYNDictionary::getString(const DYNNameID& id) {
  return zdyndetail::NameDictionary::instance().text(id.value());
}
