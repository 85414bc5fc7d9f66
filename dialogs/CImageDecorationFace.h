#pragma once
#include <QString>

#include "dialogs/CTemplateDialog.h"

class CImageDecorationDialog;
class QLabel;

// "Оформление изображением": the picture sets of the top menu and the submenus and
// which items get arrows. Beside each set's list a strip of its bar picture shows what
// the set looks like.
class CImageDecorationFace : public CTemplateDialog {
    Q_OBJECT
public:
    CImageDecorationFace(CImageDecorationDialog& model, const CFaceContext& ui, QWidget* parent);

    // The strips beside the top and the submenu list.
    QLabel* TopStrip() const { return m_topStrip; }
    QLabel* SubmenuStrip() const { return m_submenuStrip; }

private:
    QLabel* AddStrip(int x, int y, int w, int h);
    // The bar picture of set tiled along the strip; nothing for no set or no picture.
    void ShowSet(QLabel* strip, int set);

    QString m_stylesDir;
    QLabel* m_topStrip = nullptr;
    QLabel* m_submenuStrip = nullptr;
};
