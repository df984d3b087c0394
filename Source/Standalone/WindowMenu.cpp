// The Options menu.

#include "Standalone/StandaloneFilterWindow.h"

#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"
#include "Platform/Process.h"
#include "Standalone/BundledCsound.h"
#include "Standalone/InstrumentLists.h"

namespace orvanta
{
namespace
{

using Option = StandaloneFilterWindow::Option;

// The action stays empty, which is how makeMenu() tells a sub-menu from an item that can be
// chosen.
Option makeSubMenu (const juce::String& text, std::vector<Option> options)
{
    return { .text = text, .subMenu = std::move (options) };
}

// The member function decides how a file is named: "Drone.csd" is listed as "Drone.csd" with
// getFileName and as "Drone" with getFileNameWithoutExtension. Each action holds its own copy of
// the file, because the array may be gone by the time an item is chosen.
std::vector<Option> offerFiles (const juce::Array<juce::File>& files, juce::String (juce::File::*getText)() const)
{
    std::vector<Option> options;

    for (const auto& file : files)
        options.push_back ({ (file.*getText)(), [file] (StandaloneFilterWindow& w) { w.openFile (file); } });

    return options;
}

// Gives two levels: one sub-menu for each group, holding that group's files.
std::vector<Option> offerExamples (const std::vector<ExampleGroup>& examples)
{
    std::vector<Option> options;

    for (const auto& group : examples)
        options.push_back (
            makeSubMenu (group.name, offerFiles (group.files, &juce::File::getFileNameWithoutExtension)));

    return options;
}

// The preference is read when the returned function is called, not here, so a tick shows the value
// at the time the menu is built. Only the pointer to the key is captured, so the key's text must
// outlive the option.
auto tickedBy (const char* key)
{
    return [key] (StandaloneFilterWindow&) { return OrvantaUtils::getPreference (appProperties.get(), key) != 0; };
}

// Changes the stored preference and nothing else. An option that must also act at once needs a
// method of its own, as toggleAlwaysOnTop() shows.
Option makeSwitch (const char* text, const char* key)
{
    return { text, [key] (StandaloneFilterWindow&) { OrvantaUtils::toggleOnOffPreference (appProperties.get(), key); },
             tickedBy (key) };
}

/** How long the menu waits for the examples to be read afresh. It shows what was found before if they take longer. */
constexpr int examplesWaitMs = 20;

void chooseFolder (StandaloneFilterWindow& window, FileDialog& dialog, const char* title, const char* key)
{
    // A relative preference is resolved against the working directory. If the result is no
    // existing folder, the dialog gets an empty file as its starting place.
    const auto current = platform::resolvePath (juce::File::getCurrentWorkingDirectory(),
                                                OrvantaUtils::getPreference (appProperties.get(), key, {}));

    dialog.show (FileDialog::Kind::openFolder, title, current.isDirectory() ? current : juce::File(), "*.csd",
                 [key, safeWindow = juce::Component::SafePointer (&window)] (const juce::File& folder)
                 {
                     // Storing needs only the key, so it happens even if the window has gone. The
                     // search below belongs to the window, hence the safe pointer.
                     OrvantaUtils::setPreference (appProperties.get(), key, folder.getFullPathName());

                     if (safeWindow != nullptr && juce::StringRef (key) == juce::StringRef (SettingKeys::examplesDir))
                         safeWindow->examples.search();
                 });
}

} // namespace

// Describes the menu as data, in the order in which it is shown. The actions receive the window
// only when they are called, and makeMenu() turns the list into a real menu.
std::vector<Option> StandaloneFilterWindow::getOptions (Mode mode, const std::vector<ExampleGroup>& examples)
{
    // With neither action nor text, an option becomes a separator in makeMenu().
    const Option separator;
    const Option audioEnabled { "Audio Enabled | Ctrl+m", &Window::toggleAudio, tickedBy (SettingKeys::audioEnabled) };
    const Option audioSettings { "Audio Settings...", &Window::showAudioSettingsDialog };

    // A player returns here, so its menu offers nothing that opens, edits or exports an
    // instrument.
    if (mode == Mode::player)
        return { audioEnabled, audioSettings, separator };

    using enum PluginExporter::Type;

    // clang-format off
    const auto makeExports = [] (const char* text, bool saveAs)
    {
        // The flag is captured by value, as the lambdas run long after makeExports() has returned.
        return makeSubMenu (text, { { "Plugin Synth", [saveAs] (Window& w) { w.exportPlugin (synth, saveAs); } },
                                    { "Plugin Effect", [saveAs] (Window& w) { w.exportPlugin (effect, saveAs); } } });
    };

    const auto makeBatches = [] (const char* text, bool ofFolder)
    {
        return makeSubMenu (text, { { "Effects", [ofFolder] (Window& w) { w.batchProcess (effect, ofFolder); } },
                                    { "Synths", [ofFolder] (Window& w) { w.batchProcess (synth, ofFolder); } } });
    };

    return {
        { "Open Orvanta Instrument | Ctrl+o", [] (Window& w) { w.openFile ({}); } },
        makeSubMenu ("Open recent file", offerFiles (listRecentFiles(), &juce::File::getFileName)),
        makeSubMenu ("Examples", offerExamples (examples)),
        makeSubMenu ("New Orvanta...", { { "Effect", [] (Window& w) { w.newFile ("effect"); } },
                                         { "Instrument", [] (Window& w) { w.newFile ("instrument"); } } }),
        { "View Source Editor", &Window::viewSourceEditor },
        { "View Csound output", [] (Window& w) { if (w.requireInstrument()) w.showConsole(); } },
        separator,
        audioEnabled,
        audioSettings,
        separator,
        { "Edit-mode", &Window::toggleEditModeFromMenu, [] (Window& w) { return w.processor->isGuiEnabled(); } },
        separator,
        makeExports ("Export...", false),
        makeExports ("Export As...", true),
        makeBatches ("Batch Convert (Multiple)", false),
        makeBatches ("Batch Convert (Directory)", true),
        separator,
        { "Reload Instrument", &Window::reloadFile },
        separator,
        { "Orvanta Dance", [] (Window& w) { w.setDancing (! w.isDancing); }, [] (Window& w) { return w.isDancing; } },
        makeSubMenu ("Preferences", getPreferences()),
        { "About", &Window::showAbout },
    };
    // clang-format on
}

// Most entries only flip a stored value through makeSwitch(); those with a method of their own
// also apply the change.
std::vector<Option> StandaloneFilterWindow::getPreferences()
{
    namespace Keys = SettingKeys;

    // Title and key are captured as pointers, so pass string literals or constants, never the text
    // of a temporary string.
    const auto makeFolderChoice = [] (const char* text, const char* title, const char* key) {
        return Option { text, [title, key] (Window& w) { chooseFolder (w, w.fileDialog, title, key); } };
    };

    return {
        { "Always on Top", &Window::toggleAlwaysOnTop, tickedBy (Keys::setAlwaysOnTop) },
        makeSwitch ("Auto-launch Csound Console with Editor", Keys::showConsoleWithEditor),
        makeFolderChoice ("Set Orvanta Plant Directory", "Please select your Plant file directory...",
                          Keys::plantFileDir),
        makeFolderChoice ("Set Csound Manual Directory", "Please select the Csound manual directory...",
                          Keys::csoundHelpDir),
        makeFolderChoice ("Set Examples Directory", "Please select your Examples directory...", Keys::examplesDir),
        makeSwitch ("Disable Export Plugin Info", Keys::disablePluginInfo),
        makeSwitch ("Use external editor", Keys::externalEditor),
        { "Show tabs in editor", [] (Window&) {}, tickedBy (Keys::showTabs) },
        makeSwitch ("Disable GUI Edit Mode warning", Keys::disableGUIEditModeWarning),
        { "Using Orvanta-Csound", &Window::toggleBundledCsound, tickedBy (Keys::usingOrvantaCsound) },
    };
}

// Builds the menu recursively, one call for each level of sub-menus. The ticks are worked out
// here, so a menu that is already open does not follow later changes.
juce::PopupMenu StandaloneFilterWindow::makeMenu (const std::vector<Option>& options)
{
    juce::PopupMenu menu;

    for (const auto& option : options)
    {
        // The menu outlives the list of options it was made from, so each item takes a copy of its
        // action and a pointer that becomes null when the window is deleted.
        const auto perform = [window = SafePointer (this), action = option.action]
        {
            // The processor is checked as well, since deleteFilter() can remove it while the menu
            // is open and many actions use it unchecked.
            if (window != nullptr && window->processor != nullptr)
                action (*window.getComponent());
        };

        // The order of the tests gives an option its kind: "About" has an action and becomes an
        // item, "Examples" has only text and becomes a sub-menu, and an empty option becomes a
        // separator.
        if (option.action)
            menu.addItem (option.text, true, option.isTicked && option.isTicked (*this), perform);
        else if (option.text.isNotEmpty())
            menu.addSubMenu (option.text, makeMenu (option.subMenu));
        else
            menu.addSeparator();
    }

    return menu;
}

void StandaloneFilterWindow::showOptionsMenu()
{
    // The tick of "Edit-mode" reads the processor while the menu is being built, so there can be
    // no menu without one.
    if (processor == nullptr)
        return;

    // The folder may have changed since the last look. One of the usual size is read in time for this menu.
    examples.search();
    // If the search takes longer than this, the menu opens with the earlier examples, and
    // showFoundExamples() can replace it later.
    examples.waitForSearch (examplesWaitMs);
    openOptionsMenu();
}

void StandaloneFilterWindow::openOptionsMenu()
{
    // Remembers what this menu offers. While it has a value, a menu counts as open, and
    // showFoundExamples() compares new finds with it.
    examplesShown = examples.getExamples();
    auto menu = makeMenu (getOptions (mode, *examplesShown));
    menu.setLookAndFeel (&mainLookAndFeel);

    // Each menu gets a number, because the callback of a dismissed menu may arrive after its
    // successor has opened. If menu 3 is replaced by menu 4, the late callback of 3 finds 4 in
    // numOptionsMenus and leaves examplesShown alone; only the callback of 4 clears it.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (optionsButton),
                        [window = SafePointer (this), opened = ++numOptionsMenus] (int)
                        {
                            if (window != nullptr && window->numOptionsMenus == opened)
                                window->examplesShown.reset();
                        });
}

