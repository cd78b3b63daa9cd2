// Host objects: reference counts and native data by class name ID.
#include <algorithm>
#include <memory>

#include "zdyn/counters.hpp"
#include "zdyn/registry.hpp"

DYNObject* DYNObject::Impl::create(DYNClass* cls) {
  std::unique_ptr<Impl> impl(new Impl);
  impl->cls = cls;
  auto* object = new DYNObject(impl.get());
  impl.release();
  ++zdyndetail::liveObjects();
  ++zdyndetail::counters().objectsCreated;
  return object;
}

void DYNObject::Impl::destroy(DYNObject* object) noexcept {
  Impl& impl = *object->impl_;
  impl.dying = true;
  void* native = object->getNativeData(impl.cls->getNameID());
  if (native) {
    // release() cannot report an error to anyone, so a throwing destroyInstance loses its error
    // here rather than ending the process; the object goes either way.
    try {
      impl.cls->getClassInfo()->destroyInstance(nullptr, native);
    } catch (...) {
    }
  }
  delete object;
  --zdyndetail::liveObjects();
}

DYNObject::~DYNObject() { delete impl_; }

DYNClass* DYNObject::getClass() const noexcept { return impl_->cls; }

void* DYNObject::getNativeData(const DYNNameID& className) const noexcept {
  for (const auto& entry : impl_->natives) {
    if (entry.first == className) return entry.second;
  }
  return nullptr;
}

void DYNObject::attachNativeData(const DYNNameID& className, void* native) {
  auto& natives = impl_->natives;
  auto found = std::find_if(natives.begin(), natives.end(),
                            [&](const auto& entry) { return entry.first == className; });
  void* previous = nullptr;
  if (found != natives.end()) {
    previous = found->second;
    found->second = native;
  } else {
    natives.emplace_back(className, native);
  }
  // Only the object's own class data belongs to the host (and so to the class info); data
  // attached under other class IDs is its attacher's to free.
  if (previous && previous != native && className == impl_->cls->getNameID()) {
    impl_->cls->getClassInfo()->destroyInstance(nullptr, previous);
  }
}

void DYNObject::addRef() noexcept { ++impl_->references; }

void DYNObject::release() noexcept {
  if (impl_->references == 0 || --impl_->references != 0) return;
  // destroyInstance may take and drop references to the dying object; those must not start a
  // second destruction.
  if (!impl_->dying) Impl::destroy(this);
}
