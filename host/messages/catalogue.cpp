// Lookup and rendering of catalogue texts.
#include "cx/message_catalogue.hpp"

#include <cstdint>

#include "catalogue_table.hpp"
#include "cx/utf8.hpp"

namespace cx {
namespace catalogue {
namespace {

const ComponentTable* const componentTables[] = {&graphsMessages};

const ComponentTable* findComponent(const std::string& component) {
  for (const ComponentTable* table : componentTables) {
    if (component == table->component) return table;
  }
  return nullptr;
}

struct ArgumentText : boost::static_visitor<std::string> {
  std::string operator()(std::int64_t value) const { return std::to_string(value); }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const std::wstring& text) const { return utf8::fromWide(text); }
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const char* lookup(const std::string& component, const std::string& id) {
  const ComponentTable* table = findComponent(component);
  if (!table) return nullptr;
  for (std::size_t i = 0; i < table->count; ++i) {
    if (id == table->entries[i].id) return table->entries[i].text;
  }
  return nullptr;
}

std::vector<std::string> messageIds(const std::string& component) {
  std::vector<std::string> ids;
  if (const ComponentTable* table = findComponent(component)) {
    for (std::size_t i = 0; i < table->count; ++i) ids.emplace_back(table->entries[i].id);
  }
  return ids;
}

std::string format(const std::string& text,
                   const std::vector<resource_core::MessageArgument>& arguments) {
  std::string out;
  out.reserve(text.size() + 16 * arguments.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const bool doubled = i + 1 < text.size() && text[i + 1] == c;
    if ((c == '{' || c == '}') && doubled) {
      out.push_back(c);
      i += 2;
      continue;
    }
    if (c == '{') {
      std::size_t end = i + 1;
      while (end < text.size() && isDigit(text[end])) ++end;
      if (end > i + 1 && end < text.size() && text[end] == '}') {
        // More digits than any argument count could need: no argument, shown as written.
        std::size_t n = 0;
        const bool tooLong = end - (i + 1) > 6;
        if (!tooLong) {
          for (std::size_t k = i + 1; k < end; ++k)
            n = n * 10 + static_cast<std::size_t>(text[k] - '0');
        }
        if (!tooLong && n >= 1 && n <= arguments.size()) {
          out += boost::apply_visitor(ArgumentText(), arguments[n - 1]);
        } else {
          out.append(text, i, end + 1 - i);
        }
        i = end + 1;
        continue;
      }
    }
    out.push_back(c);
    ++i;
  }
  return out;
}

std::string render(const resource_core::BaseMsgID& message) {
  if (const char* text = lookup(message.component, message.messageId)) {
    return format(text, message.arguments);
  }
  std::string out = message.component + ":" + message.messageId;
  if (!message.arguments.empty()) {
    out.push_back('(');
    for (std::size_t i = 0; i < message.arguments.size(); ++i) {
      if (i > 0) out += ", ";
      out += boost::apply_visitor(ArgumentText(), message.arguments[i]);
    }
    out.push_back(')');
  }
  return out;
}

}  // namespace catalogue
}  // namespace cx
