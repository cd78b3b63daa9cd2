// The probe classes "zelkor.test.hostprobe.Probe" and "zelkor.test.hostprobe.Gadget": class
// infos, member tables and handlers.
#include "probe_classes.hpp"

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "interp/z_interpreter.hpp"
#include "probe_error.hpp"
#include "probe_exports.hpp"
#include "probe_members.hpp"
#include "probe_native.hpp"

namespace hostprobe {
namespace {

constexpr const char* kProbeClass = HOSTPROBE_PACKAGE ".Probe";
constexpr const char* kGadgetClass = HOSTPROBE_PACKAGE ".Gadget";

DYNValue slotOf(const vxArray* a) { return DYNValue::fromArray(a); }

DYNValue unsignedSlot(std::uint32_t v) {
  DYNValue s;
  s.bits = v;
  return s;
}

void countRelease(const char* property) { ++counters().releases[property]; }

std::string textOf(const vxArray* a) {
  char* text = vxArrayToString(a);
  std::string out = text ? text : "";
  vxFree(text);
  return out;
}

// A 1-by-1 object array of the class over native data, which it takes over (also when the host
// fails to make the object).
template <class T>
vxArray* wrap(const char* className, T* native) {
  std::unique_ptr<T> owned(native);
  DYNClass* cls = DYNClass::getClass(DYNNameID(className));
  DYNInterfacePtr object = omWrapData(native, cls);
  owned.release();  // the object's from here on
  vxArray* array = omCreateZDYNMatrix(1, 1, cls->getNameID());
  omSetArrayElement(array, 0, object);
  return array;
}

// --- Probe construction and properties ---------------------------------------------------------

void construct(ProbeNative* p, int nrhs, const DYNValue* prhs) {
  p->constructedWith = nrhs;
  if (nrhs >= 1 && vxGetClassID(prhs[0].array()) == vxCHAR_CLASS &&
      textOf(prhs[0].array()) == "fail") {
    throw ProbeError("ConstructFailed", {std::int64_t{nrhs}, std::string("on request")});
  }
  if (nrhs >= 1 && vxIsNumeric(prhs[0].array()) && !vxIsEmpty(prhs[0].array())) {
    p->count = static_cast<std::uint32_t>(*static_cast<const double*>(vxGetData(prhs[0].array())));
  }
}

PropertyHandlers<ProbeNative> countProperty() {
  return {[](ProbeNative* p) { return unsignedSlot(p->count); },
          [](ProbeNative* p, DYNValue v) { p->count = static_cast<std::uint32_t>(v.bits); },
          [](ProbeNative*, DYNValue) { countRelease("Count"); }};
}

PropertyHandlers<ProbeNative> bigProperty() {
  return {[](ProbeNative* p) { return unsignedSlot(p->big); }, nullptr,
          [](ProbeNative*, DYNValue) { countRelease("Big"); }};
}

PropertyHandlers<ProbeNative> ratioProperty() {
  return {[](ProbeNative* p) {
            DYNValue s;
            std::memcpy(&s.bits, &p->ratio, sizeof p->ratio);
            return s;
          },
          [](ProbeNative* p, DYNValue v) { std::memcpy(&p->ratio, &v.bits, sizeof p->ratio); },
          [](ProbeNative*, DYNValue) { countRelease("Ratio"); }};
}

PropertyHandlers<ProbeNative> flagProperty() {
  return {[](ProbeNative* p) { return unsignedSlot(p->flag ? 1 : 0); },
          [](ProbeNative* p, DYNValue v) {
            p->lastFlagBits = v.bits;
            p->flag = v.bits != 0;
          },
          [](ProbeNative*, DYNValue) { countRelease("Flag"); }};
}

// A fresh copy of the text on every read, freed by the release.
PropertyHandlers<ProbeNative> labelProperty() {
  return {[](ProbeNative* p) {
            DYNValue s;
            s.bits = reinterpret_cast<std::uintptr_t>(strdup(p->label.c_str()));
            return s;
          },
          [](ProbeNative* p, DYNValue v) {
            p->label = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(v.bits));
          },
          [](ProbeNative*, DYNValue v) {
            countRelease("Label");
            std::free(reinterpret_cast<char*>(static_cast<std::uintptr_t>(v.bits)));
          }};
}

// The stored array itself (internal form); the probe keeps it.
PropertyHandlers<ProbeNative> dataProperty() {
  return {[](ProbeNative* p) { return slotOf(p->data); },
          [](ProbeNative* p, DYNValue v) {
            vxArray* previous = p->data;
            p->data = zdynConvertArrayToInternal(v.array(), true);
            vxDestroyArray(previous);
          },
          [](ProbeNative*, DYNValue) { countRelease("Data"); }};
}

// A fresh 1-by-3 uint32 row (count, count + 1, count + 2), destroyed by the release.
PropertyHandlers<ProbeNative> freshProperty() {
  return {[](ProbeNative* p) {
            vxArray* a = vxCreateNumericMatrix(1, 3, vxUINT32_CLASS, vxREAL);
            auto* e = static_cast<std::uint32_t*>(vxGetData(a));
            for (std::uint32_t i = 0; i < 3; ++i) e[i] = p->count + i;
            return slotOf(a);
          },
          nullptr,
          [](ProbeNative*, DYNValue v) {
            countRelease("Fresh");
            vxDestroyArray(v.array());
          }};
}

// A fresh Gadget object array, destroyed by the release: a class-typed property.
PropertyHandlers<ProbeNative> gadgetProperty() {
  return {[](ProbeNative* p) {
            auto* g = new GadgetNative;
            g->serial = p->count;
            return slotOf(wrap(kGadgetClass, g));
          },
          nullptr,
          [](ProbeNative*, DYNValue v) {
            countRelease("Gadget");
            vxDestroyArray(v.array());
          }};
}

// Slots with bits above what their type carries: a logical read from the high word only, and
// an unsigned value whose high word is not 0.
PropertyHandlers<ProbeNative> highFlagProperty() {
  return {[](ProbeNative*) {
            DYNValue s;
            s.bits = std::uint64_t{1} << 40;
            return s;
          },
          nullptr, [](ProbeNative*, DYNValue) { countRelease("HighFlag"); }};
}

PropertyHandlers<ProbeNative> highCountProperty() {
  return {[](ProbeNative*) {
            DYNValue s;
            s.bits = 0xDEADBEEF00000007u;
            return s;
          },
          nullptr, [](ProbeNative*, DYNValue) { countRelease("HighCount"); }};
}

// A property whose type neither the repository nor the scope knows.
PropertyHandlers<ProbeNative> untypedProperty() {
  return {[](ProbeNative*) { return DYNValue(); }, nullptr,
          [](ProbeNative*, DYNValue) { countRelease("Untyped"); }};
}

PropertyHandlers<ProbeNative> lastCallProperty() {
  return {[](ProbeNative* p) {
            vxArray* a = vxCreateDoubleMatrix(1, 2, vxREAL);
            static_cast<double*>(vxGetData(a))[0] = p->lastNlhs;
            static_cast<double*>(vxGetData(a))[1] = p->lastNrhs;
            return slotOf(a);
          },
          nullptr,
          [](ProbeNative*, DYNValue v) {
            countRelease("LastCall");
            vxDestroyArray(v.array());
          }};
}

// --- Probe methods -----------------------------------------------------------------------------

void record(ProbeNative* p, int nlhs, int nrhs) {
  p->lastNlhs = nlhs;
  p->lastNrhs = nrhs;
}

// With answer: [the output count it received, its input count].
void answer(ProbeNative* p, int nlhs, DYNValue* plhs, int nrhs, const DYNValue*) {
  record(p, nlhs, nrhs);
  vxArray* a = vxCreateDoubleMatrix(1, 2, vxREAL);
  static_cast<double*>(vxGetData(a))[0] = nlhs;
  static_cast<double*>(vxGetData(a))[1] = nrhs;
  plhs[0] = slotOf(a);
}

void noAnswer(ProbeNative* p, int nlhs, DYNValue*, int nrhs, const DYNValue*) {
  record(p, nlhs, nrhs);
}

// Output i is a copy of input i.
void echo(ProbeNative* p, int nlhs, DYNValue* plhs, int nrhs, const DYNValue* prhs) {
  record(p, nlhs, nrhs);
  for (int i = 0; i < nlhs && i < nrhs; ++i) plhs[i] = slotOf(vxDuplicateArray(prhs[i].array()));
}

// (name, args...): calls the host function with the args; its answers are the method's.
void callHost(ProbeNative* p, int nlhs, DYNValue* plhs, int nrhs, const DYNValue* prhs) {
  record(p, nlhs, nrhs);
  const std::string name = textOf(prhs[0].array());
  std::vector<vxArray*> in;
  for (int i = 1; i < nrhs; ++i) in.push_back(prhs[i].array());
  std::vector<vxArray*> out(static_cast<std::size_t>(nlhs), nullptr);
  inCallFcn(nlhs, out.data(), static_cast<int>(in.size()), in.data(), name.c_str());
  for (int i = 0; i < nlhs; ++i) plhs[i] = slotOf(out[static_cast<std::size_t>(i)]);
}

// Raises the probe's own error with the input count and a text.
void fail(ProbeNative* p, int nlhs, DYNValue*, int nrhs, const DYNValue*) {
  record(p, nlhs, nrhs);
  throw ProbeError("MethodFailed", {std::int64_t{nrhs}, std::string("as asked")});
}

// A new Probe whose count is this one's plus one.
void makeChild(ProbeNative* p, int nlhs, DYNValue* plhs, int nrhs, const DYNValue*) {
  record(p, nlhs, nrhs);
  auto* child = new ProbeNative;
  child->count = p->count + 1;
  plhs[0] = slotOf(wrap(kProbeClass, child));
}

// Keeps a shared-data copy of its input in the native object (objects in it stay alive); called
// without it, keeps nothing.
void keep(ProbeNative* p, int nlhs, DYNValue*, int nrhs, const DYNValue* prhs) {
  record(p, nlhs, nrhs);
  vxArray* previous = p->kept;
  p->kept = nrhs > 0 ? vxCreateSharedDataCopy(prhs[0].array()) : nullptr;
  vxDestroyArray(previous);
}

// Three signatures of one name; each answers the number of inputs it was registered for.
template <int N>
void pick(ProbeNative* p, int nlhs, DYNValue* plhs, int nrhs, const DYNValue*) {
  record(p, nlhs, nrhs);
  plhs[0] = slotOf(vxCreateDoubleScalar(N));
}

void addProbeMethod(DYNClass* cls, const char* name, const std::vector<const char*>& outputs,
                    const std::vector<const char*>& inputs, bool open, bool withAnswer,
                    MethodHandler<ProbeNative> handler) {
  cls->addMethod(
      new ProbeMethod<ProbeNative>(cls, name, outputs, inputs, open, withAnswer, handler));
}

// --- Overloaded names --------------------------------------------------------------------------
// Names registered many times over, in the shapes the graph classes use: every registration
// answers [its number among the registrations of its name (1 = first), the output count it
// received, its input count], so a test sees which one the host chose and what it passed.

template <int N>
void numbered(ProbeNative* p, int nlhs, DYNValue* plhs, int nrhs, const DYNValue*) {
  record(p, nlhs, nrhs);
  vxArray* a = vxCreateDoubleMatrix(1, 3, vxREAL);
  auto* e = static_cast<double*>(vxGetData(a));
  e[0] = N;
  e[1] = nlhs;
  e[2] = nrhs;
  plhs[0] = slotOf(a);
}

template <std::size_t... N>
constexpr std::array<MethodHandler<ProbeNative>, sizeof...(N)> numberedHandlers(
    std::index_sequence<N...>) {
  return {&numbered<static_cast<int>(N) + 1>...};
}
constexpr auto kNumbered = numberedHandlers(std::make_index_sequence<24>());

struct Overload {
  std::vector<const char*> outputs;
  std::vector<const char*> inputs;
  bool open = false;
};

void addOverloads(DYNClass* cls, const char* name, const std::vector<Overload>& overloads) {
  for (std::size_t i = 0; i < overloads.size(); ++i) {
    addProbeMethod(cls, name, overloads[i].outputs, overloads[i].inputs, overloads[i].open, true,
                   kNumbered.at(i));
  }
}

// findIf: nine input lists with one output, then the first four again with two.
std::vector<Overload> findIfOverloads() {
  const std::vector<std::vector<const char*>> inputs = {
      {"function_handle"},
      {"function_handle", "cell"},
      {"function_handle", "any"},
      {"function_handle", "any", "cell"},
      {"function_handle", "char"},
      {"function_handle", "char", "cell"},
      {"function_handle", "any", "char"},
      {"function_handle", "any", "char", "cell"},
      {"function_handle", "any", "char"},
  };
  std::vector<Overload> out;
  for (const auto& in : inputs) out.push_back({{"any"}, in});
  for (std::size_t i = 0; i < 4; ++i) out.push_back({{"uint32", "uint32"}, inputs[i]});
  return out;
}

// addEdge: six end-point pairs, each with 2, 3 and 4 inputs.
std::vector<Overload> addEdgeOverloads() {
  const char* const vertex = "zelkor.internal.container.graph.Vertex";
  const std::pair<const char*, const char*> ends[] = {
      {vertex, vertex},   {"struct", "struct"}, {vertex, "struct"},
      {"struct", vertex}, {"uint32", "uint32"}, {"double", "double"},
  };
  std::vector<Overload> out;
  for (const auto& e : ends) {
    out.push_back({{"uint32"}, {e.first, e.second}});
    out.push_back({{"uint32"}, {e.first, e.second, "any"}});
    out.push_back({{"uint32"}, {e.first, e.second, "any", "any"}});
  }
  return out;
}

// visit: two outputs registered before one.
std::vector<Overload> visitOverloads() {
  const char* const graph = "zelkor.internal.container.graph.Graph";
  return {{{"any", "any"}, {graph, "uint32"}}, {{"any"}, {graph, "uint32"}}};
}

}  // namespace

