#include "Standalone/Studio.h"

#include "Widgets/OrvantaTextEditor.h"

namespace orvanta::test
{
namespace
{

/** Every text caret in every window of the program. */
std::vector<juce::CaretComponent*> findCarets()
{
    std::vector<juce::CaretComponent*> carets;

    const std::function<void (juce::Component&)> walk = [&] (juce::Component& component)
    {
        if (auto* caret = dynamic_cast<juce::CaretComponent*> (&component))
            carets.push_back (caret);

        for (auto* child : component.getChildren())
            walk (*child);
    };

    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        walk (*juce::Desktop::getInstance().getComponent (i));

    return carets;
}

juce::String describe (const juce::CaretComponent& caret)
{
    const auto* field = caret.findParentComponentOfClass<juce::TextEditor>();
    const auto* window = caret.getTopLevelComponent();
    return juce::String (field != nullptr ? "a text field" : "a code editor") + " in " + window->getName().quoted();
}

/** The caret comes and goes on the screen, as the X server shows it, twice. */
bool blinks (const juce::CaretComponent& caret)
{
    const auto point = caret.getScreenBounds().getCentre();
    auto shown = readScreen (point);

    for (int change = 0; change < 4; ++change)
        if (! waitUntil ([&] { return std::exchange (shown, readScreen (point)) != shown; }, 3000))
            return false;

    return true;
}

// JUCE's caret blinks on a timer of its own for as long as its field exists, so every field of every open window
// would wake the program three times a second while nothing happens.
TEST_F (Studio, OnlyTheFieldWithTheKeyboardBlinksAndNoCaretRunsATimerOfItsOwn)
{
    window.openFile (folder.write (
        "fields.csd", Tone { .widgets = R"(texteditor bounds(10, 10, 300, 40), channel("words"))" }.toText()));
    choose ({ "View Source Editor" });
    choose ({ "View Csound output" });

    // Clear of the editor, since the main window and its console stay in front of it.
    window.setTopLeftPosition (1100, 700);

    auto& code = *findComponent<juce::CodeEditorComponent> (window.codeWindow);
    auto& entry = *findComponent<juce::TextEditor> (*findComponent<OrvantaTextEditor> (window));
    const auto carets = findCarets();

    // The code editor, the panel's field, and the editor's search and replace fields at least.
    ASSERT_GE (carets.size(), 4u);

    for (auto* field : std::initializer_list<juce::Component*> { &code, &entry })
    {
        field->getTopLevelComponent()->toFront (true);
        field->grabKeyboardFocus();
        ASSERT_TRUE (waitUntil ([&] { return field->hasKeyboardFocus (false); }));
        auto& caret = *findComponent<juce::CaretComponent> (*field);
        EXPECT_TRUE (blinks (caret)) << describe (caret);

        for (auto* other : carets)
        {
            SCOPED_TRACE (describe (*other));
            EXPECT_FALSE (((juce::Timer&) *other).isTimerRunning()); // NOLINT: JUCE's caret's timer is a private base

            if (other != &caret)
            {
                EXPECT_FALSE (other->isVisible());
            }
        }
    }
}

} // namespace
} // namespace orvanta::test
