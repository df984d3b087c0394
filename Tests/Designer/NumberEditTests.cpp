/*
 * Checks that a number typed into the properties dialog is written exactly when the widget can use
 * it. The walk gathers lines and properties from the widget kinds and identifier rules, sends each
 * typing through a dialog row, and applies the resulting edit to a fresh text. The tests' own
 * judgement of the widget must agree with editProperties() on whether to accept. An accepted
 * number must then read back alike, and a refusal must leave the text untouched. A second test
 * pins the exact wording of refusals.
 */
#include "Designer/Properties/OrvantaPropertiesDialog.h"
#include "Designer/Text/PropertyEdits.h"
#include "Language/IdentifierRules.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

using namespace designer;
namespace ids = OrvantaIDs;
using List = juce::Array<juce::var>;

/** A panel of 400 by 300, with the grip that sizes it over its bottom right corner. */
const PanelArea panel { { 0, 0, 400, 300 }, { 382, 282, 18, 18 } };

// The space at the end of the first literal matters: the two literals are joined, and without it
// infobutton and label would become one keyword.
const juce::StringArray keywords = juce::StringArray::fromTokens (
    "hslider vslider rslider numberbox button checkbox combobox popupmenu xypad filebutton recordbutton infobutton "
    "label image groupbox line csoundoutput textbox texteditor keyboard form soundfiler gentable table directorylist",
    false);

/** A line of that kind, with a property that holds numbers and has a row in the dialog. */
struct Editable
{
    juce::String line;
    juce::Identifier property;
};

// A list is judged by its first element. A string counts only if the property is one whose strings
// hold numbers, so a caption that happens to be "12" is left out.
bool holdsNumber (const juce::Identifier& property, const juce::var& value)
{
    const auto first = value.isArray() ? value[0] : value;
    return first.isInt() || first.isDouble() || (first.isString() && holdsNumbers (property));
}

/** For each kind, its defaults, and what each identifier of the table sets in a line of that kind. */
std::vector<Editable> findEditableNumbers()
{
    std::vector<Editable> found;

    for (const auto& keyword : keywords)
    {
        // These bounds lie inside the panel and clear of the grip, so a complaint about the place
        // comes from the typed number and not from the line it started with.
        const auto plain = keyword + " bounds(20, 20, 80, 60)";
        const OrvantaGUIClass base (plain);

        // With onlyWhatDiffers, a property is kept only if the line gives it another value than
        // the plain line does. Otherwise the same defaults would be walked again for each
        // identifier.
        const auto addFrom = [&] (const juce::String& line, bool onlyWhatDiffers)
        {
            for (const auto& property : OrvantaGUIClass (line).properties)
                if (OrvantaPropertiesDialog::showsRow (property.name) && holdsNumber (property.name, property.value)
                    && ! (onlyWhatDiffers && base.properties[property.name] == property.value))
                    found.push_back ({ line, property.name });
        };

        addFrom (plain, false);

        for (const auto& rule : getIdentifierRules())
        {
            const auto name = juce::String (rule.name.data(), rule.name.size());

            // Rules without arguments have no number to set, and a second set of bounds would undo
            // the usable place chosen above. The rest all get the same five numbers, however many
            // they need.
            if (rule.argumentsNeeded > 0 && ! name.containsChar ('(') && ! name.containsIgnoreCase ("bounds"))
                addFrom (plain + ", " + name + "(1, 2, 1.5, 0.5, 0.25)", true);
        }
    }

    return found;
}

/** The edit that the dialog's row gives the property when that text is typed into it. */
std::optional<juce::var> typeInto (const juce::Identifier& property, const juce::var& value, const juce::String& typed)
{
    ControlProperty row (property.toString(), value, [] {});

    // A list field takes one line in a pop-up box, and gives it as it is.
    auto* field = dynamic_cast<juce::TextEditor*> (row.getChildComponent (0));

    if (field == nullptr)
        return typed;

    // Escape commits what the field holds.
    field->setText (typed, false);
    field->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    // This is empty if the field already showed the typed text, so callers must tell "no edit"
    // from an edit.
    return row.getEdit();
}

// Flattens lists and colon-joined text into one row of numbers: a list of 1 and "2:0.5" gives 1, 2
// and 0.5. This lets a typed string be compared with a parsed list.
std::vector<double> numbersIn (const juce::var& value)
{
    std::vector<double> numbers;

    for (const auto& element : value.isArray() ? *value.getArray() : List { value })
        for (const auto& part : juce::StringArray::fromTokens (element.toString(), ":", {}))
            numbers.push_back (part.getDoubleValue());

    return numbers;
}

