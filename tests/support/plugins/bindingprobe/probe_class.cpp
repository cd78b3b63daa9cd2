// The binding probe: a small plug-in built from the library's own objects that registers test
// classes through the library's class binding, so that the tests can drive every adaptor kind
// through the host runtime before the library's real classes exist.
//
// Class "Probe" (package zktest.bindingprobe): a constructor, one property of every adaptor
// value type (with and without setter and release), methods with and without answer, a method
// that calls back into the host, and one that raises a graph error.
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bridge/array_holders.hpp"
#include "bridge/class_info.hpp"
#include "bridge/library_classes.hpp"
#include "errors/graph_errors.hpp"
#include "interp/z_interpreter.hpp"
#include "plugins/bindingprobe/probe_state.hpp"
#include "vx/vx.hpp"

#define PROBE_EXPORT __attribute__((visibility("default")))

namespace {

BindingProbeState state;

struct ProbeObject {
  bool flag = false;
  unsigned count = 0;
  double value = 0.0;
  std::string label = "probe";
  OwnedArray stored;
  ~ProbeObject() { ++state.destroyed; }
};

void recordHandler(ProbeObject* native, int nlhs, int nrhs) {
  ++state.handlerCalls;
  state.handlerNative = native;
  state.handlerOutputs = nlhs;
  state.handlerInputs = nrhs;
}

// --- Construction ------------------------------------------------------------------------------

// Probe(), Probe(value) sets Value; a char argument raises WrongNumberConstructorArgs.
void constructProbe(ProbeObject* native, int nrhs, const DYNValue* prhs) {
  ++state.constructions;
  state.constructionInputs = nrhs;
  state.constructedNative = native;
  if (nrhs > 0 && vxGetClassID(prhs[0].array()) == vxCHAR_CLASS) {
    raiseWrongNumberConstructorArgs(
        ZELKOR::graphs::WrongNumberConstructorArgs("Probe", "0 or 1", nrhs));
  }
  if (nrhs > 0 && vxGetClassID(prhs[0].array()) == vxDOUBLE_CLASS) {
    native->value = *static_cast<const double*>(vxGetData(prhs[0].array()));
  }
}

// --- Properties --------------------------------------------------------------------------------

bool getFlag(ProbeObject* p) { return p->flag; }
void setFlag(ProbeObject* p, bool v) { p->flag = v; }
unsigned getCount(ProbeObject* p) { return p->count; }
void setCount(ProbeObject* p, unsigned v) { p->count = v; }
double getValue(ProbeObject* p) { return p->value; }
void setValue(ProbeObject* p, double v) { p->value = v; }

// A fresh copy of the label per read, given back through releaseLabel.
const char* getLabel(ProbeObject* p) {
  char* text = static_cast<char*>(std::malloc(p->label.size() + 1));
  std::memcpy(text, p->label.c_str(), p->label.size() + 1);
  return text;
}
void setLabel(ProbeObject* p, const char* text) { p->label = text ? text : ""; }
void releaseLabel(ProbeObject*, const char* text) {
  ++state.labelReleases;
  std::free(const_cast<char*>(text));
}

// A fresh 1-by-2 double row [count value] per read, given back through releaseItems.
vxArray* getItems(ProbeObject* p) {
  vxArray* a = vxCreateDoubleMatrix(1, 2, vxREAL);
  static_cast<double*>(vxGetData(a))[0] = p->count;
  static_cast<double*>(vxGetData(a))[1] = p->value;
  state.lastIssuedItems = a;
  return a;
}
void releaseItems(ProbeObject* p, vxArray* a) {
  ++state.itemsReleases;
  state.lastReleasedItems = a;
  freeArrayValue(p, a);
}

// The stored array itself (the object keeps it); a set stores a copy of the value.
const vxArray* getStored(ProbeObject* p) { return p->stored.get(); }
void setStored(ProbeObject* p, const vxArray* a) {
  p->stored.reset(a ? vxDuplicateArray(a) : nullptr);
}

unsigned getFixed(ProbeObject*) { return 7; }

// --- Methods -------------------------------------------------------------------------------------

// Answers a cell row of copies of the inputs it received.
void echo(ProbeObject* p, int nlhs, DYNValue* plhs, int nrhs, const DYNValue* prhs) {
  recordHandler(p, nlhs, nrhs);
  OwnedArray cell(vxCreateCellMatrix(1, static_cast<vxSize>(nrhs)));
  for (int i = 0; i < nrhs; ++i) vxSetCell(cell.get(), i, vxDuplicateArray(prhs[i].array()));
  plhs[0] = DYNValue::fromArray(releaseToHost(cell));
}

// Answers nothing; adds 1 to Count.
void touch(ProbeObject* p, int nlhs, DYNValue*, int nrhs, const DYNValue*) {
  recordHandler(p, nlhs, nrhs);
  ++p->count;
}

// callHost(name, args...): calls the host function `name` with args and answers its outputs.
void callHost(ProbeObject* p, int nlhs, DYNValue* plhs, int nrhs, const DYNValue* prhs) {
  recordHandler(p, nlhs, nrhs);
  std::unique_ptr<char, void (*)(void*)> name(vxArrayToString(prhs[0].array()), &vxFree);
  std::vector<vxArray*> inputs;
  for (int i = 1; i < nrhs; ++i) inputs.push_back(prhs[i].array());
  std::vector<vxArray*> outputs(static_cast<std::size_t>(nlhs), nullptr);
  inCallFcn(nlhs, outputs.data(), static_cast<int>(inputs.size()), inputs.data(), name.get());
  for (int k = 0; k < nlhs; ++k) plhs[k] = DYNValue::fromArray(outputs[k]);
}

// Raises UnexpectedArgType(number of inputs, "Probe", "nothing", class of the first input).
void fail(ProbeObject* p, int nlhs, DYNValue*, int nrhs, const DYNValue* prhs) {
  recordHandler(p, nlhs, nrhs);
  raiseUnexpectedArgType(ZELKOR::graphs::UnexpectedArgType(
      nrhs, "Probe", "nothing", nrhs > 0 ? vxGetClassName(prhs[0].array()) : "none"));
}

// --- The class -----------------------------------------------------------------------------------

struct ProbeBinding {
  using Native = ProbeObject;
  static constexpr const char* name = "Probe";

