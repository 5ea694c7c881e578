#pragma once

#include <utility>

#include "geometry/DiagramState.h"

namespace korvalen {

// Keeps the one diagram state as it is while a construction runs on it for another setting:
// the constructor takes a copy of `Diagram`, the destructor puts every variable back exactly,
// faces, flags and measured width included. Lets a caller measure other settings without
// disturbing the diagram that a window shows.
class PreservedDiagram {
  public:
    PreservedDiagram() : saved_(Diagram) {}
    ~PreservedDiagram() { Diagram = std::move(saved_); }

    PreservedDiagram(const PreservedDiagram&) = delete;
    PreservedDiagram& operator=(const PreservedDiagram&) = delete;

  private:
    DiagramState saved_;
};

}  // namespace korvalen
