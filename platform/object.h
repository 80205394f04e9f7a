#pragma once
// Base of everything that lives in a scene, and the weak handle that reads empty once its
// object is destroyed. Handles never keep an object alive; they only observe it.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// Shared between an object and the handles to it; outlives the object.
struct Liveness {
    bool alive = true;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return _instanceId; }
    const std::shared_ptr<const Liveness>& liveness() const { return _liveness; }

  private:
    int _instanceId;
    std::shared_ptr<const Liveness> _liveness;
    std::shared_ptr<Liveness> _livenessWriter;
};

// Weak handle to a scene object or component. Reads as empty (get() == nullptr) once the
// object has been freed, whether it was destroyed explicitly or with its scene.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object) {
            _liveness = object->liveness();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return _liveness && _liveness->alive ? _object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    std::shared_ptr<const Liveness> _liveness;
    T* _object = nullptr;
};

}  // namespace engine
