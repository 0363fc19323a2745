#pragma once

#include <QHash>
#include <QPixmap>

class QDialog;
class QWidget;
struct DialogTemplate;

// Gives the dialog the template's caption, font and size and makes its
// controls in template order. Returns the controls by id (those with id -1 are
// made but not returned).
QHash<int, QWidget*> BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate);

// The picture with the given resource number, in its drawing for the nearest
// device pixel ratio at or above the given one, carrying that ratio.
QPixmap LoadPicture(int image, qreal devicePixelRatio);
