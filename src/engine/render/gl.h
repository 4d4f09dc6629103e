#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Assets;
struct Picture;
}  // namespace engine

// Owners of OpenGL ES objects. Make them only while the world has a Window.
namespace engine::gl {

// The name of one object, deleted with this.
class Name {
public:
    using Delete = void (*)(unsigned);

    Name(unsigned name, Delete deleter) : name_(name), delete_(deleter) {}
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)), delete_(other.delete_) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        std::swap(delete_, other.delete_);
        return *this;
    }
    ~Name() {
        if (name_) delete_(name_);
    }

    operator unsigned() const { return name_; }

private:
    unsigned name_;
    Delete delete_;
};

class Program {
public:
    // Built from shaders/<name>.vert and .frag, which get the version, the precision and the defines put before them
    // and may `#include "file"` from their folder. A shader that does not compile is a FatalError.
    Program(const Assets& assets, std::string_view name, const std::vector<std::string>& defines = {});

    void Use() const;
    // These set a uniform of the program in use. One that the shaders lack is ignored.
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vec2 value) const;
    void Set(std::string_view uniform, Vec3 value) const;
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, const Mat4& value) const;

private:
    int Location(std::string_view uniform) const;

    Name name_;
    std::vector<std::pair<std::string, int>> locations_;
};

enum class Wrap { Clamp, Repeat };
enum class Mipmaps {
    None,
    Nearest,  // half the work of Blended, which software drawing feels
    Blended,
};

struct Sampling {
    Wrap wrap = Wrap::Clamp;
    Mipmaps mipmaps = Mipmaps::None;
    float anisotropy = 1;
};

// A filtered RGBA texture. The picture's top row is at v = 0.
class Texture {
public:
    explicit Texture(const Picture& picture, Sampling sampling = {});

    glm::ivec2 Size() const { return size_; }
    void Bind(int unit = 0) const;
    // Overwrites a part, such as one glyph of an atlas. Mipmaps are left as they were.
    void Write(glm::ivec2 topLeft, const Picture& picture) const;

private:
    Name name_;
    glm::ivec2 size_;
};

// One shader input. A list of them takes the shader's locations in order.
struct Attribute {
    enum class Type { Float, UnitByte };  // a byte is read as 0..1

    int components;
    size_t offset;
    Type type = Type::Float;
};

// Vertices and, if wanted, indices: what one draw call reads.
class Geometry {
public:
    Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes);

    // Adds inputs that advance once per instance, at the locations after the vertex's.
    void AddInstanceAttributes(size_t instanceSize, std::initializer_list<Attribute> attributes);

    template <class Vertices>
    void SetVertices(const Vertices& vertices) {
        Fill(vertices_, std::as_bytes(std::span(vertices)));
    }
    template <class Instances>
    void SetInstances(const Instances& instances) {
        Fill(instances_, std::as_bytes(std::span(instances)));
    }
    void SetIndices(std::span<const uint32_t> indices);

    // Triangles from a run of the vertices.
    void Draw(size_t first, size_t count) const;
    // Triangles from a run of the indices.
    void DrawIndexed(size_t first, size_t count, size_t instances = 1) const;

private:
    static void Fill(const Name& buffer, std::span<const std::byte> bytes);
    void Describe(const Name& buffer, size_t stride, std::initializer_list<Attribute> attributes, unsigned divisor);

    Name array_;
    Name vertices_;
    Name instances_;
    Name indices_;
    unsigned nextLocation_ = 0;
};

Name NewTexture();
Name NewFramebuffer();
void CullBackFaces(bool cull);

}  // namespace engine::gl
