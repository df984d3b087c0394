/*
 * Gathers the common test headers and adds PrintTo overloads, which must stay in JUCE's namespace
 * because GoogleTest finds them through the type of the value.
 */
#pragma once

// What most tests need.

#include "Support/Folders.h"
#include "Support/Interaction.h"
#include "Support/Subprocess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// How GoogleTest shows JUCE's values in a failure.
namespace juce
{

// Quoted, so that an empty text or a space at its end can be seen.
inline void PrintTo (const String& text, std::ostream* stream)
{
    *stream << text.quoted();
}

inline void PrintTo (const StringArray& texts, std::ostream* stream)
{
    *stream << "{ " << texts.joinIntoString (" | ") << " }";
}

inline void PrintTo (const File& file, std::ostream* stream)
{
    *stream << file.getFullPathName();
}

inline void PrintTo (const Colour& colour, std::ostream* stream)
{
    *stream << colour.toString();
}

template <typename Number>
void PrintTo (const Rectangle<Number>& area, std::ostream* stream)
{
    *stream << area.toString();
}

} // namespace juce