// Does nothing when no menu is open or when the search found the same examples, so an open menu is
// not closed under the user's hand without need.
void StandaloneFilterWindow::showFoundExamples()
{
    // Opened again, as a menu cannot change while it is open.
    if (examplesShown && examples.getExamples() != *examplesShown)
    {
        juce::PopupMenu::dismissAllActiveMenus();
        openOptionsMenu();
    }
}

//==============================================================================
void StandaloneFilterWindow::viewSourceEditor()
{
    if (isOn (SettingKeys::externalEditor))
        OrvantaUtils::showMessage ("Please disable 'Use external editor' from preferences first", &mainLookAndFeel);
    else if (requireInstrument())
        openTextEditor();
}

void StandaloneFilterWindow::toggleEditModeFromMenu()
{
    // Each check shows its own message, and the second is skipped if the first fails, so the user
    // sees one at most.
    if (! isEditModeUnlocked() || ! requireInstrument())
        return;

    // The designer rewrites the text in the source editor, so the editor is brought up before edit
    // mode changes.
    if (! isSourceEditorShown)
        openTextEditor();

    toggleEditMode();
}

void StandaloneFilterWindow::toggleAlwaysOnTop()
{
    // Toggled before it is applied, as the next line reads the new value back from the
    // preferences.
    OrvantaUtils::toggleOnOffPreference (appProperties.get(), SettingKeys::setAlwaysOnTop);
    setAlwaysOnTop (isOn (SettingKeys::setAlwaysOnTop));
    focusPanel();
}

