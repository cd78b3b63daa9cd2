// Graph errors are thrown out of the plug-in and caught by the host and its callers, so the
// message classes and the exception classes over them keep their type information and virtual
// tables visible outside the library, while the library hides its other symbols.
#pragma once

#define ZK_GRAPH_ERROR_VISIBLE __attribute__((visibility("default")))
