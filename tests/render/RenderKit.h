// The render tests' fixture: an engine drawing into a hidden window (a
// virtual display in CI) with the models of one folder, and a read-back of
// what the last frame drew. Frames are stepped with tests/FrameStepper.h.
#pragma once

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/UiPainter.h"
#include "tests/FrameStepper.h"

namespace rendertest {

class RenderKit {
   protected:
    engine::Engine engine;
    engine::SdlPlatform platform;
    engine::ModelLibrary models;
    engine::UiPainter ui;
    engine::GlRenderer renderer;

    // Opens the window and readies the renderer; skips the test without a display.
    void OpenWindow(const std::string& modelFolder, const char* title) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display (run under xvfb-run)";
        std::string error;
        ASSERT_TRUE(platform.Open({640, 360, true, title}, error)) << error;
        std::vector<std::string> errors;
        ASSERT_TRUE(models.LoadFolder(modelFolder, errors));
        ASSERT_TRUE(errors.empty()) << errors.front();
        ASSERT_TRUE(ui.Init("", platform.Dialect(), error)) << error;
        ASSERT_TRUE(renderer.Init(models, &ui, platform.Dialect(), error)) << error;
        engine.SetRenderer(&renderer);
        glm::ivec2 size = platform.FramebufferSize();
        renderer.SetViewport(size.x, size.y);
    }

    // RGBA rows, bottom row first, of what the last frame drew.
    std::vector<unsigned char> ReadBack(glm::ivec2& size) {
        size = platform.FramebufferSize();
        std::vector<unsigned char> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
};

}  // namespace rendertest
