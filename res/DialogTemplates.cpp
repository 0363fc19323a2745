#include "DialogTemplate.h"
#include "DialogTemplateList.h"

const std::vector<const DialogTemplate*>& AllDialogTemplates() {
    static const std::vector<const DialogTemplate*> all = {
        &DialogTemplate100(), &DialogTemplate102(), &DialogTemplate129(), &DialogTemplate132(),
        &DialogTemplate133(), &DialogTemplate134(), &DialogTemplate143()};
    return all;
}

const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate* dialogTemplate : AllDialogTemplates()) {
        if (dialogTemplate->id == id)
            return dialogTemplate;
    }
    return nullptr;
}
