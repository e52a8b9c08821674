#pragma once

#include "platform/render/gl_objects.hpp"
#include "platform/render/shaders.hpp"

namespace platform {

/// Turns frames into pixels with OpenGL ES 3. It needs a current context for all its life.
class Gpu {
public:
    Gpu();

    void drawToWindow(const Frame& frame) { draw(frame, nullptr); }
    Bitmap read(const Frame& frame);

private:
    /// Makes the picture's pixels if this is its first use. Null when that failed.
    Texture* textureOf(const PictureRef& picture);
    std::shared_ptr<Texture> upload(Bitmap bitmap);
    std::shared_ptr<Texture> render(const Frame& frame);
    std::shared_ptr<Texture> freeTarget(int width, int height);

    void draw(const Frame& frame, Texture* target);
    /// Makes the pictures of the quads that can be seen, and gives those quads from the top down.
    std::vector<const Quad*> prepare(const Frame& frame);
    bool isOpaque(const Quad& quad);
    void drawQuad(const Quad& quad, const Transform& pixelsToClip);
    void bindPictures(const Quad& quad, const Program& program);
    const Program* programFor(const ShaderFeatures& features);

    std::shared_ptr<void> context_ = std::make_shared<char>();
    GLuint framebuffer_ = 0;
    /// The textures last drawn on, oldest first. Using one again is much cheaper than making one.
    std::vector<std::shared_ptr<Texture>> targets_;
    std::map<ShaderFeatures, std::optional<Program>> programs_;
};

} // namespace platform
