/*
 * Builds the Bullet shapes of boxes, planes and meshes and casts rays against them. The scale is
 * worked into the box and mesh geometry, so rays arrive in the shape's own space but in
 * world-sized units. Box and plane hits are calculated directly, while a mesh leaves the test to
 * Bullet.
 */
#include "engine/physics/colliders.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/bullet.h"

namespace engine {
namespace {

constexpr float HullMargin = 0.02f;  // m by which a hull is larger than its points

// The outermost vertex toward each face, edge and corner of the box around them all.
std::vector<Vec3> OutermostVertices(const std::vector<Vec3>& vertices) {
    if (vertices.empty()) return {Vec3(0)};
    Bounds box{vertices[0], vertices[0]};
    for (const Vec3 vertex : vertices) box.Encapsulate(vertex);
    // A flat mesh has no size along one axis; the floor avoids a division by zero.
    const Vec3 size = glm::max(box.Size(), Vec3(0.001f));

    std::vector<Vec3> outermost;
    for (int i = 0; i < 27; ++i) {
        // The steps run from (-1,-1,-1) at 0 to (1,1,1) at 26. Dividing by the size weighs the
        // axes alike: in a 10 by 1 by 1 box, 10 along x and 1 along y both score 1.
        const Vec3 direction = Vec3(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1) / size;
        const Vec3 vertex = std::ranges::max(vertices, {}, [&](Vec3 v) { return glm::dot(v, direction); });
        if (std::ranges::find(outermost, vertex) == outermost.end()) outermost.push_back(vertex);
    }
    return outermost;
}

std::shared_ptr<btCollisionShape> MakeHull(const std::vector<Vec3>& vertices, Vec3 scale) {
    auto hull = std::make_shared<btConvexHullShape>();
    // Set before the points, because addPoint works the margin into the hull's cached box.
    hull->setMargin(HullMargin);
    for (const Vec3 vertex : OutermostVertices(vertices)) hull->addPoint(ToBullet(vertex * scale));
    return hull;
}

std::shared_ptr<btCollisionShape> MakeTriangles(const std::vector<Vec3>& vertices,
                                                const std::vector<uint32_t>& triangles, Vec3 scale) {
    // Bullet's shape refers to the mesh without owning it. The returned pointer shares ownership
    // of both, and the shape, declared last, is destroyed first.
    struct ShapeWithMesh {
        btTriangleMesh mesh;
        std::optional<btBvhTriangleMeshShape> shape;
    };
    const auto both = std::make_shared<ShapeWithMesh>();
    const auto corner = [&](size_t index) { return ToBullet(vertices.at(triangles[index]) * scale); };
    // The shape builds its tree when created, so the triangles go in first. Seven indices make two
    // triangles; the odd one is dropped.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        both->mesh.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    return {both, &both->shape.emplace(&both->mesh, true)};
}

}  // namespace

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale, bool) const {
    return std::make_shared<btBoxShape>(ToBullet(size * scale * 0.5f));
}

// Narrows the ray to its stretch between all three pairs of faces. With a half size of 1, a ray
// from x = -3 along +x enters at 2 and exits at 4. From x = 0 the entry would be -1, so a ray that
// starts inside finds none.
std::optional<Collider::SurfaceHit> BoxCollider::CastLocal(const Ray& ray) const {
    const Vec3 half = FromBullet(static_cast<const btBoxShape&>(Shape()).getHalfExtentsWithMargin());
    std::optional<SurfaceHit> entry;
    float exit = ray.length;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0) {
            if (std::abs(origin) > half[axis]) return std::nullopt;
            continue;
        }
        const float face = Sign(direction) * half[axis];
        exit = std::min(exit, (face - origin) / direction);
        if (const float distance = (-face - origin) / direction; distance >= (entry ? entry->distance : 0)) {
            entry = {distance, Vec3(0)};
            entry->normal[axis] = -Sign(direction);
        }
    }
    return entry && entry->distance <= exit ? entry : std::nullopt;
}

std::shared_ptr<btCollisionShape> PlaneCollider::MakeShape(Vec3, bool) const {
    return std::make_shared<btStaticPlaneShape>(ToBullet(UpAxis), 0);
}

std::optional<Collider::SurfaceHit> PlaneCollider::CastLocal(const Ray& ray) const {
    if (ray.origin.y < 0 || ray.direction.y >= 0) return std::nullopt;
    // From a height of 3 with a direction of -0.6 in y, the distance is 5.
    const float distance = ray.origin.y / -ray.direction.y;
    if (distance > ray.length) return std::nullopt;
    return SurfaceHit{distance, UpAxis};
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    Reshape();
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale, bool mustBeConvex) const {
    return mustBeConvex || triangles_.size() < 3 ? MakeHull(vertices_, scale)
                                                 : MakeTriangles(vertices_, triangles_, scale);
}

std::optional<Collider::SurfaceHit> MeshCollider::CastLocal(const Ray& ray) const {
    const RigidPose from{ray.origin};
    const RigidPose to{ray.origin + ray.direction * ray.length};
    // Stands at the identity pose, so Bullet's world results are already in the shape's space.
    btCollisionObject atOrigin;
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from.position), ToBullet(to.position));
    btCollisionWorld::rayTestSingle(ToBullet(from), ToBullet(to), &atOrigin, &Shape(), atOrigin.getWorldTransform(),
                                    result);
    if (!result.hasHit()) return std::nullopt;
    return SurfaceHit{result.m_closestHitFraction * ray.length, Normalized(FromBullet(result.m_hitNormalWorld))};
}

}  // namespace engine
