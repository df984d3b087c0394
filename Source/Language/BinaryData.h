#pragma once

/** The PNG images of Resources/, compiled into the program. */
namespace BinaryData
{

/** The black logo without text, 120 x 105. */
extern const char* const logo_orvanta_black_no_text_png;
extern const int logo_orvanta_black_no_text_pngSize;

/** The black logo, 835 x 648. */
extern const char* const logo_orvanta_Black_png;
extern const int logo_orvanta_Black_pngSize;

/** The horizontal logo with blue text, 162 x 50. */
extern const char* const orvantaLogoHBlueText_png;
extern const int orvantaLogoHBlueText_pngSize;

/** An image by the name of its constant; null, with size 0, for any other name. */
const char* getNamedResource (const char* resourceNameUTF8, int& dataSizeInBytes);

} // namespace BinaryData
