/*
 * Opens a box for a field and, once it has closed, takes the value over and commits it.
 */
#include "Designer/Properties/PopUpField.h"

namespace orvanta
{

PopUpField::~PopUpField()
{
    if (box != nullptr)
        box->dismiss();
}

void PopUpField::popUp (std::unique_ptr<juce::Component> content, const juce::MouseEvent& click, int rise)
{
    // The field may be deleted while the box is open, hence the safe pointer; the content lives
    // until the callbacks have run, so a reference will do.
    const auto onClose = [field = SafePointer (this), &shown = *content] (int)
    {
        if (field == nullptr)
            return;

        field->takeValueFrom (shown);
        field->getTopLevelComponent()->grabKeyboardFocus();
        field->listener.commit();
    };

    box = &OrvantaCallOutBox::launchAsynchronously (std::move (content), getScreenBounds(), nullptr);
    box->moveTo ({ getScreenBounds().getRight(), click.getScreenY() - rise });
    juce::ModalComponentManager::getInstance()->attachCallback (box, juce::ModalCallbackFunction::create (onClose));
}

} // namespace orvanta
