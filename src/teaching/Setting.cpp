/*
 * Takes the setting from the shared Diagram, listing its values in DiagramSettings' member order.
 */
#include "teaching/Setting.h"

#include "geometry/DiagramState.h"

namespace korvalen::teaching {

Setting CurrentSetting() {
    return {Diagram.SlopeAngle, Diagram.SlopeDirection, Diagram.DipAngle, Diagram.DipDirection,
            Diagram.TrueThickness};
}

}  // namespace korvalen::teaching
