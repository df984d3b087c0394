#include "Dialogs/FileDialog.h"

#include "Platform/EventLoop.h"
#include "Platform/Questions.h"
#include "Platform/QuietCaret.h"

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
    bool isFinished = false;
    chooser.launchAsync (getFlags (kind), [&isFinished] (const juce::FileChooser&) { isFinished = true; });
    platform::handleEventsUntil ([&isFinished] { return isFinished; });

    return chooser.getResults();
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

juce::TextButton* findButton (juce::Component& content, const juce::String& text)
{
    for (auto* child : content.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child);
            button != nullptr && button->getButtonText() == text)
            return button;

    return nullptr;
}

/** JUCE's look, but the question that the dialog asks of its own ("File already exists") stands in front too, and
    the title is not shown twice.
*/
class DialogLook : public platform::WithQuietCaret<juce::LookAndFeel_V4>
{
public:
    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType icon, int numButtons,
                                          juce::Component* associatedComponent) override
    {
        auto* alert = LookAndFeel_V4::createAlertWindow (title, message, button1, button2, button3, icon, numButtons,
                                                         associatedComponent);
        platform::keepInFrontOfTheProgram (*alert);
        return alert;
    }

    /** The title stands in the window manager's title bar already; only instructions, if any, head the dialog. */
    juce::AttributedString createFileChooserHeaderText (const juce::String&, const juce::String& instructions) override
    {
        juce::AttributedString text;
        text.setJustification (juce::Justification::centred);
        text.append (instructions, juce::Font (14.0f), findColour (juce::FileChooserDialogBox::titleTextColourId));
        return text;
    }
};

class DialogWindow : public juce::FileChooserDialogBox
{
public:
    DialogWindow (const juce::String& title, Browser& browser, bool warnsBeforeReplacing)
        : FileChooserDialogBox (title, {}, browser, warnsBeforeReplacing,
                                browser.findColour (juce::AlertWindow::backgroundColourId), nullptr)
    {
        // Moved and closed by the window manager's title bar, as every dialog is.
        setUsingNativeTitleBar (true);
        setLookAndFeel (&look);
        note.setColour (juce::Label::textColourId, findColour (juce::AlertWindow::textColourId));
        note.setJustificationType (juce::Justification::centredLeft);
        getContentComponent()->addAndMakeVisible (note);
    }

    int getDesktopWindowStyleFlags() const override
    {
        return FileChooserDialogBox::getDesktopWindowStyleFlags() | juce::ComponentPeer::windowHasCloseButton;
    }

    /** Closing it is Cancel, unless a question of its own waits for an answer. */
    void userTriedToCloseWindow() override
    {
        if (! isCurrentlyBlockedByAnotherModalComponent())
            exitModalState (0);
    }

    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override
    {
        return std::make_unique<FirstFocus> (firstToFocus);
    }

    /** Beside the buttons, in the room that they leave. */
    void resized() override
    {
        FileChooserDialogBox::resized();

        auto* content = getContentComponent();
        const auto* cancel = findButton (*content, TRANS ("Cancel"));

        if (cancel == nullptr)
            return;

        int left = cancel->getHeight();

        for (auto* child : content->getChildren())
            if (child != &note && child->isVisible() && child->getX() < cancel->getX()
                && child->getY() == cancel->getY())
                left = std::max (left, child->getRight() + cancel->getHeight() / 2);

        note.setBounds (left, cancel->getY(), cancel->getX() - left - cancel->getHeight() / 2, cancel->getHeight());
    }

    ~DialogWindow() override { setLookAndFeel (nullptr); }

    juce::Component* firstToFocus = nullptr;

    /** What became of a typed name that leads nowhere. */
    juce::Label note;

private:
    DialogLook look;
};

} // namespace

