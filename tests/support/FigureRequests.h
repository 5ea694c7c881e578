#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geometry/Direction.h"
#include "scene/FigureRequest.h"

// Figure requests for tables of cases: a setting, then what is added to it.
namespace korvalen::testing {

inline FigureRequest Request(std::int32_t slope, Direction slopeDirection, std::int32_t dip,
                             Direction dipDirection, std::int32_t thickness = 50,
                             std::int32_t width = 800, std::int32_t height = 640) {
    FigureRequest request;
    request.Width = width;
    request.Height = height;
    request.Slope = slope;
    request.SlopeDirection = slopeDirection;
    request.Dip = dip;
    request.DipDirection = dipDirection;
    request.Thickness = thickness;
    return request;
}

inline FigureRequest WithSteps(FigureRequest request,
                               std::vector<FigureRequest::SliderStep> steps) {
    request.Steps = std::move(steps);
    return request;
}

inline FigureRequest WithPress(FigureRequest request, std::int32_t x, std::int32_t y) {
    request.Press = std::make_pair(x, y);
    return request;
}

inline FigureRequest WithWidth(FigureRequest request, std::string width) {
    request.OutcropWidth = std::move(width);
    return request;
}

}  // namespace korvalen::testing
