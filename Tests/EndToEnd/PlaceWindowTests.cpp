// Every window that the program places opens where it put it, however long the window manager takes to take it on.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/PropertiesDialog.h"
#include "EndToEnd/Tone.h"
#include "Support/Environment.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

/** A label to pick in edit mode, a button that shows a page, and an image whose file field opens a file dialog. */
const Tone tone { .widgets = "label bounds(40, 100, 60, 16), text(\"hello\")\n"
                             "infobutton bounds(250, 10, 100, 30), text(\"Info\"), file(\"page.html\")\n"
                             "image bounds(20, 130, 100, 60), file(\"\")" };

const juce::Rectangle<int> screen (1600, 1200);

/** As a dialog or a question is placed: centred over the window that it was opened from, away from the edges, and
    with the window manager's frame on the screen too.
*/
juce::Rectangle<int> centredOver (juce::Rectangle<int> opener, juce::Rectangle<int> placed, juce::BorderSize<int> frame)
{
    const auto centred =
        placed.withPosition (opener.getCentre() - juce::Point (placed.getWidth() / 2, placed.getHeight() / 2))
            .constrainedWithin (screen.reduced (12));
    return frame.subtractedFrom (frame.addedTo (centred).constrainedWithin (screen));
}

struct Place;

/** A kind of window, by its title: how it is opened, from which window, where it stands then, and how it is closed. */
struct Kind
{
    juce::String title;
    std::function<void (Place&)> open;
    std::function<const Window&(Place&)> findOpener;
    std::function<juce::Rectangle<int> (juce::Rectangle<int> opener, juce::Rectangle<int> placed,
                                        juce::BorderSize<int> frame)>
        findPlace;
    juce::String closingKeys;

    /** What comes before it can be opened. */
    std::function<void (Place&)> prepare = {};
};

struct Place : testing::TestWithParam<Kind>
{
    Place()
    {
        folder.write ("page.html", "<body style='background: #ffffff'></body>");
        app.open (folder.write ("tone.csd", tone.toText()), tone.caption);
    }

    const JackServer jack;
    TempFolder folder;
    Application app;
    const Window properties { "Properties" };
};

const Window& fromTheMainWindow (Place& test)
{
    return test.app.window;
}

void enterEditMode (Place& test)
{
    test.app.window.press ("ctrl+e");
    waitFor ("edit mode", [&] { return test.app.getLog().contains ("bounds(0, 0, 400, 200)"); });
}

/** Picks the widget at that point of the panel in edit mode, which opens its properties. */
void pick (Place& test, juce::Point<int> widget)
{
    waitFor ("the properties dialog",
             [&]
             {
                 test.app.window.click (Application::onPanel (widget));
                 return waitUntil ([&] { return test.properties.isOpen(); }, 2000);
             });
}

const Kind kinds[] = {
    { "Open a Orvanta .csd file...", [] (Place& test) { test.app.window.press ("ctrl+o"); }, &fromTheMainWindow,
      &centredOver, "Escape" },
    { "Orvanta Message", [] (Place& test) { test.app.chooseOption ({ "About" }); }, &fromTheMainWindow, &centredOver,
      "Return" },
    { "Audio Settings", [] (Place& test) { test.app.chooseOption ({ "Audio Settings..." }); }, &fromTheMainWindow,
      &centredOver, "Escape" },
    // The file field of the image, in the row below "plant".
    { "Open a file...", [] (Place& test) { test.properties.click (fieldInRow (9)); },
      [] (Place& test) -> const Window& { return test.properties; }, &centredOver, "Escape",
      [] (Place& test)
      {
          enterEditMode (test);
          pick (test, { 50, 150 });
      } },
    // Its corner in the middle of the screen, as far as it fits.
    { "Properties",
      [] (Place& test) {
          pick (test, { 50, 105 });
      },
      &fromTheMainWindow,
      [] (juce::Rectangle<int>, juce::Rectangle<int> placed, juce::BorderSize<int>)
      { return placed.withPosition (screen.getCentre()).constrainedWithin (screen); },
      "alt+F4", &enterEditMode },
    // Centred on the screen.
    { "Information",
      [] (Place& test) {
          test.app.window.click (Application::onPanel ({ 300, 25 }));
      },
      &fromTheMainWindow,
      [] (juce::Rectangle<int>, juce::Rectangle<int> placed, juce::BorderSize<int>)
      { return placed.withCentre (screen.getCentre()); },
      "alt+F4" },
};

} // namespace

TEST_P (Place, OpensWhereTheProgramPutsItWhileTheWindowManagerIsSlow)
{
    const auto& kind = GetParam();

    if (kind.prepare)
        kind.prepare (*this);

    const Window window (kind.title);
    const SlowWindowManager slow;

    // Each time it is taken on anew.
    for (int round = 0; round < 4; ++round)
    {
        SCOPED_TRACE (round);
        const auto opener = kind.findOpener (*this).activate().getBounds();
        kind.open (*this);
        const auto placed = window.waitUntilActive().getBounds();
        EXPECT_EQ (placed, kind.findPlace (opener, placed, window.getFrame())) << "from " << opener.toString();
        window.pressToClose (kind.closingKeys);
    }
}

INSTANTIATE_TEST_SUITE_P (
    EveryPlacedWindow, Place, testing::ValuesIn (kinds),
    [] (const testing::TestParamInfo<Kind>& info) {
        return info.param.title.retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ").toStdString();
    });

} // namespace orvanta::test
