/*
 * Keeps the snippets as one XML element in the settings, with a child for each snippet: its tag is
 * the encoded name and its content the text. Nothing is cached, so each read or addition parses
 * the stored text again. Reading treats a repository that does not parse as empty, while adding
 * refuses to touch it.
 */
#include "Editor/Snippets.h"

#include "Platform/EventLoop.h"
#include "Platform/Questions.h"
#include "Platform/Xml.h"
#include "Platform/XmlNames.h"
#include "Settings/Settings.h"

namespace orvanta::snippets
{
namespace
{

/** The stored repository, else an empty one; the error says whether one was stored that does not read whole. */
std::unique_ptr<juce::XmlElement> readRepository (juce::String* error = nullptr)
{
    const auto stored = appProperties->getUserSettings()->getValue (SettingKeys::copeRepoXmlData);

    // The parser is not run when nothing is stored, so the error stays empty and add() can start a
    // new repository.
    if (auto repository = stored.isNotEmpty() ? platform::parseWholeXml (stored, error) : nullptr)
        return repository;

    return std::make_unique<juce::XmlElement> ("SNIPPETS");
}

} // namespace

juce::StringArray getNames()
{
    const auto repository = readRepository();
    juce::StringArray names;

    for (const auto* snippet : repository->getChildIterator())
        names.add (platform::decodeXmlName (snippet->getTagName()));

    return names;
}

juce::String getText (const juce::String& name)
{
    const auto repository = readRepository();
    juce::String text;

    // Names are compared decoded, as the caller knows them. Nothing is put between the texts of
    // equal names: "a" and "b" give "ab".
    for (const auto* snippet : repository->getChildIterator())
        if (platform::decodeXmlName (snippet->getTagName()) == name)
            text += snippet->getAllSubText();

    return text;
}

juce::Result add (const juce::String& name, const juce::String& text)
{
    juce::String error;
    const auto repository = readRepository (&error);

    if (error.isNotEmpty())
        return juce::Result::fail ("The snippet was not added, as the code snippets in the settings could not be read ("
                                   + error + ").");

    // An XML tag cannot hold spaces and many other characters, hence the encoding, which
    // getNames() and getText() undo.
    repository->createNewChildElement (platform::encodeXmlName (name))->addTextElement (text);
    appProperties->getUserSettings()->setValue (SettingKeys::copeRepoXmlData, repository.get());
    return juce::Result::ok();
}

juce::PopupMenu makeMenu (const juce::StringArray& names, int firstId)
{
    juce::PopupMenu menu;

    // With a first id of 100 the third name gets 102. The first id must be above 0, which JUCE
    // menus return when nothing is chosen.
    for (int i = 0; i < names.size(); ++i)
        menu.addItem (firstId + i, names[i]);

    return menu;
}

juce::String askForName (juce::Component& associatedComponent)
{
    constexpr const char* fieldName = "textEditor";
    constexpr const char* placeholder = "enter name";

    juce::AlertWindow alert ("Add to Repository", "Enter a name and hit 'escape'", juce::MessageBoxIconType::NoIcon,
                             associatedComponent.getTopLevelComponent());
    alert.setLookAndFeel (&associatedComponent.getLookAndFeel());
    alert.addTextEditor (fieldName, placeholder);

    auto& field = *alert.getTextEditor (fieldName);
    field.applyColourToAllText (juce::Colours::lime);
    platform::keepInFrontOfTheProgram (alert);

    alert.enterModalState();
    // Comes after entering the modal state, which may itself move the focus to the window.
    field.grabKeyboardFocus();
    platform::runModalLoop (alert);

    // How the dialog was closed does not matter, only what the field holds. The untouched
    // placeholder counts as no name, so a snippet cannot be called "enter name".
    return field.getText() != placeholder ? field.getText() : juce::String();
}

} // namespace orvanta::snippets
