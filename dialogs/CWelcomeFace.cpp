/*
 * Builds the start dialog: five radio buttons in two groups, each beside a picture and all bound
 * to one control ID, so the model receives a single choice index. The base class loads and enables
 * the radios as one group, and the last-file radio is then corrected by a rule of its own, once
 * after opening and again after each click on a radio.
 */
#include "dialogs/CWelcomeFace.h"

#include <QLabel>
#include <QRadioButton>

#include "dialogs/CShellArt.h"
#include "document/dialogs/CWelcomeDialog.h"
#include "res/resource.h"

CWelcomeFace::CWelcomeFace(CWelcomeDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 291, 130, parent), m_welcome(model) {
    AddLabel(tr("Quorvane собирает выпадающие меню для сайтов. С чего начнём?"), 7, 7, 277, 10);
    AddGroup(tr("С чего начать..."), 7, 22, 136, 80);
    AddGroup(tr("Хочу всё знать..."), 148, 22, 136, 80);
    AddChoice(CWelcomeDialog::NewMenu, tr("Новое пустое меню"), IDB_WELCOME_NEW, 14, 38);
    AddChoice(CWelcomeDialog::OpenMenu, tr("Открыть готовое меню"), IDB_WELCOME_OPEN, 14, 58);
    m_last = AddChoice(CWelcomeDialog::OpenLastFile, tr("Открыть последний файл"), IDB_WELCOME_LAST, 14, 78);
    AddChoice(CWelcomeDialog::OpenExamples, tr("Открыть примеры"), IDB_WELCOME_EXAMPLES, 155, 38);
    AddChoice(CWelcomeDialog::OpenHelp, tr("Открыть Справку "), IDB_WELCOME_HELP, 155, 58);
    AddOkCancel(178, 110, 234, 110);
    Open();
    // The caption is the program's own text, not a project text in its code page.
    setWindowTitle(tr("Добро пожаловать"));
    // Must follow Open(), which applies the group's rules to this radio too and would overwrite
    // the result.
    ApplyLastFileRule();
    if (!m_welcome.LastFile.empty()) m_last->setToolTip(QString::fromStdString(m_welcome.LastFile));
}

QRadioButton* CWelcomeFace::AddChoice(int choice, const QString& text, int bitmapId, int x, int y) {
    auto* picture = new QLabel(this);
    picture->setPixmap(CShellArt::WelcomePicture(bitmapId));
    const QRect row = Dlu(x, y, 10, 10);
    // Centres the picture on the radio's row; a picture taller than the row gives a negative
    // offset and starts above it, so 16 against 20 pixels moves it up by 2.
    picture->setGeometry(row.left(), row.top() + (row.height() - CShellArt::kWelcomeHeight) / 2,
                         CShellArt::kWelcomeWidth, CShellArt::kWelcomeHeight);
    // The 13 units leave room for the picture: in the left column the radio spans 27 to 139,
    // inside the group's edge at 143.
    QRadioButton* radio = AddRadioIndex(CWelcomeDialog::IDC_NEW, choice, text, x + 13, y, 112, 10);
    radio->setObjectName(QStringLiteral("welcome%1").arg(CWelcomeDialog::ControlOf(choice)));
    // Connected after the group's own handler, so this rule has the last word.
    connect(radio, &QRadioButton::clicked, this, &CWelcomeFace::ApplyLastFileRule);
    return radio;
}

void CWelcomeFace::ApplyLastFileRule() {
    m_last->setEnabled(m_welcome.IsControlEnabled(CWelcomeDialog::IDC_LAST, Shown()));
}
