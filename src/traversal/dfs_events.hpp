// The events of a depth-first search that a DFSVisitor reports, and the load-time texts that
// name them.
//
// ZK_DFS_EVENTS lists the eight events in index order: the event's name (as scripts write it),
// the member of the search's visitor interface that reports it, and whether it concerns a
// Vertex or an Edge. The index of an event is its number and the index of its callback slot;
// the enum, the name table and the callback visitor's members are all made from this list.
#pragma once

#include <string>
#include <vector>

// X(Name, visitor member, part kind)
#define ZK_DFS_EVENTS(X)                           \
  X(InitializeVertex, initialize_vertex, Vertex)   \
  X(StartVertex, start_vertex, Vertex)             \
  X(DiscoverVertex, discover_vertex, Vertex)       \
  X(ExamineEdge, examine_edge, Edge)               \
  X(TreeEdge, tree_edge, Edge)                     \
  X(BackEdge, back_edge, Edge)                     \
  X(ForwardCrossEdge, forward_or_cross_edge, Edge) \
  X(FinishVertex, finish_vertex, Vertex)

enum class DfsEvent : unsigned {
#define ZK_DFS_EVENT_ENUM(Name, Member, Part) Name,
  ZK_DFS_EVENTS(ZK_DFS_EVENT_ENUM)
#undef ZK_DFS_EVENT_ENUM
};

// The number of events, and so of callback slots.
inline constexpr unsigned kDfsEventCount = 0
#define ZK_DFS_EVENT_COUNT(Name, Member, Part) +1
    ZK_DFS_EVENTS(ZK_DFS_EVENT_COUNT)
#undef ZK_DFS_EVENT_COUNT
    ;

constexpr unsigned eventIndex(DfsEvent event) noexcept { return static_cast<unsigned>(event); }

// The event names in index order, then the sentinel "No Such Event", which names no event.
inline constexpr const char* dfsEventNameTable[kDfsEventCount + 1] = {
#define ZK_DFS_EVENT_NAME(Name, Member, Part) #Name,
    ZK_DFS_EVENTS(ZK_DFS_EVENT_NAME)
#undef ZK_DFS_EVENT_NAME
        "No Such Event"};

// Built when the library is loaded, destroyed when it is unloaded (the list first, then the
// search name): "depth first", and the nine texts of dfsEventNameTable.
extern const std::string dfsSearchName;
extern const std::vector<std::string> dfsEventNames;
// The class name of the visitor, "DFSVisitor", as its errors name it.
inline constexpr const char* dfsVisitorClassName = "DFSVisitor";

// The index (0 to 7) of the event whose name equals `name` exactly, case included. Any other
// text, the sentinel among them, raises InvalidVisitEvent(name, "depth first").
unsigned eventIndexFromName(const std::string& name);
