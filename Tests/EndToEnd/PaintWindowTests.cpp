// Whatever a window uncovers or grows by is painted at once.

#include "EndToEnd/Driver/Application.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

/** The edge at the right and at the bottom, apart from the corner's resizer, matches the one at the left, which the
    window painted from the start. Unpainted, it shows what the server left there.
*/
bool isEdgePainted (const juce::Image& window)
{
    constexpr int titleBar = 26, resizer = 20;
    const auto right = window.getWidth() - 1, bottom = window.getHeight() - 1;

    for (int y = titleBar; y < bottom - resizer; ++y)
        if (window.getPixelAt (right, y) != window.getPixelAt (0, y))
            return false;

    for (int x = 0; x < right - resizer; ++x)
        if (window.getPixelAt (x, bottom) != window.getPixelAt (0, bottom))
            return false;

    return true;
}

} // namespace

TEST (Paint, AWindowThatGrowsIsPaintedToItsEdge)
{
    Application app;
    app.window.takePicture ("paint-logo");
    const auto before = app.window.getBounds();

    // Wider than the logo's window.
    app.open (Application::getProgram().getSiblingFile ("Examples/Synths/Glass.csd"), "Glass");
    waitFor ("the window to grow", [&] { return app.window.getBounds().getWidth() > before.getWidth(); });
    waitFor ("the whole edge to be painted", [&] { return isEdgePainted (app.window.takePicture()); });
    app.window.takePicture ("paint-grown");
    EXPECT_EQ (app.quit(), 0);
}

} // namespace orvanta::test
