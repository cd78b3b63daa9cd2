/*
 * Logs events under moments from 1 up; 0 means none logged.
 */
#include "graph/record_history.hpp"

void RecordHistory::noteIdReissued(unsigned id) { reissued_[id] = ++events_; }

void RecordHistory::noteEdgeRecordFreed(const void* record) { freedEdges_[record] = ++events_; }
