/*
 * Turns a binary glTF file into a Model of nodes, meshes and materials in the game's left-handed
 * space. The reader parses the file, then makes textures, materials and meshes as shared objects,
 * and finally walks the scene's nodes, which refer to them by index. Indices from the file are
 * checked before use, and accessors are checked against the bytes they claim. Positions, normals
 * and rotations are mirrored in x, and triangles are rewound to match.
 */
#include "engine/render/gltf.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>

#include "engine/core/error.h"
#include "engine/render/srgb.h"

namespace engine {
namespace {

// glTF is right-handed: its x is the game's -x.
const Vec3 Mirror{-1, 1, 1};

// Copies the bytes out, because a cast pointer would need an alignment that an offset from the
// file does not promise.
template <class Stored>
Stored ReadAs(const unsigned char* bytes) {
    Stored value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// glTF gives these colours as linear light, while Color is built here from sRGB values; alpha is
// coverage and passes unchanged.
Color ToColor(Vec4 linear) {
    const Vec3 shown = LinearToSrgb(Vec3(linear));
    return {shown.r, shown.g, shown.b, linear.a};
}

// Numbers from the file replace the defaults from the front, so a short list keeps the rest: three
// emissive factors leave the alpha at its default of 1. Numbers past the fourth are ignored.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 absent) {
    for (int i = 0; i < std::min(std::ssize(numbers), std::ptrdiff_t{4}); ++i)
        absent[i] = static_cast<float>(numbers[i]);
    return absent;
}

// Good for one reading of the scene: the marks in placed_ stay set, so a second ReadScene would
// take the same nodes for repeated ones.
class Reader {
public:
    Reader(std::string_view content, const std::string& file) : file_(file) {
        Parse(content);
        // Textures come before materials, since ReadMaterial looks them up in textures_.
        for (const auto& texture : gltf_.textures) textures_.push_back(ReadTexture(texture));
        for (const auto& material : gltf_.materials) materials_.push_back(Share(ReadMaterial(material)));
        for (const auto& mesh : gltf_.meshes) meshes_.push_back(std::make_shared<const Mesh>(ReadShape(mesh)));
        placed_.resize(gltf_.nodes.size());
    }

    // defaultScene is -1 when the file names none; the first scene is then used.
    Model ReadScene() { return {ReadNodes(At(gltf_.scenes, std::max(gltf_.defaultScene, 0), "scene").nodes, 0)}; }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw FatalError(fmt::format("{}: {}", file_, problem.substr(0, problem.find('\n'))));
    }

    // The one check for indices from the file. It also refuses -1, which tinygltf uses for a
    // reference that is absent, so callers for whom absence is fine test for it first.
    template <class T>
    const T& At(const std::vector<T>& items, int index, std::string_view kind) const {
        if (index < 0 || index >= std::ssize(items)) Fail(fmt::format("there is no {} {}", kind, index));
        return items[index];
    }

    void Parse(std::string_view content) {
        tinygltf::TinyGLTF parser;
        // Pictures are decoded when they are first drawn.
        parser.SetImageLoader([](auto...) { return true; }, nullptr);
        std::string error;
        std::string warning;
        const auto* bytes = reinterpret_cast<const unsigned char*>(content.data());
        // An exception from the parser ends in the same FatalError as an ordinary failure, so
        // callers have one kind to handle.
        try {
            if (parser.LoadBinaryFromMemory(&gltf_, &error, &warning, bytes, content.size())) return;
        } catch (const std::exception& problem) {
            error = problem.what();
        }
        Fail("not a readable model: " + error);
    }

    std::span<const unsigned char> BytesOf(const tinygltf::BufferView& view) const {
        const auto& data = At(gltf_.buffers, view.buffer, "buffer").data;
        // Compares with what is left after the offset instead of adding the two, as a sum of huge
        // values could wrap around and pass. The first test keeps the subtraction from going below
        // zero.
        if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
            Fail("a buffer view lies outside its buffer");
        }
        return std::span(data).subspan(view.byteOffset, view.byteLength);
    }

