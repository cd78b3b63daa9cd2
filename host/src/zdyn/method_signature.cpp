#include "zdyn/zdyn.hpp"

DYNMethodSignature* DYNMethodSignature::createMethodSignature() { return new DYNMethodSignature; }

DYNMethodSignature::~DYNMethodSignature() = default;

void DYNMethodSignature::addInputType(const DYNNameID& type) { inputs_.push_back(type); }
void DYNMethodSignature::addOutputType(const DYNNameID& type) { outputs_.push_back(type); }
void DYNMethodSignature::addInputType() { open_ = true; }
