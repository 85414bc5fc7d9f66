/*
 * Offers picture sets for the top menu and the submenus, plus the arrow settings, and previews
 * each chosen set in a strip beside its list. A list's row number is the set number: a change of
 * row goes to ShowSet, which loads that set's bar picture from m_stylesDir and tiles it over the
 * strip.
 */
#include "dialogs/CImageDecorationFace.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "document/dialogs/CImageDecorationDialog.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

CImageDecorationFace::CImageDecorationFace(CImageDecorationDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 226, 106, parent),
      m_stylesDir(QString::fromStdString(model.m_strStylesDir)) {
    using D = CImageDecorationDialog;
    auto entries = [](const char* const* names, int count) {
        QStringList list;
        for (int i = 0; i < count; ++i) list << QString::fromUtf8(CTranslation::Text(names[i]));
        return list;
    };
    QComboBox* top =
        AddList(IDC_DECOR_TOP_IMAGE, entries(D::kImageNames, D::kTopImageCount), 70, 8, 126, 100);
    AddLabel(tr("Главное Меню:"), 7, 10, 60, 8, top);
    m_topStrip = AddStrip(199, 8, 20, 12);
    // The submenu sets end one entry earlier: there is no submenu picture of the last set.
    QComboBox* sub =
        AddList(IDC_DECOR_SUBMENU_IMAGE, entries(D::kImageNames, D::kSubmenuImageCount), 70, 26, 126, 100);
    AddLabel(tr("Подменю:"), 7, 28, 60, 8, sub);
    m_submenuStrip = AddStrip(199, 26, 20, 12);
    AddLabel(tr("Стрелки:"), 7, 46, 60, 8,
             AddList(IDC_DECOR_ARROW_MODE, entries(D::kArrowModes, D::kArrowModeCount), 70, 44, 126, 50));
    AddCheck(IDC_DECOR_UNICODE_ARROWS, tr("Стрелки Unicode"), 70, 63, 126, 10);
    AddOkCancel(56, 84, 120, 84);

    connect(top, &QComboBox::currentIndexChanged, this, [this](int set) { ShowSet(m_topStrip, set); });
    connect(sub, &QComboBox::currentIndexChanged, this, [this](int set) { ShowSet(m_submenuStrip, set); });
    Open();
    setWindowTitle(tr("Оформление изображением"));
    // currentIndexChanged is sent only when the row really changes, so the strips are drawn once
    // here for rows that Open() left as they were.
    ShowSet(m_topStrip, top->currentIndex());
    ShowSet(m_submenuStrip, sub->currentIndex());
}

QLabel* CImageDecorationFace::AddStrip(int x, int y, int w, int h) {
    auto* strip = new QLabel(this);
    // ShowSet makes its picture as large as the strip, so the size has to be set before the first
    // call.
    strip->setGeometry(Dlu(x, y, w, h));
    return strip;
}

void CImageDecorationFace::ShowSet(QLabel* strip, int set) {
    QPixmap bar;
    // Set 3 loads "b3.gif". The name is joined on directly, so m_stylesDir must end with a
    // separator. Row 0 and no row (-1) have no picture.
    if (set > 0 && !m_stylesDir.isEmpty()) bar.load(m_stylesDir + QStringLiteral("b%1.gif").arg(set));
    if (bar.isNull()) {
        strip->clear();
        return;
    }
    QPixmap tiled(strip->size());
    QPainter painter(&tiled);
    painter.drawTiledPixmap(tiled.rect(), bar);
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle's size, so it is
    // made one smaller to keep the frame visible.
    painter.drawRect(tiled.rect().adjusted(0, 0, -1, -1));
    // The painter must let go of the pixmap before the label takes it.
    painter.end();
    strip->setPixmap(tiled);
}