// The counts must match, and each pair may differ by a hundred-thousandth of the larger, to allow
// for the trip through float: 1000 matches 1000.005 but not 1000.02. Zero matches only zero.
bool readsAs (const std::vector<double>& typed, const std::vector<double>& held)
{
    return std::ranges::equal (typed, held,
                               [] (double a, double b)
                               { return std::abs (a - b) <= 1.0e-5 * std::max (std::abs (a), std::abs (b)); });
}

/** What stops a person from seeing, picking and moving the widget, or its slider from drawing and dragging. */
juce::String findUnusable (const OrvantaGUIClass& widget)
{
    constexpr int largest = OrvantaGUIClass::largestCoordinate;
    const auto bounds = widget.getComponentBounds();

    // Only the top left corner has to be within reach; the widget itself may stick out of the
    // panel. A corner at (381, 282) is fine, but at (382, 282) the grip covers it. Kinds without a
    // width are not held to this.
    if (widget.properties.contains (ids::width)
        && ! (panel.panel.contains (bounds.getPosition()) && ! panel.grip.contains (bounds.getPosition())
              && bounds.getWidth() >= 1 && bounds.getHeight() >= 1 && bounds.getWidth() <= largest
              && bounds.getHeight() <= largest))
        return "out of reach at " + bounds.toString();

    for (const auto& [min, max, value] : { std::tuple (ids::min, ids::max, ids::value),
                                           { ids::minx, ids::maxx, ids::valuex },
                                           { ids::miny, ids::maxy, ids::valuey } })
    {
        // A stray max() or min() makes no range.
        if (! widget.properties.contains (min) || ! widget.properties.contains (max))
            continue;

        // Written as a negated comparison so that a NaN on either side also counts as an empty
        // range. The checks below follow the same pattern.
        if (! (widget.getDoubleProp (min) < widget.getDoubleProp (max)))
            return "an empty range";

        // Both ends belong to the range, so a value equal to min or max passes.
        if (widget.properties.contains (value)
            && ! (widget.getDoubleProp (min) <= widget.getDoubleProp (value)
                  && widget.getDoubleProp (value) <= widget.getDoubleProp (max)))
            return "a value outside its range";
    }

    // Only sliders have a skew, so the other kinds are done here.
    if (! widget.properties.contains (ids::sliderskew))
        return {};

    // A step of 0 is allowed and means a continuous slider, whereas a skew of 0 is not.
    if (widget.getDoubleProp (ids::sliderincr) < 0 || ! (widget.getDoubleProp (ids::sliderskew) > 0))
        return "a step or skew that the slider ignores";

    // The slider's middle must lie well inside its range, and the middle of its range well inside the slider.
    juce::Slider slider;
    slider.setRange (widget.getDoubleProp (ids::min), widget.getDoubleProp (ids::max));
    slider.setSkewFactor (widget.getDoubleProp (ids::sliderskew));
    // In a range of 0 to 1 with a skew of 3, the value 0.5 sits at 0.5 cubed = 0.125 of the
    // length, while the middle of the slider gives about 0.79. Both are far enough from the ends.
    const auto middle = slider.valueToProportionOfLength ((slider.getMinimum() + slider.getMaximum()) / 2);
    const auto atMiddle = slider.proportionOfLengthToValue (0.5);
    const auto span = slider.getMaximum() - slider.getMinimum();

    if (! (middle > 0.01 && middle < 0.99 && atMiddle - slider.getMinimum() > 1.0e-4 * span
           && slider.getMaximum() - atMiddle > 1.0e-4 * span))
        return "a slider squeezed to one end";

    return {};
}

