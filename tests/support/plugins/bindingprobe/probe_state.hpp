// What the binding probe's class info, constructor and handlers saw, for the tests that load
// the probe. Both the probe and the tests include this header; the tests reach the probe's
// instance through its exported function `bindingProbeState`.
#pragma once

#include <cstdint>

struct BindingProbeState {
  int newInstances = 0;   // native objects made by newInstance
  int destroyed = 0;      // native objects deleted by destroyInstance
  int constructions = 0;  // construction calls
  int constructionInputs = -1;
  const void* constructedNative = nullptr;  // what the construction received
  const void* lastNewNative = nullptr;      // what newInstance answered last

  int handlerCalls = 0;
  int handlerOutputs = -1;  // nlhs the last handler received
  int handlerInputs = -1;   // nrhs the last handler received
  const void* handlerNative = nullptr;

  int labelReleases = 0;  // texts of Label given back
  int itemsReleases = 0;  // arrays of Items given back
  const void* lastReleasedItems = nullptr;
  const void* lastIssuedItems = nullptr;
};

using BindingProbeStateFunction = BindingProbeState* (*)();

// Short and full names the probe registers.
inline constexpr const char* kProbePackage = "zktest.bindingprobe";
inline constexpr const char* kProbeClass = "zktest.bindingprobe.Probe";
inline constexpr const char* kProbeInit = "ZLInitialize_bindingprobe";
// Three empty classes "First", "Second", "Third", offered in that order.
inline constexpr const char* kTrioPackage = "zktest.bindingprobe.trio";
inline constexpr const char* kTrioInit = "ZLInitialize_bindingprobe_trio";
// A start-up whose package the host never has.
inline constexpr const char* kAbsentPackage = "zktest.bindingprobe.absent";
inline constexpr const char* kAbsentInit = "ZLInitialize_bindingprobe_absent";
