#pragma once

#include "Language/OrvantaGUIClass.h"

namespace orvanta
{

/** What a slider or a number box can take, which a value from anywhere is held to. Any thread. */
struct SliderRange
{
    double min, max;

    /** The line's minimum was not below its maximum, and has been lowered. */
    bool isLowered;

    /** A minimum that is not below the maximum is lowered just below it, by 0.1 where that leaves it below. */
    static SliderRange of (const OrvantaGUIClass& descriptor);
};

/** One of a slider's numbers as floats can carry it, for values travel as floats. What is no number is 0. */
double findSliderNumber (const OrvantaGUIClass& descriptor, const juce::Identifier& name);

} // namespace orvanta
