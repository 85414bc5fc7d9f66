#include "app/CQVApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "app/CDesignerUserInterface.h"
#include "app/CFileTypes.h"
#include "app/CHelpWindow.h"
#include "app/CMainFrame.h"
#include "app/CQuitSignals.h"
#include "app/CSingleInstance.h"
#include "app/CSplashWnd.h"
#include "app/CWorkingFolder.h"
#include "dialogs/CShellArt.h"
#include "document/CDocEnvironment.h"
#include "document/dialogs/CAboutDialog.h"
#include "document/dialogs/CWelcomeDialog.h"
#include "model/CVendor.h"
#include "platform/CCodePage.h"
#include "platform/CDialogRetry.h"
#include "platform/CLanguage.h"
#include "platform/CProgramFolder.h"
#include "res/resource.h"

namespace {

// The splash ends this long after the main window was made.
constexpr int kSplashMilliseconds = 1500;

// Shows the wait cursor for as long as it lives.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

CQVApp::CQVApp(std::string profilePath, IUserInterface* ui) : m_profile(std::move(profilePath)), m_ui(ui) {
    if (!m_ui) {
        m_ownUi = std::make_unique<CDesignerUserInterface>();
        m_ui = m_ownUi.get();
    }
    m_splashTimer.setSingleShot(true);
    m_splashTimer.setInterval(kSplashMilliseconds);
    connect(&m_splashTimer, &QTimer::timeout, this, &CQVApp::EndSplash);
}

CQVApp::~CQVApp() {
    if (!m_exited) ExitInstance();
    // The windows go before the user interface that owns their boxes.
    m_help.reset();
    m_mainFrame.reset();
    m_splash.reset();
}

CQVApp::CommandLine CQVApp::ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool options = true;
    for (const QString& arg : arguments) {
        if (options && arg == QLatin1String("--")) {
            options = false;
        } else if (options && (arg == QLatin1String("-h") || arg == QLatin1String("--help"))) {
            line.help = true;
        } else if (options && arg == QLatin1String("--new-instance")) {
            line.newInstance = true;
        } else if (options && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            line.unknown << arg;
        } else if (line.project.isEmpty()) {
            line.project = arg;
        }
    }
    return line;
}

