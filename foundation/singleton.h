#pragma once
// The base of every manager of which exactly one instance may exist. The first instance set
// up keeps the slot; a later copy destroys its own scene object. Reading Instance creates the
// manager when no scene holds one: from its registered template, else as a bare object.
// A slot whose object was destroyed reads as empty (engine::Ref), so the next read makes a
// new instance.
//
// T derives from VN_Patterns_SingletonMono<T> and declares
//   static constexpr std::string_view kFullTypeName = "Namespace.ClassName";

#include <string>
#include <string_view>

#include "foundation/default_singleton_templates_data.h"
#include "platform/engine.h"

namespace Core {

class VN_Patterns_ISingleton {
  public:
    virtual ~VN_Patterns_ISingleton() = default;
};

template <class T>
class VN_Patterns_SingletonMono : public engine::Component, public VN_Patterns_ISingleton {
  public:
    // When true the instance's scene object survives scene unloads; SetUpInstance may set it.
    bool dontDestroyOnLoad = false;

    static T* Instance() {
        TryLoadInstanceFromResourcesIfNull();
        BuildNewInstanceIfNull();
        return _instance.get();
    }
    static void set_Instance(T* value) { _instance = engine::Ref<T>(value); }
    static bool IsNull() { return !_instance; }

    // Loaded on first use and kept; nullptr when the asset does not exist.
    static const Core::DefaultSingletonTemplatesData* DefaultSingletonTemplatesData() {
        engine::Engine& running = engine::Engine::Current();
        // The asset belongs to the running engine's resources; a later engine loads anew.
        if (_templatesEngine != running.serial()) {
            _templates = running.resources().TryLoad<Core::DefaultSingletonTemplatesData>(
                "DefaultSingletonTemplatesData");
            _templatesEngine = running.serial();
        }
        return _templates;
    }

    static void TryLoadInstanceFromResourcesIfNull() {
        if (!IsNull()) {
            return;
        }
        const auto* templates = DefaultSingletonTemplatesData();
        engine::PrefabPtr prefab =
            templates ? templates->GetTemplateForType(T::kFullTypeName) : nullptr;
        if (!prefab) {
            return;
        }
        engine::GameObject* created = engine::Engine::Current().Instantiate(*prefab);
        if (IsNull()) {
            if (T* found = created->GetComponentInChildren<T>(true)) {
                _instance = engine::Ref<T>(found);
            }
        }
    }

    static void BuildNewInstanceIfNull() {
        if (!IsNull()) {
            return;
        }
        engine::GameObject* object = engine::Engine::Current().CreateObject(SimpleName());
        T* component = object->AddComponent<T>();
        if (IsNull()) {
            _instance = engine::Ref<T>(component);
        }
    }

    void SetIfDontDestroyOnLoad() {
        if (dontDestroyOnLoad) {
            engine().KeepAlive(gameObject());
        }
    }

    // The creation handler; derived classes that override it call this first.
    void Awake() override {
        if (!IsNull() && _instance.get() != static_cast<T*>(this)) {
            engine().Destroy(gameObject());
            return;
        }
        _instance = engine::Ref<T>(static_cast<T*>(this));
        SetUpInstance();
        SetIfDontDestroyOnLoad();
    }

    // One-time initialisation of the instance that wins the slot.
    virtual void SetUpInstance() {}

    static std::string SimpleName() {
        std::string_view full = T::kFullTypeName;
        auto dot = full.rfind('.');
        return std::string(dot == std::string_view::npos ? full : full.substr(dot + 1));
    }

  protected:
    // The loser of a duplicate set-up; derived Awake overrides check it before going on.
    bool IsDuplicate() const { return _instance.get() != static_cast<const T*>(this); }

  private:
    inline static engine::Ref<T> _instance;
    inline static const Core::DefaultSingletonTemplatesData* _templates = nullptr;
    inline static std::uint64_t _templatesEngine = 0;
};

}  // namespace Core
