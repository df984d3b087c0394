#pragma once

#include "Settings/Settings.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** Message boxes and preferences, for the message thread.

    The boxes run a modal loop, which can delete the caller: call none from a constructor, a paint or a rebuild.
    They open above every window of the program. The look may be null, and may be deleted while a box is open.
*/
class OrvantaUtils
{
public:
    /** The results of showYesNoMessage(). */
    enum Answer
    {
        yes = 0,
        no = 1,
        cancel = 2
    };

    static void showMessage (const juce::String& message, juce::LookAndFeel* lookAndFeel);
    static void showMessage (const juce::String& title, const juce::String& message, juce::LookAndFeel* lookAndFeel);

    /** Takes the component off the top while the box is open, then restores the state that it had. */
    static void showMessage (const juce::String& title, const juce::String& message, juce::LookAndFeel* lookAndFeel,
                             juce::Component* component);

    /** Returns at once and shows the box afterwards, unless it is open already: for constructors, rebuilds and
        plugins. Without a display it only logs.
    */
    static void showMessageLater (const juce::String& message, juce::LookAndFeel* lookAndFeel);

    /** Offers "Cancel" too if withCancel is 1. A box dismissed without a button never answers `yes`. */
    static int showYesNoMessage (const juce::String& message, juce::LookAndFeel* lookAndFeel, int withCancel = 0);

    /** The setting as a number, truncated. Without properties, as in a plugin, every setting is 0 or empty. */
    static int getPreference (ApplicationSettings* properties, const juce::String& key);

    /** The setting as text; the last argument only selects this form. */
    static juce::String getPreference (ApplicationSettings* properties, const juce::String& key, const juce::String&);

    static void setPreference (ApplicationSettings* properties, const juce::String& key, const juce::String& value);
    static void setPreference (ApplicationSettings* properties, const juce::String& key, int value);
    static void toggleOnOffPreference (ApplicationSettings* properties, const juce::String& key);

    /** The places after the point in the longest text, within its first ten characters. Any thread. */
    static int getNumberOfDecimalPlaces (const juce::StringArray& texts);
};

} // namespace orvanta
