#pragma once

#include "ColorDialogIds.h"
#include "TemplateDialog.h"

#include <QColor>
#include <QStringList>

class QLabel;
class QListWidget;

// Lists the named colours and paints a swatch of the selected one. It ends
// accepted only when a name was chosen, so a caller never takes an empty one.
class ColorDialog : public TemplateDialog, public ColorDialogIds {
    Q_OBJECT

  public:
    explicit ColorDialog(QWidget* parent = nullptr);

    // The chosen name once accepted, else empty.
    const QString& ChosenColor() const { return m_color; }

    void OnOK();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void OnInitDialog();
    void OnSelChange();
    int SelectedRow() const;

    QLabel* m_prompt;
    QListWidget* m_colorList;
    QStringList m_colorNames;
    QString m_color;
    QColor m_swatchColor; // invalid until a row is selected
};
