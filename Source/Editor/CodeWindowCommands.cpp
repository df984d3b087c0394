// The source editor's commands, their keys and the menus that show them.

#include "Editor/CodeWindow.h"

#include "Editor/EditorCommandIDs.h"
#include "Editor/EditorMessages.h"
#include "Editor/ShortcutsPanel.h"

namespace orvanta
{
namespace
{

namespace IDs = EditorCommandIDs;

// JUCE does not accept 0 as a command's id, so in a list of items it can stand for a dividing
// line.
constexpr juce::CommandID separator = 0;

// One menu, which may hold further menus of the same type. The items come first when it is built
// and the sub-menus follow them; the default lets a plain menu leave them out.
struct Menu
{
    const char* name;
    std::vector<juce::CommandID> items;
    std::vector<Menu> subMenus = {};
};

// Built on first use and shared by all windows. The position in this list is the index that the
// menu bar uses, so getMenuBarNames() and getMenuForIndex() must both read it. A command need not
// be listed here: newFile, for one, is reached by its key. The category in the command table has
// no effect on the menus, so showConsoles can be under View here and under Help there.
const std::vector<Menu>& getMenus()
{
    static const std::vector<Menu> menus {
        { "File", { IDs::openAuxFile, IDs::closeAuxFile, IDs::save, IDs::saveAs, IDs::closeEditor } },
        { "Edit",
          { IDs::undo, IDs::redo, IDs::cut, IDs::copy, IDs::paste, separator, IDs::toggleComments, IDs::searchOrReplace,
            IDs::columnEdit, separator },
          { { "Font Size", { IDs::zoomIn, IDs::zoomOut } },
            { "Change editor theme", { IDs::whiteBackground, IDs::darkBackground } } } },
        { "View", { IDs::showConsoles } },
        { "Debug", { IDs::addBreakpoint, IDs::removeBreakpoint, IDs::continueDebug, IDs::nextDebug } },
        { "Help", { IDs::csoundManual, IDs::orvantaManual } },
    };

    return menus;
}

// Calls itself for the sub-menus, to whatever depth they are nested. A command item takes its
// text, tick and shortcut from the command manager, so the id must have been registered, as the
// window's constructor does; choosing the item leads to perform().
juce::PopupMenu buildMenu (const Menu& menu, juce::ApplicationCommandManager& commands)
{
    juce::PopupMenu popup;

    for (const auto id : menu.items)
    {
        if (id == separator)
            popup.addSeparator();
        else
            popup.addCommandItem (&commands, id);
    }

    for (const auto& subMenu : menu.subMenus)
        popup.addSubMenu (subMenu.name, buildMenu (subMenu, commands));

    return popup;
}

// The command modifier is Ctrl on Windows and Linux and Cmd on macOS. Other modifiers are added to
// it: ctrl ('s', shift) is Ctrl+Shift+S, or Cmd+Shift+S.
juce::KeyPress ctrl (char letter, int otherModifiers = 0)
{
    return { letter, juce::ModifierKeys::commandModifier | otherModifiers, 0 };
}

// Asked for anew at each use, because the current editor changes with the file that is shown. The
// breakpoint commands do not use this: they go to getMainEditor(), whichever file is in view.
CsoundCodeEditorComponenet& shownEditor (CodeWindow& window)
{
    return window.codeEditor.getCurrentEditor();
}

// The "New" command loads this as an untitled copy, so the text starts empty if the file does not
// exist.
juce::File getLiveCodingFile()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("liveCodeSession.csd");
}

} // namespace

// One row of the command table. The table is static and serves every window, so the functions are
// plain pointers that are handed the window: their lambdas cannot capture anything. As a nested
// type's table inside a member function, they may still call the window's private methods.
struct CodeWindow::Command
{
    juce::CommandID id;
    const char* name;
    const char* description;
    const char* category;
    // A default KeyPress is not valid, which getCommandInfo() takes as no shortcut.
    juce::KeyPress key = {};
    // Null for a command that is registered but does nothing when it is performed.
    void (*action) (CodeWindow&) = nullptr;
    // Null for a command that never shows a tick.
    bool (*isTicked) (CodeWindow&) = nullptr;
};