void StandaloneFilterWindow::toggleBundledCsound()
{
    OrvantaUtils::toggleOnOffPreference (appProperties.get(), SettingKeys::usingOrvantaCsound);

    // The call returns one text for each failure, so an empty list means that there is nothing to
    // show.
    for (const auto& failure :
         useBundledCsound (platform::getExecutableFolder(), isOn (SettingKeys::usingOrvantaCsound)))
        OrvantaUtils::showMessage (failure, &mainLookAndFeel);
}

void StandaloneFilterWindow::exportPlugin (PluginExporter::Type type, bool saveAs)
{
    // A copy of the name: another instrument may be opened while one of the export's boxes waits.
    PluginExporter (platform::getExecutableFolder(), &mainLookAndFeel)
        .exportPlugin (juce::File (csdFile), type, saveAs);
}

// Unlike exportPlugin(), this does not use the playing instrument, so it works with no file open.
void StandaloneFilterWindow::batchProcess (PluginExporter::Type type, bool fromDirectory)
{
    PluginExporter (platform::getExecutableFolder(), &mainLookAndFeel).batchProcess (type, fromDirectory);
}

void StandaloneFilterWindow::showAbout()
{
    // The version is joined to its neighbours by the preprocessor's rules for adjacent literals,
    // so ORVANTA_VERSION must be a string literal.
    OrvantaUtils::showMessage ("Orvanta " ORVANTA_VERSION "\nA host and editor for Csound instruments.\n\n"
                               "Free software under the GNU General Public License, version 3, "
                               "which comes with no warranty.",
                               &mainLookAndFeel);
}

} // namespace orvanta
