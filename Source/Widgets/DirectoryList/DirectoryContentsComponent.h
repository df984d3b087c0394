#pragma once

#include "LookAndFeel/OrvantaLookAndFeel.h"
#include "LookAndFeel/OrvantaLookAndFeelBasic.h"
#include "Widgets/DirectoryList/FunctionTableList.h"

namespace orvanta
{

/** The body of the directory list: a file tree beside tabbed banks. A file selected in the tree goes into the
    current bank. Its action messages ask for that bank's tables to be loaded. Message thread only.
*/
class DirectoryContentsComponent final : public juce::Component,
                                         public juce::ActionBroadcaster,
                                         private juce::FileBrowserListener
{
public:
    /** Sent for a file that was put into a bank while "Auto-update" is on, and for "Update Tables". */
    static constexpr const char* updatingTables = "updatingTables";
    static constexpr const char* updatingDirectoryTables = "updatingDirectoryTables";

    /** Shows the home folder unless the root is an absolute path to a folder. */
    DirectoryContentsComponent (const juce::String& rootFolder, const juce::String& filePatterns);
    ~DirectoryContentsComponent() override;

    FunctionTableList& getCurrentBank() const { return *banks[tabs.getCurrentTabIndex()]; }

    /** The GEN01 statements of the current bank. */
    juce::StringArray getFunctionTables() const { return getCurrentBank().getFunctionTables(); }

    /** Puts a file into the current bank, or tells the user why it cannot. */
    void updateSelection (const juce::File& file);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void addBank();

    void selectionChanged() override;
    void fileClicked (const juce::File&, const juce::MouseEvent&) override {}
    void fileDoubleClicked (const juce::File&) override { juce::Logger::writeToLog ("file double clicked"); }
    void browserRootChanged (const juce::File&) override { juce::Logger::writeToLog ("root changed"); }

    OrvantaLookAndFeel mainLook;
    OrvantaLookAndFeelBasic basicLook;

    juce::WildcardFileFilter fileFilter;
    juce::TimeSliceThread previewThread { "audio file preview" };
    juce::DirectoryContentsList directoryList { &fileFilter, previewThread };
    juce::FileTreeComponent fileTree { directoryList };

    juce::OwnedArray<FunctionTableList> banks;
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };

    juce::TextButton addBankButton { "Add Bank" }, updateTablesButton { "Update Tables" };
    juce::ToggleButton autoUpdateButton { "Auto-update" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DirectoryContentsComponent)
};

} // namespace orvanta
