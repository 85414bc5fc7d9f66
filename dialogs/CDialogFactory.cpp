/*
 * Finds the maker registered for a model's runtime class and has it build the Qt dialog. Designer
 * fills one factory on its first call and returns that same one afterwards.
 */
#include "dialogs/CDialogFactory.h"

#include "platform/CDialogModel.h"

const CDialogFactory& CDialogFactory::Designer() {
    static const CDialogFactory factory = [] {
        CDialogFactory f;
        AddItemFaces(f);
        AddOptionFaces(f);
        AddColorFaces(f);
        AddFontFaces(f);
        AddShellFaces(f);
        return f;
    }();
    return factory;
}

bool CDialogFactory::Has(const CDialogModel& model) const {
    return m_makers.count(std::type_index(typeid(model))) != 0;
}

std::unique_ptr<QDialog> CDialogFactory::Create(CDialogModel& model, const CFaceContext& context,
                                                QWidget* parent) const {
    // The match is exact: a class derived from a registered model is not found under its base.
    auto it = m_makers.find(std::type_index(typeid(model)));
    if (it == m_makers.end()) return nullptr;
    return it->second(model, context, parent);
}
