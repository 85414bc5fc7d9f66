#include "dialogs/CSymbolFace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>

#include "dialogs/CQtText.h"
#include "dialogs/CSymbolGrid.h"
#include "document/dialogs/CSymbolDialog.h"
#include "platform/CDialogRetry.h"
#include "platform/IUserInterface.h"

CSymbolFace::CSymbolFace(CSymbolDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 368, 279, parent) {
    QCheckBox* noIcon = AddCheck(CSymbolDialog::IDC_NO_ICON, tr("Без значков"), 7, 7, 105, 10);
    m_list = AddList(CSymbolDialog::IDC_FONT_LIST, {}, 241, 7, 120, 91);
    m_grid = new CSymbolGrid(Text(), this);
    m_grid->setGeometry(Dlu(7, 27, 354, 245));
    m_noFonts = AddLabel(tr("Шрифты символов не установлены: показана замена."), 115, 5, 122, 20);
    m_noFonts->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // The list hands its text to the grid, and the grid's font is what OK returns, even
    // a font the list does not hold.
    Bind(
        CSymbolDialog::IDC_FONT_LIST, m_list,
        [this] { return CControlValue(Text().FromQt(m_grid->FontName())); },
        [this](const CControlValue& v) {
            if (const std::string* s = std::get_if<std::string>(&v)) SelectFont(Text().ToQt(*s));
        });
    connect(m_list, &QComboBox::activated, this,
            [this](int index) { m_grid->SetFontName(m_list->itemText(index)); });
    connect(noIcon, &QCheckBox::clicked, this, [this] {
        m_grid->SetCode(0);
        accept();
    });
    connect(m_grid, &CSymbolGrid::chosen, this, [this] {
        m_picked = true;
        accept();
    });

    SetFamilies(SymbolFamilies());
    Open();
    // The caption is the program's own text, never a project text in the project's code page.
    setWindowTitle(QString::fromStdString(model.Caption()));
    m_grid->SetCode(model.Code());
    m_grid->setFocus(Qt::OtherFocusReason);
}

QStringList CSymbolFace::SymbolFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Symbol))
        if (QFontDatabase::isSmoothlyScalable(family) && !QFontDatabase::isPrivateFamily(family))
            families << family;
    return families;
}

void CSymbolFace::SetFamilies(const QStringList& families) {
    const QString font = m_grid->FontName();
    m_list->clear();
    m_list->addItems(families);
    m_list->setEnabled(!families.isEmpty());
    m_noFonts->setVisible(families.isEmpty());
    SelectFont(font);
}

int CSymbolFace::FindEntry(const QStringList& entries, const QString& name) {
    if (name.isEmpty()) return -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    for (int k = 1; k <= entries.size(); ++k) {
        const int i = k % entries.size();
        if (entries[i].startsWith(name, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

void CSymbolFace::SelectFont(const QString& name) {
    QStringList entries;
    for (int i = 0; i < m_list->count(); ++i) entries << m_list->itemText(i);
    m_list->setCurrentIndex(FindEntry(entries, name));
    // The grid keeps the name itself, listed or not, so that OK returns what was asked for.
    m_grid->SetFontName(name);
}

void CSymbolFace::keyPressEvent(QKeyEvent* event) {
    // The template has no OK button: Enter is OK all the same.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        accept();
        return;
    }
    CTemplateDialog::keyPressEvent(event);
}

void CSymbolFace::accept() {
    // The font name goes into the page; one the project's code page cannot hold is refused.
    if (const std::string why = Text().WhyNot(m_grid->FontName()); !why.empty()) {
        m_picked = false;
        UI().MessageBox(why, CDialogRetry::kCaption, MB_OK | MB_ICONEXCLAMATION);
        m_list->setFocus(Qt::OtherFocusReason);
        return;
    }
    CControlValues values = Shown();
    if (m_picked) values[CSymbolDialog::kCodeKey] = static_cast<long long>(m_grid->Code());
    std::optional<CDialogRefusal> refusal = CDialogRetry::Confirm(Model(), values, UI());
    if (!refusal) {
        QDialog::accept();
        return;
    }
    m_picked = false;
    if (QWidget* w = Control(refusal->controlId)) w->setFocus(Qt::OtherFocusReason);
}
