// The undirected kind: every member of the graph and part templates, instantiated once here.
#include "graph/edge_part_impl.hpp"
#include "graph/graph_adders_impl.hpp"
#include "graph/graph_apply_traversal_impl.hpp"
#include "graph/graph_closure_impl.hpp"
#include "graph/graph_part_property_impl.hpp"
#include "graph/graph_queries_impl.hpp"
#include "graph/graph_records_impl.hpp"
#include "graph/graph_removers_impl.hpp"
#include "graph/graph_search_impl.hpp"
#include "graph/graph_table_impl.hpp"
#include "graph/graph_traversals_impl.hpp"
#include "graph/vertex_part_impl.hpp"

template class gphGraph<UndirectedGraph>;
template class gphVertex<UndirectedGraph>;
template class gphEdge<UndirectedGraph>;
