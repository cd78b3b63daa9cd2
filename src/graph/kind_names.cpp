// The kind names of the two storage types, set by static initialisation. Graph type names
// ("DirectedGraph", "UndirectedGraph") and the traversal registries are built on them.
#include "graph/graph.hpp"

template <>
const char* const gphGraph<UndirectedGraph>::kindName = "Undirected";
template <>
const char* const gphGraph<DirectedGraph>::kindName = "Directed";
