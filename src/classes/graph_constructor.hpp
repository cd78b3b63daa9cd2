// Construction of Graph objects: the arguments of a host call of the constructor turned into the
// graph of the new object's handle.
#pragma once

#include "graph/graph_handle.hpp"
#include "vx/vx.hpp"
#include "zdyn/zdyn.hpp"

// Graph(), Graph("directed", tf), Graph("directed", tf, x) and Graph("directed", tf, x, y), the
// option anywhere among up to four arguments.
void constructGraph(gphGraphHandle* handle, int nrhs, const DYNValue* prhs);

// Builds the handle's new graph from an edge matrix (N-by-2 or 2-by-N) and the optional arrays
// (null when absent): InitMatrixWrongDims and InitMatrixWrongShape for a matrix of another
// shape, then the handle check, then the IDs of the matrix, each read as every ID is (a fraction
// truncated toward zero), and room for the vertices 0 to its largest ID, before addEdgeVector
// adds anything.
void initFromEdgeVector(gphGraphHandle* handle, const vxArray* edgeVector,
                        const vxArray* vertexValues, const vxArray* edgeValues,
                        const vxArray* vertexData, const vxArray* edgeData);
