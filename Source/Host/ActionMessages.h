#pragma once

#include <juce_core/juce_core.h>

/** The texts that the other windows send to the main window as action messages. */
namespace orvanta::ActionMessages
{

// From the panel and the designer, through the processor
inline constexpr const char* propertiesUpdated = "GUI Update, PropsPanel";
inline constexpr const char* scoreUpdated = "Score Updated";
inline constexpr const char* controlsAddedOrResized = "GUI Updated, controls added, resized";
inline constexpr const char* controlsDeleted = "GUI Updated, controls deleted";
inline constexpr const char* updateInstrument = "MENU COMMAND: manual update instrument";
inline constexpr const char* openInstrument = "MENU COMMAND: open instrument";
inline constexpr const char* updateGui = "MENU COMMAND: manual update GUI";
inline constexpr const char* toggleEdit = "MENU COMMAND: toggle edit";
inline constexpr const char* suspendAudio = "MENU COMMAND: suspend audio";

// From the source editor
inline constexpr const char* fileSaved = "fileSaved";
inline constexpr const char* fileOpen = "fileOpen";
inline constexpr const char* fileSaveAs = "fileSaveAs";
inline constexpr const char* fileExportSynth = "fileExportSynth";
inline constexpr const char* fileExportEffect = "fileExportEffect";
inline constexpr const char* fileUpdateGui = "fileUpdateGUI";
inline constexpr const char* audioSettings = "audioSettings";
inline constexpr const char* hideOutputWindow = "hideOutputWindow";
inline constexpr const char* continueDebug = "ContinueDebug";
inline constexpr const char* nextDebug = "NextDebug";
inline constexpr const char* removeAllBreakpoints = "RemoveAllBreakpoints";

/** Each is followed by the instrument's name, "_" and the line number. */
inline constexpr const char* setBreakpointPrefix = "SetInstrumentBreakpoint:";
inline constexpr const char* removeBreakpointPrefix = "RemoveInstrumentBreakpoint:";

/** The instrument of either, as its instr line names it. */
inline juce::String breakpointInstrument (const juce::String& message)
{
    return message.fromFirstOccurrenceOf (":", false, false).upToLastOccurrenceOf ("_", false, false);
}

/** From the player's file selector; followed by the chosen item's id. */
inline constexpr const char* fileChosenPrefix = "FileChooserDialog:";

} // namespace orvanta::ActionMessages
