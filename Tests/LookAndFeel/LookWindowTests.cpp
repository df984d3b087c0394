/*
 * Shows both looks on a real window, its menu and an alert, and saves pictures of them. A sampler
 * component gathers the controls and paints file rows and a meter itself by calling the look. The
 * looks are never made the default, so a control gets its look from the window that holds it. The
 * window tests need a display and a running message loop, since they wait for changes that arrive
 * through messages.
 */
#include "LookAndFeel/OrvantaLookAndFeel.h"
#include "LookAndFeel/OrvantaLookAndFeelBasic.h"
#include "LookAndFeel/Palette.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

/** One of each control that no widget shows. */
class Sampler : public juce::Component, private juce::MenuBarModel
{
public:
    Sampler()
    {
        setSize (640, 400);
        place (menuBar, { 0, 0, 640, 18 });
        place (header, { 10, 30, 300, 24 });
        place (scrollBar, { 10, 64, 300, 18 });
        place (slider, { 10, 92, 300, 24 });
        place (button, { 10, 126, 90, 24 });
        place (label, { 110, 126, 90, 24 });
        place (topTabs, { 10, 160, 200, 28 });
        place (sideTabs, { 600, 30, 28, 200 });
        place (resizer, { 10, 200, 300, 8 });

        header.addColumn ("Name", 1, 140);
        header.addColumn ("Size", 2, 100);
        header.setSortColumnId (1, true);
        scrollBar.setCurrentRange (0.2, 0.3);
        slider.setRange (0, 1, 0.01);
        slider.setValue (0.6);

        // Both bars get the same six tabs in a length of 200, one across and one down; the index
        // -1 appends each tab.
        for (const auto* name : { "Sounds", "Tables", "Scores", "Presets", "Notes", "More" })
            for (auto* tabs : { &topTabs, &sideTabs })
                tabs->addTab (name, juce::Colours::slategrey, -1);
    }

    void paint (juce::Graphics& g) override
    {
        // No look is set on the sampler itself, so this finds the one set on the window around it.
        auto& look = getLookAndFeel();
        g.fillAll (juce::Colour (30, 36, 42));

        for (const auto isDirectory : { true, false })
        {
            // Origin and clip add up from call to call. Restoring them after each row lets the
            // second start at 246 from the top, not at 220 + 246.
            const juce::Graphics::ScopedSaveState state (g);
            g.setOrigin (10, isDirectory ? 220 : 246);
            g.reduceClipRegion (0, 0, 500, 24);
            look.drawFileBrowserRow (g, 500, 24, {}, isDirectory ? "Drums" : "kick.wav", nullptr, "40 KB", "1 May",
                                     isDirectory, isDirectory, 0, files);
        }

        g.setOrigin (10, 290);
        look.drawLevelMeter (g, 200, 24, 0.6f);
    }

    // Gives the same menu under each title: an item with a shortcut, a ticked one, a separator and
    // a submenu. The item numbers are not 0, which JUCE keeps for a menu closed without a choice.
    juce::PopupMenu getMenuForIndex (int, const juce::String&) override
    {
        juce::PopupMenu::Item save ("Save");
        save.itemID = 1;
        save.shortcutKeyDescription = "ctrl + S";

        juce::PopupMenu menu, recent;
        recent.addItem (3, "One");
        menu.addItem (save);
        menu.addItem (2, "Always on top", true, true);
        menu.addSeparator();
        menu.addSubMenu ("Recent files", recent);
        return menu;
    }

    // Public, as the test opens the menu through it.
    juce::MenuBarComponent menuBar { this };

private:
    void place (juce::Component& child, juce::Rectangle<int> area)
    {
        addAndMakeVisible (child);
        child.setBounds (area);
    }

    juce::StringArray getMenuBarNames() override { return { "File", "Edit", "View" }; }
    void menuItemSelected (int, int) override {}

    juce::TableHeaderComponent header;
    juce::ScrollBar scrollBar { false };
    TrackSlider slider;
    juce::TextButton button { "Load" };
    juce::Label label { {}, "A label" };
    juce::TabbedButtonBar topTabs { juce::TabbedButtonBar::TabsAtTop }, sideTabs { juce::TabbedButtonBar::TabsAtRight };
    juce::StretchableLayoutManager layout;
    // Keeps a pointer to the layout, which has to be declared before it. The thread, contents and
    // files below depend on each other in the same way.
    juce::StretchableLayoutResizerBar resizer { &layout, 0, false };
    juce::TimeSliceThread thread { "files" };
    juce::DirectoryContentsList contents { nullptr, thread };
    juce::FileListComponent files { contents };
};

/** Leaves pictures of a window and its menu in build/screenshots. */
void showWindowAndMenu (juce::LookAndFeel& look, const juce::String& pictureName)
{
    // Declared before the window, which shows it without owning it, so the window goes first.
    Sampler sampler;
    juce::DocumentWindow window ("A window with a title", juce::Colours::black, juce::DocumentWindow::allButtons);
    // Asked for so that the wait below proves something: it ends when the native title bar has
    // been switched off again.
    window.setUsingNativeTitleBar (true);
    window.setContentNonOwned (&sampler, true);
    window.setLookAndFeel (&look);
    window.setVisible (true);

    // A failed ASSERT leaves this function but not the calling test, which still goes on to the
    // next look.
    ASSERT_TRUE (test::waitUntil ([&] { return ! window.isUsingNativeTitleBar(); }));
    test::saveScreenshot (window, pictureName);

    sampler.menuBar.showMenu (0);
    // An open menu is modal, which is how the test gets hold of it.
    auto* menu = juce::Component::getCurrentlyModalComponent();
    ASSERT_NE (menu, nullptr);
    EXPECT_EQ (test::saveScreenshot (*menu, pictureName + "-menu").getPixelAt (3, 1), palette::darkPanel);

    juce::PopupMenu::dismissAllActiveMenus();
    // The menu has to be gone before the sampler that supplied it is destroyed at the end of this
    // function.
    EXPECT_TRUE (test::waitUntil ([] { return juce::Component::getNumCurrentlyModalComponents() == 0; }));
    test::pumpMessages();
}

TEST (Looks, DressWindowsAndMenusWithoutBeingTheDefault)
{
    OrvantaLookAndFeel look;
    OrvantaLookAndFeelBasic plainLook;

    showWindowAndMenu (look, "main-look");
    showWindowAndMenu (plainLook, "plain-look");
}

TEST (Looks, AnAlertIsDrawnByTheLookThatMadeIt)
{
    OrvantaLookAndFeel look;
    // The caller owns the alert. It is declared after the look and so destroyed before it.
    const std::unique_ptr<juce::AlertWindow> alert (look.createAlertWindow (
        "Question", "Keep the recording?", "Yes", "No", {}, juce::MessageBoxIconType::QuestionIcon, 2, nullptr));

    // The test sets no look on the alert, so the black here has to come from the look that made
    // it.
    EXPECT_EQ (test::saveScreenshot (*alert, "question").getPixelAt (20, 20), juce::Colours::black);
}

} // namespace
} // namespace orvanta