/** JUCE's own dialog, which leaves the keyboard nowhere, keeps Escape in its name field, and takes a path with Return
    only as far as its folder. Where several files can be picked, JUCE's name field is read-only, since it then lists
    those picked in the list; here it takes a typed name too, and shows the list's picks again once there are some.
*/
class FileDialog::Box : private juce::KeyListener, private juce::ComponentListener, private juce::FileBrowserListener
{
public:
    Box (Kind dialogKind, const juce::String& title, const juce::File& start, const juce::String& pattern,
         const juce::String& defaultExtension)
        : kind (dialogKind),
          extension (defaultExtension),
          filter (kind != Kind::openFolder ? pattern : juce::String(), kind == Kind::openFolder ? "*" : "", {}),
          browser (getFlags (kind), start, &filter, nullptr),
          window (title, browser, kind == Kind::saveFile),
          previous (findWindowWithKeyboard())
    {
        window.setWantsKeyboardFocus (false);
        window.centreWithDefaultSize (nullptr);

        // The name field, or the list where there is none to type into.
        window.firstToFocus = field = findNameField();

        if (window.firstToFocus == nullptr)
            window.firstToFocus = dynamic_cast<juce::Component*> (browser.getDisplayComponent());

        if (kind == Kind::openFiles)
            if (auto* list = browser.getDisplayComponent())
                list->addListener (this);

        if (field != nullptr)
        {
            field->onReturnKey = [this] { takeTypedName(); };
            field->onTextChange = [this, tellBrowser = field->onTextChange]
            {
                window.note.setText ({}, juce::dontSendNotification);
                tellBrowser();
            };
        }

        if (auto* ok = findButton (*window.getContentComponent(), browser.getActionVerb()))
            ok->onClick = [this, takeFile = ok->onClick]
            {
                // Before the dialog asks about replacing it.
                if (field != nullptr && kind == Kind::saveFile && extension.isNotEmpty()
                    && field->getText().isNotEmpty()
                    && browser.getRoot().getChildFile (field->getText()).getFileExtension().isEmpty())
                    field->setText (field->getText() + extension, false);

                takeFile();
            };

        // Escape cancels wherever the keyboard is, also in a field that appears later, as the path box's.
        listenToKeys (window);
    }

    ~Box() override
    {
        if (auto* list = browser.getDisplayComponent(); list != nullptr && kind == Kind::openFiles)
            list->removeListener (this);

        for (auto& component : listened)
            if (component != nullptr)
            {
                component->removeKeyListener (this);
                component->removeComponentListener (this);
            }
    }

    void open (juce::ModalComponentManager::Callback* onClosed)
    {
        platform::keepInFrontOfTheProgram (window);
        window.enterModalState (true, onClosed, false);
    }

    /** Hides it, gives the keyboard back, and returns what was chosen. */
    juce::Array<juce::File> close (int result)
    {
        juce::Array<juce::File> chosen;

        // A typed name stands for each of the files that the list picked before.
        for (int i = 0; result != 0 && i < browser.getNumSelectedFiles(); ++i)
            chosen.addIfNotAlreadyThere (browser.getSelectedFile (i));

        window.setVisible (false);

        if (previous != nullptr && previous->isShowing())
            previous->toFront (true);

        return chosen;
    }

    const Kind kind;
    const juce::String extension;
    juce::WildcardFileFilter filter;
    Browser browser;
    DialogWindow window;

private:
    /** The browser's only text editor of its own; the path box's appears later, within its combo box. */
    juce::TextEditor* findNameField() const
    {
        for (auto* child : browser.getChildren())
            if (auto* field = dynamic_cast<juce::TextEditor*> (child))
                return field;

        return nullptr;
    }