// The single source for the commands: registration, menu texts, ticks, shortcuts and actions are
// all looked up here by id. Both manuals have F1, for example, and csoundManual stands first, so
// moving rows can change what a key does.
const std::vector<CodeWindow::Command>& CodeWindow::getCommands()
{
    using Key = juce::KeyPress;
    constexpr int shift = juce::ModifierKeys::shiftModifier, alt = juce::ModifierKeys::altModifier;

    // Where two commands share a key, the first one gets it.
    // clang-format off
    static const std::vector<Command> commands {
        { IDs::newFile, "New", "Create a new file", "File", ctrl ('n'),
          [] (CodeWindow& w) { w.loadUntitledCopy (getLiveCodingFile()); } },
        { IDs::openAuxFile, "Open Auxiliary file", "Open a file", "File", ctrl ('o'),
          [] (CodeWindow& w) { w.openAuxiliaryFile(); } },
        { IDs::save, "Save(Update Instrument)", "Save a file", "File", ctrl ('s'),
          [] (CodeWindow& w) { w.save(); } },
        { IDs::saveAs, "Save as", "Save file as..", "File", ctrl ('s', shift),
          [] (CodeWindow& w) { w.sendActionMessage (ActionMessages::fileSaveAs); } },
        { IDs::closeAuxFile, "Close Auxiliary file", "Close file", "File", ctrl ('w'),
          [] (CodeWindow& w) { w.codeEditor.closeCurrentFile(); } },
        { IDs::closeEditor, "Close editor", "Close", "File", ctrl ('q', shift),
          [] (CodeWindow& w) { w.closeEditor(); } },
        { IDs::keyboardShortcuts, "Keyboard Shortcuts", "Update GUI", "File", {},
          [] (CodeWindow&) { ShortcutsPanel::showInDialog(); } },

        { IDs::undo, "Undo", "Undo last action", "Edit", ctrl ('z'),
          [] (CodeWindow& w) { shownEditor (w).undo(); } },
        { IDs::copy, "Copy", "Copy selection", "Edit", ctrl ('c'),
          [] (CodeWindow& w) { shownEditor (w).copyToClipboard(); } },
        { IDs::cut, "Cut", "Cut selection", "Edit", ctrl ('x'),
          [] (CodeWindow& w) { shownEditor (w).cutToClipboard(); } },
        { IDs::paste, "Paste", "Paste selection", "Edit", ctrl ('v'),
          [] (CodeWindow& w) { shownEditor (w).pasteFromClipboard(); } },
        { IDs::redo, "Redo", "Redo last action", "Edit", ctrl ('z', shift),
          [] (CodeWindow& w) { shownEditor (w).redo(); } },
        { IDs::columnEdit, "Column Edit mode", "Column Edit", "Edit", ctrl ('l'),
          [] (CodeWindow& w) { w.codeEditor.enableColumnEdit (! shownEditor (w).isColumnEditMode()); },
          [] (CodeWindow& w) { return shownEditor (w).isColumnEditMode(); } },
        { IDs::toggleComments, "Toggle comments", "Toggle comments", "Edit", ctrl ('t'),
          [] (CodeWindow& w) { shownEditor (w).toggleComments(); } },
        { IDs::zoomIn, "Zoom in", "Zoom in", "Edit", ctrl ('['),
          [] (CodeWindow& w) { shownEditor (w).zoomBy (1); } },
        { IDs::zoomOut, "Zoom out", "Zoom out", "Edit", ctrl (']'),
          [] (CodeWindow& w) { shownEditor (w).zoomBy (-1); } },
        { IDs::whiteBackground, "White background", "White scheme", "Edit", {},
          [] (CodeWindow& w) { w.setColourScheme ("white"); } },
        { IDs::darkBackground, "Dark background", "Dark scheme", "Edit", {},
          [] (CodeWindow& w) { w.setColourScheme ("dark"); } },
        { IDs::insertFromRepo, "Insert from repo", "Insert from repo", "Edit", {},
          [] (CodeWindow& w) { w.insertFromRepo(); } },
        { IDs::searchOrReplace, "Search or Replace", "Search Replace", "Edit", ctrl ('f'),
          [] (CodeWindow& w) { w.codeEditor.showSearchStrip(); } },
        { IDs::addToRepo, "Add from repo", "Add from repo", "Edit", ctrl ('j'),
          [] (CodeWindow& w) { shownEditor (w).addToRepository(); } },
        { IDs::insertRecentEvent, "Insert recent event", "Insert recent event", "Edit", ctrl ('e', alt) },
        { IDs::insertPythonCode, "Insert Python code", "Insert Python code", "Edit", ctrl ('p', alt) },

        { IDs::showInstrumentTabs, "Show instruments tabs", "Show Instruments tabs", "View", ctrl ('i'),
          [] (CodeWindow& w) { w.codeEditor.showInstrs (! w.codeEditor.areInstrsShown()); },
          [] (CodeWindow& w) { return w.codeEditor.areInstrsShown(); } },
        { IDs::showLineNumbers, "Show line numbers", "Show line numbers", "View" },
        { IDs::showOpcodeHelp, "Show opcode help", "Show opcode help", "View" },

        { IDs::csoundManual, "View Csound Manual", "View Csound Manual", "Help", Key (Key::F1Key),
          [] (CodeWindow& w) { w.showManual ("Csound"); } },
        { IDs::orvantaManual, "View Orvanta Manual", "View Orvanta Manual", "Help", Key (Key::F1Key),
          [] (CodeWindow& w) { w.showManual ("Orvanta"); } },
        { IDs::showConsoles, "View Csound Output", "View Csound Output", "Help", ctrl ('p'),
          [] (CodeWindow& w) { w.toggleConsoles(); },
          [] (CodeWindow&) { return areConsolesShown(); } },

        { IDs::addBreakpoint, "Add Breakpoint", "Add Breakpoint", "Debug", ctrl ('b'),
          [] (CodeWindow& w) { w.codeEditor.getMainEditor().modifyInstrumentBreakpoint (false); } },
        { IDs::removeBreakpoint, "Remove Breakpoint", "Remove Breakpoint", "Debug", ctrl ('b', shift),
          [] (CodeWindow& w) { w.codeEditor.getMainEditor().modifyInstrumentBreakpoint (true); } },
        { IDs::continueDebug, "Continue", "Continue", "Debug", Key (Key::F5Key),
          [] (CodeWindow& w) { w.sendActionMessage (ActionMessages::continueDebug); } },
        { IDs::nextDebug, "Next", "Next", "Debug", Key (Key::F10Key),
          [] (CodeWindow& w) { w.sendActionMessage (ActionMessages::nextDebug); } },
    };
    // clang-format on

    return commands;
}

