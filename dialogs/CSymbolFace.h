#pragma once
#include <QStringList>

#include "dialogs/CTemplateDialog.h"

class QComboBox;
class QLabel;
class CSymbolDialog;
class CSymbolGrid;

// Template 153, "Выбор символа": the installed symbol fonts above a grid of their
// characters. A click in the grid or on "Без значков" ends it with OK; Enter ends it
// with OK keeping the symbol it opened with, Escape and the close box cancel.
class CSymbolFace : public CTemplateDialog {
    Q_OBJECT
public:
    CSymbolFace(CSymbolDialog& model, const CFaceContext& ui, QWidget* parent);

    // The families offered: the smoothly scalable fonts whose writing systems include
    // the symbol set, in the font database's order.
    static QStringList SymbolFamilies();
    // Offers these families instead, keeping the grid's font (and selecting it when listed).
    void SetFamilies(const QStringList& families);
    // The entry a font name selects: a whole name first, else the first entry that begins
    // with it, searched from the second entry on and then the first, without regard to case.
    static int FindEntry(const QStringList& entries, const QString& name);

    CSymbolGrid* Grid() const { return m_grid; }
    QComboBox* FontList() const { return m_list; }
    // Says that no symbol font is installed; shown only then.
    QLabel* NoFontsNote() const { return m_noFonts; }

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SelectFont(const QString& name);

    CSymbolGrid* m_grid = nullptr;
    QComboBox* m_list = nullptr;
    QLabel* m_noFonts = nullptr;
    bool m_picked = false;  // a cell was clicked; until then OK keeps the symbol
};
