#pragma once
#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <string>

#include "dialogs/CQtText.h"
#include "platform/IUserInterface.h"

class QWidget;

// The designer's answer to everything the core asks of the person: Qt message boxes,
// the file dialogs and the faces of the dialog models, the clipboard and the browser.
// Each document has one of its own, whose texts go through that document's converter;
// the program's own has the default one.
class CDesignerUserInterface : public IUserInterface {
public:
    explicit CDesignerUserInterface(QWidget* owner = nullptr, CQtText text = {});
    // The window the boxes and dialogs belong to (the main frame once it exists).
    void SetOwner(QWidget* owner);

    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    bool DoModal(CDialogModel& model) override;
    void SetClipboardText(const std::string& text) override;
    // The items' JSON under its own type beside the outline as plain text, so that
    // another window or designer reads the items and any other program the text.
    void SetClipboard(const CClipboardContent& content) override;
    CClipboardContent GetClipboard() override;
    void OpenExternal(const std::string& pathOrUrl) override;
    const CQtText& Text() const { return m_text; }

    // ---- how a message box type reads in Qt ----
    static QMessageBox::StandardButtons ButtonsOf(unsigned type);
    static QMessageBox::StandardButton DefaultButtonOf(unsigned type);
    // Escape answers Cancel where there is one, No for Yes/No, OK for a lone OK.
    static QMessageBox::StandardButton EscapeButtonOf(unsigned type);
    static QMessageBox::Icon IconOf(unsigned type);
    // The platform's answer (IDOK, IDYES, ...) to the pressed button; a box closed
    // without a button of its own answers as Escape does.
    static int AnswerOf(QMessageBox::StandardButton pressed, unsigned type);
    // An address with a scheme as it stands; anything else is a local file.
    static QUrl UrlOf(const std::string& pathOrUrl);

private:
    // A modal dialog open above the owner takes the next one as its child.
    QWidget* Parent() const;

    QPointer<QWidget> m_owner;
    CQtText m_text;
};
