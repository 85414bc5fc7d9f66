/*
 * Turns the core's requests to the person into Qt message boxes, dialogs, clipboard data and
 * desktop calls, and turns the results back into the platform's codes. A message box type is
 * decoded by small static functions that share the same masks, so the buttons shown, the default,
 * the Escape answer and the returned code agree. The modal calls take their parent from Parent()
 * and hold an ActivationReturn until the dialog is gone. DoModal and OpenExternal report their own
 * failures through MessageBox.
 */
#include "app/CDesignerUserInterface.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/CProgramText.h"
#include "app/CQtFileDialog.h"
#include "dialogs/CDialogFactory.h"
#include "platform/CDialogRetry.h"
#include "platform/CFileDialogModel.h"
#include "platform/CTranslation.h"

namespace {

// Hands the activation back to the window below a modal dialog once it has closed.
// Without a window manager nobody else does, and the program's keys (Ctrl+S) would go
// nowhere until that window is clicked.
class ActivationReturn {
public:
    // Keeps the top-level window, since activation belongs to windows and not to the widgets in
    // them; a null widget makes the destructor do nothing.
    explicit ActivationReturn(QWidget* below) : m_window(below ? below->window() : nullptr) {}
    ~ActivationReturn() {
        if (!m_window || !m_window->isVisible()) return;
        // Another modal dialog that is still open keeps the activation, unless it is the very
        // window to return to.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != m_window) return;
        const QWidget* active = QApplication::activeWindow();
        // A visible window of the program that is already active is left alone, so this never
        // takes the activation from one.
        if (!active || !active->isVisible()) m_window->activateWindow();
    }
    ActivationReturn(const ActivationReturn&) = delete;
    ActivationReturn& operator=(const ActivationReturn&) = delete;

private:
    // Clears itself if the window is destroyed while the dialog's own event loop runs.
    QPointer<QWidget> m_window;
};

}  // namespace

CDesignerUserInterface::CDesignerUserInterface(QWidget* owner, CQtText text)
    : m_owner(owner), m_text(std::move(text)) {}

void CDesignerUserInterface::SetOwner(QWidget* owner) { m_owner = owner; }

// The order matters: a box raised from within a modal dialog must be that dialog's child, or it
// could open behind it and be blocked. The active window is the last resort and may be null.
QWidget* CDesignerUserInterface::Parent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (m_owner) return m_owner;
    return QApplication::activeWindow();
}

QMessageBox::StandardButtons CDesignerUserInterface::ButtonsOf(unsigned type) {
    // The mask drops the icon bits, so MB_YESNO | MB_ICONQUESTION is matched as MB_YESNO. MB_OK
    // and any set not listed here get a lone OK.
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
        case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
        case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        default: return QMessageBox::Ok;
    }
}

QMessageBox::StandardButton CDesignerUserInterface::DefaultButtonOf(unsigned type) {
    const unsigned buttons = type & MB_TYPEMASK;
    // Picks a button that ButtonsOf has put in the box for the same type; the two must change
    // together.
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? QMessageBox::Yes : QMessageBox::Ok;
}