// Null if the table has no such id. The pointer stays good until the program ends, since the table
// is static and constant.
const CodeWindow::Command* CodeWindow::findCommand (juce::CommandID id)
{
    const auto found = std::ranges::find (getCommands(), id, &Command::id);
    return found != getCommands().end() ? &*found : nullptr;
}

// Keeps the order of the table, on which the choice between commands that share a key depends.
void CodeWindow::getAllCommands (juce::Array<juce::CommandID>& ids)
{
    for (const auto& command : getCommands())
        ids.add (command.id);
}

// JUCE calls this at registration and again whenever a menu item is made, so the tick shows the
// state of that moment. The flags are 0, which leaves the command enabled, even one without an
// action. For an unknown id, info stays as it came.
void CodeWindow::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    if (const auto* command = findCommand (id))
    {
        info.setInfo (command->name, command->description, command->category, 0);
        info.setTicked (command->isTicked != nullptr && command->isTicked (*this));

        // Without this test, a command with no key would be given an invalid one as its shortcut.
        if (command->key.isValid())
            info.defaultKeypresses.add (command->key);
    }
}

bool CodeWindow::perform (const InvocationInfo& invocation)
{
    juce::Logger::writeToLog (juce::String (invocation.commandID));

    if (const auto* command = findCommand (invocation.commandID); command != nullptr && command->action != nullptr)
        command->action (*this);

    // True tells JUCE that the command has been dealt with and ends its search for a target. That
    // holds for a command without an action too.
    return true;
}

juce::StringArray CodeWindow::getMenuBarNames()
{
    juce::StringArray names;

    for (const auto& menu : getMenus())
        names.add (menu.name);

    return names;
}

// Goes by the index alone and builds the menu afresh at each call, which keeps the ticks current.
// With the five menus above, index 4 gives Help, and -1 or 5 gives an empty menu.
juce::PopupMenu CodeWindow::getMenuForIndex (int index, const juce::String&)
{
    return juce::isPositiveAndBelow (index, getMenus().size()) ? buildMenu (getMenus()[(size_t) index], commandManager)
                                                               : juce::PopupMenu();
}

} // namespace orvanta
