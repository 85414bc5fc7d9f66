#include "dialogs/CHtmlCodeFace.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogs/CQtText.h"
#include "document/dialogs/CHtmlCodeDialog.h"
#include "platform/IUserInterface.h"

CHtmlCodeFace::CHtmlCodeFace(CHtmlCodeDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 270, 190, parent), m_code(model) {
    using D = CHtmlCodeDialog;
    AddLabel(tr("Для включения меню в страницу, вставьте эти строки в HTML код Вашей страницы:"), 7, 7, 256,
             18);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setTabChangesFocus(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Enter in the box presses OK, as in the other multi-line boxes.
    m_text->setProperty("qvWantReturn", false);
    m_text->installEventFilter(this);
    m_text->setGeometry(Dlu(7, 27, 256, 62));
    Bind(
        D::IDC_CODE, m_text, [this] { return CControlValue(m_shownCode); },
        [this](const CControlValue& v) {
            if (const std::string* code = std::get_if<std::string>(&v)) m_shownCode = *code;
            m_text->setPlainText(Readable(m_shownCode));
        });

    AddButton(D::IDC_COPY, tr("Копировать"), 7, 94, 60, 14, [this] { Copy(); });
    QCheckBox* absolute = AddCheck(D::IDC_ABSOLUTE, tr("Абсолютный путь к файлу *.JS"), 75, 96, 188, 10);
    AddLabel(
        tr("Если файл .JS сохранён в разных каталогах с вашей HTML страницей, тогда нужно изменить путь "
           "к файлу .JS. Перед публикацией страницы в Интернете, проверьте, выгрузили ли вы файл .JS туда, "
           "где находятся ваши HTML страницы."),
        7, 114, 256, 34);
    QCheckBox* safe =
        AddCheck(D::IDC_SAFE, tr("Безопасный браузер (видим в бесскриптовых браузерах)"), 7, 152, 256, 10);
    AddOkCancel(213, 170, 213, 170);
    // The dialog has OK only; Escape and the close box still end it.
    Control(2)->hide();

    // A click stores the box's state at once, so that the state is kept however the
    // dialog is closed.
    for (const auto& [box, boxId] : {std::pair{absolute, int(D::IDC_ABSOLUTE)}, std::pair{safe, int(D::IDC_SAFE)}})
        connect(box, &QCheckBox::clicked, this,
                [this, id = boxId](bool checked) { m_code.OnClickCheck(id, checked); });
    m_code.BuildCode();
    Open();
    setWindowTitle(tr("HTML код меню "));
}

QString CHtmlCodeFace::Readable(const std::string& code) const {
    QString text;
    for (const std::string* path : {&m_code.ScriptPath, &m_code.ScriptName}) {
        const std::string head = "<SCRIPT SRC=\"" + *path + "\"></SCRIPT>\r\n";
        if (code.compare(0, head.size(), head) != 0) continue;
        text = QStringLiteral("<SCRIPT SRC=\"") + QString::fromStdString(*path) +
               QStringLiteral("\"></SCRIPT>\n") + Text().ToQt(code.substr(head.size()));
        break;
    }
    if (text.isNull()) text = Text().ToQt(code);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void CHtmlCodeFace::Copy() {
    m_text->selectAll();
    m_text->ensureCursorVisible();
    // What the box shows, with the line ends pages are written with; as a program text
    // (UTF-8), since it joins a file name of the system and a project text.
    QString text = m_text->toPlainText();
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    UI().SetClipboardText(text.toStdString());
}