  static ProbeObject* newNative() {
    auto* native = new ProbeObject();
    ++state.newInstances;
    state.lastNewNative = native;
    return native;
  }
  static void construct(ProbeObject* native, int nrhs, const DYNValue* prhs) {
    constructProbe(native, nrhs, prhs);
  }

  static MemberTable<ProbeObject> members() {
    static const PropertyRow<ProbeObject> properties[] = {
        {"Flag", "logical scalar", propertyHandlers(&getFlag, &setFlag), 0, 0, 0x2820, "Flag"},
        {"Count", scalarTypeText<std::uint32_t>(), propertyHandlers(&getCount, &setCount), 0, 0,
         0x2820, "Count"},
        {"Value", "double scalar", propertyHandlers(&getValue, &setValue), 0, 0, 0x2820, "Value"},
        {"Label", "asciiString", propertyHandlers(&getLabel, &setLabel, &releaseLabel), 0, 0,
         0x2820, "Label"},
        {"Items", "any", propertyHandlers(&getItems, nullptr, &releaseItems), 0, 2, 0x2020,
         "Count and value"},
        {"Stored", "any", propertyHandlers(&getStored, &setStored), 0, 0, 0x2820, "Stored"},
        {"Fixed", scalarTypeText<std::uint64_t>(), propertyHandlers(&getFixed), 0, 2, 0x2020,
         "Always 7"},
    };
    // The echo signatures come from a loop, as generated rows do.
    static const std::vector<MethodRow<ProbeObject>> methods = [] {
      std::vector<MethodRow<ProbeObject>> rows;
      for (const TypeTexts& inputs : {TypeTexts(), TypeTexts("any"), TypeTexts("any", "any")}) {
        rows.push_back({"echo", inputs, {"cell"}, MethodAnswer::withAnswer, &echo});
      }
      const MethodRow<ProbeObject> others[] = {
          {"touch", {}, {}, MethodAnswer::withoutAnswer, &touch},
          {"touch", {"any"}, {}, MethodAnswer::withoutAnswer, &touch},
          {"callHost", {"char"}, {"any"}, MethodAnswer::withAnswer, &callHost},
          {"callHost", {"char", "any"}, {"any"}, MethodAnswer::withAnswer, &callHost},
          {"fail", {"any"}, {"any"}, MethodAnswer::withAnswer, &fail, 0, "Always raises"},
      };
      rows.insert(rows.end(), std::begin(others), std::end(others));
      return rows;
    }();
    return {properties, {methods.data(), methods.size()}};
  }
};

// Member-less classes for the start-up order and failure tests.
template <const char* const* Name>
struct EmptyBinding {
  struct Native {};
  static constexpr const char* name = *Name;
  static MemberTable<Native> members() { return {}; }
};
constexpr const char* kFirst = "First";
constexpr const char* kSecond = "Second";
constexpr const char* kThird = "Third";

const ClassInfoFactory kProbeClasses[] = {&newClassInfo<LibraryClassInfo<ProbeBinding>>, nullptr};
const ClassInfoFactory kTrioClasses[] = {&newClassInfo<LibraryClassInfo<EmptyBinding<&kFirst>>>,
                                         &newClassInfo<LibraryClassInfo<EmptyBinding<&kSecond>>>,
                                         &newClassInfo<LibraryClassInfo<EmptyBinding<&kThird>>>,
                                         nullptr};

bool probeInitialized = false;
bool trioInitialized = false;
bool absentInitialized = false;

}  // namespace

extern "C" {

PROBE_EXPORT BindingProbeState* bindingProbeState() { return &state; }

PROBE_EXPORT void ZLInitialize_bindingprobe() {
  initializeLibraryOnce(probeInitialized, {kProbePackage, kProbeClasses, "bindingprobe"});
}
PROBE_EXPORT void ZLInitialize_bindingprobe_trio() {
  initializeLibraryOnce(trioInitialized, {kTrioPackage, kTrioClasses, "bindingprobe.trio"});
}
PROBE_EXPORT void ZLInitialize_bindingprobe_absent() {
  initializeLibraryOnce(absentInitialized, {kAbsentPackage, kProbeClasses, "bindingprobe.absent"});
}

}  // extern "C"
