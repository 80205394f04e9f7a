/*
 * Lends out copies of templates, filed by the address of their template. SetUpInstance() fills the
 * pool from poolItems, and GetFromPool() adds a copy when it finds none idle. Copies handed to
 * ReturnLater() wait in a list until LateUpdate() hangs them under the pool again.
 */
#include "cutting/pool/mv_objects_pool.h"

#include "platform/engine.h"

namespace PoolSystem {

void MVObjectsPool::SetUpInstance() {
    CreatePool();
}

void MVObjectsPool::CreatePool() {
    for (const PoolItem& item : poolItems) {
        AddPoolItem(item);
    }
}

void MVObjectsPool::AddPoolItem(const PoolItem& item) {
    if (!item.gameObject) {
        return;
    }
    for (int i = 0; i < item.count; ++i) {
        engine::GameObject* copy = MakeCopy(*item.gameObject);
        copy->SetActive(false);
        AddToPool(*item.gameObject, copy);
    }
}

void MVObjectsPool::AddToPool(const engine::Prefab& templ, engine::GameObject* copy) {
    poolDictionary[&templ].emplace_back(copy);
}

engine::GameObject* MVObjectsPool::MakeCopy(const engine::Prefab& templ) {
    return engine().Instantiate(templ, transform());
}

// Lending records nothing, so a caller must switch an idle copy on before asking again, or it gets
// the same one twice. The template must be the same object that was used to fill the pool, since
// an equal prefab at another address is another key.
engine::GameObject* MVObjectsPool::GetFromPool(const engine::Prefab& templ) {
    auto found = poolDictionary.find(&templ);
    if (found != poolDictionary.end()) {
        for (const engine::Ref<engine::GameObject>& copy : found->second) {
            if (copy && !copy->activeInHierarchy()) {
                return copy.get();
            }
        }
    }
    engine::GameObject* copy = MakeCopy(templ);
    AddToPool(templ, copy);
    return copy;
}

void MVObjectsPool::ReturnLater(engine::GameObject* copy) {
    _returning.emplace_back(copy);
}

void MVObjectsPool::LateUpdate() {
    if (_returning.empty()) {
        return;
    }
    for (const engine::Ref<engine::GameObject>& copy : _returning) {
        // Taken again and switched on since it went off: it belongs to its new owner.
        if (copy && !copy->activeInHierarchy() && !copy->IsDestroyRequested()) {
            copy->transform()->SetParent(transform(), true);
        }
    }
    _returning.clear();
}

}  // namespace PoolSystem
