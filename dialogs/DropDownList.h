#pragma once

#include <QComboBox>

// A drop-down list as the templates draw it: its template height includes the
// dropped list, which opens below the box (above it only where the screen
// leaves no room) with as many rows as that height leaves room for, and
// scrolls for the rest. Some styles open the list over the box instead, over
// the controls above it and past the window's bottom.
class DropDownList : public QComboBox {
  public:
    DropDownList(int droppedHeight, QWidget* parent);

    void showPopup() override;

  private:
    int m_droppedHeight;
};
