/*
 * Checks how the renderer is chosen, in two parts: the command line turns --renderer into a choice
 * or an error text, and the window backend combines that choice with what the accelerated renderer
 * reports about itself to decide between GPU and software drawing. Both parts are plain functions
 * of their arguments, so no window is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/sdl/WindowBackend.h"
#include "engine/run/CommandLine.h"

namespace {

TEST(RendererChoiceTest, TheCommandLineChoosesHowTheWindowIsDrawn) {
    EXPECT_EQ(CommandLine::Parse({}).run.renderer, RendererChoice::Auto);
    struct Case {
        std::vector<std::string> args;
        RendererChoice choice;
    };
    // The value may follow as its own argument or after an equals sign. In the last row both forms
    // appear and the later one wins: gpu, then auto, gives Auto.
    for (const Case& c :
         std::vector<Case>{{{"--renderer", "auto"}, RendererChoice::Auto},
                           {{"--renderer", "gpu"}, RendererChoice::Gpu},
                           {{"--renderer=software"}, RendererChoice::Software},
                           {{"--renderer=gpu", "--renderer", "auto"}, RendererChoice::Auto}}) {
        const CommandLine line = CommandLine::Parse(c.args);
        EXPECT_EQ(line.error, "") << c.args[0];
        EXPECT_EQ(line.run.renderer, c.choice) << c.args[0];
    }
    EXPECT_EQ(CommandLine::Parse({"--renderer", "opengl"}).error,
              "--renderer wants auto, gpu or software, got \"opengl\"");
    // Values are matched by exact case, and the error repeats what was typed.
    EXPECT_EQ(CommandLine::Parse({"--renderer", "GPU"}).error,
              "--renderer wants auto, gpu or software, got \"GPU\"");
    EXPECT_EQ(CommandLine::Parse({"--renderer"}).error, "--renderer needs a value");
    EXPECT_NE(std::string(CommandLine::HelpText()).find("--renderer"), std::string::npos);
}

// What SDL offers as its accelerated renderer, and whether the window is
// then drawn on the GPU.
TEST(RendererChoiceTest, AutoTakesTheGpuOnlyWhereTheAcceleratedRendererIsOne) {
    struct Case {
        RendererChoice choice;
        const char* name;
        bool softwareFlag;
        const char* glRenderer;
        bool gpu;
    };
    // For Auto the driver name alone is not enough: "opengl" appears both with llvmpipe, which
    // draws on the processor, and with real graphics hardware, and the glRenderer text tells them
    // apart. The last two rows show an explicit choice overriding the detection either way.
    const Case cases[] = {
        {RendererChoice::Auto, "opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {RendererChoice::Auto, "opengles2", false, "softpipe", false},
        {RendererChoice::Auto, "opengl", false, "Software Rasterizer", false},
        {RendererChoice::Auto, "software", true, "", false},
        {RendererChoice::Auto, "opengl", false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true},
        {RendererChoice::Auto, "opengl", false, "AMD Radeon RX 580 (radeonsi, polaris10)", true},
        {RendererChoice::Auto, "opengles2", false, "Mali-G52", true},
        {RendererChoice::Gpu, "opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {RendererChoice::Software, "opengl", false, "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
    };
    for (const Case& c : cases) {
        const bool inSoftware =
            WindowBackend::DrawsInSoftware(c.name, c.softwareFlag, c.glRenderer);
        EXPECT_EQ(WindowBackend::UseGpu(c.choice, inSoftware), c.gpu)
            << c.name << " on " << c.glRenderer;
    }
}

} // namespace
