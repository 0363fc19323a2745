#pragma once

#include <QComboBox>

class QLabel;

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

// Names a template's box for screen readers by its label: Qt on Linux
// announces a combo box by the label it is the buddy of, as its own name is
// its value. A name given makes the label say more than its text shows, such
// as which of two rows of the same text it is. The list the box drops carries
// the same name.
void LabelDropDownList(QComboBox& box, QLabel& label, const QString& name = {});