    void takeTypedName()
    {
        const auto text = field->getText();

        if (text.isEmpty())
        {
            if (kind == Kind::openFolder)
                choose();

            return;
        }

        // A bare name is taken from the folder that is shown.
        auto named = browser.getRoot().getChildFile (text);

        if (named.isDirectory())
        {
            browser.setRoot (named);
            field->setText ({}, false);

            if (kind == Kind::openFolder)
                choose();

            return;
        }

        const auto folder = named.getParentDirectory();

        if (kind == Kind::openFolder || ! folder.isDirectory())
            return tell ("There is no folder " + (kind == Kind::openFolder ? named : folder).getFullPathName());

        if (kind == Kind::saveFile && extension.isNotEmpty() && named.getFileExtension().isEmpty())
            named = named.withFileExtension (extension);

        if (kind != Kind::saveFile && kind != Kind::nameFile && ! named.existsAsFile())
            return tell ("There is no file " + named.getFullPathName());

        browser.setRoot (folder);
        browser.setFileName (named.getFileName());
        choose();
    }

    /** As the button does, so that the dialog still asks before a file is replaced. */
    void choose()
    {
        if (auto* ok = findButton (*window.getContentComponent(), browser.getActionVerb());
            ok != nullptr && ok->onClick)
            ok->onClick();
    }

    void tell (const juce::String& text) { window.note.setText (text, juce::dontSendNotification); }

    void listenToKeys (juce::Component& component)
    {
        if (! listened.contains (&component))
        {
            component.addKeyListener (this);
            component.addComponentListener (this);
            listened.add (&component);
        }

        for (auto* child : component.getChildren())
            listenToKeys (*child);
    }

    void componentChildrenChanged (juce::Component& component) override { listenToKeys (component); }

    /** Before the field itself, which then takes the key as typed. While it is read-only, JUCE takes what the list
        has picked, and otherwise the name in the field.
    */
    bool keyPressed (const juce::KeyPress& key, juce::Component* component) override
    {
        if (component == field && field->isReadOnly())
        {
            if (changesText (key))
                field->setReadOnly (false);

            // The field would keep it from the button, which takes the files that the list picked, if any.
            if (key.isKeyCode (juce::KeyPress::returnKey))
            {
                if (const auto* ok = findButton (*window.getContentComponent(), browser.getActionVerb());
                    ok != nullptr && ok->isEnabled())
                    choose();

                return true;
            }
        }

        if (! key.isKeyCode (juce::KeyPress::escapeKey))
            return false;

        window.exitModalState (0);
        return true;
    }

    static bool changesText (const juce::KeyPress& key)
    {
        using juce::KeyPress;
        constexpr auto command = juce::ModifierKeys::commandModifier;
        const auto modifiers = key.getModifiers();

        return key == KeyPress ('v', command, 0) || key == KeyPress ('x', command, 0)
               || key == KeyPress (KeyPress::insertKey, juce::ModifierKeys::shiftModifier, 0)
               || key.isKeyCode (KeyPress::backspaceKey) || key.isKeyCode (KeyPress::deleteKey)
               || (key.getTextCharacter() >= ' ' && ! modifiers.isCommandDown() && ! modifiers.isAltDown());
    }

    /** Called before the browser hears of it, so that the browser then takes the files picked in the list. */
    void selectionChanged() override
    {
        const auto* list = browser.getDisplayComponent();

        for (int i = 0; field != nullptr && i < list->getNumSelectedFiles(); ++i)
            if (list->getSelectedFile (i).existsAsFile())
                return field->setReadOnly (true);
    }

    void fileClicked (const juce::File&, const juce::MouseEvent&) override {}
    void fileDoubleClicked (const juce::File&) override {}
    void browserRootChanged (const juce::File&) override {}

    juce::TextEditor* field = nullptr;
    juce::Array<juce::Component::SafePointer<juce::Component>> listened;
    juce::Component::SafePointer<juce::TopLevelWindow> previous;
};

FileDialog::FileDialog() = default;
FileDialog::~FileDialog() = default;

void FileDialog::show (Kind kind, const juce::String& title, const juce::File& start, const juce::String& pattern,
                       std::function<void (const juce::File&)> onChosen, const juce::String& extension)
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

    box = std::make_unique<Box> (kind, title, start, pattern, extension);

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

    Box box (kind, title, start, pattern, {});
    box.open (nullptr);
    return box.close (platform::runModalLoop (box.window));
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
