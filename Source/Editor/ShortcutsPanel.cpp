/*
 * Shows each attribute of the stored XML as an editable row and writes the edited values back when
 * the panel is deleted. The row, the value and the attribute belong together by index alone, so
 * their order must not change in between.
 */
#include "Editor/ShortcutsPanel.h"

#include "Platform/Questions.h"
#include "Platform/Xml.h"
#include "Settings/Settings.h"

namespace orvanta
{

ShortcutsPanel::ShortcutsPanel()
    : xmlData (
        platform::parseWholeXml (appProperties->getUserSettings()->getValue (SettingKeys::keyboardShortcutXmlData)))
{
    constexpr int rowHeight = 20, longestText = 100;
    juce::Array<juce::PropertyComponent*> rows;

    for (int i = 0; xmlData != nullptr && i < xmlData->getNumAttributes(); ++i)
    {
        // Copies of a juce::Value share one source, so what is typed in the row arrives in
        // values[i] without a listener.
        values.add (juce::Value (xmlData->getAttributeValue (i)));
        rows.add (new juce::TextPropertyComponent (values[i], xmlData->getAttributeName (i), longestText, false));
        rows.getLast()->setPreferredHeight (rowHeight);
    }

    // Ten rows give a height of 200; from 15 rows on it stays at 300 and the panel scrolls.
    setSize (200, std::min (rows.size() * rowHeight, 300));
    addProperties (rows);
}

ShortcutsPanel::~ShortcutsPanel()
{
    // A dialog left open can outlast the settings.
    if (xmlData == nullptr || appProperties == nullptr)
        return;

    // Setting an attribute that exists replaces its value in place, so the indices still match
    // during the loop.
    for (int i = 0; i < values.size(); ++i)
        xmlData->setAttribute (xmlData->getAttributeName (i), values[i].toString());

    appProperties->getUserSettings()->setValue (SettingKeys::keyboardShortcutXmlData, xmlData.get());
}

void ShortcutsPanel::showInDialog()
{
    juce::DialogWindow::LaunchOptions options;
    options.content.setOwned (new ShortcutsPanel());
    options.dialogTitle = TRANS ("Keyboard Shortcuts");
    options.dialogBackgroundColour = juce::Colours::black;
    options.useNativeTitleBar = false;
    options.resizable = false;

    auto* dialog = options.create();
    platform::keepInFrontOfTheProgram (*dialog);
    // The last argument has the dialog deleted when it is dismissed. That deletes the panel it
    // owns, whose destructor stores the texts.
    dialog->enterModalState (true, nullptr, true);
}

void ShortcutsPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::lightgrey);
}

} // namespace orvanta
