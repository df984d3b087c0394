/*
 * Reports the mouse position and buttons to the instrument's channels and opens popup menus on a
 * right click. Popup menus are listed as layout widgets, and popupMenus keeps their indices, so a
 * click can read the current descriptor and find the area that the menu covers. The menu answers
 * later through a callback, which queues the chosen number on the menu's channel.
 */
#include "Platform/Numbers.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Widgets/OrvantaPopupMenu.h"

namespace orvanta
{
namespace
{

// The left and top edges belong to the area, the right and bottom ones do not: left 10 with width
// 100 covers 10 to 109.
bool holdsPoint (const OrvantaGUIClass& descriptor, juce::Point<int> point)
{
    const auto pixels = [] (double value)
    { return platform::truncateToInt (value, OrvantaGUIClass::largestCoordinate); };

    return juce::Rectangle (pixels (descriptor.left), pixels (descriptor.top), pixels (descriptor.width),
                            pixels (descriptor.height))
        .contains (point);
}

} // namespace

void OrvantaPluginAudioProcessorEditor::mouseMove (const juce::MouseEvent& event)
{
    constexpr int mainTitleHeight = 28;

    auto* window = event.eventComponent->getTopLevelComponent();
    // Measured from the top-level window, so a title bar is part of y and is taken off below: in
    // the main window 128 becomes 100. In a plant window the result does not go below 0.
    const auto position = event.getEventRelativeTo (window).getPosition();

    // A plugin's window is its host's, and has no title bar of ours to allow for.
    const auto y = dynamic_cast<OrvantaPlantWindow*> (window) != nullptr
                       ? std::max (0, position.y - OrvantaPlantWindow::titleHeight)
                       : position.y - (instrument.isGuest() ? 0 : mainTitleHeight);

    instrument.messageQueue.addOutgoingChannelMessageToQueue (OrvantaIDs::mousex, position.x, "float");
    instrument.messageQueue.addOutgoingChannelMessageToQueue (OrvantaIDs::mousey, y, "float");
}

void OrvantaPluginAudioProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    // Windows outside the editor also send their events here, and their positions do not belong to
    // the main panel, so they open no panel menu.
    const bool isOnPanel = event.eventComponent == this || isParentOf (event.eventComponent);

    // The empty plant name selects the menus that lie directly on the panel.
    if (event.mods.isRightButtonDown() && isOnPanel)
        showPopupMenuAt (event.getEventRelativeTo (&mainPanel).getPosition(), {});

    queueMouseButton (event, true);
}

void OrvantaPluginAudioProcessorEditor::mouseUp (const juce::MouseEvent& event)
{
    queueMouseButton (event, false);
}

void OrvantaPluginAudioProcessorEditor::queueMouseButton (const juce::MouseEvent& event, bool isDown)
{
    // On release, JUCE still gives the button that was let go, so the same test serves both
    // directions. If several are held, left comes before right, and whatever remains counts as the
    // middle one.
    const auto& channel = event.mods.isLeftButtonDown()    ? OrvantaIDs::mousedownleft
                          : event.mods.isRightButtonDown() ? OrvantaIDs::mousedownright
                                                           : OrvantaIDs::mousedownlmiddle;

    instrument.messageQueue.addOutgoingChannelMessageToQueue (channel, isDown ? 1.0 : 0.0);
}

//==============================================================================
void OrvantaPluginAudioProcessorEditor::InsertPopupMenu (OrvantaGUIClass& descriptor)
{
    resolveFile (descriptor, OrvantaIDs::workingdir);
    // The index is noted before list() adds the menu, while the array's size is still the menu's
    // index to be.
    popupMenus.add (layoutComps.size());
    list (std::make_unique<OrvantaPopupMenu> (descriptor), descriptor);
}

void OrvantaPluginAudioProcessorEditor::showPopupMenuAt (juce::Point<int> position, const juce::String& plant)
{
    if (instrument.isGuiEnabled())
        return;

    // Of menus that overlap, the later one lies on top.
    for (int i = popupMenus.size(); --i >= 0;)
    {
        // Read at each click, so the area and channel are those the instrument has set by now.
        const auto descriptor = instrument.getLayoutDescriptor (popupMenus[i]);

        // The position must be relative to the plant named here, since the descriptor's
        // coordinates are compared with it directly.
        if (! descriptor.getStringProp (OrvantaIDs::reltoplant).equalsIgnoreCase (plant)
            || ! holdsPoint (descriptor, position))
            continue;

        juce::PopupMenu menu;
        menu.setLookAndFeel (&panelLook);

        // The cast relies on popupMenus holding only indices that InsertPopupMenu noted. Numbers
        // start at 1 because JUCE reports 0 when a menu is dismissed: three items get 1, 2 and 3.
        for (const auto& item : static_cast<OrvantaPopupMenu*> (layoutComps[popupMenus[i]])->items)
            menu.addItem (menu.getNumItems() + 1, item);

        menu.showMenuAsync (
            juce::PopupMenu::Options().withDeletionCheck (*this),
            [editor = SafePointer (this), channel = descriptor.getStringProp (OrvantaIDs::channel)] (int choice)
            {
                // The editor may have closed while the menu was open, and a choice of 0 means that
                // nothing was picked.
                if (editor != nullptr && choice > 0)
                    editor->instrument.messageQueue.addOutgoingChannelMessageToQueue (channel, choice, "popup");
            });
        // Only the topmost matching menu opens.
        return;
    }
}

} // namespace orvanta
