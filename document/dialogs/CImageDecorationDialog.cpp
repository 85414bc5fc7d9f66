/*
 * Supplies the list texts for the picture sets and arrow modes, and ties the chosen indexes and
 * the Unicode arrows flag to their controls. A choice is kept as its position in the list, so
 * reordering a table would change what an existing index means.
 */
#include "document/dialogs/CImageDecorationDialog.h"

#include "platform/CTranslation.h"

#include "res/resource.h"

const char* const CImageDecorationDialog::kImageNames[kTopImageCount] = {
    QV_TR_NOOP("Core", "Нет изображений"),
    QV_TR_NOOP("Core", "3D тип"),
    QV_TR_NOOP("Core", "Плоский тип "),
    QV_TR_NOOP("Core", "Кнопки"),
    QV_TR_NOOP("Core", "Горизонтальный градиент"),
    QV_TR_NOOP("Core", "3D Полоса"),
    QV_TR_NOOP("Core", "Текстура 1"),
    QV_TR_NOOP("Core", "Кабинет файла 2"),
    QV_TR_NOOP("Core", "Текстура 2"),
    QV_TR_NOOP("Core", "Текстура 3"),
    QV_TR_NOOP("Core", "Кнопки 2"),
    QV_TR_NOOP("Core", "Кнопки 3"),
    QV_TR_NOOP("Core", "Стеклянная полоса"),
    "Glass 2",
};

const char* const CImageDecorationDialog::kArrowModes[kArrowModeCount] = {
    QV_TR_NOOP("Core", "Нет стрелок"), QV_TR_NOOP("Core", "Только подменю"), QV_TR_NOOP("Core", "Все меню"),
};

int CImageDecorationDialog::TemplateId() const { return IDD_IMAGE_DECORATION; }

void CImageDecorationDialog::DoDataExchange(CDataExchange& dx) {
    dx.Index(IDC_DECOR_TOP_IMAGE, m_nTopImage, kTopImageCount);
    dx.Index(IDC_DECOR_ARROW_MODE, m_nArrowMode, kArrowModeCount);
    // Both image lists share kImageNames, but this one counts 13 entries, so index 13, "Glass 2",
    // belongs to the top menu alone.
    dx.Index(IDC_DECOR_SUBMENU_IMAGE, m_nSubmenuImage, kSubmenuImageCount);
    dx.CheckBox(IDC_DECOR_UNICODE_ARROWS, m_bUnicodeArrows);
}
