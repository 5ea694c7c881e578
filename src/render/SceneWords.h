#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "render/SceneLanguage.h"

// The texts of the value lines, status panels and labels in a scene's language.
namespace korvalen {

// The format with its first "%1" replaced by the value.
std::string FillIn(std::string_view format, std::string_view value);
// A number written with "." in the given separator.
std::string WithSeparator(std::string text, char separator);
std::string WithSeparator(std::string_view text, std::string_view separator);

std::string DegreeWords(std::int32_t degrees);  // "21°"
std::string SlopeLineWords(const SceneLanguage& language, std::int32_t slope);
std::string DipLineWords(const SceneLanguage& language, std::int32_t dip);
std::string SlopeStatusWords(const SceneLanguage& language, std::int32_t slope);
std::string DipStatusWords(const SceneLanguage& language, std::int32_t dip);
std::string ThicknessLineWords(const SceneLanguage& language, std::string_view value);
std::string WidthLineWords(const SceneLanguage& language, double width);
// The width line where the outcrop's width along the front edge has no single value (the
// front edge bends across a valley's floor).
std::string NoSingleWidthLineWords(const SceneLanguage& language);
std::string DirectionCaptionWords(const SceneLanguage& language, std::uint8_t setTarget);
std::string PointerStatusWords(std::int32_t x, std::int32_t y);  // "X:120  Y:45"
// "OW 117.05"; " TT  50" (the value right-aligned in three characters).
std::string WidthTagWords(const SceneLanguage& language, std::string_view value);
std::string ThicknessTagWords(const SceneLanguage& language, std::string_view value);
// "AD 36°": a turned bed's apparent dip on the front face, in whole degrees.
std::string ApparentDipTagWords(const SceneLanguage& language, std::int64_t degrees);

}  // namespace korvalen
