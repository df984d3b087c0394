/*
 * Tests the designer where it opens alerts, a file dialog, a pop-up box and a menu. Their outcome
 * arrives through the message loop, so the tests wait until a file, the text or the modal state
 * shows it. The tests share a fixture that adds the naming of a stored plant to the panel rig.
 */
#include "Designer/DesignerRig.h"
#include "Designer/Properties/FileBrowserField.h"
#include "Designer/Properties/PopUpField.h"
#include "Language/OrvantaUtils.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

struct DesignerDialogs : testing::Test, DesignerRig
{
    void storeAs (const juce::String& name) const
    {
        // The name prompt is modal once this returns, which is how it can be found below. A failed
        // assertion leaves only this helper, not the test that called it.
        designer().addToRepository();
        auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
        ASSERT_NE (alert, nullptr);
        alert->getTextEditor ("textEditor")->setText (name);
        alert->exitModalState (0);
    }
};

} // namespace

TEST_F (DesignerDialogs, AStoredPlantIsReplacedOnlyWithLeave)
{
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::plantFileDir, folder["Plants"].getFullPathName());
    const auto file = folder.write ("Plants/pad.plant", "old");
    edit ("label\nimage plant(\"p\"){\nbutton\n}");

    // The answers go out in order: Ok to the refusal of a label, No and Ok to the first attempt at
    // storing, Yes to the second.
    AlertResponder responder ({ "Ok", "No", "Ok", "Yes" });
    overlay().pickLines ({ 2 });
    designer().addToRepository();
    // Waiting for the message alone is not enough: storeAs() takes whatever is modal as its
    // prompt, so the last alert must be gone first.
    ASSERT_TRUE (
        waitUntil ([&] { return responder.messages.size() == 1 && ! juce::Component::getCurrentlyModalComponent(); }));
    EXPECT_TRUE (responder.messages[0].contains ("Only a plant"));

    overlay().pickLines ({ 3 });
    storeAs ("pad");
    ASSERT_TRUE (
        waitUntil ([&] { return responder.messages.size() == 3 && ! juce::Component::getCurrentlyModalComponent(); }));
    EXPECT_TRUE (responder.messages[2].contains ("Nothing written to repository"));
    EXPECT_EQ (file.loadFileAsString(), "old");

    storeAs ("pad");
    // The plant is stored with \r\n between its lines, though the panel's text has \n.
    EXPECT_TRUE (waitUntil ([&] { return file.loadFileAsString() == "image plant(\"p\"){\r\nbutton\r\n}"; }));
}

TEST_F (DesignerDialogs, AChosenFileIsWrittenAndARebuildLeavesTheKeyboardAlone)
{
    const auto picture = folder.write ("a b.png", "");
    edit ("image bounds(10, 10, 50, 50)");
    showInWindow();
    click (2);

    MouseGesture (*findComponent<FileBrowserField> (designer().propsWindow), {}).release();
    waitForFileDialog().setRoot (folder.get());
    chooseFile (picture.getFileName());
    EXPECT_TRUE (waitUntil ([&] { return text.contains ("file(" + picture.getFullPathName().quoted() + ")"); }));

    juce::TextEditor sourceEditor;
    sourceEditor.setBounds (0, 0, 100, 100);
    sourceEditor.addToDesktop (0);
    sourceEditor.setVisible (true);
    // Focus may come only after some messages are handled, so each try brings the window forward
    // again before asking.
    ASSERT_TRUE (waitUntil (
        [&]
        {
            sourceEditor.toFront (true);
            pumpMessages();
            return sourceEditor.hasKeyboardFocus (false);
        }));

    // Rebuilds once in edit mode and once after leaving it; neither may take the focus from the
    // other window.
    instrument->createGUI (text, true);
    panel->setEditMode (false);
    instrument->createGUI (text, true);
    EXPECT_TRUE (sourceEditor.hasKeyboardFocus (false));
}

TEST_F (DesignerDialogs, ThePanelMayGoWhileAMenuOrAPopUpBoxIsOpen)
{
    const auto nothingIsOpen = [] { return juce::Component::getCurrentlyModalComponent() == nullptr; };

    edit ("label");
    showInWindow();
    click (2);
    MouseGesture (*findComponent<PopUpField> (designer().propsWindow), {}).release();
    EXPECT_FALSE (nothingIsOpen());
    openPanel();
    EXPECT_TRUE (waitUntil (nothingIsOpen));

    showInWindow();
    designer().showAliasMenu();
    // This time the panel is destroyed outright. getGui() still works, because it reads the rig's
    // own text.
    panel.reset();
    EXPECT_TRUE (waitUntil (nothingIsOpen));
    EXPECT_EQ (getGui(), "label");
}

} // namespace orvanta::test