/** Why the widget could not use what was typed for the property, or nothing if it could. */
juce::String findUnusable (const OrvantaGUIClass& old, const juce::Identifier& property, const juce::String& typed)
{
    // The dialog shows them, but they come from identifiers that set other properties too.
    for (const auto& shown : { ids::rangex, ids::rangey, ids::tableconfig, ids::xyautoindex, ids::child })
        if (property == shown)
            return "no identifier of its own";

    // Only a table number may be several numbers joined by colons, and then each part must pass on
    // its own: "2:0.5" fails on its second part if the property takes whole numbers.
    const auto parts =
        property == ids::tablenumber ? juce::StringArray::fromTokens (typed, ":", {}) : juce::StringArray { typed };
    const auto limits = getNumberLimits (property);
    double number = 0;

    for (const auto& part : parts)
    {
        const auto text = part.trim().toStdString();
        char* end = nullptr;
        number = std::strtod (text.c_str(), &end);

        // strtod() must use up the whole part, so "1e999:abc" fails on "abc" at the latest. An
        // infinity gets through here and is caught by the float check.
        if (text.empty() || *end != 0 || std::isnan (number))
            return "no number";

        // Values travel as floats.
        if (std::abs (number) > std::numeric_limits<float>::max()
            || (number != 0 && std::abs (number) < std::numeric_limits<float>::min()))
            return "no float";

        if (number < limits.lowest || number > limits.highest || (limits.isWhole && number != std::trunc (number)))
            return "beyond the property's limits";
    }

    // After the loop, number holds just the last part, so the single-value checks below would make
    // no sense for a list.
    if (parts.size() > 1)
        return {};

    // A check box and a button are off or on, and a combo box starts on one of its items.
    if (const auto type = old.getStringProp (ids::type);
        property == ids::value && (type == ids::checkbox || type == ids::button || type == ids::combobox))
    {
        // A combo box counts its items from 1, so with three items it takes 1 to 3; a check box or
        // button takes 0 or 1. That makes the typed "3" a refusal for a check box.
        const bool isComboBox = type == ids::combobox;
        const auto numItems = old.getStringArrayProp (ids::text).size();

        if (number != std::trunc (number) || number < (isComboBox ? 1 : 0) || number > (isComboBox ? numItems : 1))
            return "a value that it cannot show";
    }

    // The number goes into a copy, and the whole widget is judged again, because one property can
    // spoil another: a max typed below the current value leaves that value outside its range.
    auto meant = old;
    meant.properties.set (property, number);
    return findUnusable (meant);
}

} // namespace

TEST (DesignerNumbers, EveryNumberThatTheDialogTakesReadsBackOnAUsableWidgetOrIsRefused)
{
    const auto editable = findEditableNumbers();
    std::set<juce::String> walked;
    int numAccepted = 0, numRefused = 0;

    for (const auto& [line, property] : editable)
    {
        const OrvantaGUIClass old (line);
        // Kept so that the end of the test can tell whether the walk reached the pairs it is meant
        // to cover.
        walked.insert (old.getStringProp (ids::type) + " " + property.toString());

        // Besides ordinary numbers, these cross the limits of float in both directions, in size
        // and in closeness to 0, and include an infinity.
        juce::StringArray typings { "0", "-1", "0.5", "1e39", "-1e39", "1e300", "-inf", "1e-300", "3" };

        // Here a fault may sit in either part, so the lists put a bad number first in some and
        // last in others.
        if (property == ids::tablenumber)
            typings.addArray ({ "1:2", "2:0.5", "nan:1", "1e999:abc", "1:1e39" });

        for (const auto& typed : typings)
        {
            const auto typing = typeInto (property, old.properties[property], typed);

            // What the field showed already is no edit.
            if (! typing)
                continue;

            const auto& edit = *typing;
            const juce::String before = line + "\n</Orvanta>\n";
            // Each typing starts from the same text, so that an accepted edit cannot influence the
            // next one.
            GuiText text (before);
            const auto result = editProperties (text, 0, { { property, edit } }, panel);
            const auto where = line + ": " + property.toString() + " " + typed;
            const auto unusable = findUnusable (old, property, typed);

            // Both ways: what the widget can use is written, and only that.
            EXPECT_EQ (result.wasOk(), unusable.isEmpty()) << where << ": " << unusable << result.getErrorMessage();
            ++(result.wasOk() ? numAccepted : numRefused);

            if (result.failed())
            {
                const auto message = result.getErrorMessage();
                // A message that begins with "The " names the property and must quote what was
                // typed; the others must send the person to the source editor.
                EXPECT_TRUE (message.startsWith ("The ") ? message.contains ("\"" + typed.trim())
                                                         : message.contains ("source editor"))
                    << where << ": " << message;
                EXPECT_EQ (text.toString(), before) << where;
                continue;
            }

            // Parsing the written line afresh shows what the next build of the panel would get,
            // not what the edit meant to write.
            const OrvantaGUIClass written (text.getCode (0));
            EXPECT_TRUE (readsAs (numbersIn (edit), numbersIn (written.properties[property])))
                << where << " was written as " << text.getCode (0);
            EXPECT_EQ (findUnusable (written), "") << where << " was written as " << text.getCode (0);
        }
    }

    // Without these floors, a walk that found next to nothing, or met only one of the two
    // outcomes, would still pass.
    EXPECT_GT (numAccepted, 100);
    EXPECT_GT (numRefused, 100);

    // The walk must have found the properties of each kind of number.
    for (const auto* pair : { "rslider width",    "rslider top",       "hslider sliderskew", "numberbox sliderincr",
                              "hslider textbox",  "checkbox value",    "keyboard value",     "combobox value",
                              "label min",        "groupbox line",     "table stack",        "table readonly",
                              "table resizemode", "gentable amprange", "table tablenumber",  "rslider midichan",
                              "xypad maxy",       "form guirefresh",   "form scrollbars",    "label logger" })
        EXPECT_TRUE (walked.contains (pair)) << pair;
}

