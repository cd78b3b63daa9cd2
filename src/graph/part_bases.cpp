// The out-of-line destructors of the graph and part interfaces.
#include "graph/edge_part_base.hpp"
#include "graph/graph_base.hpp"
#include "graph/vertex_part_base.hpp"

gphGraphBase::~gphGraphBase() = default;
gphVertexBase::~gphVertexBase() = default;
gphEdgeBase::~gphEdgeBase() = default;
