#include "dialogs/CImageDecorationFace.h"

#include <QComboBox>

#include "document/CImageDecorationDialog.h"
#include "res/resource.h"

CImageDecorationFace::CImageDecorationFace(CImageDecorationDialog& model, IUserInterface& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 226, 106, parent) {
    using D = CImageDecorationDialog;
    auto entries = [this](const char* const* names, int count) {
        QStringList list;
        for (int i = 0; i < count; ++i) list << tr(names[i]);
        return list;
    };
    AddLabel(tr("Главное Меню:"), 7, 10, 60, 8,
             AddList(IDC_DECOR_TOP_IMAGE, entries(D::kImageNames, D::kTopImageCount), 70, 8, 148, 100));
    // The submenu sets end one entry earlier: there is no submenu picture of the last set.
    AddLabel(tr("Подменю:"), 7, 28, 60, 8,
             AddList(IDC_DECOR_SUBMENU_IMAGE, entries(D::kImageNames, D::kSubmenuImageCount), 70, 26, 148, 100));
    AddLabel(tr("Стрелки:"), 7, 46, 60, 8,
             AddList(IDC_DECOR_ARROW_MODE, entries(D::kArrowModes, D::kArrowModeCount), 70, 44, 148, 50));
    AddCheck(IDC_DECOR_UNICODE_ARROWS, tr("Стрелки Unicode"), 70, 63, 110, 10);
    AddOkCancel(56, 84, 120, 84);
    Open();
    setWindowTitle(tr("Оформление изображением"));
}
