/*
 * Holds triangles that can be bent on the CPU and drawn in many instances on the GPU. The modelled
 * shape is shared between copies and stays constant, while each mesh has its own positions and
 * normals. Changing those only marks the upload as stale; the next draw packs and sends them, and
 * the first draw also creates the buffers. SetVertices leaves normals and bounds as they were, so
 * the caller asks for new ones afterwards.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/render/silhouette.h"

namespace engine {
namespace {

// The layout that NewGeometry describes to GL, at locations 0 to 3; a change here has to be made
// there and in the shaders too.
struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    std::array<uint8_t, 4> color;
};

// At each vertex, the direction its triangles face on average.
std::vector<Vec3> SurfaceDirections(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& indices) {
    std::vector<Vec3> directions(vertices.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 first = vertices[indices[i]];
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more in the average.
        const Vec3 area = glm::cross(vertices[indices[i + 1]] - first, vertices[indices[i + 2]] - first);
        for (size_t corner = i; corner < i + 3; ++corner) directions[indices[corner]] += area;
    }
    for (Vec3& direction : directions) direction = Normalized(direction);
    return directions;
}

void DrawRun(gl::Geometry& geometry, Mesh::Part run, std::span<const Mesh::Instance> instances) {
    if (run.count == 0) return;
    geometry.SetInstances(instances);
    geometry.DrawIndexed(run.first, run.count, instances.size());
}

gl::Geometry NewGeometry() {
    gl::Geometry geometry(sizeof(GpuVertex), {{3, offsetof(GpuVertex, position)},
                                              {3, offsetof(GpuVertex, normal)},
                                              {2, offsetof(GpuVertex, uv)},
                                              {4, offsetof(GpuVertex, color), gl::Attribute::Type::UnitByte}});
    // Each instance is read as three Vec4s, at bytes 0, 16 and 32, which take locations 4 to 6.
    geometry.AddInstanceAttributes(sizeof(Mesh::Instance), {{4, 0}, {4, sizeof(Vec4)}, {4, 2 * sizeof(Vec4)}});
    return geometry;
}

}  // namespace

Mesh::Mesh(Shape shape)
    : shape_(std::make_shared<const Shape>(std::move(shape))), vertices_(shape_->vertices), normals_(shape_->normals) {
    RecalculateBounds();
}

// The copy shares the shape but can be bent on its own. uploaded_ is left out, because GPU objects
// have one owner; the copy makes its own when first drawn.
Mesh::Mesh(const Mesh& other)
    : shape_(other.shape_), vertices_(other.vertices_), normals_(other.normals_), bounds_(other.bounds_) {}

std::shared_ptr<const Mesh> Mesh::Box(Vec3 size) {
    Shape shape;
    // Faces share no vertices, as each corner needs a separate normal for each face it touches: 24
    // vertices and 36 indices in all.
    for (const Vec3 normal : {RightAxis, -RightAxis, UpAxis, -UpAxis, ForwardAxis, -ForwardAxis}) {
        // Shifting an axis's components gives another axis at right angles to it: up, (0, 1, 0),
        // gives (0, 0, 1), and the cross product below gives (1, 0, 0).
        const Vec3 across(normal.z, normal.x, normal.y);
        const Vec3 along = glm::cross(normal, across);
        // Runs before the face's vertices are added, so the size is the number of its first one;
        // the second face gets 4, 5, 6, 4, 6, 7.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) shape.indices.push_back(shape.vertices.size() + corner);
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            shape.vertices.push_back((normal * 0.5f + across * (uv.x - 0.5f) + along * (uv.y - 0.5f)) * size);
            shape.normals.push_back(normal);
            shape.uvs.push_back(uv);
            shape.colors.push_back({255, 255, 255, 255});
        }
    }
    shape.parts.push_back({0, shape.indices.size()});
    return std::make_shared<const Mesh>(std::move(shape));
}

void Mesh::SetVertices(std::span<const Vec3> vertices) {
    // Indices, uvs and colours refer to vertices by number, so the count has to stay that of the
    // shape.
    if (vertices.size() != vertices_.size()) throw std::logic_error("a mesh cannot change its number of vertices");
    std::ranges::copy(vertices, vertices_.begin());
    uploadIsStale_ = true;
}

// Adds to each modelled normal the change in its surface's direction, so that smoothing and
// creases from the model survive. If a surface that faced (0, 1, 0) now faces (0.6, 0.8, 0), a
// normal of (0, 1, 0) becomes (0.6, 0.8, 0). Where nothing moved, or the sum cancels out, the
// modelled normal is used.
void Mesh::RecalculateNormals() {
    const std::vector<Vec3> modelled = SurfaceDirections(shape_->vertices, shape_->indices);
    const std::vector<Vec3> bent = SurfaceDirections(vertices_, shape_->indices);
    for (size_t i = 0; i < normals_.size(); ++i) {
        const Vec3 turned = Normalized(shape_->normals[i] + bent[i] - modelled[i]);
        normals_[i] = bent[i] == modelled[i] || turned == Vec3(0) ? shape_->normals[i] : turned;
    }
    uploadIsStale_ = true;
}

void Mesh::RecalculateBounds() {
    // Starts from a real vertex, so that a mesh far from its origin does not get a box stretched
    // to reach it.
    bounds_ = vertices_.empty() ? Bounds() : Bounds{vertices_[0], vertices_[0]};
    for (const Vec3 vertex : vertices_) bounds_.Encapsulate(vertex);
}

void Mesh::Draw(size_t part, std::span<const Instance> instances) const {
    DrawRun(OnGpu().geometry, shape_->parts[part], instances);
}

void Mesh::DrawSilhouette(size_t part, std::span<const Instance> instances) const {
    Uploaded& uploaded = OnGpu();
    DrawRun(uploaded.geometry, uploaded.silhouettes[part], instances);
}

// Silhouette indices go after those of the parts in the same buffer, so the parts' runs stay
// valid. For a box with 36 indices the first silhouette starts at 36.
Mesh::Uploaded Mesh::UploadTriangles() const {
    Uploaded uploaded{NewGeometry()};
    std::vector<uint32_t> indices = shape_->indices;
    for (const std::vector<uint32_t>& silhouette : Silhouettes(*shape_)) {
        uploaded.silhouettes.push_back({indices.size(), silhouette.size()});
        indices.insert(indices.end(), silhouette.begin(), silhouette.end());
    }
    uploaded.geometry.SetIndices(indices);
    return uploaded;
}

Mesh::Uploaded& Mesh::OnGpu() const {
    if (!uploaded_) uploaded_ = UploadTriangles();
    // Clears the mark as it reads it, so unchanged vertices are not sent again. The buffers have
    // to exist by now, hence the order of the two tests.
    if (std::exchange(uploadIsStale_, false)) {
        std::vector<GpuVertex> packed(vertices_.size());
        for (size_t i = 0; i < packed.size(); ++i) {
            packed[i] = {vertices_[i], normals_[i], shape_->uvs[i], shape_->colors[i]};
        }
        uploaded_->geometry.SetVertices(packed);
    }
    return *uploaded_;
}

}  // namespace engine
