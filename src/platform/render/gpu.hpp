#pragma once

#include "platform/render/gl_objects.hpp"
#include "platform/render/shaders.hpp"

namespace platform {

/// Turns frames into pixels with OpenGL ES 3. It needs a current context for all its life.
class Gpu {
public:
    Gpu();

    /// Shows the frame in the window. Outside `changed`, when it is given, the frame looks as the last one did, and so
    /// do the quads of its bottom that the last one had too.
    void drawToWindow(const Frame& frame, const std::optional<Bounds>& changed, std::size_t sameBottom);
    /// Lets go of what is kept to redraw the window quickly, while it stays still.
    void forgetWindow();
    Bitmap read(const Frame& frame);

private:
    /// Makes the picture's pixels if this is its first use. Null when that failed.
    Texture* textureOf(const PictureRef& picture);
    std::shared_ptr<Texture> upload(Bitmap bitmap);
    std::shared_ptr<Texture> render(const Frame& frame);
    std::shared_ptr<Texture> freeTarget(int width, int height);

    /// Draws the pixels of the frame that lie in `only`, and leaves the others as they are.
    void draw(const Frame& frame, Texture* target, const Bounds& only);
    /// The frame with the bottom quads that stay the same drawn from a picture of them; nothing where that is not worth
    /// it, and the frame is drawn as it is.
    std::optional<Frame> withKeptBottom(const Frame& frame, std::size_t sameBottom);
    void draw(const Frame& frame, Texture* target) {
        draw(frame, target, {0, 0, 1.0 * frame.width, 1.0 * frame.height});
    }
    /// A quad, and the boxes of pixels in which it can be seen.
    struct Seen {
        const Quad* quad;
        std::vector<Bounds> boxes;
    };

    /// Makes the pictures of the quads that can be seen in `only`, and gives those quads from the top down.
    std::vector<Seen> prepare(const Frame& frame, const Bounds& only);
    bool isOpaque(const Quad& quad);
    /// Boxes of whole pixels in which the quad hides everything beneath it.
    std::vector<Bounds> hiddenBy(const Quad& quad);
    /// A box of whole pixels that the quad leaves as they are.
    std::optional<Bounds> leftAsIsBy(const Quad& quad);
    /// The whole pixels that lie inside a part of the quad's picture, given in shares of the picture.
    static Bounds pixelsOf(const Quad& quad, const Bounds& share);
    void drawQuad(const Seen& seen, const Transform& pixelsToClip, const Transform& toRows);
    void bindPictures(const Quad& quad, const Program& program);
    const Program* programFor(const ShaderFeatures& features);

    std::shared_ptr<void> context_ = std::make_shared<char>();
    GLuint framebuffer_ = 0;
    /// The textures last drawn on, oldest first. Using one again is much cheaper than making one.
    std::vector<std::shared_ptr<Texture>> targets_;
    /// What the window shows, kept so that a frame that changes a little is drawn a little. Null where the window's
    /// order of bytes cannot be had, and the window is then drawn whole each time.
    std::shared_ptr<Texture> screen_;
    /// Whether the screen shows the last frame; a frame drawn straight into the window leaves it behind.
    bool isScreenCurrent_ = false;
    bool keepsScreen_ = false;
    /// Quads at the bottom of the window that stay the same from frame to frame, drawn once into a picture.
    std::vector<Quad> bottomQuads_;
    PictureRef bottom_;
    std::map<ShaderFeatures, std::optional<Program>> programs_;
};

} // namespace platform
