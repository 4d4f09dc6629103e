/*
 * Keeps the tree of objects: ownership, activity, destruction and poses. A change of parent,
 * active flag or destroying state goes through RefreshActivity, which updates the subtree's cached
 * activity and then wakes and refreshes the components affected. A change of local pose only marks
 * the subtree stale, and the next read works the world pose out from the parent's. Hooks run
 * inside these calls and may change the tree, so the walks that call them go over lists copied
 * beforehand.
 */
#include "engine/scene/scene_object.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

// `wanted` must be in `from`, as `place` is dereferenced unchecked. The order of the rest is kept.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& from, const T& wanted) {
    const auto place = std::ranges::find(from, &wanted, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    from.erase(place);
    return taken;
}

}  // namespace

SceneObject& Instantiate(const Template& build, SceneObject& parent) {
    SceneObject& object = build(parent);
    object.SetActive(true);
    return object;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = AddInactiveChild(std::move(childName));
    child.SetActive(true);
    return child;
}

SceneObject& SceneObject::AddInactiveChild(std::string childName) {
    SceneObject& child = *children_.emplace_back(std::make_unique<SceneObject>(world_, std::move(childName)));
    child.parent_ = this;
    return child;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child of that name decides: "Price/Icon" looks only in the first "Price".
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view wanted, Search search) const {
    return FindIf([&](const SceneObject& object) { return &object != this && object.name == wanted; }, search);
}

SceneObject* SceneObject::FindIf(const std::function<bool(const SceneObject&)>& matches, Search search) const {
    if (matches(*this)) return const_cast<SceneObject*>(this);
    for (const auto& child : children_) {
        if (search == Search::ActiveOnly && !child->active_) continue;
        if (SceneObject* found = child->FindIf(matches, search)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject& parent) {
    // Moving under its own descendant would make a loop of owners, cut off from the tree.
    if (destroying_ || !IsAlive() || parent.IsWithin(*this)) return;
    if (parent.destroying_ || !parent.IsAlive()) return Destroy();
    // Take and push_back also work when both parents are the same; MoveToLastSibling relies on
    // that.
    std::unique_ptr<SceneObject> self = Take(parent_->children_, *this);
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    ++world_.treeVersion_;
    MarkPoseStale();
    RefreshActivity();
}

void SceneObject::SetParentKeepingWorldPose(SceneObject& parent) {
    const Pose pose = WorldPose();
    // Set before the move, so hooks that run inside SetParent read the kept pose. For an object at
    // x = 10 and an unturned parent at x = 4 with scale 2, local x is (10 - 4) / 2 = 3.
    local_ = {parent.InverseTransformPoint(pose.position), Inverse(parent.Rotation()) * pose.rotation,
              pose.scale / parent.Scale()};
    SetParent(parent);
}

void SceneObject::Detach() {
    SetParentKeepingWorldPose(world_.Scenes().ActiveRoot());
}

void SceneObject::KeepAcrossScenes() {
    SetParentKeepingWorldPose(world_.PersistentRoot());
}

void SceneObject::MoveToLastSibling() {
    if (parent_) SetParent(*parent_);
}

void SceneObject::Destroy() {
    if (!IsAlive() || std::exchange(destroying_, true)) return;
    // The subtree turns inactive first, so its running components get OnDisable before any
    // OnDestroy runs.
    RefreshActivity();
    // Components that a hook destroys meanwhile keep their memory, and their destroying_ flag
    // makes this call do nothing.
    for (Component* component : GetAllInChildren<Component>(Search::IncludeInactive)) {
        if (component->Object().IsWithin(*this)) component->RunDestroyHook();  // a hook may have moved it out
    }
    // Only after the hooks, because this empties references throughout the subtree.
    EndLife();
    if (parent_) world_.Bury(Take(std::exchange(parent_, nullptr)->children_, *this));
}

void SceneObject::DestroyChildren() {
    std::vector<SceneObject*> doomed;
    for (const auto& child : children_) doomed.push_back(child.get());
    for (SceneObject* child : doomed) child->Destroy();
}

void SceneObject::EndLife() {
    destroying_ = true;
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->EndLife();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->EndLife();
    Expire();
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Stable, so equal orders keep tree order: 0, -5, 0 becomes -5 and then both zeros as they
    // stood.
    std::ranges::stable_sort(affected, {}, &Component::order_);
    // Two passes give every Awake its turn before the first OnEnable. Both calls read the state
    // afresh, so a hook that deactivates a later object is respected.
    for (Component* component : affected) component->Wake();
    for (Component* component : affected) component->RefreshRunning();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = active_ && !destroying_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on nothing else from above, so if this value stays the same nothing below
    // changes.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned hooks) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.hooks_ = hooks;
    // Order() is read just once, here; sorting uses the copy.
    added.order_ = added.Order();
    added.Wake();
    added.RefreshRunning();
}

void SceneObject::Bury(Component& component) {
    world_.Bury(Take(components_, component));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    local_.position = position;
    MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    local_.rotation = rotation;
    MarkPoseStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    local_.scale = scale;
    MarkPoseStale();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (pose.scale * local);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Pose& pose = WorldPose();
    // Undoes TransformPoint in reverse order: move, turn, scale. It divides by the scale, so no
    // axis of it may be 0.
    return Inverse(pose.rotation) * (world - pose.position) / pose.scale;
}

Mat4 SceneObject::WorldMatrix() const {
    const Pose& pose = WorldPose();
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
    matrix[3] = Vec4(pose.position, 1);
    return matrix;
}

uint32_t SceneObject::PoseVersion() const {
    // Brings a stale pose up to date so that a pending change counts. Several moves between
    // readings add just one.
    WorldPose();
    return poseVersion_;
}

void SceneObject::RefreshPose() const {
    // Reading the parent refreshes stale ancestors first, up to the root.
    worldPose_ = !parent_ ? local_
                          : Pose{parent_->TransformPoint(local_.position), parent_->Rotation() * local_.rotation,
                                 parent_->Scale() * local_.scale};
    poseIsStale_ = false;
    ++poseVersion_;
}

// Below a stale object everything is stale already.
void SceneObject::MarkPoseStale() {
    // This holds because refreshing a child refreshes its parent too, so none is fresh under a
    // stale one.
    if (std::exchange(poseIsStale_, true)) return;
    for (const auto& child : children_) child->MarkPoseStale();
}

}  // namespace engine