// --- Probe
// ----------------------------------------------------------------------------------------

const char* ProbeClassInfo::getName() const { return "Probe"; }

void ProbeClassInfo::registerMembers(DYNClass* cls, void*) {
  cls->addMethod(new ProbeConstructor<ProbeNative>("Probe", construct));
  struct PropertyRow {
    const char* name;
    const char* type;
    PropertyHandlers<ProbeNative> handlers;
  };
  const PropertyRow properties[] = {
      {"Count", "uint32 scalar", countProperty()},
      {"Big", "uint64 scalar", bigProperty()},
      {"Ratio", "double scalar", ratioProperty()},
      {"Flag", "logical scalar", flagProperty()},
      {"Label", "asciiString", labelProperty()},
      {"Data", "any", dataProperty()},
      {"Fresh", "uint32", freshProperty()},
      {"Gadget", kGadgetClass, gadgetProperty()},
      {"HighFlag", "logical scalar", highFlagProperty()},
      {"HighCount", "uint32 scalar", highCountProperty()},
      {"Untyped", "no such type", untypedProperty()},
      {"LastCall", "double", lastCallProperty()},
  };
  for (const PropertyRow& row : properties) {
    ProbeProperty<ProbeNative>::add(cls, row.name, row.type, row.handlers);
  }
  addProbeMethod(cls, "answer", {"double"}, {}, true, true, answer);
  addProbeMethod(cls, "noAnswer", {}, {}, true, false, noAnswer);
  addProbeMethod(cls, "echo", {"any"}, {}, true, false, echo);
  addProbeMethod(cls, "callHost", {"any"}, {"char"}, true, false, callHost);
  addProbeMethod(cls, "fail", {}, {}, true, false, fail);
  addProbeMethod(cls, "makeChild", {kProbeClass}, {}, false, true, makeChild);
  addProbeMethod(cls, "keep", {}, {"any"}, false, false, keep);
  addProbeMethod(cls, "pick", {"double"}, {}, false, true, pick<0>);
  addProbeMethod(cls, "pick", {"double"}, {"any"}, false, true, pick<1>);
  addProbeMethod(cls, "pick", {"double"}, {"any", "any"}, true, true, pick<2>);
  addOverloads(cls, "findIf", findIfOverloads());
  addOverloads(cls, "addEdge", addEdgeOverloads());
  addOverloads(cls, "visit", visitOverloads());
  // A fixed list of two inputs before a list open after none.
  addOverloads(cls, "spread", {{{"any"}, {"any", "any"}}, {{"any"}, {}, true}});
}

void* ProbeClassInfo::newInstance(void*) { return new ProbeNative; }

void ProbeClassInfo::destroyInstance(void*, void* native) {
  if (!native) return;
  ++counters().destroyed;
  delete static_cast<ProbeNative*>(native);
}

// --- Gadget: no public construction; made by the probe only -------------------------------------

const char* GadgetClassInfo::getName() const { return "Gadget"; }

void GadgetClassInfo::registerMembers(DYNClass* cls, void*) {
  ProbeProperty<GadgetNative>::add(cls, "Serial", "uint32 scalar",
                                   {[](GadgetNative* g) {
                                      DYNValue s;
                                      s.bits = g->serial;
                                      return s;
                                    },
                                    nullptr, nullptr});
}

void* GadgetClassInfo::newInstance(void*) { return nullptr; }

void GadgetClassInfo::destroyInstance(void*, void* native) {
  if (!native) return;
  ++counters().destroyed;
  delete static_cast<GadgetNative*>(native);
}

}  // namespace hostprobe