QMessageBox::StandardButton CDesignerUserInterface::EscapeButtonOf(unsigned type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
        case MB_YESNOCANCEL: return QMessageBox::Cancel;
        case MB_YESNO: return QMessageBox::No;
        default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon CDesignerUserInterface::IconOf(unsigned type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONERROR: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONWARNING: return QMessageBox::Warning;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// Maps the button back to the platform's code. A box closed without a button gives NoButton, which
// has no bits in common with ButtonsOf, so the Escape button replaces it: for MB_YESNO that is No,
// and the caller gets IDNO.
int CDesignerUserInterface::AnswerOf(QMessageBox::StandardButton pressed, unsigned type) {
    if (!(ButtonsOf(type) & pressed)) pressed = EscapeButtonOf(type);
    switch (pressed) {
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        case QMessageBox::Cancel: return IDCANCEL;
        default: return IDOK;
    }
}

int CDesignerUserInterface::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    // Declared before the box and so destroyed after it: the activation is checked once the box is
    // gone. Parent() is also read here before the box becomes the active modal widget.
    const ActivationReturn back(Parent());
    QMessageBox box(IconOf(type), m_text.ProgramToQt(caption), m_text.ProgramToQt(text), ButtonsOf(type), Parent());
    box.setDefaultButton(DefaultButtonOf(type));
    box.setEscapeButton(EscapeButtonOf(type));
    // A wait cursor set by the caller would otherwise stay over the box. Override cursors stack,
    // so the restore after exec brings the caller's cursor back.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QApplication::restoreOverrideCursor();
    return AnswerOf(box.standardButton(box.clickedButton()), type);
}

bool CDesignerUserInterface::DoModal(CDialogModel& model) {
    const ActivationReturn back(Parent());
    // A model without a template can be a file dialog, which CQtFileDialog runs. Any other model
    // with ID 0 falls through to the factory.
    if (model.TemplateId() == 0) {
        if (auto* file = dynamic_cast<CFileDialogModel*>(&model)) return CQtFileDialog::Run(*file, *this, Parent());
    }
    // Destroyed before the ActivationReturn above, which then finds the dialog already closed.
    std::unique_ptr<QDialog> dialog = CDialogFactory::Designer().Create(model, CFaceContext(*this, m_text), Parent());
    if (!dialog) {
        MessageBox(CTranslation::Fill(QV_TR("Core", "Диалог «%1» (шаблон %2) нельзя показать: у дизайнера нет для него окна."),
                                      {model.Caption(), std::to_string(model.TemplateId())}),
                   CDialogRetry::kCaption, MB_OK | MB_ICONERROR);
        // The caller gets the same false as for a dialog the person cancelled; only the message
        // tells the two apart.
        return false;
    }
    return dialog->exec() == QDialog::Accepted;
}

void CDesignerUserInterface::SetClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(m_text.ProgramToQt(text));
}

void CDesignerUserInterface::SetClipboard(const CClipboardContent& content) {
    // The clipboard takes ownership of the object in setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(CClipboardContent::kItemsMimeType), QByteArray::fromStdString(content.itemsJson));
    // The outline is read as UTF-8 and does not pass through m_text, unlike the text of
    // SetClipboardText. GetClipboard converts it back the same way.
    data->setText(QString::fromStdString(content.text));
    QApplication::clipboard()->setMimeData(data);
}

CClipboardContent CDesignerUserInterface::GetClipboard() {
    CClipboardContent content;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data) return content;
    // Without data of this type the byte array is empty, and so is itemsJson; callers can still
    // find plain text from another program.
    content.itemsJson = data->data(QString::fromLatin1(CClipboardContent::kItemsMimeType)).toStdString();
    if (data->hasText()) content.text = data->text().toStdString();
    return content;
}

QUrl CDesignerUserInterface::UrlOf(const std::string& pathOrUrl) {
    const QString text = CProgramText::ToQt(pathOrUrl).trimmed();
    // The slashes are required after a scheme, so a file named "notes:1.txt" stays a file; mailto
    // is the exception because its addresses have none.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://|^mailto:"));
    if (scheme.match(text).hasMatch()) return QUrl(text, QUrl::TolerantMode);
    // A relative path is resolved against the current working directory, so that the URL names one
    // definite file.
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

void CDesignerUserInterface::OpenExternal(const std::string& pathOrUrl) {
    const QUrl url = UrlOf(pathOrUrl);
    // Only a local file can be checked beforehand; this gives a missing file its own message
    // instead of the general one below.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        MessageBox(CTranslation::Fill(QV_TR("Core", "Файла %1 нет."), {pathOrUrl}), CDialogRetry::kCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!QDesktopServices::openUrl(url))
        MessageBox(CTranslation::Fill(QV_TR("Core", "Не удалось запустить программу, чтобы открыть %1."), {pathOrUrl}), CDialogRetry::kCaption,
                   MB_OK | MB_ICONEXCLAMATION);
}
