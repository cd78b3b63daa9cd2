// Vertex and edge parts as host objects: one new 1-by-1 object array per part.
#pragma once

#include <vector>

#include "bridge/array_holders.hpp"

class gphVertexBase;
class gphEdgeBase;

// One new object of the class named className (full name) per part, in part order, each with
// its part attached and held in a 1-by-1 object array of the class. Takes every part: those
// that a failure leaves without an object are deleted. An unknown class raises
// InternalNullPtr("makePartObjectArray", "ZDYN class").
std::vector<OwnedArray> makePartObjectArray(const std::vector<gphVertexBase*>& parts,
                                            const char* className);
std::vector<OwnedArray> makePartObjectArray(const std::vector<gphEdgeBase*>& parts,
                                            const char* className);
