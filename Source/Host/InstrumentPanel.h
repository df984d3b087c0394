#pragma once

#include "Language/OrvantaGUIClass.h"

namespace orvanta
{

/** What the processor asks of its open panel when the descriptors change. Message thread only. */
class InstrumentPanel
{
public:
    virtual ~InstrumentPanel() = default;

    /** Deletes every widget and plant window, and repaints. Called before a rebuild replaces the descriptors. */
    virtual void clearWidgets() = 0;

    /** Builds the next widget. New layout descriptors come first, then new interactive ones, each in list order. */
    virtual void InsertGUIControls (OrvantaGUIClass descriptor) = 0;

    /** Called after a rebuild with the mode that the panel was in, unless an external editor is in use. */
    virtual void setEditMode (bool shouldEdit) = 0;

    /** Lets the designer's frames follow the widgets, and repaints. Called after a descriptor was removed. */
    virtual void updateLayoutEditorFrames() = 0;
};

} // namespace orvanta
