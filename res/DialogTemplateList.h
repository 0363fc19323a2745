#pragma once

#include "DialogTemplate.h"

// Every template the program has, by number: the one list. Each number N has
// its DialogTemplateN.cpp, which defines DialogTemplateN() and builds its
// table once, on first use.
#define KINETARA_DIALOG_TEMPLATES(X) X(100) X(102) X(129) X(132) X(133) X(134) X(143)

#define KINETARA_DECLARE_DIALOG_TEMPLATE(number) const DialogTemplate& DialogTemplate##number();
KINETARA_DIALOG_TEMPLATES(KINETARA_DECLARE_DIALOG_TEMPLATE)
#undef KINETARA_DECLARE_DIALOG_TEMPLATE
