#include "dialogs/CHtmlCodeFace.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "document/CHtmlCodeDialog.h"

CHtmlCodeFace::CHtmlCodeFace(CHtmlCodeDialog& model, IUserInterface& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 270, 190, parent), m_code(model) {
    using D = CHtmlCodeDialog;
    AddLabel(tr("Для включения меню в страницу, вставьте эти строки в HTML код Вашей страницы:"), 7, 7, 256, 18);
    m_text = AddMultiLineEdit(D::IDC_CODE, 7, 27, 256, 62, false, ReadOnly);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AddButton(D::IDC_COPY, tr("Копировать"), 7, 94, 60, 14, [this] { Copy(); });
    QCheckBox* absolute = AddCheck(D::IDC_ABSOLUTE, tr("Абсолютный путь к файлу *.JS"), 75, 96, 188, 10);
    AddLabel(tr("Если файл .JS сохранён в разных каталогах с вашей HTML страницей, тогда нужно изменить путь "
                "к файлу .JS. Перед публикацией страницы в Интернете, проверьте, выгрузили ли вы файл .JS туда, "
                "где находятся ваши HTML страницы."),
             7, 114, 256, 34);
    QCheckBox* safe = AddCheck(D::IDC_SAFE, tr("Безопасный браузер (видим в безскриптовых браузерах)"), 7, 152,
                               256, 10);
    AddOkCancel(213, 170, 213, 170);
    // The dialog has OK only; Escape and the close box still end it.
    Control(2)->hide();

    // A click stores the box's state at once: the code shown, the copy and the state kept
    // after closing all follow it, however the dialog is closed.
    for (auto [box, id] : {std::pair{absolute, int(D::IDC_ABSOLUTE)}, std::pair{safe, int(D::IDC_SAFE)}})
        connect(box, &QCheckBox::clicked, this, [this, id](bool checked) { m_code.OnClickCheck(id, checked); });
    m_code.BuildCode();
    Open();
    setWindowTitle(tr("HTML код меню "));
}

void CHtmlCodeFace::Copy() {
    m_text->selectAll();
    m_text->ensureCursorVisible();
    m_code.OnCopy();
}
