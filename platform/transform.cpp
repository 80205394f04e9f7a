/*
 * World values are computed on demand by walking up the parents, and the world setters convert
 * back into the parent's space before storing local values. No world value is cached, so moving a
 * parent needs no update of its children. Hierarchy calls work on the owning game objects, with
 * ownership held in the parent's child list or in the scene's roots. Placement writes also tell
 * the TransformWatch when something at or below is watched, and SetParent carries those watch
 * counts over to the new ancestors.
 */
#include "platform/transform.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/lifecycle.h"
#include "platform/log.h"
#include "platform/transform_watch.h"

namespace engine {

namespace {
Vec3 SafeDivide(Vec3 a, Vec3 b) {
    // A zero scale cannot be undone, so that axis gives 0 instead of infinity or NaN: (6, 4, 5) by
    // (2, 0, 1) gives (3, 0, 5).
    auto div = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

Transform::~Transform() {
    // The watch's touched list holds raw pointers, so a listed transform has to come off it before
    // it is gone. The flag spares unlisted ones the search.
    if (_touchListed) {
        Watch().Forget(*this);
    }
}

TransformWatch& Transform::Watch() const {
    return gameObject()->engine().transformWatch();
}

void Transform::TellWatch() {
    Watch().Touched(*this);
}

Transform* Transform::parent() const {
    GameObject* owner = gameObject()->parent();
    return owner ? owner->transform() : nullptr;
}

// Levels that are neither rotated nor scaled cost an addition: rotating by the identity or
// scaling by one changes nothing.
Vec3 Transform::TransformPoint(Vec3 local) const {
    // Each level scales, then rotates, then translates. An unrotated level with scale 2 at (5, 0,
    // 0) takes (1, 0, 0) to (7, 0, 0) in its parent's space.
    for (const Transform* t = this; t; t = t->parent()) {
        if (!t->_unscaled) {
            local = Scale(t->_localScale, local);
        }
        if (!t->_unrotated) {
            local = t->_localRotation * local;
        }
        local = t->_localPosition + local;
    }
    return local;
}

// Undone from the root down, the same steps in the same order as a call per level would take;
// the chain is gathered first, since every frame's coin flights and moved pieces come here
// through deep UI and table hierarchies.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    constexpr int kChainKept = 16;
    const Transform* chain[kChainKept];
    int depth = 0;
    const Transform* t = this;
    // If the chain fits in 16 levels, t ends null. Otherwise t is the 17th level, and the
    // recursive call undoes it and those above first: with 20 levels, four are left to the
    // recursion and sixteen to the loop.
    for (; t && depth < kChainKept; t = t->parent()) {
        chain[depth++] = t;
    }
    // Deeper still: the levels above the kept ones come first.
    Vec3 local = t ? t->InverseTransformPoint(world) : world;
    while (depth > 0) {
        const Transform& level = *chain[--depth];
        // The reverse of TransformPoint: position off, then rotation, then scale. For scale 2 at
        // (5, 0, 0), the point (7, 0, 0) becomes (2, 0, 0), then (1, 0, 0).
        Vec3 offset = local - level._localPosition;
        Vec3 scaled = level._unrotated ? offset : level._localRotation.Inverse() * offset;
        local = level._unscaled ? scaled : SafeDivide(scaled, level._localScale);
    }
    return local;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::set_position(Vec3 world) {
    Transform* p = parent();
    _localPosition = p ? p->InverseTransformPoint(world) : world;
    Changed();
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * _localRotation : _localRotation;
}

void Transform::set_rotation(Quat world) {
    Transform* p = parent();
    // Solves world = parent * local for the local rotation, so the parent's inverse must stand on
    // the left. Normalising keeps rounding error out of the stored value.
    SetLocalRotation((p ? p->rotation().Inverse() * world : world).Normalized());
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Scale(p->lossyScale(), _localScale) : _localScale;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = *gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self.parent()) {
        return;
    }
    // IsChildOf counts the transform itself, so this also refuses making an object its own parent.
    // A cycle would make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        log::Error("OBJECTS: [" + self.name() + "] cannot become a child of its own descendant");
        return;
    }
    // Read before anything moves, because these values depend on the old parents.
    Vec3 worldPosition = position();
    Quat worldRotation = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = self.activeInHierarchy();

    // The object is held by this local pointer until it joins its new list below.
    std::unique_ptr<GameObject> owned = Lifecycle::TakeFromOwner(self);
    // The watches below move over to the new line of ancestors.
    const auto watched = static_cast<int>(_watchedBelow);
    // parent() still gives the old parent here, so this must come before _parent is set. With 3
    // ids in the moved subtree, each old ancestor loses 3 and each new one gains 3; an ancestor
    // common to both ends unchanged.
    TransformWatch::AddWatchedBelow(parent(), -watched);
    self._parent = target;
    self.RefreshActiveInHierarchy();
    TransformWatch::AddWatchedBelow(newParent, watched);
    Changed();
    if (target) {
        self.SetSceneRecursive(target->scene());
        target->_children.push_back(std::move(owned));
    } else {
        Scene* scene = self.scene();
        scene->_roots.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        // The new parent is in place, so the setters convert the saved values into its space. The
        // scale follows without Changed(), as the setters have already raised the version and told
        // the watch. World scale 3 under a parent of scale 2 gives a local scale of 1.5.
        set_position(worldPosition);
        set_rotation(worldRotation);
        _localScale = newParent ? SafeDivide(worldScale, newParent->lossyScale()) : worldScale;
        _unscaled = _localScale == Vec3::One();
    }
    // Activation comes last, once hierarchy and placement are settled, and only if the state
    // really flipped.
    bool isActive = self.activeInHierarchy();
    if (wasActive && !isActive) {
        Lifecycle::Deactivate(self);
    } else if (!wasActive && isActive) {
        Lifecycle::Activate(self);
    }
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return children[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    GameObject& self = *gameObject();
    const auto& siblings = self.parent() ? self.parent()->_children : self.scene()->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &self) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = *gameObject();
    auto& siblings = self.parent() ? self.parent()->_children : self.scene()->_roots;
    int current = GetSiblingIndex();
    int last = static_cast<int>(siblings.size()) - 1;
    index = std::clamp(index, 0, last);
    if (current < 0 || current == index) {
        return;
    }
    auto owned = std::move(siblings[static_cast<std::size_t>(current)]);
    // After the erase, index counts places in the shortened list, which makes it the final place:
    // moving A from 0 to 2 in A B C D gives B C D, then B C A D.
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    // The oversized index is clamped to the last place.
    SetSiblingIndex(1 << 30);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) {
        t = p;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(const std::string& name) const {
    for (const auto& child : gameObject()->children()) {
        if (child->name() == name) {
            return child->transform();
        }
    }
    return nullptr;
}

}  // namespace engine
