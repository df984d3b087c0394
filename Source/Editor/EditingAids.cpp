// Opcode help, breakpoint requests, snippets and the right-click menu of an editing component.

#include "Editor/CsoundCodeEditorComponenet.h"

#include "Editor/DocumentLines.h"
#include "Editor/EditorMessages.h"
#include "Editor/Snippets.h"
#include "Language/OrvantaUtils.h"

namespace orvanta
{
namespace
{

using Editor = CsoundCodeEditorComponenet;

// One fixed entry of the right-click menu. The action is a plain function pointer, so its lambda
// captures nothing and is handed the editor instead.
struct MenuItem
{
    int id;
    const char* text;
    void (*action) (Editor&);
    bool endsGroup = false;
};

// Entries appear in this order, whatever their ids. An id must be unique and not 0, which a menu
// returns when it is dismissed.
constexpr MenuItem menuItems[] = {
    { 1, "Cut", [] (Editor& editor) { editor.cutToClipboard(); } },
    { 2, "Copy", [] (Editor& editor) { editor.copyToClipboard(); } },
    { 3, "Paste", [] (Editor& editor) { editor.pasteFromClipboard(); } },
    { 4, "Select All", [] (Editor& editor) { editor.selectAll(); }, true },
    { 5, "Opcode Help", [] (Editor& editor) { editor.sendActionMessage (EditorMessages::launchHelp); }, true },
    { 11, "Add instrument breakpoint", [] (Editor& editor) { editor.modifyInstrumentBreakpoint (false); } },
    { 12, "Remove instrument breakpoint", [] (Editor& editor) { editor.modifyInstrumentBreakpoint (true); }, true },
    { 10, "Add to repo", [] (Editor& editor) { editor.addToRepository(); } },
};

// The snippet at index n answers to 100 + n. Fixed items are looked up first, so one with an id in
// that range would hide a snippet.
constexpr int firstSnippetId = 100;

} // namespace

void CsoundCodeEditorComponenet::announceOpcodeHelp()
{
    if (const auto* help = opcodeList.findInLine (getLineText()))
    {
        helpInfo = *help;
        sendActionMessage (EditorMessages::helpDisplayPrefix + help->account.quoted());
    }
}

void CsoundCodeEditorComponenet::modifyInstrumentBreakpoint (bool remove)
{
    if (const auto line = lines::findInstrumentAbove (getDocument(), getCaretPos().getLineNumber()))
        sendActionMessage ((remove ? ActionMessages::removeBreakpointPrefix : ActionMessages::setBreakpointPrefix)
                           + *lines::getInstrumentName (getDocument().getLine (*line)) + "_" + juce::String (*line));
}

void CsoundCodeEditorComponenet::addToRepository()
{
    // Taken first: the dialog's loop may delete this component.
    const auto text = getSelectedText();
    // The look may also go while the dialog is open; the weak reference then yields null instead
    // of a dangling pointer.
    const juce::WeakReference<juce::LookAndFeel> look (&getLookAndFeel());

    // From here on only the local copies may be used, not the members. An empty name adds nothing.
    if (const auto name = snippets::askForName (*this); name.isNotEmpty())
        if (const auto added = snippets::add (name, text); added.failed())
            OrvantaUtils::showMessageLater (added.getErrorMessage(), look.get());
}

void CsoundCodeEditorComponenet::addPopupMenuItems (juce::PopupMenu& menu, const juce::MouseEvent*)
{
    for (const auto& item : menuItems)
    {
        menu.addItem (item.id, item.text);

        if (item.endsGroup)
            menu.addSeparator();
    }

    // The names are kept because the chosen id is an index into this very list; fetching them
    // again later could shift the indices.
    repoNames = snippets::getNames();
    menu.addSubMenu ("Insert from repo", snippets::makeMenu (repoNames, firstSnippetId));
}

void CsoundCodeEditorComponenet::performPopupMenuAction (int itemId)
{
    // Id 102 inserts the snippet at index 2. An id that matches neither an item nor a name does
    // nothing.
    if (const auto item = std::ranges::find (menuItems, itemId, &MenuItem::id); item != std::end (menuItems))
        item->action (*this);
    else if (juce::isPositiveAndBelow (itemId - firstSnippetId, repoNames.size()))
        insertText (snippets::getText (repoNames[itemId - firstSnippetId]));
}

} // namespace orvanta
