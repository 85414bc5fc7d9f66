#pragma once
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <string>
#include <string_view>

#include "platform/CProfile.h"

class CDesignerUserInterface;
class CHelpWindow;
class CMainFrame;
class CQVDoc;
class CSingleInstance;
class CSplashWnd;
class IUserInterface;
class QApplication;

// The application: the profile, the remembered working folder, the folders beside the
// program, the splash, the main window, the project named on the command line or else
// the welcome dialog, and the commands that belong to no document (About, the user
// guide, the home page).
class CQVApp : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool splash = true;
        bool welcome = true;
        bool registerFileTypes = true;
        // A start hands its project to a designer already running and ends.
        bool singleInstance = true;
        // The program file whose folders (styles, examples, help) are used; empty for
        // the running program.
        std::string programPath;
    };
    struct CommandLine {
        QString project;        // the first argument that is no option
        QStringList unknown;    // options the program does not know
        bool help = false;
        bool newInstance = false;  // --new-instance: never hand over to a running designer
    };

    // ui null: the designer's own windows answer.
    explicit CQVApp(std::string profilePath = CProfile::DefaultPath(), IUserInterface* ui = nullptr);
    ~CQVApp() override;

    // Start-up, the event loop, shut-down; the exit code.
    int Run(QApplication& app);

    // Start-up in its order; false when the main window cannot be made.
    bool InitInstance(const QStringList& arguments);
    // From now on later starts of the user's designer open their projects here
    // (socketPath empty: the user's own socket); false when that cannot be.
    bool ListenForLaterStarts(const QString& socketPath = {});
    // Shut-down: the working folder goes back to the profile.
    int ExitInstance();

    // The application's own commands: 57664 About, 32801 Help, 32804 the home page.
    bool OnAppCommand(unsigned id);
    void OnAppAbout();
    void OnHelp();
    void OnHelpWeb();
    void OnOpenExamples();
    // The welcome dialog and the action of its choice; false when it was cancelled.
    bool RunWelcome();

    static CommandLine ParseCommandLine(const QStringList& arguments);
    // The texts of the language in use (CLanguage): in Russian, Qt's own texts (buttons of
    // the standard boxes and dialogs, the preview's context menu) from Qt's catalogues; in
    // English, the program's catalogue. Whether the widgets' texts were found. Called
    // again, it first takes away what it installed before.
    static bool LoadQtTranslations(QApplication& app);
    static std::string HomePage(const CProfile& profile);
    // The guide's page in helpFolder (ending with '/') for the language ("ru", "en"): the
    // English edition in en/ where it is there, else the Russian guide.
    static std::string GuidePage(const std::string& helpFolder, std::string_view language);

    CProfile& Profile() { return m_profile; }
    IUserInterface& UI() const { return *m_ui; }
    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    CSplashWnd* Splash() const { return m_splash.get(); }
    Options& Settings() { return m_options; }
    const std::string& LastFile() const { return m_strLastFile; }
    const std::string& HelpPath() const { return m_strHelpPath; }
    // The window of the user guide; null until the guide was first asked for.
    CHelpWindow* HelpWindow() const { return m_help.get(); }
    const std::string& ExamplesDir() const { return m_strExamplesDir; }
    const std::string& StylesDir() const { return m_strStylesDir; }

signals:
    // The splash is gone.
    void splashEnded();

private:
    void ShowSplash();
    // Opens a project another start handed over; raises the main window.
    void OpenHandedOver(const QString& project);
    void RaiseMainFrame();
    void EndSplash();
    void FindProgramFolders();

    CProfile m_profile;
    std::unique_ptr<CDesignerUserInterface> m_ownUi;
    IUserInterface* m_ui = nullptr;
    Options m_options;
    std::unique_ptr<CSplashWnd> m_splash;
    QTimer m_splashTimer;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<CSingleInstance> m_instance;
    std::unique_ptr<CHelpWindow> m_help;
    std::string m_strLastFile;
    std::string m_strHelpPath;
    std::string m_strExamplesDir;
    std::string m_strStylesDir;
    bool m_exited = false;
};
