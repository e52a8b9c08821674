/*
 * Wraps OpenGL textures and shader programs. A texture is filled from pixels or attached to a
 * framebuffer to be drawn on, and looks after its filtering and mipmaps as it is bound. A program
 * is compiled and linked in one go and then lists its uniforms, so that values can be set by name
 * in the form that the shader declares. Calls need the GL context to be current.
 */
#include "platform/render/gl_objects.hpp"

#include "platform/base/log.hpp"

#include <array>

namespace platform {
namespace {

std::string_view firstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

bool attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        std::array<char, 512> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        logError("a shader does not compile: {}", firstLine(reason.data()));
    }
    glAttachShader(program, shader);
    // An attached shader is merely marked for deletion here; it goes when the program that holds
    // it is deleted.
    glDeleteShader(shader);
    return isCompiled;
}

// The window's own order of bytes, from the extension GL_EXT_texture_format_BGRA8888.
constexpr GLenum bgra = 0x80E1;

} // namespace

Texture::Texture(std::weak_ptr<void> context, int width, int height, const std::uint8_t* pixels, Format format)
    : size{1.0 * width, 1.0 * height}, context_(std::move(context)) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default minifying filter reads mipmaps, without which the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (format == Format::Bgra)
        glTexImage2D(GL_TEXTURE_2D, 0, bgra, width, height, 0, bgra, GL_UNSIGNED_BYTE, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Texture::~Texture() {
    // Once the context is gone its names are gone with it, and there is nothing left to delete.
    if (!context_.expired())
        glDeleteTextures(1, &name_);
}

void Texture::bind(int unit, Filter filter) {
    // The unit must be chosen first, since binding and the parameters below act on the active one.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_);
    // Mipmaps are built at the first binding that wants them, and reused until attach() clears the
    // flag.
    if (filter == Filter::Mipmap && !std::exchange(hasMipmaps_, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    const GLint enlarging = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == Filter::Mipmap ? GL_LINEAR_MIPMAP_LINEAR : enlarging);
}

void Texture::attach() {
    // Drawing will change the top level, so older mipmaps would show the picture as it was before.
    hasMipmaps_ = false;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
}

std::optional<Program> Program::link(const std::string& vertex, const std::string& fragment) {
    const GLuint name = glCreateProgram();
    if (attachShader(name, GL_VERTEX_SHADER, vertex) && attachShader(name, GL_FRAGMENT_SHADER, fragment)) {
        glLinkProgram(name);
        GLint isLinked = GL_FALSE;
        glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
        if (isLinked)
            return Program(name);
        std::array<char, 512> reason{};
        glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
        logError("a shader does not link: {}", firstLine(reason.data()));
    }
    // Reached on failure alone; deleting the program also frees whatever shaders were attached to
    // it.
    glDeleteProgram(name);
    return std::nullopt;
}

Program::Program(GLuint name) : name_(name) {
    GLint count = 0;
    // Uniforms that the linker dropped as unused are not listed, so setting them later finds
    // nothing.
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> text{};
        GLint length = 0;
        GLenum type = GL_NONE;
        glGetActiveUniform(name, index, text.size(), nullptr, &length, &type, text.data());
        uniforms_[text.data()] = {glGetUniformLocation(name, text.data()), type};
    }
}

Program::Uniform Program::find(std::string_view name) const {
    const auto found = uniforms_.find(name);
    // The empty Uniform has type GL_NONE, which matches no case in set(), and location -1, which
    // GL ignores.
    return found == uniforms_.end() ? Uniform{} : found->second;
}

void Program::set(std::string_view name, std::span<const double> values) const {
    // The values go to the program in use, so use() must come first. The declared type picks the
    // call: {1} becomes the float 1 or, for a sampler, texture unit 1.
    const auto [location, type] = find(name);
    std::array<GLfloat, 4> floats{};
    std::copy_n(values.begin(), std::min(values.size(), floats.size()), floats.begin());
    switch (type) {
    case GL_FLOAT: return glUniform1fv(location, 1, floats.data());
    case GL_FLOAT_VEC2: return glUniform2fv(location, 1, floats.data());
    case GL_FLOAT_VEC3: return glUniform3fv(location, 1, floats.data());
    case GL_FLOAT_VEC4: return glUniform4fv(location, 1, floats.data());
    case GL_SAMPLER_2D: return glUniform1i(location, static_cast<GLint>(floats[0]));
    default: return;
    }
}

void Program::set(std::string_view name, const Transform& transform) const {
    const auto& [a, b, c, d, tx, ty] = transform;
    std::array<GLfloat, 9> columns{};
    // GL takes matrices column by column: the images of the x and y axes, then the shift.
    std::ranges::copy(std::array{a, b, 0.0, c, d, 0.0, tx, ty, 1.0}, columns.begin());
    glUniformMatrix3fv(find(name).location, 1, GL_FALSE, columns.data());
}

} // namespace platform
