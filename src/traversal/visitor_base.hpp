// gphVisitorBase: the native visitor objects behind the host's visitor classes. A visitor is
// known to the traversal registries by its type name and lends the traversal its callback
// slots, one per event of its search.
#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "traversal/visitor_record.hpp"

// Slot i holds the record of event i; an empty slot collects nothing for its event.
using CallbackSlots = std::vector<boost::shared_ptr<zelkor_visitor>>;

class gphVisitorBase {
 public:
  gphVisitorBase() = default;
  virtual ~gphVisitorBase();

  // The first half of the registry keys: "DFSVisitor".
  virtual std::string typeName() const = 0;
  virtual CallbackSlots* callbackSlots() = 0;

  gphVisitorBase(const gphVisitorBase&) = delete;
  gphVisitorBase& operator=(const gphVisitorBase&) = delete;
};
