/*
 * Maps a model's template number to the function that builds its dialog. Designer() fills one
 * shared table on first use; Create() looks the number up in its table and passes the model to the
 * maker found.
 */
#include "dialogs/CDialogFactory.h"

#include <QDialog>

#include "platform/CDialogModel.h"

const CDialogFactory& CDialogFactory::Designer() {
    static const CDialogFactory factory = [] {
        CDialogFactory f;
        RegisterItemFaces(f);
        RegisterOptionFaces(f);
        RegisterColorFaces(f);
        RegisterFontFaces(f);
        RegisterShellFaces(f);
        return f;
    }();
    return factory;
}

void CDialogFactory::Register(int templateId, Maker maker) { m_makers[templateId] = std::move(maker); }

std::unique_ptr<QDialog> CDialogFactory::Create(CDialogModel& model, IUserInterface& ui, QWidget* parent) const {
    auto it = m_makers.find(model.TemplateId());
    if (it == m_makers.end()) return nullptr;
    return it->second(model, ui, parent);
}
