/*
 * Sets up a file tree beside tabbed banks and passes a chosen file on to the bank in front. A
 * selection in the tree reaches selectionChanged(), then updateSelection(), which lets the current
 * bank's put() accept or refuse the file and then shows a message or may send an action message.
 * The index of the current tab is also the index into banks, so addBank() makes both grow
 * together.
 */
#include "Widgets/DirectoryList/DirectoryContentsComponent.h"

#include "Language/OrvantaUtils.h"
#include "LookAndFeel/LookProperties.h"
#include "LookAndFeel/Palette.h"

namespace orvanta
{

DirectoryContentsComponent::DirectoryContentsComponent (const juce::String& rootFolder,
                                                        const juce::String& filePatterns)
    : fileFilter (filePatterns, "*.*", {})
{
    setLookAndFeel (&mainLook);

    tabs.setLookAndFeel (&basicLook);
    tabs.setTabBarDepth (25);
    tabs.setOutline (0);
    tabs.getTabbedButtonBar().setColour (juce::TabbedButtonBar::tabOutlineColourId, juce::Colours::black);
    // The first bank is made before the tree can report a selection, because getCurrentBank()
    // dereferences the bank of the current tab without a check.
    addBank();

    const bool hasRoot = juce::File::isAbsolutePath (rootFolder) && juce::File (rootFolder).isDirectory();
    directoryList.setDirectory (
        hasRoot ? juce::File (rootFolder) : juce::File::getSpecialLocation (juce::File::userHomeDirectory), true, true);
    previewThread.startThread (juce::Thread::Priority::low);
    fileTree.addListener (this);

    for (auto* button : { &addBankButton, &updateTablesButton })
    {
        // The plain look draws a button's name, and would draw its text over that.
        button->setButtonText ({});
        // With its text emptied, the button still needs a title for accessibility clients to read
        // out.
        button->setTitle (button->getName());
        button->setLookAndFeel (&basicLook);
        button->setColour (juce::TextButton::buttonColourId, palette::highlight.withAlpha (0.4f));
    }

    addBankButton.onClick = [this] { addBank(); };
    updateTablesButton.onClick = [this] { sendActionMessage (updatingDirectoryTables); };
    autoUpdateButton.getProperties().set (LookProperties::isRect, true);
    autoUpdateButton.setColour (juce::ToggleButton::textColourId, palette::greyText);
    autoUpdateButton.setColour (juce::TextButton::buttonColourId, palette::highlight);

    for (auto* child : std::initializer_list<juce::Component*> { &tabs, &autoUpdateButton, &fileTree,
                                                                 &updateTablesButton, &addBankButton })
        addAndMakeVisible (child);

    setSize (600, 500);
}

DirectoryContentsComponent::~DirectoryContentsComponent()
{
    // Without a time limit: a thread that is killed while it reads a slow disk keeps its locks.
    previewThread.stopThread (-1);
    // This component's base outlives mainLook, which is a member, so it must let go of the look
    // here.
    setLookAndFeel (nullptr);
}

void DirectoryContentsComponent::addBank()
{
    auto& bank = *banks.add (std::make_unique<FunctionTableList> (banks.size() + 1));
    // Set directly, or the list would inherit basicLook from the tabs that become its parent.
    bank.listBox.setLookAndFeel (&mainLook);
    // The false leaves the list box with its bank. As tabs is declared after banks, it is
    // destroyed first and never holds a dead list box.
    tabs.addTab ("Bank " + juce::String (banks.size()), juce::Colours::white, &bank.listBox, false);
    tabs.setCurrentTabIndex (banks.size() - 1);
}

void DirectoryContentsComponent::selectionChanged()
{
    // Selecting a folder also arrives here and is ignored.
    if (const auto file = fileTree.getSelectedFile(); file.existsAsFile())
        updateSelection (file);
}

void DirectoryContentsComponent::updateSelection (const juce::File& file)
{
    if (const auto result = getCurrentBank().put (file); result.failed())
        OrvantaUtils::showMessageLater (result.getErrorMessage(), &mainLook);
    else if (autoUpdateButton.getToggleState())
        sendActionMessage (updatingTables);
}

void DirectoryContentsComponent::paint (juce::Graphics& g)
{
    g.setColour (palette::panel);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 7);
}

void DirectoryContentsComponent::resized()
{
    // At 600 by 500, half is 300 and listHeight 455: the tree spans x from 5 to 300, the tabs 305
    // to 595, and the buttons start at 465, 5 below both.
    const auto half = getWidth() / 2, listHeight = getHeight() - 45, buttonTop = getHeight() - 35;

    fileTree.setBounds (5, 5, half - 5, listHeight);
    tabs.setBounds (half + 5, 5, half - 10, listHeight);
    addBankButton.setBounds (5, buttonTop, 90, 25);
    updateTablesButton.setBounds (100, buttonTop, 110, 25);
    autoUpdateButton.setBounds (220, buttonTop, 150, 25);
}

} // namespace orvanta
