#pragma once

#include "platform/render/renderer.hpp"
#include "support/game_session.hpp"

#include <GLES3/gl3.h>

namespace adventure::test {

/// Runs a frame and waits until its pixels are done.
inline void drawFrame(GameSession& session) {
    session.host->step();
    Renderer::get().present();
    glFinish();
}

} // namespace adventure::test
