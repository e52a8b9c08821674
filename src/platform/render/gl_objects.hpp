#pragma once

#include "platform/render/coverage.hpp"
#include "platform/render/frame.hpp"

#include <GLES3/gl3.h>

#include <map>
#include <span>

namespace platform {

/// Premultiplied pixels on the graphics card, the top row first.
class Texture {
public:
    enum class Filter { Nearest, Linear, Mipmap };
    /// The order of the bytes of a pixel. A window's own order makes copying into it cheap.
    enum class Format { Rgba, Bgra };

    /// `context` lives as long as the GL context; a texture may outlast it. Without pixels it is there to be drawn on.
    Texture(std::weak_ptr<void> context, int width, int height, const std::uint8_t* pixels = nullptr,
            Format format = Format::Rgba);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void bind(int unit, Filter filter);
    /// Makes it the target of the bound framebuffer.
    void attach();

    const Size size;
    bool isOpaque = false;
    Coverage coverage;

private:
    std::weak_ptr<void> context_;
    GLuint name_ = 0;
    bool hasMipmaps_ = false;
};

/// A linked pair of shaders, which lasts as long as the context. Setting a uniform that it lacks does nothing.
class Program {
public:
    /// Nothing, with a line in the log, when the sources do not compile.
    static std::optional<Program> link(const std::string& vertex, const std::string& fragment);

    void use() const { glUseProgram(name_); }
    /// A float, vector or sampler; missing components are 0.
    void set(std::string_view name, std::span<const double> values) const;
    void set(std::string_view name, std::initializer_list<double> values) const { set(name, std::span(values)); }
    void set(std::string_view name, const Transform& transform) const;

private:
    struct Uniform {
        GLint location = -1;
        GLenum type = GL_NONE;
    };

    explicit Program(GLuint name);
    Uniform find(std::string_view name) const;

    GLuint name_;
    std::map<std::string, Uniform, std::less<>> uniforms_;
};

} // namespace platform
