/*
 * Builds the About box in its constructor: an icon, one rich-text label holding all the lines, and
 * an OK button. Links clicked in the label go to the interface's OpenExternal, and the window
 * title is set after Open.
 */
#include "dialogs/CAboutFace.h"

#include <QLabel>
#include <QPushButton>

#include "dialogs/CShellArt.h"
#include "document/dialogs/CAboutDialog.h"
#include "model/CVendor.h"
#include "platform/IUserInterface.h"

CAboutFace::CAboutFace(CAboutDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 254, 114, parent) {
    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap::fromImage(CShellArt::ProgramImage(32)));
    // Only the position is in dialog units; the size stays 32 pixels to match the image, so the
    // picture is not cropped.
    icon->move(Dlu(7, 7, 0, 0).topLeft());
    icon->resize(32, 32);

    const QString page = QString::fromLatin1(CVendor::ProductPage);
    // Each arg call fills only the literal it is attached to. The last one puts the page into both
    // %1 marks, the link target and its visible text.
    const QString text = QStringLiteral("<b>%1</b><br><br>").arg(QString::fromLatin1(CAboutDialog::kProductLine)) +
                         tr("Дизайнер выпадающих меню для веб-сайтов.") + QStringLiteral("<br>") +
                         tr("© Orvanta. Все права защищены.") + QStringLiteral("<br><br>") +
                         tr("Сайт программы:") + QStringLiteral(" <a href=\"%1\">%1</a><br>").arg(page) +
                         tr("Вопросы и пожелания:") + QStringLiteral(" support@orvanta.com");
    QLabel* notice = AddLabel(text, 36, 7, 211, 80);
    notice->setTextFormat(Qt::RichText);
    // Makes the link clickable. QLabel does not open links itself by default, so linkActivated is
    // emitted.
    notice->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The page opens the way every other page of the program does.
    connect(notice, &QLabel::linkActivated, this,
            [this](const QString& link) { UI().OpenExternal(link.toStdString()); });

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setGeometry(Dlu(197, 93, 50, 14));
    connect(ok, &QPushButton::clicked, this, &CAboutFace::accept);
    Open();
    // The caption is the program's own text, not a project text in its code page.
    setWindowTitle(tr("О программе Quorvane"));
}