TEST (DesignerNumbers, ARefusalSaysWhatIsWrongWithWhatWasTyped)
{
    // The typed column is a var because an edit can also be a list, as in the last case. There the
    // message quotes only the failing element, "nan:1", and then the part of it that is no number.
    const std::tuple<const char*, const char*, juce::var, const char*> cases[] = {
        { "hslider range(100, 1000, 440)", "value", "-inf",
          "The value was not changed: \"-inf\" is too small: it must be from -3.40282e+38 to 3.40282e+38." },
        { "hslider range(100, 1000, 440)", "value", "1e999",
          "The value was not changed: \"1e999\" is too large: it must be from -3.40282e+38 to 3.40282e+38." },
        { "hslider range(100, 1000, 440)", "value", "nan", "The value was not changed: \"nan\" is not a number." },
        { "hslider range(100, 1000, 440)", "sliderskew", "1e-300",
          "The sliderskew was not changed: \"1e-300\" is too small: it must be from 0.1 to 10." },
        { "hslider range(100, 1000, 440)", "sliderincr", "-1",
          "The sliderincr was not changed: \"-1\" is too small: it must be from 0 to 3.40282e+38." },
        { "rslider bounds(340, 20, 80, 80)", "width", "0.5",
          "The width was not changed: \"0.5\" is too small: it must be from 1 to 32768." },
        { "rslider bounds(340, 20, 80, 80)", "height", "80.5",
          "The height was not changed: \"80.5\" is not a whole number." },
        { "rslider bounds(340, 20, 80, 80)", "top", "-5000",
          "The top was not changed: \"-5000\" is too small: it must be from 0 to 32768." },
        { "rslider bounds(340, 20, 80, 80)", "left", "1e300",
          "The left was not changed: \"1e300\" is too large: it must be from 0 to 32768." },
        { "label text(\"a\")", "min", "1e-300",
          "The min was not changed: \"1e-300\" is too close to 0: it must be 0, or at least 1.17549e-38 away from it." },
        { "table tablenumber(1)", "tablenumber", "1e999:abc",
          "The tablenumber was not changed: \"1e999:abc\" holds \"1e999\", which is too large: it must be from -16777216 "
          "to 16777216." },
        { "table tablenumber(1)", "tablenumber", "1:16777217",
          "The tablenumber was not changed: \"1:16777217\" holds \"16777217\", which is too large: it must be from "
          "-16777216 to 16777216." },
        { "table tablenumber(1)", "tablenumber", "1::2",
          "The tablenumber was not changed: \"1::2\" holds \"\", which is not a number." },
        { "label text(\"a\")", "text", "say \"hi\"",
          "The text was not changed: \"say \"hi\"\" holds what it cannot: a quote, a comma, \";\" or \")\"." },
        { "table tablenumber(1)", "tablenumber", juce::Array<juce::var> { "2", "nan:1" },
          "The tablenumber was not changed: \"nan:1\" holds \"nan\", which is not a number." },
    };

    for (const auto& [line, property, typed, message] : cases)
    {
        GuiText text (juce::String (line) + "\n</Orvanta>\n");
        // The edit skips the dialog's row and goes straight to editProperties(), so the whole
        // message is compared word for word.
        EXPECT_EQ (editProperties (text, 0, { { property, typed } }, panel).getErrorMessage(), message) << line;
    }
}

} // namespace orvanta::test