    // Normalised integers are scaled to 0..1, so a byte of 255 gives 1. Signed types, infinities
    // and NaN leave the switch and fail.
    double ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) const {
        const bool unit = accessor.normalized;
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *bytes / (unit ? 255.0 : 1);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(bytes) / (unit ? 65535.0 : 1);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                if (const auto number = ReadAs<float>(bytes); std::isfinite(number)) return number;
        }
        Fail("an accessor holds something other than finite or unsigned numbers");
    }

    // Components that the accessor lacks are 1.
    std::vector<Vec4> ReadAccessor(int index) const {
        const auto& accessor = At(gltf_.accessors, index, "accessor");
        const auto& view = At(gltf_.bufferViews, accessor.bufferView, "buffer view");
        const auto bytes = BytesOf(view);
        const int stride = accessor.ByteStride(view);
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // The last element needs only its own bytes and not a full stride: three tightly packed
        // positions take 2 * 12 + 12 = 36 bytes. An empty accessor is refused before count - 1
        // could wrap around.
        if (stride <= 0 || components > 4 || accessor.count == 0 || accessor.count > bytes.size() ||
            accessor.byteOffset > bytes.size() ||
            accessor.byteOffset + (accessor.count - 1) * stride + static_cast<size_t>(components) * width >
                bytes.size()) {
            Fail(fmt::format("accessor {} does not fit its buffer view", index));
        }
        // Starting from 1 gives an RGB vertex colour an alpha of 1.
        std::vector<Vec4> values(accessor.count, Vec4(1));
        for (size_t i = 0; i < values.size(); ++i) {
            const unsigned char* element = &bytes[accessor.byteOffset + i * stride];
            for (int c = 0; c < components; ++c) {
                values[i][c] = static_cast<float>(ReadNumber(element + static_cast<ptrdiff_t>(c) * width, accessor));
            }
        }
        return values;
    }

    // An attribute that the primitive lacks gives an empty list, not a failure; AppendVertices
    // decides which ones may be missing.
    std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name) const {
        const auto attribute = primitive.attributes.find(name);
        return attribute == primitive.attributes.end() ? std::vector<Vec4>() : ReadAccessor(attribute->second);
    }

    void AppendVertices(const tinygltf::Primitive& primitive, Mesh::Shape& shape) const {
        for (const Vec4 v : ReadAttribute(primitive, "POSITION")) shape.vertices.push_back(Vec3(v) * Mirror);
        for (const Vec4 v : ReadAttribute(primitive, "NORMAL")) shape.normals.push_back(Vec3(v) * Mirror);
        for (const Vec4 v : ReadAttribute(primitive, "TEXCOORD_0")) shape.uvs.emplace_back(v);
        for (const Vec4 v : ReadAttribute(primitive, "COLOR_0")) shape.colors.push_back(ToColor(v).ToBytes());
        // Compares totals for the whole shape. Earlier primitives passed the same test, so a
        // difference comes from this one.
        if (shape.normals.size() != shape.vertices.size()) Fail("a mesh needs one normal for each position");
        // Mesh reads one uv and one colour for each vertex, so missing ones are filled in here,
        // and any beyond the number of vertices are cut off.
        shape.uvs.resize(shape.vertices.size(), Vec2(0));
        shape.colors.resize(shape.vertices.size(), Color().ToBytes());
    }

    // Each primitive becomes one part, a run of the shape's indices, and all the parts share one
    // list of vertices.
    void AppendPart(const tinygltf::Primitive& primitive, Mesh::Shape& shape) const {
        const size_t firstVertex = shape.vertices.size();
        AppendVertices(primitive, shape);
        // A primitive without indices fails here, as its index is -1.
        const std::vector<Vec4> indices = ReadAccessor(primitive.indices);
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 != 0) Fail("a mesh is not of triangles");
        // Has to come before the loop, while the size of the index list is still where this part
        // begins.
        shape.parts.push_back({shape.indices.size(), indices.size()});
        for (size_t triangle = 0; triangle < indices.size(); triangle += 3) {
            // Mirroring turned the triangles inside out.
            for (const size_t corner : {0, 2, 1}) {
                const float index = indices[triangle + corner].x;
                if (index < 0 || index >= static_cast<float>(shape.vertices.size() - firstVertex))
                    Fail("a triangle has no such vertex");
                // The file counts from the primitive's own first vertex: if the shape already held
                // 24, its vertex 2 becomes 26.
                shape.indices.push_back(firstVertex + static_cast<uint32_t>(index));
            }
        }
    }

    Mesh::Shape ReadShape(const tinygltf::Mesh& mesh) const {
        Mesh::Shape shape;
        for (const auto& primitive : mesh.primitives) AppendPart(primitive, shape);
        return shape;
    }

    std::shared_ptr<const SurfaceTexture> ReadTexture(const tinygltf::Texture& texture) const {
        const auto& image = At(gltf_.images, texture.source, "image");
        const auto bytes = BytesOf(At(gltf_.bufferViews, image.bufferView, "buffer view"));
        // The horizontal wrap settles both directions, as gl::Sampling has a single one. A texture
        // with no sampler repeats, which is glTF's default.
        const bool clamped = texture.sampler >= 0 && At(gltf_.samplers, texture.sampler, "sampler").wrapS ==
                                                         TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        return std::make_shared<const SurfaceTexture>(file_, std::string(bytes.begin(), bytes.end()),
                                                      clamped ? gl::Wrap::Clamp : gl::Wrap::Repeat);
    }

    // A missing texture index is -1 and leaves the pointer null. Only the BLEND mode makes a
    // material transparent; a masked one is treated as opaque.
    Material ReadMaterial(const tinygltf::Material& material) const {
        const auto& surface = material.pbrMetallicRoughness;
        const int texture = surface.baseColorTexture.index;
        return {.name = material.name,
                .color = ToColor(ToVector(surface.baseColorFactor, Vec4(1))),
                .texture = texture < 0 ? nullptr : At(textures_, texture, "texture"),
                .metallic = static_cast<float>(surface.metallicFactor),
                .roughness = static_cast<float>(surface.roughnessFactor),
                .emission = ToColor(ToVector(material.emissiveFactor, {0, 0, 0, 1})),
                .transparent = material.alphaMode == "BLEND",
                .doubleSided = material.doubleSided,
                .unlit = material.extensions.contains("KHR_materials_unlit")};
    }

    // A node may be placed once. A second visit means that it has two parents or is its own
    // ancestor, and failing then keeps the recursion finite. Roots have depth 0, and the limit on
    // depth also bounds the use of the stack.
    std::vector<Model::Node> ReadNodes(const std::vector<int>& indices, int depth) {
        constexpr int Deepest = 64;
        std::vector<Model::Node> nodes;
        for (const int index : indices) {
            const auto& node = At(gltf_.nodes, index, "node");
            if (placed_[index] || depth > Deepest) Fail("the nodes do not form a shallow tree");
            placed_[index] = true;
            nodes.push_back(ReadNode(node));
            nodes.back().children = ReadNodes(node.children, depth + 1);
        }
        return nodes;
    }

    Model::Node ReadNode(const tinygltf::Node& source) const {
        if (!source.matrix.empty()) Fail(fmt::format("node {} has a matrix instead of a pose", source.name));
        const Vec4 turn = ToVector(source.rotation, {0, 0, 0, 1});
        // Mirroring in x keeps a quaternion's x and w and negates y and z, so a quarter turn to
        // one side about the y axis becomes one to the other side. The constructor takes w first.
        // Scale has no side and stays as it is.
        Model::Node node{.name = source.name,
                         .position = Vec3(ToVector(source.translation, Vec4(0))) * Mirror,
                         .rotation = glm::normalize(Quat(turn.w, turn.x, -turn.y, -turn.z)),
                         .scale = ToVector(source.scale, Vec4(1))};
        // A node without a mesh still places its children.
        if (source.mesh < 0) return node;
        node.mesh = At(meshes_, source.mesh, "mesh");
        // One material for each primitive, in the same order as the mesh's parts, so slot and part
        // numbers agree. At has just checked the mesh's index, and meshes_ is as long as the
        // file's list.
        for (const auto& primitive : gltf_.meshes[source.mesh].primitives) {
            node.materials.push_back(primitive.material < 0 ? Share({})
                                                            : At(materials_, primitive.material, "material"));
        }
        return node;
    }

    // A reference, so the caller's string has to outlive the reader.
    const std::string& file_;
    tinygltf::Model gltf_;
    std::vector<std::shared_ptr<const SurfaceTexture>> textures_;
    std::vector<SharedMaterial> materials_;
    std::vector<std::shared_ptr<const Mesh>> meshes_;
    std::vector<bool> placed_;
};

}  // namespace

Model ReadGltf(std::string_view content, const std::string& file) {
    return Reader(content, file).ReadScene();
}

}  // namespace engine
