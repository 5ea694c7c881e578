#pragma once

#include <string>

namespace korvalen {

// The words and number formats the scene writes into its value lines, status panels and
// labels, UTF-8, "%1" standing for the value. The defaults are the program's English texts;
// a front end with a translation fills in its own.
struct SceneLanguage {
    std::string SlopeLine = "Slope : %1";                 // the slope label, "Slope : 21°"
    std::string DipLine = "Dip : %1";                     // the dip label, "Dip : 45°"
    std::string SlopeStatus = "Ground Slope - %1";        // status panel 0
    std::string DipStatus = "Dip of bed - %1";            // status panel 1
    std::string ThicknessLine = "True Thickness   : %1";  // the red value line
    std::string WidthLine = "Width of Outcrop : %1";      // the blue value line
    // In the width line where the width along the front edge has no single value.
    std::string NoSingleWidth = "varies";
    std::string SlopeDirectionCaption = "Set Slope Direction";
    std::string DipDirectionCaption = "Set Dip Direction";
    std::string WidthTag = "OW %1";            // along the outcrop while the button is held
    std::string ThicknessTag = " TT %1";       // across the bed, value right-aligned in three
    std::string ApparentDipTag = "AD %1";      // along a turned bed's trace on the front face
    char DecimalSeparator = '.';               // of the numbers shown
    char TypedDecimalSeparator = '.';          // read besides "." in a typed outcrop width
    std::string LengthDecimalSeparator = ".";  // of the thickness line's length (status panel 2)
};

}  // namespace korvalen
