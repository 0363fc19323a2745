/*
 * Gathers every listed dialog template into one list, built on the first call, and finds a
 * template by id with a linear search, returning null when none matches.
 */
#include "DialogTemplate.h"
#include "DialogTemplateList.h"

const std::vector<const DialogTemplate*>& AllDialogTemplates() {
#define KINETARA_DIALOG_TEMPLATE_ENTRY(number) &DialogTemplate##number(),
    static const std::vector<const DialogTemplate*> all = {
        KINETARA_DIALOG_TEMPLATES(KINETARA_DIALOG_TEMPLATE_ENTRY)};
#undef KINETARA_DIALOG_TEMPLATE_ENTRY
    return all;
}

const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate* dialogTemplate : AllDialogTemplates()) {
        // If two templates share an id, the one earlier in the list wins.
        if (dialogTemplate->id == id)
            return dialogTemplate;
    }
    return nullptr;
}
