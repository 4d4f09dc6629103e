#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace engine {

// Triangles in an object's own space. Seen from outside they run clockwise, so cross(b - a, c - a) points outward.
class Mesh {
public:
    // The run of the indices that one material slot covers.
    struct Part {
        size_t first = 0;
        size_t count = 0;
    };

    // The mesh as it was modelled. All four vertex lists have one length.
    struct Shape {
        std::vector<Vec3> vertices;
        std::vector<Vec3> normals;
        std::vector<Vec2> uvs;
        std::vector<std::array<uint8_t, 4>> colors;  // sRGB
        std::vector<uint32_t> indices;
        std::vector<Part> parts;
    };

    // Where the shader finds one copy of the mesh: the first three rows of its world matrix.
    using Instance = std::array<Vec4, 3>;

    explicit Mesh(Shape shape);
    // A copy shares the triangles but has vertices of its own.
    Mesh(const Mesh& other);

    static std::shared_ptr<const Mesh> Box(Vec3 size);

    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<Vec3>& Normals() const { return normals_; }
    const std::vector<uint32_t>& Indices() const { return shape_->indices; }
    const std::vector<Part>& Parts() const { return shape_->parts; }
    const Bounds& GetBounds() const { return bounds_; }

    // As many as there are now. The normals and the bounds stay until they are recalculated.
    void SetVertices(std::span<const Vec3> vertices);
    // Bends the modelled normals as the surface has been bent, so the modelled vertices give them back exactly.
    void RecalculateNormals();
    void RecalculateBounds();

    // Draws one part once for each instance. The mesh is uploaded when it is first drawn and after a change.
    void Draw(size_t part, std::span<const Instance> instances) const;
    // The same with only as many triangles as the part's shadow needs.
    void DrawSilhouette(size_t part, std::span<const Instance> instances) const;

private:
    struct Uploaded {
        gl::Geometry geometry;
        std::vector<Part> silhouettes;  // their indices follow the shape's
    };

    Uploaded UploadTriangles() const;
    Uploaded& OnGpu() const;

    std::shared_ptr<const Shape> shape_;
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    Bounds bounds_;
    mutable std::optional<Uploaded> uploaded_;
    mutable bool uploadIsStale_ = true;
};

}  // namespace engine
