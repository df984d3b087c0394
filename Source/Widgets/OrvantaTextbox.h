#pragma once

#include "Widgets/TextWidget.h"
#include "Widgets/UpdatableWidget.h"

namespace orvanta
{

/** A read-only text view: the textbox widget, which shows a file, and the csoundoutput widget, which has a title
    and whose editor the panel fills with Csound's messages.
*/
class OrvantaTextbox : public TextWidget, public UpdatableWidget
{
public:
    explicit OrvantaTextbox (const OrvantaGUIClass& descriptor);

    /** The colours. A textbox also reads its file again: resolve the name first, as for the constructor. */
    void applyProperties (const OrvantaGUIClass& descriptor) final;

    bool showsFile() const { return type == "textbox"; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void loadFile (const OrvantaGUIClass& descriptor);

    const juce::String type, title;
    const bool hasCaption;
};

} // namespace orvanta
