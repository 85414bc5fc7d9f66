#include "dialogs/CImageDecorationFace.h"

#include <QComboBox>

#include "dialogs/CQtText.h"
#include "document/CImageDecorationDialog.h"
#include "res/resource.h"

namespace {
QStringList Entries(const char* const* names, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) list << CQtText::ToQt(names[i]);
    return list;
}
}  // namespace

CImageDecorationFace::CImageDecorationFace(CImageDecorationDialog& model, IUserInterface& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 226, 106, parent) {
    using D = CImageDecorationDialog;
    AddLabel(tr("Главное Меню:"), 7, 10, 60, 8,
             AddList(IDC_DECOR_TOP_IMAGE, Entries(D::kImageNames, D::kTopImageCount), 70, 8, 110, 100));
    // The submenu sets end one entry earlier: there is no submenu picture of the last set.
    AddLabel(tr("Подменю:"), 7, 28, 60, 8,
             AddList(IDC_DECOR_SUBMENU_IMAGE, Entries(D::kImageNames, D::kSubmenuImageCount), 70, 26, 110, 100));
    AddLabel(tr("Стрелки:"), 7, 46, 60, 8,
             AddList(IDC_DECOR_ARROW_MODE, Entries(D::kArrowModes, D::kArrowModeCount), 70, 44, 110, 50));
    AddCheck(IDC_DECOR_UNICODE_ARROWS, tr("Стрелки Unicode"), 70, 63, 110, 10);
    AddOkCancel(56, 84, 120, 84);
    Open();
}
