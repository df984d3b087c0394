#pragma once

#include "Editor/CsoundCodeEditor.h"
#include "Support/Testing.h"

namespace orvanta::test
{

/** Keeps the action messages of a broadcaster. */
class MessageLog : private juce::ActionListener
{
public:
    explicit MessageLog (juce::ActionBroadcaster& source) : broadcaster (source) { source.addActionListener (this); }
    ~MessageLog() override { broadcaster.removeActionListener (this); }

    /** All that was sent since the last call, also by way of the editing component and the panel. */
    juce::StringArray take()
    {
        for (int hop = 0; hop < 3; ++hop)
        {
            const auto delivered = std::make_shared<bool> (false);
            juce::MessageManager::callAsync ([delivered] { *delivered = true; });
            EXPECT_TRUE (waitUntil ([&] { return *delivered; }));
        }

        return std::exchange (messages, {});
    }

private:
    void actionListenerCallback (const juce::String& message) override { messages.add (message); }

    juce::ActionBroadcaster& broadcaster;
    juce::StringArray messages;
};

template <typename Type>
Type& getChild (juce::Component& root, const juce::String& name = {})
{
    auto* found = findComponent<Type> (root, [&] (Type& child) { return name.isEmpty() || child.getName() == name; });

    if (found == nullptr)
        throw std::runtime_error ("No such component: " + name.toStdString());

    return *found;
}

inline void press (juce::Component& root, const juce::String& buttonName)
{
    MouseGesture (getChild<FlatButton> (root, buttonName), { 2, 2 }).release();
}

/** Takes a list such as "shift + tab, ctrl + z, 'text'"; what stands in single quotes is typed. */
inline void pressKeys (juce::Component& target, const juce::String& keys)
{
    for (const auto& item : juce::StringArray::fromTokens (keys, ",", "'"))
    {
        if (! item.trim().startsWithChar ('\''))
            target.keyPressed (juce::KeyPress::createFromDescription (item.trim()));
        else
            for (const auto c : item.trim().unquoted())
                target.keyPressed (juce::KeyPress ((int) c, {}, c));
    }
}

inline juce::String numberedLines (int count)
{
    juce::StringArray lines;

    for (int i = 0; i < count; ++i)
        lines.add ("line " + juce::String (i));

    return lines.joinIntoString ("\n");
}

/** An editor panel that is not on screen. */
struct EditorPanel : testing::Test
{
    EditorPanel() { panel.setSize (900, 400); }

    /** A | in the text marks the caret; two mark the selection. */
    void load (const juce::String& marked)
    {
        const auto first = marked.indexOfChar ('|');
        const auto last = std::max (first, marked.lastIndexOfChar ('|') - 1);

        panel.loadInstrument ({}, marked.removeCharacters ("|"));
        editor.selectRegion ({ document, first }, { document, last });
    }

    juce::String getMarkedText() const
    {
        const auto selection = editor.getHighlightedRegion();
        const auto text = editor.getAllText().replaceSection (selection.getEnd(), 0, "|");
        return selection.isEmpty() ? text : text.replaceSection (selection.getStart(), 0, "|");
    }

    juce::CodeDocument document;
    CsoundTokeniser tokeniser;
    CsoundCodeEditor panel { document, &tokeniser };
    CsoundCodeEditorComponenet& editor = panel.getMainEditor();
};

} // namespace orvanta::test
