/*
 * Wraps OpenGL ES objects in owners that delete them, and builds shader programs, textures and
 * vertex layouts from them. Shader text is read with its includes expanded, compiled and linked,
 * and the uniform locations are then looked up once and kept. Bindings are state of the context
 * and not of these classes: each draw binds its own vertex array, but a uniform goes to whichever
 * program was last put in use. A vertex array remembers its layout and buffers, so new data can be
 * sent later without describing it again.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/render/picture.h"

namespace engine::gl {
namespace {

constexpr GLenum TextureMaxAnisotropy = 0x84FE;  // EXT_texture_filter_anisotropic

// The GL functions are template arguments so that the lambda captures nothing and can become the
// plain function pointer that Name stores.
template <auto Generate, auto Delete>
Name NewObject() {
    GLuint name = 0;
    Generate(1, &name);
    return {name, [](unsigned old) { Delete(1, &old); }};
}

Name NewBuffer() {
    return NewObject<glGenBuffers, glDeleteBuffers>();
}

// Included files go through here too, so they may include others. An include counts only at the
// very start of a line, and its file name runs to the last quote on that line.
std::string ReadShader(const Assets& assets, std::string_view file) {
    constexpr std::string_view Include = "#include \"";
    std::istringstream lines(assets.Read(fmt::format("shaders/{}", file)));
    std::string source;
    // getline drops the line's end, so the loop's step puts it back, after an included file as
    // well.
    for (std::string line; std::getline(lines, line); source += '\n') {
        source += line.starts_with(Include)
                      ? ReadShader(assets, line.substr(Include.size(), line.rfind('"') - Include.size()))
                      : line;
    }
    return source;
}

// Serves both shaders and programs, whose log readers have the same signature. Only the log's
// first line is reported; the buffer starts out empty, so a driver that writes no log gives an
// empty message.
[[noreturn]] void FailToBuild(std::string_view file, GLuint object, decltype(&glGetShaderInfoLog) readLog) {
    char log[512] = "";
    readLog(object, sizeof log, nullptr, log);
    const std::string_view text = log;
    throw FatalError(fmt::format("assets/shaders/{}: {}", file, text.substr(0, text.find('\n'))));
}

Name Compile(const Assets& assets, GLenum stage, const std::string& file, const std::vector<std::string>& defines) {
    // GLSL ES accepts the version only at the very start, so it goes before the defines.
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string& define : defines) source += fmt::format("#define {}\n", define);
    // Restarts the count, so that line numbers in the driver's messages are those of the file and
    // not of the text put before it. An include still shifts the lines that follow it.
    source += "#line 1\n" + ReadShader(assets, file);

    // Owned from here on, so the shader is deleted when FailToBuild throws.
    Name shader(glCreateShader(stage), glDeleteShader);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) FailToBuild(file, shader, glGetShaderInfoLog);
    return shader;
}

// Without mipmaps the filter has to be set to GL_LINEAR: GL's default one reads mipmaps, and a
// texture that lacks them would count as incomplete.
GLint MinFilter(Mipmaps mipmaps) {
    if (mipmaps == Mipmaps::None) return GL_LINEAR;
    return mipmaps == Mipmaps::Nearest ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

}  // namespace

Name NewTexture() {
    return NewObject<glGenTextures, glDeleteTextures>();
}

Name NewFramebuffer() {
    return NewObject<glGenFramebuffers, glDeleteFramebuffers>();
}

void CullBackFaces(bool cull) {
    (cull ? glEnable : glDisable)(GL_CULL_FACE);
}

Program::Program(const Assets& assets, std::string_view name, const std::vector<std::string>& defines)
    : name_(glCreateProgram(), glDeleteProgram) {
    // The shader's owner dies at the end of this statement, but GL keeps an attached shader until
    // the program lets go of it.
    glAttachShader(name_, Compile(assets, GL_VERTEX_SHADER, fmt::format("{}.vert", name), defines));
    glAttachShader(name_, Compile(assets, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), defines));
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) FailToBuild(name, name_, glGetProgramInfoLog);

    GLint uniforms = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &uniforms);
    // GL lists an array uniform with [0] after its name, and Location compares whole names, so an
    // array is found only with that ending.
    for (GLint i = 0; i < uniforms; ++i) {
        char uniform[64];
        GLint size;
        GLenum type;
        glGetActiveUniform(name_, i, sizeof uniform, nullptr, &size, &type, uniform);
        locations_.emplace_back(uniform, glGetUniformLocation(name_, uniform));
    }
}

int Program::Location(std::string_view uniform) const {
    const auto found =
        std::ranges::find_if(locations_, [uniform](const auto& entry) { return entry.first == uniform; });
    // GL silently ignores a value set at location -1, which is what lets callers set uniforms that
    // a variant of the shader does not use.
    return found == locations_.end() ? -1 : found->second;
}

void Program::Use() const {
    glUseProgram(name_);
}

void Program::Set(std::string_view uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void Program::Set(std::string_view uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, Vec2 value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec3 value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec4 value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, const Mat4& value) const {
    // GLM stores columns one after another, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

Texture::Texture(const Picture& picture, Sampling sampling) : name_(NewTexture()), size_(picture.size) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    // Has to follow the upload, as the smaller levels are computed from level 0.
    if (sampling.mipmaps != Mipmaps::None) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint wrap = sampling.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(sampling.mipmaps));
    // The parameter belongs to an extension, so it is left alone unless more than the default of 1
    // is wanted.
    if (sampling.anisotropy > 1) glTexParameterf(GL_TEXTURE_2D, TextureMaxAnisotropy, sampling.anisotropy);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_);
}

// Binds to unit 0, replacing the texture that was bound there, and touches level 0 only. The part
// has to lie within the texture.
void Texture::Write(glm::ivec2 topLeft, const Picture& picture) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.bytes.data());
}

Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes)
    : array_(NewObject<glGenVertexArrays, glDeleteVertexArrays>()),
      vertices_(NewBuffer()),
      instances_(NewBuffer()),
      indices_(NewBuffer()) {
    Describe(vertices_, vertexSize, attributes, 0);
}

// Locations carry on from the last one used: after four vertex inputs at 0 to 3, three instance
// inputs take 4 to 6. The shader's layout has to agree with that order.
void Geometry::AddInstanceAttributes(size_t instanceSize, std::initializer_list<Attribute> attributes) {
    Describe(instances_, instanceSize, attributes, 1);
}

void Geometry::Describe(const Name& buffer, size_t stride, std::initializer_list<Attribute> attributes,
                        unsigned divisor) {
    glBindVertexArray(array_);
    // glVertexAttribPointer records the buffer bound at this moment, so this has to come before
    // the loop.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const Attribute& attribute : attributes) {
        const bool bytes = attribute.type == Attribute::Type::UnitByte;
        glEnableVertexAttribArray(nextLocation_);
        // The flag that picks unsigned bytes also asks for normalising, so a byte of 255 reaches
        // the shader as 1.
        glVertexAttribPointer(nextLocation_, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
        glVertexAttribDivisor(nextLocation_++, divisor);
    }
}

// Replaces the buffer's whole store, so the size may differ from one call to the next. The array
// buffer binding is not part of a vertex array, so none needs to be bound.
void Geometry::Fill(const Name& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}

void Geometry::SetIndices(std::span<const uint32_t> indices) {
    // The index buffer's binding is part of the bound vertex array. Without this line the indices
    // would be attached to whichever geometry was bound last.
    glBindVertexArray(array_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

void Geometry::Draw(size_t first, size_t count) const {
    glBindVertexArray(array_);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

void Geometry::DrawIndexed(size_t first, size_t count, size_t instances) const {
    glBindVertexArray(array_);
    // GL wants the start as a byte offset: index 6 begins at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(uint32_t)), static_cast<GLsizei>(instances));
}

}  // namespace engine::gl
