#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Builds an inactive subtree under `parent` and returns its root, so that it can be changed before its creation hooks
// run.
using Template = std::function<SceneObject&(SceneObject& parent)>;

// Whether a search enters children that are switched off. The object it starts from always counts.
enum class Search { ActiveOnly, IncludeInactive };

// A node of the one tree that holds 3D objects and widgets alike. It owns its children and its components.
class SceneObject final : public Tracked {
public:
    SceneObject(World& world, std::string objectName) : name(std::move(objectName)), world_(world) {}

    std::string name;
    std::string tag;
    int layer = 0;  // 0..31

    World& GetWorld() const { return world_; }

    // The tree

    SceneObject& AddChild(std::string childName);
    SceneObject& AddInactiveChild(std::string childName);
    SceneObject* Parent() const { return parent_; }
    // Do not add, move or destroy children while walking this.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    // A child by name, or a deeper one by a path of names such as "Price/Icon".
    SceneObject* Find(std::string_view path) const;
    // The first object of that name anywhere below.
    SceneObject* FindDescendant(std::string_view wanted, Search search = Search::IncludeInactive) const;
    // True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    // Both put the object last among its new siblings.
    void SetParent(SceneObject& parent);
    void SetParentKeepingWorldPose(SceneObject& parent);
    // Leaves its parent for the top of the active scene and stays where it is in the world.
    void Detach();
    void KeepAcrossScenes();
    void MoveToLastSibling();

    // Like Component::Destroy, for the whole subtree.
    void Destroy();
    void DestroyChildren();

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The pose. World scale is the product of the local scales, so keep a parent's scale uniform above a turned child.

    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalScale() const { return local_.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Scale() const { return WorldPose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * RightAxis; }
    Vec3 Up() const { return Rotation() * UpAxis; }
    Vec3 Forward() const { return Rotation() * ForwardAxis; }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }
    Mat4 WorldMatrix() const;
    // Differs from its last reading whenever the world pose may have changed since.
    uint32_t PoseVersion() const;

    // Components

    // On an active object the creation hooks run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::HooksOf<T>());
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // Starts with this object.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    // Starts with this object, then goes depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        const SceneObject* holder =
            FindIf([](const SceneObject& object) { return object.Get<T>() != nullptr; }, search);
        return holder ? holder->Get<T>() : nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        const auto collect = [&all](const SceneObject& object) {
            for (const auto& component : object.components_) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
            return false;
        };
        FindIf(collect, search);
        return all;
    }

    // The first match, starting with this object and going depth first.
    SceneObject* FindIf(const std::function<bool(const SceneObject&)>& matches, Search search) const;

private:
    friend Component;
    friend World;

    struct Pose {
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    const Pose& WorldPose() const {
        if (poseIsStale_) RefreshPose();
        return worldPose_;
    }
    void RefreshPose() const;
    void MarkPoseStale();

    void Attach(std::unique_ptr<Component> component, unsigned hooks);
    void Bury(Component& component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void EndLife();

    World& world_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    Pose local_;
    mutable Pose worldPose_;
    mutable uint32_t poseVersion_ = 0;
    mutable bool poseIsStale_ = true;
    bool active_ = false;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

// Builds the template under `parent` and activates it.
SceneObject& Instantiate(const Template& build, SceneObject& parent);

}  // namespace engine
