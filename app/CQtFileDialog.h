#pragma once
#include <QString>
#include <QStringList>
#include <string>

class CFileDialogModel;
class IUserInterface;
class QWidget;

// The platform's open and save-as dialogs of a CFileDialogModel, shown as QFileDialog.
class CQtFileDialog {
public:
    // What the dialog is opened with, worked out from the model alone.
    struct Plan {
        bool save = false;
        bool mustExist = false;
        bool confirmOverwrite = false;
        QString title;
        QString folder;          // where it opens
        QString file;            // the name proposed in it
        QStringList filters;     // Qt's "Name (*.a *.b)" form
        QString selectedFilter;
        QString defaultSuffix;   // without its dot
        bool movesWorkingFolder = true;  // false for project files, whose folder is the recent list's
    };

    // The platform's filter list "Name (*.a;*.b)|*.a;*.b|...||" in Qt's form. The
    // patterns after each bar are the truth; "*.*" means every file.
    static QStringList Filters(const std::string& platformFilter);
    // A name with a wildcard ("examples/*.qvrp") opens its folder showing that pattern;
    // a relative name is taken from workingFolder.
    static Plan PlanFor(const CFileDialogModel& model, const QString& workingFolder);

    // Shows the dialog until a path the model takes is chosen (true) or the person
    // cancels (false). The chosen file's folder becomes the working folder, as the
    // platform's dialogs leave it, so the next start opens there; a project's does not,
    // so the exports and pictures keep their folder.
    static bool Run(CFileDialogModel& model, IUserInterface& ui, QWidget* parent);
};
