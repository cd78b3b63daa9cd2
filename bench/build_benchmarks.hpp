// The build comparisons: addEdgeVector beside the plain build, first builds and later builds
// apart, and the heap each build adds.
#pragma once

namespace zkbench {

// The same comparisons at 250,000 / 1,000,000, 1,000,000 / 4,000,000 and 4,000,000 /
// 16,000,000 vertices / edges, registered only on request (--zk_build_scaling): the largest
// size needs about 3.5 GiB and several minutes.
void registerBuildScalingBenchmarks();

// Rounds of the build comparisons (--zk_build_rounds=N, default 3): on a busy machine more
// rounds give steadier medians.
void setBuildRounds(int rounds);

}  // namespace zkbench
