/*
 * Turns a file dialog model into the settings of a QFileDialog and shows it until a path is
 * accepted. Run has PlanFor work out a plan before a widget exists, then copies the plan into the
 * dialog. PlanFor converts the model's texts, sends its filter string through Filters, and splits
 * the initial name into a folder and either a file name or a filter. A chosen path goes to
 * CDialogRetry::Confirm with the model, whose answer decides whether the dialog comes back.
 */
#include "app/CQtFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/CProgramText.h"
#include "platform/CDialogRetry.h"
#include "platform/CFileDialogModel.h"

namespace {

// Blank pieces and repeats are dropped and the order is kept: "*.*;*.txt; *" gives "*" and
// "*.txt", since the last piece equals the first once trimmed and "*.*" has become "*".
QStringList PatternsOf(const QString& field) {
    QStringList patterns;
    for (QString p : field.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        p = p.trimmed();
        if (p.isEmpty()) continue;
        // On the platform "*.*" matches names without a dot too; Qt's "*" does that.
        if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        if (!patterns.contains(p)) patterns << p;
    }
    return patterns;
}

QString FilterText(QString name, const QStringList& patterns) {
    // The name usually repeats its patterns; Qt takes patterns from the brackets, so
    // only the patterns of the second field go there.
    static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)\\s*$"));
    // Only a closing bracket group holding a star is cut, so "Text (*.txt)" becomes "Text" while
    // "Text (old)" stays whole. A name that was nothing but its patterns ends up empty and takes
    // the patterns as its name.
    name.remove(trailing);
    name = name.trimmed();
    if (name.isEmpty()) name = patterns.join(QLatin1Char(' '));
    return name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

const char* const kProjectSuffix = "qvrp";

bool HasWildcard(const QString& name) { return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')); }

}  // namespace

QStringList CQtFileDialog::Filters(const std::string& platformFilter) {
    const QStringList fields = CProgramText::ToQt(platformFilter).split(QLatin1Char('|'));
    QStringList filters;
    // Fields go in pairs, name then patterns, and the bound drops a last field without a partner.
    // "A (*.a)|*.a||" splits into four fields, and the loop stops at the empty third.
    for (int i = 0; i + 1 < fields.size(); i += 2) {
        // An empty field ends the list ("||"), as on the platform.
        if (fields[i].isEmpty()) break;
        const QStringList patterns = PatternsOf(fields[i + 1]);
        if (patterns.isEmpty()) break;
        filters << FilterText(fields[i], patterns);
    }
    return filters;
}

CQtFileDialog::Plan CQtFileDialog::PlanFor(const CFileDialogModel& model, const QString& workingFolder) {
    Plan plan;
    plan.save = !model.IsOpenDialog();
    plan.mustExist = !plan.save && (model.Flags() & OFN_FILEMUSTEXIST);
    plan.confirmOverwrite = plan.save && (model.Flags() & OFN_OVERWRITEPROMPT);
    plan.title = CProgramText::ToQt(model.Title());
    plan.filters = Filters(model.Filter());
    plan.defaultSuffix = CProgramText::ToQt(model.DefaultExt());
    while (plan.defaultSuffix.startsWith(QLatin1Char('.'))) plan.defaultSuffix.remove(0, 1);
    if (!plan.filters.isEmpty()) plan.selectedFilter = plan.filters.front();
    // Compared after the leading dots are gone, so ".QVRP" counts as the project suffix too.
    plan.movesWorkingFolder = plan.defaultSuffix.compare(QLatin1String(kProjectSuffix), Qt::CaseInsensitive) != 0;

    QString initial = CProgramText::ToQt(model.InitialName());
    initial.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QDir base(workingFolder);
    plan.folder = QDir::cleanPath(workingFolder);
    if (initial.isEmpty()) return plan;
    // A closing slash marks a folder even when it does not exist. Without the isDir test, an
    // existing folder given without the slash would be proposed as a file name.
    if (initial.endsWith(QLatin1Char('/')) || QFileInfo(base.absoluteFilePath(initial)).isDir()) {
        plan.folder = QDir::cleanPath(base.absoluteFilePath(initial));
        return plan;
    }
    const QFileInfo info(base.absoluteFilePath(initial));
    plan.folder = QDir::cleanPath(info.absolutePath());
    const QString name = info.fileName();
    if (!HasWildcard(name)) {
        plan.file = name;
        return plan;
    }
    // A pattern for a name: the dialog shows the files it matches.
    const QStringList wanted = PatternsOf(name);
    // The opening bracket is part of the comparison, so "*.a" picks "X (*.a)" but not "Y (*.b
    // *.a)". The patterns must agree in number and order.
    for (const QString& filter : plan.filters) {
        if (filter.endsWith(QStringLiteral("(") + wanted.join(QLatin1Char(' ')) + QLatin1Char(')'))) {
            plan.selectedFilter = filter;
            return plan;
        }
    }
    // No filter has these patterns, so one is made with them as its name too, as in "*.a (*.a)".
    // plan.file stays empty for a wildcard name.
    plan.filters.prepend(FilterText(QString(), wanted));
    plan.selectedFilter = plan.filters.front();
    return plan;
}

bool CQtFileDialog::Run(CFileDialogModel& model, IUserInterface& ui, QWidget* parent) {
    const Plan plan = PlanFor(model, QDir::currentPath());
    QFileDialog dialog(parent, plan.title);
    dialog.setAcceptMode(plan.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(plan.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (plan.save && !plan.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!plan.filters.isEmpty()) {
        dialog.setNameFilters(plan.filters);
        dialog.selectNameFilter(plan.selectedFilter);
    }
    if (!plan.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(plan.defaultSuffix);
    dialog.setDirectory(plan.folder);
    if (!plan.file.isEmpty()) dialog.selectFile(plan.file);

    // The same dialog object is shown again after a refusal, so its settings need no second setup.
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty()) continue;
        const CControlValues values{{"path", CProgramText::FileName(chosen.front())}};
        if (CDialogRetry::Confirm(model, values, ui)) continue;
        // The folder comes from the path the model holds after Confirm, not from the raw choice.
        // The working folder belongs to the whole process, and the next Run plans from it.
        if (plan.movesWorkingFolder) QDir::setCurrent(QFileInfo(CProgramText::ToQt(model.GetPathName())).absolutePath());
        return true;
    }
    return false;
}
