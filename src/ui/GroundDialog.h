#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "geometry/GroundValley.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace korvalen {

// The ground of the diagram: the plane of the slope, or a valley whose side slope, floor
// gradient and the way its floor falls the user chooses, with keyboard and mouse. Every change
// is handed to the main window at once (the picture follows, as it does for the slider); a
// valley the block cannot show is not handed on, and the dialog says why.
class GroundDialog : public QDialog {
    Q_OBJECT
  public:
    // `apply` takes the chosen ground and says whether the block can show it.
    GroundDialog(std::function<bool(const std::optional<GroundValley>&)> apply,
                 QWidget* parent = nullptr);

    // Shows the ground of the setting as the dialog opens.
    void ShowGround(const std::optional<GroundValley>& valley);

    QCheckBox* ValleyBox = nullptr;
    QSpinBox* SideSlopeBox = nullptr;
    QSpinBox* GradientBox = nullptr;
    QComboBox* FallsBox = nullptr;
    QLabel* RefusalLabel = nullptr;

  private:
    void Apply();

    std::function<bool(const std::optional<GroundValley>&)> apply_;
    bool showing_ = false;
};

}  // namespace korvalen
