// What the hostprobe plug-in offers its tests: its package, its initialisation function and the
// counters it exports (read through dlsym). Tests include this header for the names only.
#pragma once

#include <cstddef>

#define HOSTPROBE_PACKAGE "zelkor.test.hostprobe"
#define HOSTPROBE_INIT "ZLInitialize_libzkhostprobe"

// std::size_t hostprobe_destroyCount(): natives deleted by destroyInstance, of any probe class.
#define HOSTPROBE_DESTROY_COUNT "hostprobe_destroyCount"
// std::size_t hostprobe_liveCount(): natives alive.
#define HOSTPROBE_LIVE_COUNT "hostprobe_liveCount"
// std::size_t hostprobe_releaseCount(const char* property): calls of the property's release.
#define HOSTPROBE_RELEASE_COUNT "hostprobe_releaseCount"

using HostprobeCounter = std::size_t (*)();
using HostprobeReleaseCounter = std::size_t (*)(const char* property);
