#include "Dialogs/FileDialog.h"

namespace orvanta
{
namespace
{

using Browser = juce::FileBrowserComponent;
using Kind = FileDialog::Kind;

int getFlags (Kind kind)
{
    switch (kind)
    {
        case Kind::openFile:
            return Browser::openMode | Browser::canSelectFiles;
        case Kind::openFiles:
            return Browser::openMode | Browser::canSelectFiles | Browser::canSelectMultipleItems;
        case Kind::openFolder:
            return Browser::openMode | Browser::canSelectDirectories;
        case Kind::saveFile:
            return Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting;
        case Kind::nameFile:
            return Browser::saveMode | Browser::canSelectFiles;
    }

    return 0;
}

bool isNativeDialogWanted()
{
    return FileDialog::canUseNativeDialog() && juce::FileChooser::isPlatformDialogAvailable();
}

juce::Array<juce::File> askNatively (Kind kind, const juce::String& title, const juce::File& start,
                                     const juce::String& pattern)
{
    juce::FileChooser chooser (title, start, pattern, true);
    const bool isChosen = kind == Kind::openFile     ? chooser.browseForFileToOpen()
                          : kind == Kind::openFiles  ? chooser.browseForMultipleFilesToOpen()
                          : kind == Kind::openFolder ? chooser.browseForDirectory()
                                                     : chooser.browseForFileToSave (kind == Kind::saveFile);

    return isChosen ? chooser.getResults() : juce::Array<juce::File>();
}

/** By the window manager's word, which JUCE learns of only later. A plugin's panel in its host's window is none. */
juce::TopLevelWindow* findWindowWithKeyboard()
{
    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* window = dynamic_cast<juce::TopLevelWindow*> (desktop.getComponent (i));
            window != nullptr && window->getPeer() != nullptr && window->getPeer()->isFocused())
            return window;

    return nullptr;
}

/** Whenever the dialog's window takes the keyboard without knowing for which of its parts, as when it is first shown.
 */
class FirstFocus : public juce::KeyboardFocusTraverser
{
public:
    explicit FirstFocus (juce::Component* first) : component (first) {}

    juce::Component* getDefaultComponent (juce::Component* parent) override
    {
        return component != nullptr && component->isShowing() ? component
                                                              : KeyboardFocusTraverser::getDefaultComponent (parent);
    }

private:
    juce::Component* component;
};

class DialogWindow : public juce::FileChooserDialogBox
{
public:
    using FileChooserDialogBox::FileChooserDialogBox;

    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override
    {
        return std::make_unique<FirstFocus> (firstToFocus);
    }

    juce::Component* firstToFocus = nullptr;
};

} // namespace

/** JUCE's own dialog, which leaves the keyboard nowhere and takes a path with Return only as far as its folder. */
class FileDialog::Box
{
public:
    Box (Kind kind, const juce::String& title, const juce::File& start, const juce::String& pattern)
        : filter (kind != Kind::openFolder ? pattern : juce::String(), kind == Kind::openFolder ? "*" : "", {}),
          browser (getFlags (kind), start, &filter, nullptr),
          window (title, {}, browser, kind == Kind::saveFile,
                  browser.findColour (juce::AlertWindow::backgroundColourId), nullptr),
          previous (findWindowWithKeyboard())
    {
        window.setWantsKeyboardFocus (false);
        window.centreWithDefaultSize (nullptr);

        // The name field, or the list where there is none to type into.
        window.firstToFocus = findNameField();

        if (window.firstToFocus == nullptr)
            window.firstToFocus = dynamic_cast<juce::Component*> (browser.getDisplayComponent());

        if (auto* field = findNameField())
            field->onReturnKey = [this, field, takeName = field->onReturnKey]
            {
                // JUCE takes a bare name from the folder that is shown.
                const auto named = browser.getRoot().getChildFile (field->getText());

                if (field->getText().containsChar (juce::File::getSeparatorChar()) && ! named.isDirectory())
                {
                    browser.setRoot (named.getParentDirectory());
                    browser.setFileName (named.getFileName());
                }

                takeName();
            };
    }

    void open (juce::ModalComponentManager::Callback* onClosed) { window.enterModalState (true, onClosed, false); }

    /** Hides it, gives the keyboard back, and returns what was chosen. */
    juce::Array<juce::File> close (int result)
    {
        juce::Array<juce::File> chosen;

        for (int i = 0; result != 0 && i < browser.getNumSelectedFiles(); ++i)
            chosen.add (browser.getSelectedFile (i));

        window.setVisible (false);

        if (previous != nullptr && previous->isShowing())
            previous->toFront (true);

        return chosen;
    }

    juce::WildcardFileFilter filter;
    Browser browser;
    DialogWindow window;

private:
    /** Read-only where several files can be picked. */
    juce::TextEditor* findNameField() const
    {
        for (auto* child : browser.getChildren())
            if (auto* field = dynamic_cast<juce::TextEditor*> (child); field != nullptr && ! field->isReadOnly())
                return field;

        return nullptr;
    }

    juce::Component::SafePointer<juce::TopLevelWindow> previous;
};

FileDialog::FileDialog() = default;
FileDialog::~FileDialog() = default;

void FileDialog::show (Kind kind, const juce::String& title, const juce::File& start, const juce::String& pattern,
                       std::function<void (const juce::File&)> onChosen)
{
    box.reset();
    chooser.reset();

    if (isNativeDialogWanted())
    {
        chooser = std::make_unique<juce::FileChooser> (title, start, pattern, true);
        return chooser->launchAsync (getFlags (kind),
                                     [callback = std::move (onChosen)] (const juce::FileChooser& finished)
                                     {
                                         if (const auto file = finished.getResult(); file != juce::File())
                                             callback (file);
                                     });
    }

    box = std::make_unique<Box> (kind, title, start, pattern);

    // Called when the user has answered, or when the dialog has gone with its owner.
    box->open (juce::ModalCallbackFunction::create (
        [this, window = juce::Component::SafePointer (&box->window), callback = std::move (onChosen)] (int result)
        {
            if (window == nullptr)
                return;

            const auto finished = std::move (box);

            if (const auto chosen = finished->close (result); ! chosen.isEmpty())
                callback (chosen.getFirst());
        }));
}

juce::Array<juce::File> FileDialog::ask (Kind kind, const juce::String& title, const juce::File& start,
                                         const juce::String& pattern)
{
    if (isNativeDialogWanted())
        return askNatively (kind, title, start, pattern);

    Box box (kind, title, start, pattern);
    box.open (nullptr);
    return box.close (box.window.runModalLoop());
}

bool FileDialog::canUseNativeDialog()
{
    const auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (const auto* window = desktop.getComponent (i); window->isAlwaysOnTop() && window->isShowing())
            return false;

    return true;
}

} // namespace orvanta
