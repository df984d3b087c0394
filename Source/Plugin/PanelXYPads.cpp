#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Widgets/XYPad/XYPad.h"

namespace orvanta
{

void OrvantaPluginAudioProcessorEditor::InsertXYPad (OrvantaGUIClass& descriptor)
{
    // The pad is the widget of its X entry. The Y entry that follows gets a placeholder.
    const auto index = comps.size();
    auto automation = instrument.getXYAutomation (index);

    if (automation == nullptr || automation->parameterIndex != index)
        return;

    add<OrvantaXYController> (descriptor, std::move (automation), descriptor);
    showXYPadValue (index, 0);
}

void OrvantaPluginAudioProcessorEditor::showXYPadValue (int index, float)
{
    const auto automation = instrument.getXYAutomation (index);
    const auto xIndex = automation != nullptr ? automation->parameterIndex : -1;

    if (auto* controller = dynamic_cast<OrvantaXYController*> (comps[xIndex]))
        controller->xypad.setXYValues (instrument.getParameter (xIndex), instrument.getParameter (xIndex + 1));
}

} // namespace orvanta