bool CQVApp::LoadQtTranslations(QApplication& app) {
    static QList<QTranslator*> installed;
    for (QTranslator* translator : installed) {
        QApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
    const auto install = [&](const auto& load) {
        auto* translator = new QTranslator(&app);
        if (load(*translator) && QApplication::installTranslator(translator)) {
            installed << translator;
            return true;
        }
        delete translator;
        return false;
    };
    // The program's texts are written in Russian; English comes from its catalogue, built in.
    if (CLanguage::IsEnglish())
        return install([](QTranslator& t) { return t.load(QStringLiteral(":/i18n/quorvane_en.qm")); });
    bool base = false;
    // The widgets' own texts, then the preview's context menu.
    for (const char* catalogue : {"qtbase", "qtwebengine"}) {
        const bool loaded = install([catalogue](QTranslator& t) {
            return t.load(QLocale(QLocale::Russian, QLocale::Russia), QString::fromLatin1(catalogue),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
        base |= loaded && std::string_view(catalogue) == "qtbase";
    }
    return base;
}

std::string CQVApp::HomePage(const CProfile& profile) {
    const std::string page = profile.GetProfileString("Settings", "HomePage", CVendor::ProductPage);
    return page.empty() ? std::string(CVendor::ProductPage) : page;
}

void CQVApp::FindProgramFolders() {
    const std::string exe = m_options.programPath.empty() ? CProgramFolder::ExecutablePath() : m_options.programPath;
    m_strStylesDir = CProgramFolder::SubFolderFor(exe, "styles");
    m_strExamplesDir = CProgramFolder::SubFolderFor(exe, "examples");
    m_strHelpPath = GuidePage(CProgramFolder::SubFolderFor(exe, "help"), CLanguage::Current());
}

std::string CQVApp::GuidePage(const std::string& helpFolder, std::string_view language) {
    if (language == CLanguage::kEnglish) {
        const std::string english = helpFolder + "en/index.html";
        std::error_code ec;
        if (std::filesystem::is_regular_file(english, ec)) return english;
    }
    return helpFolder + "index.html";
}

void CQVApp::ShowSplash() {
    m_splash = std::make_unique<CSplashWnd>();
    m_splash->ShowCentred();
}

void CQVApp::EndSplash() {
    m_splashTimer.stop();
    if (!m_splash) return;
    m_splash.reset();
    emit splashEnded();
}

bool CQVApp::InitInstance(const QStringList& arguments) {
    const CommandLine line = ParseCommandLine(arguments);
    for (const QString& option : line.unknown)
        std::fprintf(stderr, "%s\n", tr("quorvane: неизвестный параметр %1 пропущен").arg(option).toLocal8Bit().constData());

    // A project named relative to where the program was started is found from there,
    // before the remembered working folder takes over.
    const QString project = line.project.isEmpty() ? QString() : QFileInfo(line.project).absoluteFilePath();
    CWorkingFolder::Restore(m_profile);
    m_strLastFile = m_profile.GetProfileString("Recent File List", "File1");
    // Projects of Charset 0 are in the program's default code page.
    CCodePage::SetProgramDefault(CCodePage::FromProfile(m_profile));
    FindProgramFolders();

    QApplication::setWindowIcon(CShellArt::ProgramIcon());
    if (m_options.splash) ShowSplash();
    CDocEnvironment env{m_ui, &m_profile, m_strStylesDir, m_strExamplesDir};
    // Each project's boxes and dialogs show its texts in its own code page.
    if (m_ownUi)
        env.documentUi = [this](const CMenuDef& menu) -> std::unique_ptr<IUserInterface> {
            return std::make_unique<CDesignerUserInterface>(m_mainFrame.get(), CQtText(menu));
        };
    m_mainFrame = std::make_unique<CMainFrame>(env, m_profile);
    if (m_ownUi) m_ownUi->SetOwner(m_mainFrame.get());
    m_mainFrame->SetAppCommandHandler([this](unsigned id) { return OnAppCommand(id); });
    if (m_splash) m_splashTimer.start();

    if (m_options.registerFileTypes) CFileTypes::RegisterAtStartup();

    // A project that cannot be read has been reported by the document; the program
    // stays, with its empty window, rather than vanishing without a word.
    if (!project.isEmpty()) m_mainFrame->OpenDocumentFile(project);
    m_mainFrame->show();
    // Topmost is the window manager's to keep; without one the splash is put back on top.
    if (m_splash) m_splash->raise();
    const bool restored = m_mainFrame->OfferRecovery() > 0;

    if (project.isEmpty() && !restored && m_options.welcome) {
        // The welcome dialog waits for the splash, which would otherwise cover it.
        if (m_splash)
            connect(this, &CQVApp::splashEnded, this, [this] { RunWelcome(); }, Qt::SingleShotConnection);
        else
            QTimer::singleShot(0, this, [this] { RunWelcome(); });
    }
    return true;
}

bool CQVApp::ListenForLaterStarts(const QString& socketPath) {
    if (!m_instance || !socketPath.isEmpty()) m_instance = std::make_unique<CSingleInstance>(socketPath);
    return m_instance->Listen([this](const QString& project) { OpenHandedOver(project); },
                              [this] { RaiseMainFrame(); });
}

void CQVApp::OpenHandedOver(const QString& project) {
    // A project that cannot be read is reported by the document, in this designer.
    if (m_mainFrame) m_mainFrame->OpenDocumentFile(project);
}

void CQVApp::RaiseMainFrame() {
    if (!m_mainFrame) return;
    if (m_mainFrame->isMinimized()) m_mainFrame->showNormal();
    m_mainFrame->raise();
    m_mainFrame->activateWindow();
}

int CQVApp::ExitInstance() {
    m_exited = true;
    CWorkingFolder::Store(m_profile);
    return 0;
}

int CQVApp::Run(QApplication& app) {
    CLanguage::Choose(m_profile);
    LoadQtTranslations(app);
    const CommandLine line = ParseCommandLine(app.arguments().mid(1));
    if (line.help) {
        std::printf("%s", tr("Использование: quorvane [--new-instance] [ПРОЕКТ.qvrp]\n"
                             "Запускает дизайнер меню и открывает ПРОЕКТ, если он назван. Если у того же\n"
                             "пользователя уже работает дизайнер, ПРОЕКТ открывается в нём; --new-instance\n"
                             "запускает ещё один.\n")
                              .toLocal8Bit()
                              .constData());
        return 0;
    }
    if (m_options.singleInstance && !line.newInstance) {
        m_instance = std::make_unique<CSingleInstance>();
        const QString project = line.project.isEmpty() ? QString() : QFileInfo(line.project).absoluteFilePath();
        switch (m_instance->HandOver(project.isEmpty() ? QStringList() : QStringList{project})) {
            case CSingleInstance::Handed::Handed: return 0;
            case CSingleInstance::Handed::NoAnswer:
                std::fprintf(stderr, "%s\n",
                             tr("quorvane: работающий дизайнер не отвечает; этот запускается сам по себе").toLocal8Bit().constData());
                m_instance.reset();
                break;
            case CSingleInstance::Handed::NoneRunning: break;
        }
    }
    try {
        if (!InitInstance(app.arguments().mid(1))) return 1;
        if (m_instance) ListenForLaterStarts();
    } catch (const std::exception& e) {
        // Nothing of the user's is open yet; the program ends with the reason rather than a crash.
        m_ui->MessageBox(tr("Quorvane не удалось запустить: %1").arg(QString::fromLocal8Bit(e.what())).toStdString(), CDialogRetry::kCaption,
                         MB_OK | MB_ICONERROR);
        return 1;
    }
    CQuitSignals quit([this] {
        if (m_mainFrame) m_mainFrame->close();
    });
    const int code = app.exec();
    ExitInstance();
    return code;
}

bool CQVApp::OnAppCommand(unsigned id) {
    switch (id) {
        case ID_APP_ABOUT: OnAppAbout(); return true;
        case ID_HELP_CONTENTS: OnHelp(); return true;
        case ID_HELP_WEB: OnHelpWeb(); return true;
        default: return false;
    }
}

void CQVApp::OnAppAbout() {
    CAboutDialog about;
    m_ui->DoModal(about);
}

void CQVApp::OnHelp() {
    std::error_code ec;
    // A guide that is not there is said so, instead of a click that does nothing.
    if (!std::filesystem::is_regular_file(m_strHelpPath, ec)) {
        m_ui->MessageBox(tr("Руководство пользователя %1 не найдено. Переустановите программу, чтобы вернуть его.")
                             .arg(QString::fromStdString(m_strHelpPath))
                             .toStdString(),
                         CDialogRetry::kCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Shown in a window of the program: a system browser may not start (for root it does not).
    if (!m_help) m_help = std::make_unique<CHelpWindow>();
    m_help->ShowGuide(QString::fromStdString(m_strHelpPath));
}

void CQVApp::OnHelpWeb() {
    WaitCursor wait;
    m_ui->OpenExternal(HomePage(m_profile));
    if (m_mainFrame) m_mainFrame->showMinimized();
}

void CQVApp::OnOpenExamples() {
    if (m_mainFrame) m_mainFrame->FileOpenIn(QString::fromStdString(m_strExamplesDir + "*.qvrp"));
}

bool CQVApp::RunWelcome() {
    CWelcomeDialog welcome;
    welcome.LastFile = m_strLastFile;
    if (!m_ui->DoModal(welcome) || !m_mainFrame) return false;
    switch (welcome.Choice) {
        case CWelcomeDialog::NewMenu: m_mainFrame->NewDocument(); break;
        case CWelcomeDialog::OpenMenu: m_mainFrame->FileOpen(); break;
        case CWelcomeDialog::OpenLastFile: m_mainFrame->OpenDocumentFile(QString::fromStdString(m_strLastFile)); break;
        case CWelcomeDialog::OpenExamples: OnOpenExamples(); break;
        case CWelcomeDialog::OpenHelp: OnHelp(); break;
        default: break;
    }
    return true;
}
