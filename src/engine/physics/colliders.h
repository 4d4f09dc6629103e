#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool mustBeConvex) const override;
    Vec3 ShapeOrigin() const override { return center; }
    std::optional<SurfaceHit> CastLocal(const Ray& ray) const override;
};

// Endless level ground through its object, facing the object's up axis. Not for bodies or triggers.
class PlaneCollider : public Collider {
private:
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool mustBeConvex) const override;
    std::optional<SurfaceHit> CastLocal(const Ray& ray) const override;
};

// Triangles, or a coarse convex hull of the vertices: when there are no triangles, on a body and as a trigger.
class MeshCollider : public Collider {
public:
    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> triangles = {});

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool mustBeConvex) const override;
    std::optional<SurfaceHit> CastLocal(const Ray& ray) const override;

    std::vector<Vec3> vertices_;
    std::vector<uint32_t> triangles_;  // three vertex indices each
};

}  // namespace engine
