#include "document/dialogs/CImageDecorationDialog.h"

#include "res/resource.h"

const char* const CImageDecorationDialog::kImageNames[kTopImageCount] = {
    "Нет изображений", "3D тип",     "Плоский тип ", "Кнопки",   "Горизонтальный градиент",
    "3D Полоса",       "Текстура 1", "Кабинет файла 2", "Текстура 2", "Текстура 3",
    "Кнопки 2",       "Кнопки 3",   "Стеклянная полоса", "Glass 2",
};

const char* const CImageDecorationDialog::kArrowModes[kArrowModeCount] = {
    "Нет стрелок", "Только подменю", "Все меню",
};

int CImageDecorationDialog::TemplateId() const { return IDD_IMAGE_DECORATION; }

void CImageDecorationDialog::DoDataExchange(CDataExchange& dx) {
    dx.Index(IDC_DECOR_TOP_IMAGE, m_nTopImage, kTopImageCount);
    dx.Index(IDC_DECOR_ARROW_MODE, m_nArrowMode, kArrowModeCount);
    dx.Index(IDC_DECOR_SUBMENU_IMAGE, m_nSubmenuImage, kSubmenuImageCount);
    dx.CheckBox(IDC_DECOR_UNICODE_ARROWS, m_bUnicodeArrows);
}
