/*
 * Builds the colour sets with which an editing component is painted. One table holds a light and a
 * dark colour for each kind of token, and makeScheme() turns one of its columns into the scheme
 * that white() or dark() returns with its own background and caret colours. chosen() reads the
 * stored preference anew at each call, so a theme already handed out does not follow a later
 * change.
 */
#include "Editor/EditorTheme.h"

#include "Language/OrvantaUtils.h"

namespace orvanta
{
namespace
{

namespace Colours = juce::Colours;

struct TokenColours
{
    const char* name;
    juce::Colour onWhite, onDark;
};

// The argument is a pointer to a member, which picks the column: with onWhite a "Keyword" becomes
// blue, with onDark cornflower blue.
juce::CodeEditorComponent::ColourScheme makeScheme (juce::Colour TokenColours::*column)
{
    // In the order of the tokeniser's type numbers.
    const TokenColours table[] = {
        { "Error", Colours::black, Colours::white },
        { "Comment", Colours::green, Colours::green },
        { "Keyword", Colours::blue, Colours::cornflowerblue },
        { "Identifier", Colours::black, Colours::white },
        { "Integer", Colours::orange, Colours::orange },
        { "Float", Colours::black, Colours::pink },
        { "String", Colours::red, Colours::red },
        { "Operator", Colours::pink, Colours::pink },
        { "Bracket", Colours::darkgreen, Colours::darkgreen },
        { "Punctuation", Colours::black, Colours::white },
        { "Preprocessor Text", Colours::green, Colours::green },
        { "Csd Tag", Colours::brown, Colours::brown },
    };

    juce::CodeEditorComponent::ColourScheme scheme;

    // A token's type number is an index into the scheme, so the rows must be added in table order;
    // a row moved here recolours other tokens.
    for (const auto& row : table)
        scheme.set (row.name, row.*column);

    return scheme;
}

} // namespace

EditorTheme EditorTheme::white()
{
    return { .tokens = makeScheme (&TokenColours::onWhite),
             .background = Colours::white,
             .caret = Colours::black,
             .columnCaret = Colours::darkorange,
             .highlight = Colours::cornflowerblue };
}

EditorTheme EditorTheme::dark()
{
    return { .tokens = makeScheme (&TokenColours::onDark),
             .background = juce::Colour (20, 20, 20),
             .caret = Colours::white,
             .columnCaret = Colours::yellow,
             .highlight = Colours::green.withAlpha (0.6f) };
}

EditorTheme EditorTheme::chosen()
{
    // Any value but 0 selects the dark theme.
    return OrvantaUtils::getPreference (appProperties.get(), SettingKeys::editorColourScheme) != 0 ? dark() : white();
}

juce::Colour EditorTheme::getPanelColour()
{
    return juce::Colour (5, 15, 20).darker (0.4f);
}

} // namespace orvanta
