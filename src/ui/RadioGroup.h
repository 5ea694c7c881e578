#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>
#include <functional>

namespace korvalen {

// A captioned group of radio buttons with one click handler. The handler runs whenever the
// selected item changes to a different item: after a user's click, and also when the
// program sets ItemIndex, at once, inside the assignment, with the new index in place.
// Choosing the item already selected, or clearing the selection, runs nothing.
class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);  // -1 clears the selection
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

    // Clicks an item as a user would.
    void ClickItem(int index);
    int Count() const;

  private:
    void ButtonToggled(int id, bool checked);

    QButtonGroup buttons_;
    int itemIndex_ = -1;
    bool settingFromCode_ = false;
    std::function<void()> onClick_;
};

}  // namespace korvalen
