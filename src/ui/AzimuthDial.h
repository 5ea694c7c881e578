#pragma once

#include <QDial>
#include <QString>
#include <array>
#include <functional>

namespace korvalen {

// A compass dial for an azimuth, 0 to 359 degrees clockwise from north: north at the top,
// east to the right, as the block is seen from above. It draws a strike-and-dip symbol, the
// long line along the strike and the short tick towards the azimuth. Its change handler runs
// for every change the user makes: a press or a drag (the value follows the pointer's
// direction from the centre, touch included), the arrow keys (Up and Right one degree
// clockwise, Down and Left back), Page Up and Page Down (15 degrees) and the wheel, all
// wrapping from 359 to 0 and back. SetAzimuth, the program's, runs nothing.
class AzimuthDial : public QDial {
    Q_OBJECT
  public:
    explicit AzimuthDial(QWidget* parent = nullptr);

    int Azimuth() const { return value(); }
    void SetAzimuth(int azimuth);
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
    // The four letters of the compass points, north, east, south and west.
    void SetPointLetters(const QString& north, const QString& east, const QString& south,
                         const QString& west);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // Turns the azimuth by `degrees`, wrapping.
    void TurnBy(int degrees);
    void TurnTowards(QPointF point);
    void SetFromUser(int azimuth);

    bool settingFromCode_ = false;
    std::array<QString, 4> letters_;
    std::function<void()> onChange_;
};

}  // namespace korvalen
