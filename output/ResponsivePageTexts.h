#pragma once

#include <QByteArray>

// The fixed texts of the responsive page, in the order the page takes them:
// the head with the style sheet, then the look (the automatic one here; a
// custom look is made from its settings), the end of the style and the body
// up to the image list, and the script after the list and the delay.
enum class ResponsiveText { Head, AutomaticLook, Body, Script };

QByteArray LoadResponsiveText(ResponsiveText text);
