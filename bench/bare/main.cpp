// The least program that shows one picture in a 1280 x 720 window: what the game's start, memory and processor time
// are held against. Given only the picture it shows it once and waits. Given a second picture with see-through parts,
// it draws both 60 times a second, the second swaying over the first, as the least a moving scene must cost.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr int width = 1280;
constexpr int height = 720;

GLuint upload(SDL_Surface* loaded) {
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->w, picture->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels);
    SDL_FreeSurface(picture);
    return texture;
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// One textured quad, placed by a box in clip coordinates.
GLuint quadProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, R"(#version 300 es
uniform vec4 u_box;
out vec2 v_at;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    v_at = vec2(corner.x, 1.0 - corner.y);
    gl_Position = vec4(mix(u_box.xy, u_box.zw, corner), 0.0, 1.0);
})"));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, R"(#version 300 es
precision mediump float;
uniform sampler2D u_picture;
in vec2 v_at;
out vec4 colour;
void main() { colour = texture(u_picture, v_at); })"));
    glLinkProgram(program);
    return program;
}

void drawQuad(GLuint program, GLuint texture, float left, float bottom, float right, float top) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform4f(glGetUniformLocation(program, "u_box"), left, bottom, right, top);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Redraws the whole picture and the sprite in every frame, as a program that keeps no picture of its last frame does.
void sway(SDL_Window* window, GLuint background, GLuint sprite, double aspect) {
    const GLuint program = quadProgram();
    glUseProgram(program);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    std::puts("moving");
    std::fflush(stdout);
    const Uint64 start = SDL_GetTicks64();
    for (Uint64 frame = 0;; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                return;
        }
        glDisable(GL_BLEND);
        drawQuad(program, background, -1, -1, 1, 1);
        glEnable(GL_BLEND);
        const auto x = static_cast<float>(0.3 + 0.05 * std::sin(static_cast<double>(frame) / 9));
        const auto y = static_cast<float>(-0.2 + 0.03 * std::cos(static_cast<double>(frame) / 7));
        const auto half = static_cast<float>(0.35 * aspect * height / width);
        drawQuad(program, sprite, x - half, y - 0.7F, x + half, y + 0.7F);
        SDL_GL_SwapWindow(window);
        const Uint64 due = start + (frame + 1) * 1000 / 60;
        if (const Uint64 now = SDL_GetTicks64(); due > now)
            SDL_Delay(static_cast<Uint32>(due - now));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE [SPRITE]\n", argv[0]);
        return 2;
    }
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, SDL_WINDOW_OPENGL);
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    SDL_Surface* loaded = IMG_Load(argv[1]);
    SDL_Surface* sprite = argc == 3 ? IMG_Load(argv[2]) : nullptr;
    if (!window || !context || !loaded || (argc == 3 && !sprite)) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    const GLuint texture = upload(loaded);
    if (sprite) {
        sway(window, texture, upload(sprite), 1.0 * sprite->w / sprite->h);
        return 0;
    }
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const auto show = [&] {
        glBlitFramebuffer(0, 0, loaded->w, loaded->h, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        SDL_GL_SwapWindow(window);
    };
    show();
    glFinish();
    std::puts("shown");
    std::fflush(stdout);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            show();
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
