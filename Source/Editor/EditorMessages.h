#pragma once

#include "Host/ActionMessages.h"

/** The source editor's action messages on which the main window does not act. */
namespace orvanta::EditorMessages
{

/** Followed by the opcode's account. It goes no further than the editor panel. */
inline constexpr const char* helpDisplayPrefix = "helpDisplay";

inline constexpr const char* launchHelp = "Launch help";
inline constexpr const char* hidePopup = "make popup invisible";
inline constexpr const char* hidePython = "make python invisible";
inline constexpr const char* fileSavedAs = "fileSavedAs";
inline constexpr const char* toggleCsoundOutput = "toggleCsoundOutput";

} // namespace orvanta::EditorMessages
