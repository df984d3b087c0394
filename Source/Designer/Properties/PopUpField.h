#pragma once

#include "Designer/Properties/OrvantaCallOutBox.h"
#include "Designer/Properties/TextField.h"

namespace orvanta
{

/** A field that is edited in a pop-up box beside it, and commits when that closes. */
class PopUpField : public juce::Component
{
public:
    ~PopUpField() override;

protected:
    explicit PopUpField (FieldListener& toTell) : listener (toTell) {}

    /** Opens the box with its top that far above the click. */
    void popUp (std::unique_ptr<juce::Component> content, const juce::MouseEvent& click, int rise);

    /** Reads the closed box's content, just before the commit. */
    virtual void takeValueFrom (juce::Component& content) = 0;

    FieldListener& listener;

private:
    SafePointer<OrvantaCallOutBox> box;
};

} // namespace orvanta
