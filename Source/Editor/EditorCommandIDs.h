/*
 * Fixes the number of each command of the editor window, so that a command is told apart by a
 * plain integer.
 */
#pragma once

/** The commands of the source editor's window. */
namespace orvanta::EditorCommandIDs
{

// The enum is unscoped, so its names convert to int without a cast. The compiler accepts two names
// with one value, so check a new number against the whole list.
enum : int
{
    newFile = 1000,
    openAuxFile = 1001,
    save = 1002,
    saveAs = 1003,
    closeEditor = 1008,
    keyboardShortcuts = 1009,

    undo = 2011,
    redo = 2012,
    cut = 2013,
    copy = 2014,
    paste = 2015,
    zoomIn = 2016,
    zoomOut = 2017,
    whiteBackground = 2018,
    darkBackground = 2019,
    toggleComments = 2020,
    insertFromRepo = 2021,
    addToRepo = 2022,
    insertRecentEvent = 2023,
    insertPythonCode = 2024,
    searchOrReplace = 2080,
    closeAuxFile = 2081,
    columnEdit = 2082,

    addBreakpoint = 3000,
    removeBreakpoint = 3001,
    continueDebug = 3002,
    nextDebug = 3003,

    csoundManual = 4025,
    orvantaManual = 4026,
    showOpcodeHelp = 4028,
    showLineNumbers = 4029,
    showInstrumentTabs = 4030,
    showConsoles = 4032
};

} // namespace orvanta::EditorCommandIDs
