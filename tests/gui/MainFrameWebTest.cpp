// The main window: its two menu bars, the toolbar, the status bar, the "Menu Properties"
// bar, and project windows opened, shared, saved and closed.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <memory>
#include <set>
#include <new>

#include "app/CChildFrame.h"
#include "app/CDesignerUserInterface.h"
#include "app/CFrameStatusBar.h"
#include "app/CLeftView.h"
#include "app/CKeyIndicators.h"
#include "app/CMainFrame.h"
#include "app/CPropertiesBar.h"
#include "app/CQVView.h"
#include "dialogs/CQtText.h"
#include "document/CQVDoc.h"
#include "model/CProjectFile.h"
#include "platform/CCodePage.h"
#include "platform/CProfile.h"
#include "res/resource.h"
#include "support/CRecordingUI.h"
#include "support/CWebTestRun.h"

namespace {

// The menu bar as text: "[popup]", "id text" per entry, "-" per separator, "> popup"
// and indented entries for a sub-popup. Hidden entries (unused recent files) are left out.
void Dump(const QMenu& menu, const QString& indent, QStringList& out) {
    for (QAction* a : menu.actions()) {
        if (!a->isVisible()) continue;
        if (a->isSeparator()) out << indent + "-";
        else if (a->menu()) {
            out << indent + "> " + a->menu()->title();
            Dump(*a->menu(), indent + "  ", out);
        } else out << indent + QString::number(a->data().toUInt()) + " " + a->text();
    }
}

QStringList DumpMenuBar(QMainWindow& window) {
    QStringList out;
    for (QAction* top : window.menuBar()->actions()) {
        out << "[" + top->text() + "]";
        Dump(*top->menu(), "", out);
    }
    return out;
}

QMenu* Popup(QMainWindow& window, const QString& title) {
    for (QAction* top : window.menuBar()->actions())
        if (top->text() == title) return top->menu();
    return nullptr;
}

struct Harness {
    QTemporaryDir dir;
    CRecordingUI ui;
    CProfile profile;
    std::unique_ptr<CMainFrame> frame;
    std::vector<CDesignerUserInterface*> uis;

    // With ownUis, each project gets a designer user interface of its own, as in the
    // program; they are kept in uis in the order the projects were made.
    explicit Harness(bool ownUis = false) {
        CDocEnvironment env{&ui, &profile, QV_BINARY_DIR "/styles/", QV_BINARY_DIR "/examples/"};
        if (ownUis)
            env.documentUi = [this](const CMenuDef& menu) -> std::unique_ptr<IUserInterface> {
                auto made = std::make_unique<CDesignerUserInterface>(frame.get(), CQtText(menu));
                uis.push_back(made.get());
                return made;
            };
        frame = std::make_unique<CMainFrame>(env, profile);
        frame->resize(1100, 760);
        frame->show();
    }
    QString Copy(const char* fixture, const QString& name, const char* folder = "files") {
        const QString path = dir.filePath(name);
        QFile::copy(QString(QV_TEST_DATA "/") + folder + "/" + fixture, path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
    QStringList WindowTitles() const {
        QStringList titles;
        for (QMdiSubWindow* sub : frame->MdiArea()->subWindowList(QMdiArea::CreationOrder)) titles << sub->windowTitle();
        return titles;
    }
};

}  // namespace

class MainFrameWebTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QDir().mkpath(QV_SCREENSHOT_DIR); }
    void menusFollowTheActiveWindow();
    void everyKeyOfTheAcceleratorTable();
    void toolbarButtonsInOrder();
    void actionStatesComeFromTheProject();
    void barControlsSendTheirValues();
    void toolbarAndStatusBarToggle();
    void twoWindowsShareOneProject();
    void eachProjectShowsItsTextsInItsCodePage();
    void modernPreviewRedrawsEveryProject();
    void statesFollowChangesNotAClock();
    void closingAsksAndAFailedSaveKeepsTheWindow();
    void aProjectRewrittenOnDiskIsOfferedAndNeverOverwrittenUnasked();
    void openingFilesAndTheRecentList();
    void importingAStructureOpensANewProject();
    void failuresAreReportedAndTheProgramGoesOn();
    void everyDialogCommandCancelledChangesNothing();
    void statusBarPanes();
    void splitterMovesByKeyboard();
    void screenshots();
    void clipboardKeysMovesAndTheFilterField();
    void keysWorkRightAfterADialogCloses();
};

void MainFrameWebTest::menusFollowTheActiveWindow() {
    Harness h;
    const QStringList frameMenu = {
        "[&Файл]", "57600 &Новый\tCtrl+N", "57601 &Открыть...\tCtrl+O", "32876 Импорт структуры...", "-",
        "57616 Последние файлы", "-",
        "57665 &Выход",
        "[&Вид]", "59392 &Панель инструментов", "59393 &Строка состояния", "57653 &Разделитель", "32807 Свойства Меню",
        "-", "> &Язык", "  32890 Русский", "  32891 English",
        "[&Помощь]", "32801 Содержание Справки...\tF1", "-", "32804 Orvanta в Сети...",
        "57664 &О программе Orvanta Quorvane...",
    };
    QCOMPARE(h.frame->MenuResource(), 128);
    h.frame->RefreshCommandStates();
    QCOMPARE(DumpMenuBar(*h.frame), frameMenu);
    QCOMPARE(h.frame->windowTitle(), QString("Orvanta Quorvane Russian Edition"));
    QVERIFY(!h.frame->Action(ID_FILE_MRU_FIRST)->isEnabled());

    CQVDoc* doc = h.frame->NewDocument();
    QVERIFY(doc);
    QCOMPARE(h.frame->MenuResource(), 129);
    QCOMPARE(h.frame->windowTitle(), QString("Orvanta Quorvane Russian Edition - untitledmenu1"));
    const QStringList documentMenu = {
        "[&Файл]", "57600 &Новый\tCtrl+N", "57601 &Открыть...\tCtrl+O", "57602 &Закрыть",
        "57603 &Сохранить проект\tCtrl+S", "57604 Сохранить проект &как...", "-", "32781 Экспорт в файл JavaScript...",
        "32802 Экспорт Меню...", "32860 Экспорт современного меню...", "32876 Импорт структуры...", "-", "57616 Последние файлы", "-",
        "57665 &Выход",
        "[&Правка]", "57643 Undo\tCtrl+Z", "57644 Redo\tCtrl+Y", "-", "57635 Вы&резать\tCtrl+X", "57634 &Копировать\tCtrl+C",
        "57637 Вст&авить\tCtrl+V", "32870 Ду&блировать\tCtrl+D", "-", "32776 &Добавить пункт\tIns",
        "32785 Создать &подменю...", "32777 &Удалить пункт\tDel", "32847 Найти && &Заменить...",
        "32849 &Ширина элемента...", "-", "32871 Переместить &вверх\tAlt+Up", "32872 Переместить вн&из\tAlt+Down",
        "32873 Уровнем &ниже\tAlt+Right", "32874 Уровнем в&ыше\tAlt+Left", "32875 &Фильтр пунктов\tCtrl+F", "-",
        "32779 &Параметры элемента...\tCtrl+Enter", "-", "32831 &Символ значка...", "32850 &Изображение значка...",
        "32846 &Цвет элемента...", "32837 &Параметры подменю...", "32854 &JavaScript OnClick...",
        "[&Вид]", "59392 &Панель инструментов", "59393 &Строка состояния", "57653 &Разделитель", "32807 Свойства Меню",
        "-", "32806 Обновить", "32855 &Линейки", "32861 Современный просмотр",
        "-", "> &Язык", "  32890 Русский", "  32891 English",
        "[&Меню]", "32792 Просмотр HTML кода...", "32793 Выбрать Базовый URL...", "32813 Дополнительный HTML код...",
        "32853 &JavaScript...", "32829 Цвета меню...", "-", "32824 Относительное меню (IE5+ only)",
        "32821 Фиксированное меню (NS4+, IE4+, O6+)", "32832 Стандартное меню (IE4+, NS6+, O6+)", "-",
        "32822 Параметры меню...", "32825 Оформление изображением...", "32826 Кодировка/Язык...", "32828 Префиксы...",
        "32830 Значки...", "32838 ID Меню...", "32852 &Стрелки...",
        "[&Главное меню]", "> Стиль Меню", "  32808 Горизонтальное", "  32809 Вертикальное", "32773 &Цвет фона...",
        "1022 &Рамка...", "32778 Цвет Разделителя/Стрелки...", "32841 &Отступ/Интервал...",
        "32842 &Ширина главного Меню...", "32851 &Высота главного Меню...", "-", "32771 &Выбор шрифта...",
        "32772 &Цвет шрифта...", "32775 &Цвет подсветки...",
        "[&Подменю]", "32844 &Выбор цвета", "32780 Цвет фона", "32791 Цвет рамки", "32790 &Цвет окна",
        "32774 &Подсветка элемента", "32836 Отступ/Интервал...", "-", "32843 &Настройка шрифта",
        "32783 &Выбор шрифта...", "1005 &Цвет шрифта...", "1024 &Цвет подсветки...", "-", "32845 &Ширина подменю...",
        "[&Окна]", "57648 &Новое Окно", "57650 &Каскадом", "57651 &Рядами", "57649 &Упорядочить значки",
        "57653 &Разделитель",
        "[&Помощь]", "32801 Справка...\tF1", "-", "32804 Orvanta в Сети...", "57664 &О программе Orvanta Quorvane...",
    };
    QCOMPARE(DumpMenuBar(*h.frame), documentMenu);

    // Closing the last window brings the frame's menu and its help text back.
    QVERIFY(h.frame->MdiArea()->subWindowList().first()->close());
    QTRY_COMPARE(h.frame->MenuResource(), 128);
    h.frame->RefreshCommandStates();
    QCOMPARE(DumpMenuBar(*h.frame), frameMenu);
    QCOMPARE(h.frame->windowTitle(), QString("Orvanta Quorvane Russian Edition"));
    QVERIFY(!h.frame->ActiveDocument());
}

void MainFrameWebTest::everyKeyOfTheAcceleratorTable() {
    Harness h;
    const struct {
        unsigned id;
        QList<QKeySequence> keys;
    } table[] = {
        {ID_FILE_NEW, {QKeySequence("Ctrl+N")}},
        {ID_FILE_OPEN, {QKeySequence("Ctrl+O")}},
        {ID_FILE_SAVE, {QKeySequence("Ctrl+S")}},
        {ID_EDIT_UNDO, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {ID_EDIT_REDO, {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}},
        {ID_HELP_CONTENTS, {QKeySequence("F1")}},
        {ID_NEXT_PANE, {QKeySequence("F6")}},
        {ID_PREV_PANE, {QKeySequence("Shift+F6")}},
        {ID_EDIT_INSERT_ITEM, {QKeySequence("Ins")}},
        {ID_EDIT_ITEM_PROPERTIES, {QKeySequence("Ctrl+Return"), QKeySequence("Ctrl+Enter")}},
        {ID_EDIT_CUT, {QKeySequence("Ctrl+X")}},
        {ID_EDIT_COPY, {QKeySequence("Ctrl+C")}},
        {ID_EDIT_PASTE, {QKeySequence("Ctrl+V")}},
        {ID_EDIT_DUPLICATE, {QKeySequence("Ctrl+D")}},
        {ID_EDIT_MOVE_UP, {QKeySequence("Alt+Up")}},
        {ID_EDIT_MOVE_DOWN, {QKeySequence("Alt+Down")}},
        {ID_EDIT_INDENT, {QKeySequence("Alt+Right")}},
        {ID_EDIT_OUTDENT, {QKeySequence("Alt+Left")}},
        {ID_EDIT_FILTER, {QKeySequence("Ctrl+F")}},
        // Delete belongs to the tree alone.
        {ID_EDIT_DELETE_ITEM, {}},
    };
    for (const auto& row : table) {
        QAction* action = h.frame->Action(row.id);
        QVERIFY2(action, qPrintable(QString::number(row.id)));
        QCOMPARE(action->shortcuts(), row.keys);
    }

    // Ctrl+S and the other file keys work in the floating bar too, Insert does not.
    QVERIFY(h.frame->Bar()->actions().contains(h.frame->Action(ID_FILE_SAVE)));
    QVERIFY(!h.frame->Bar()->actions().contains(h.frame->Action(ID_EDIT_INSERT_ITEM)));

    // The keys work through the window: Ctrl+N makes a project.
    h.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.frame.get()));
    QTest::keyClick(h.frame.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(h.frame->ChildFrames().size(), 1);
}

void MainFrameWebTest::toolbarButtonsInOrder() {
    Harness h;
    const QList<unsigned> expected = {57600, 57601, 57603, 0,     32781, 32802, 0,     32806, 0,     57643, 57644, 0,
                                      57635, 57634, 57637, 32870, 0,     32776, 32785, 32779, 32777, 32771, 0,
                                      32808, 32809, 0,     32824, 32821, 32832, 0,     32822, 32825, 32829, 0,
                                      32814, 32817, 32815, 0,     32842};
    QList<unsigned> shown;
    QSet<qint64> pictures;
    for (QAction* a : h.frame->ToolBar()->actions()) {
        shown << (a->isSeparator() ? 0u : a->data().toUInt());
        if (a->isSeparator()) continue;
        QVERIFY2(!a->toolTip().isEmpty(), qPrintable(QString::number(a->data().toUInt())));
        const QPixmap picture = a->icon().pixmap(QSize(20, 17));
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(20, 17));
        pictures.insert(picture.toImage().cacheKey() ? qHashBits(picture.toImage().constBits(), picture.toImage().sizeInBytes()) : 0);
    }
    QCOMPARE(shown, expected);
    // Every button has a picture of its own.
    QCOMPARE(pictures.size(), 29);
    QCOMPARE(h.frame->Action(ID_MENU_ALIGN_CENTER)->toolTip(), QString("Выровнять по центру"));
    QCOMPARE(h.frame->Action(ID_MENU_ALIGN_CENTER)->statusTip(), QString("Выровнять Меню по центру"));
}

void MainFrameWebTest::actionStatesComeFromTheProject() {
    Harness h;
    // Without a project, only what the frame itself does is enabled.
    QVERIFY(h.frame->Action(ID_FILE_NEW)->isEnabled());
    QVERIFY(!h.frame->Action(ID_MENU_OPTIONS)->isEnabled());
    QVERIFY(!h.frame->Action(ID_FILE_SAVE)->isEnabled());
    QVERIFY(!h.frame->Action(ID_APP_ABOUT)->isEnabled());
    h.frame->SetAppCommandHandler([](unsigned) { return true; });
    QVERIFY(h.frame->Action(ID_APP_ABOUT)->isEnabled());

    CQVDoc* doc = h.frame->NewDocument();
    QAction* undo = h.frame->Action(ID_EDIT_UNDO);
    QVERIFY(!undo->isEnabled());
    h.frame->RunCommand(ID_MENU_ALIGN_RIGHT);
    QCOMPARE(doc->CurrentMenu.Align, std::string("RIGHT"));
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QString("Undo Align Right\tCtrl+Z"));
    QCOMPARE(undo->toolTip(), QString("Undo Align Right"));
    QVERIFY(h.frame->Action(ID_MENU_ALIGN_RIGHT)->isChecked());
    QVERIFY(!h.frame->Action(ID_MENU_ALIGN_LEFT)->isChecked());
    QCOMPARE(h.WindowTitles(), QStringList{"untitledmenu1*"});
    QAction* redo = h.frame->Action(ID_EDIT_REDO);
    QVERIFY(!redo->isEnabled());
    undo->trigger();
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QString("Undo\tCtrl+Z"));
    QVERIFY(redo->isEnabled());
    QCOMPARE(redo->text(), QString("Redo Align Right\tCtrl+Y"));
    QCOMPARE(redo->toolTip(), QString("Redo Align Right"));
    QCOMPARE(h.WindowTitles(), QStringList{"untitledmenu1"});  // back to the state it was made in
    redo->trigger();
    QCOMPARE(doc->CurrentMenu.Align, std::string("RIGHT"));
    QVERIFY(!redo->isEnabled());
    QCOMPARE(h.WindowTitles(), QStringList{"untitledmenu1*"});
    undo->trigger();

    // The menu type shows as one radio mark of three, also after a click on the checked one.
    QAction* standard = h.frame->Action(ID_MENU_TYPE_STANDARD);
    QAction* relative = h.frame->Action(ID_MENU_TYPE_RELATIVE);
    QVERIFY(standard->isChecked() && standard->actionGroup() && standard->actionGroup()->isExclusive());
    standard->trigger();
    QVERIFY(standard->isChecked());
    relative->trigger();
    QCOMPARE(doc->CurrentMenu.MenuType, 0);
    QVERIFY(relative->isChecked());
    QVERIFY(!standard->isChecked());
    // Relative menus have no options dialog; the frame shows what the project says.
    QVERIFY(!h.frame->Action(ID_MENU_OPTIONS)->isEnabled());

    // A change made behind the frame's back shows once the document tells its views;
    // no clock asks in between.
    doc->CurrentMenu.MenuType = 2;
    QTest::qWait(300);
    QVERIFY(!h.frame->Action(ID_MENU_OPTIONS)->isEnabled());
    doc->UpdateAllViews(nullptr, HINT_LOOK);
    QTRY_VERIFY(h.frame->Action(ID_MENU_OPTIONS)->isEnabled());
}

void MainFrameWebTest::barControlsSendTheirValues() {
    Harness h;
    CPropertiesBar* bar = h.frame->Bar();
    QVERIFY(!bar->Combo(IDC_BAR_BORDER_SIZE)->isEnabled());
    CQVDoc* doc = h.frame->NewDocument();
    CMenuDef& m = doc->CurrentMenu;

    // Size lists: the index is the size; the twin follows while submenus share colours.
    QComboBox* border = bar->Combo(IDC_BAR_BORDER_SIZE);
    QVERIFY(border->isEnabled());
    m.OptionEditColors = 0;
    border->setCurrentIndex(3);
    emit border->activated(3);
    QCOMPARE(m.BorderSize, 3);
    QCOMPARE(m.SubmenuBorderSize, 3);
    QCOMPARE(doc->UndoLabel(), std::string("Change Border"));
    // A size without an entry leaves the list without a selection.
    m.BorderSize = 12;
    h.frame->RefreshCommandStates();
    QCOMPARE(border->currentIndex(), -1);

    // Style lists send their text.
    m.ItemBorderSize = 2;
    h.frame->RefreshCommandStates();
    QComboBox* itemStyle = bar->Combo(IDC_BAR_ITEM_BORDER_STYLE);
    QVERIFY(itemStyle->isEnabled());
    emit itemStyle->activated(3);
    QCOMPARE(m.ItemBorderStyle, std::string("inset"));
    QCOMPARE(itemStyle->currentText(), QString("inset"));

    // Check boxes send their new state.
    QCheckBox* colors = bar->Check(IDC_BAR_EDIT_COLORS);
    QVERIFY(!colors->isChecked());
    QVERIFY(!h.frame->Action(ID_SUBMENU_BACK_COLOR)->isEnabled());
    colors->click();
    QCOMPARE(m.OptionEditColors, 1u);
    QVERIFY(colors->isChecked());
    // The bar's buttons follow their actions.
    QVERIFY(h.frame->Action(ID_SUBMENU_BACK_COLOR)->isEnabled());
    QVERIFY(bar->Control(ID_SUBMENU_BACK_COLOR)->isEnabled());

    // The separator: only for a horizontal Relative menu with its own separator.
    QComboBox* separator = bar->Combo(IDC_BAR_SEPARATOR);
    QVERIFY(!separator->isEnabled());
    h.frame->RunCommand(ID_MENU_TYPE_RELATIVE);
    h.ui.Clear();
    bar->Check(IDC_BAR_SEPARATOR_ON)->click();
    QCOMPARE(m.OptionEditSeparator, 1u);
    QVERIFY(separator->isEnabled());
    emit separator->activated(5);
    QCOMPARE(m.Separator, std::string("::"));
    QCOMPARE(doc->UndoLabel(), std::string("Separator Style"));

    // Typed text is stored at each key, without an undo step, and once more on leaving.
    bar->show();
    bar->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(bar));
    separator->lineEdit()->setFocus();
    QTRY_VERIFY(separator->lineEdit()->hasFocus());
    separator->lineEdit()->selectAll();
    h.frame->RunCommand(ID_MENU_ALIGN_LEFT);  // an undo step of another kind
    QTest::keyClicks(separator->lineEdit(), " ~ ");
    QCOMPARE(separator->currentText(), QString(" ~ "));
    QCOMPARE(QString::fromStdString(m.Separator), QString(" ~ "));
    QCOMPARE(doc->UndoLabel(), std::string("Align Left"));
    // A refresh of the states does not overwrite what is being typed.
    m.Separator = std::string(2, 'x');
    h.frame->RefreshCommandStates();
    QCOMPARE(separator->currentText(), QString(" ~ "));
    bar->Check(IDC_BAR_EDIT_FONT)->setFocus();
    QTRY_VERIFY(!separator->lineEdit()->hasFocus());
    QCOMPARE(m.Separator, std::string(" ~ "));
    QCOMPARE(doc->UndoLabel(), std::string("Separator Style"));

    // Passing through without typing leaves the undo step and the modified flag alone.
    h.frame->RunCommand(ID_MENU_ALIGN_RIGHT);
    doc->SetModifiedFlag(false);
    separator->setFocus();
    QTRY_VERIFY(separator->hasFocus());
    bar->Check(IDC_BAR_EDIT_FONT)->setFocus();
    QTRY_VERIFY(!separator->hasFocus());
    QCOMPARE(doc->UndoLabel(), std::string("Align Right"));
    QVERIFY(!doc->IsModified());
}

void MainFrameWebTest::toolbarAndStatusBarToggle() {
    // (The "Menu Properties" bar: WindowPlacementWebTest.)
    Harness h;
    QAction* toolbar = h.frame->Action(ID_VIEW_TOOLBAR);
    toolbar->trigger();
    QVERIFY(h.frame->ToolBar()->isHidden());
    QVERIFY(!toolbar->isChecked());
    QAction* status = h.frame->Action(ID_VIEW_STATUS_BAR);
    status->trigger();
    QVERIFY(h.frame->statusBar()->isHidden());
    QVERIFY(!status->isChecked());
    status->trigger();
    QVERIFY(!h.frame->statusBar()->isHidden());
}

void MainFrameWebTest::twoWindowsShareOneProject() {
    Harness h;
    CQVDoc* doc = h.frame->NewDocument();
    h.frame->RunCommand(ID_WINDOW_NEW);
    QCOMPARE(h.frame->ChildFrames().size(), 2);
    QCOMPARE(&h.frame->ChildFrames()[1]->Document(), doc);
    QCOMPARE(h.WindowTitles(), (QStringList{"untitledmenu1:1", "untitledmenu1:2"}));
    QCOMPARE(h.frame->windowTitle(), QString("Orvanta Quorvane Russian Edition - untitledmenu1"));

    // A change in one window is the project's: both windows say so.
    h.frame->RunCommand(ID_MENU_ALIGN_CENTER);
    QCOMPARE(h.WindowTitles(), (QStringList{"untitledmenu1:1*", "untitledmenu1:2*"}));
    QCOMPARE(h.frame->windowTitle(), QString("Orvanta Quorvane Russian Edition - untitledmenu1*"));

    // Closing one of two windows asks nothing; the other keeps the project.
    QVERIFY(h.frame->MdiArea()->subWindowList(QMdiArea::CreationOrder).first()->close());
    QTRY_COMPARE(h.WindowTitles(), QStringList{"untitledmenu1*"});
    QVERIFY(h.ui.Messages().empty());
    QCOMPARE(h.frame->ActiveDocument(), doc);
    QCOMPARE(doc->CurrentMenu.Align, std::string("CENTER"));

    // Maximised, the window's title goes in brackets after the program's.
    QMdiSubWindow* last = h.frame->MdiArea()->subWindowList().first();
    last->showMaximized();
    QTest::qWait(50);
    QTRY_COMPARE(h.frame->windowTitle(), QString("Orvanta Quorvane Russian Edition - [untitledmenu1*]"));
    last->showNormal();
    QTest::qWait(50);
    QTRY_COMPARE(h.frame->windowTitle(), QString("Orvanta Quorvane Russian Edition - untitledmenu1*"));

    // A second new project counts on.
    h.frame->NewDocument();
    QCOMPARE(h.WindowTitles(), (QStringList{"untitledmenu1*", "untitledmenu2"}));

    // A tree's command goes to the project of its own window, which becomes the active one.
    CQVDoc* second = h.frame->ActiveDocument();
    QVERIFY(second != doc);
    emit h.frame->ChildFrames().first()->LeftView()->commandRequested(ID_MENU_ALIGN_RIGHT);
    QCOMPARE(doc->CurrentMenu.Align, std::string("RIGHT"));
    QVERIFY(second->CurrentMenu.Align != "RIGHT");
    QCOMPARE(h.frame->ActiveDocument(), doc);
    h.frame->MdiArea()->setActiveSubWindow(h.frame->MdiArea()->subWindowList(QMdiArea::CreationOrder).last());

    // The window menu lists the open windows, the active one checked; choosing one activates it.
    QMenu* windows = Popup(*h.frame, "&Окна");
    QVERIFY(windows);
    emit windows->aboutToShow();
    QStringList listed;
    QAction* first = nullptr;
    for (QAction* a : windows->actions()) {
        if (a->data().isValid() || a->isSeparator()) continue;
        listed << a->text() + (a->isChecked() ? " (active)" : "");
        if (!first) first = a;
    }
    QCOMPARE(listed, (QStringList{"&1 untitledmenu1*", "&2 untitledmenu2 (active)"}));
    first->trigger();
    QCOMPARE(h.frame->ActiveDocument(), doc);

    // Window arrangements keep every window.
    for (unsigned id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE}) {
        QVERIFY(h.frame->Action(id)->isEnabled());
        h.frame->RunCommand(id);
    }
    QCOMPARE(h.frame->ChildFrames().size(), 2);
}

void MainFrameWebTest::eachProjectShowsItsTextsInItsCodePage() {
    // An Arabic project opened while a windows-1251 one is active builds its tree, and
    // shows its boxes and dialogs, in its own code page; so does the first one after.
    Harness h(true);
    CQVDoc* cyrillic = h.frame->OpenDocumentFile(h.Copy("cp1251-8bit.qvrp", "ru.qvrp", "codepages"));
    QVERIFY(cyrillic);
    h.frame->RefreshCommandStates();
    CQVDoc* arabic = h.frame->OpenDocumentFile(h.Copy("cp1256-wide.qvrp", "ar.qvrp", "codepages"));
    QVERIFY(arabic);
    h.frame->RefreshCommandStates();
    const QList<CChildFrame*> frames = h.frame->ChildFrames();
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames[0]->LeftView()->topLevelItem(0)->text(0), QStringLiteral("Главная"));
    QCOMPARE(frames[1]->LeftView()->topLevelItem(0)->text(0), QStringLiteral("مرحبا"));

    QCOMPARE(h.uis.size(), size_t(2));
    const std::string arabicBytes = *CCodePage::TryFromUtf8("مرحبا", "windows-1256");
    QCOMPARE(h.uis[1]->Text().ToQt(arabic->CurrentMenu.FirstItem->Text), QStringLiteral("مرحبا"));
    QCOMPARE(h.uis[1]->Text().FromQt(QStringLiteral("مرحبا")), arabicBytes);
    QCOMPARE(h.uis[0]->Text().ToQt(cyrillic->CurrentMenu.FirstItem->Text), QStringLiteral("Главная"));
    QVERIFY(!h.uis[0]->Text().Fits(QStringLiteral("مرحبا")));
    // A change of the project's Charset is followed at once.
    arabic->CurrentMenu.Charset = 4;
    QCOMPARE(h.uis[1]->Text().CodePage(), std::string("windows-1251"));
}

void MainFrameWebTest::modernPreviewRedrawsEveryProject() {
    // The check is a setting of the program: every open window shows the other preview,
    // not only the active one.
    Harness h;
    QVERIFY(h.frame->NewDocument());
    QVERIFY(h.frame->NewDocument());
    QVERIFY(h.frame->NewDocument());
    h.frame->RunCommand(ID_WINDOW_NEW);
    const QList<CChildFrame*> frames = h.frame->ChildFrames();
    QCOMPARE(frames.size(), 4);
    QTRY_VERIFY(std::none_of(frames.begin(), frames.end(), [](CChildFrame* f) { return f->RightView()->IsUpdatePending(); }));
    h.frame->RunCommand(ID_VIEW_MODERN_PREVIEW);
    for (CChildFrame* frame : frames) QVERIFY(frame->RightView()->IsUpdatePending());
    QCOMPARE(h.frame->Action(ID_VIEW_MODERN_PREVIEW)->isChecked(), true);
    QTRY_VERIFY(std::none_of(frames.begin(), frames.end(), [](CChildFrame* f) { return f->RightView()->IsUpdatePending(); }));
    QFile first(frames[0]->RightView()->PagePath());
    QVERIFY(first.open(QIODevice::ReadOnly));
    QVERIFY(first.readAll().contains("<nav"));
    h.frame->RunCommand(ID_VIEW_MODERN_PREVIEW);
}

void MainFrameWebTest::statesFollowChangesNotAClock() {
    Harness h;
    CQVDoc* doc = h.frame->NewDocument();
    QVERIFY(doc);
    QTest::qWait(50);
    // Idle: nothing is asked again.
    int before = h.frame->StateRefreshCount();
    QTest::qWait(600);
    QCOMPARE(h.frame->StateRefreshCount(), before);
    // A command: once, with its change already shown.
    before = h.frame->StateRefreshCount();
    h.frame->RunCommand(ID_MENU_ALIGN_RIGHT);
    QTest::qWait(50);
    QCOMPARE(h.frame->StateRefreshCount(), before + 1);
    QVERIFY(h.frame->Action(ID_EDIT_UNDO)->isEnabled());
    // A change that comes by no command of the frame: once, as soon as control returns.
    before = h.frame->StateRefreshCount();
    doc->UpdateAllViews(nullptr, HINT_LOOK);
    doc->UpdateAllViews(nullptr, HINT_LOOK);
    QTRY_COMPARE(h.frame->StateRefreshCount(), before + 1);
    QTest::qWait(50);
    QCOMPARE(h.frame->StateRefreshCount(), before + 1);
    // A menu that opens asks again.
    before = h.frame->StateRefreshCount();
    QMenu* edit = Popup(*h.frame, QStringLiteral("&Правка"));
    QVERIFY(edit);
    emit edit->aboutToShow();
    QCOMPARE(h.frame->StateRefreshCount(), before + 1);
}

void MainFrameWebTest::closingAsksAndAFailedSaveKeepsTheWindow() {
    Harness h;
    CQVDoc* doc = h.frame->NewDocument();
    h.frame->RunCommand(ID_MENU_ALIGN_CENTER);
    QMdiSubWindow* sub = h.frame->MdiArea()->subWindowList().first();

    // Cancel keeps the window.
    h.ui.AnswerButton(IDCANCEL);
    QVERIFY(!sub->close());
    QCOMPARE(h.ui.Messages().size(), size_t(1));
    QCOMPARE(h.ui.Messages()[0].text, std::string("Сохранить изменения в untitledmenu1?"));

    // Yes with a save that fails keeps it too, after the file's message.
    h.ui.Clear();
    h.ui.AnswerButton(IDYES).AnswerPath(CQtText().FromQt(h.dir.filePath("missing/folder/menu.qvrp")));
    h.frame->RunCommand(ID_FILE_CLOSE);
    QCOMPARE(h.frame->ChildFrames().size(), 1);
    QVERIFY(doc->IsModified());
    QCOMPARE(h.ui.Messages().size(), size_t(2));

    // The program's close asks as well and stays when cancelled.
    h.ui.Clear();
    h.ui.AnswerButton(IDCANCEL);
    QVERIFY(!h.frame->close());
    QVERIFY(h.frame->isVisible());
    QCOMPARE(h.frame->ChildFrames().size(), 1);

    // Yes with a good path saves, lists the file and closes.
    h.ui.Clear();
    const QString path = h.dir.filePath("menu.qvrp");
    h.ui.AnswerButton(IDYES).AnswerPath(CQtText().FromQt(path));
    h.frame->RunCommand(ID_FILE_CLOSE);
    QTRY_COMPARE(h.frame->ChildFrames().size(), 0);
    QVERIFY(QFile::exists(path));
    QCOMPARE(h.frame->RecentFiles().Entries(), QStringList{path});
    QCOMPARE(h.profile.GetProfileString("Recent File List", "File1"), CQtText().FromQt(path));
    QTRY_COMPARE(h.frame->MenuResource(), 128);
}

void MainFrameWebTest::aProjectRewrittenOnDiskIsOfferedAndNeverOverwrittenUnasked() {
    Harness h;
    const QString path = h.Copy("v4_14.qvrp", "a.qvrp");
    CQVDoc* doc = h.frame->OpenDocumentFile(path);
    QVERIFY(doc);
    h.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.frame.get()));
    QTest::qWait(200);
    QCOMPARE(h.ui.Messages().size(), size_t(0));
    // Another program (here another project of its own) writes the file.
    auto rewrite = [&](const char* text) {
        CRecordingUI otherUi;
        CProfile otherProfile;
        CQVDoc other(CDocEnvironment{&otherUi, &otherProfile, {}, {}});
        other.SetHasPreview(false);
        other.OnNewDocument();
        other.CurrentMenu.FirstItem->Text = text;
        QVERIFY(other.OnSaveDocument(CQtText().FromQt(path)));
    };

    // Unmodified and the window active: the new version is offered at once, and read on Yes.
    h.ui.AnswerButton(IDYES);
    rewrite("Theirs");
    QTRY_COMPARE_WITH_TIMEOUT(h.ui.Messages().size(), size_t(1), 10000);
    QVERIFY(QString::fromStdString(h.ui.Messages()[0].text).contains("Загрузить его заново?"));
    QCOMPARE(doc->CurrentMenu.FirstItem->Text, std::string("Theirs"));
    CLeftView* tree = h.frame->ActiveChild()->LeftView();
    QTRY_COMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Theirs"));

    // Modified: nothing is offered, and Ctrl+S asks before it writes; No keeps the file.
    h.ui.Clear();
    doc->CurrentMenu.FirstItem->Text = "Mine";
    doc->SetModifiedFlag();
    rewrite("Theirs again");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray theirs = file.readAll();
    file.close();
    QTest::qWait(500);
    QCOMPARE(h.ui.Messages().size(), size_t(0));
    h.ui.AnswerButton(IDNO);
    QTest::keyClick(h.frame.get(), Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(h.ui.Messages().size(), size_t(1));
    QVERIFY(QString::fromStdString(h.ui.Messages()[0].text).contains("Заменить его?"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), theirs);
    file.close();
    QVERIFY(doc->IsModified());

    // Yes writes the project over it; the next save asks nothing.
    h.ui.Clear();
    h.ui.AnswerButton(IDYES);
    h.frame->RunCommand(ID_FILE_SAVE);
    QCOMPARE(h.ui.Messages().size(), size_t(1));
    QVERIFY(!doc->IsModified());
    h.frame->RunCommand(ID_FILE_SAVE);
    QTest::qWait(300);
    QCOMPARE(h.ui.Messages().size(), size_t(1));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() != theirs);
}

void MainFrameWebTest::openingFilesAndTheRecentList() {
    Harness h;
    const QString a = h.Copy("v4_14.qvrp", "a.qvrp");
    const QString b = h.Copy("v4_14.qvrp", "b.qvrp");
    CQVDoc* docA = h.frame->OpenDocumentFile(a);
    QVERIFY(docA);
    QCOMPARE(h.WindowTitles(), QStringList{"a.qvrp"});
    QVERIFY(h.frame->OpenDocumentFile(b));
    // A file already open is the same project, in its window.
    QCOMPARE(h.frame->OpenDocumentFile(h.dir.path() + "/./a.qvrp"), docA);
    QCOMPARE(h.frame->ChildFrames().size(), 2);
    QCOMPARE(h.frame->ActiveDocument(), docA);
    QCOMPARE(h.frame->RecentFiles().Entries(), (QStringList{b, a}));

    h.frame->RefreshCommandStates();
    QCOMPARE(h.frame->Action(ID_FILE_MRU_FIRST)->text(), "&1 " + b);
    QVERIFY(h.frame->Action(ID_FILE_MRU_FIRST + 1)->isVisible());
    QVERIFY(!h.frame->Action(ID_FILE_MRU_FIRST + 2)->isVisible());

    // A file that cannot be read: the project's message, no window, nothing kept.
    const QString broken = h.dir.filePath("broken.qvrp");
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a project");
    f.close();
    QVERIFY(!h.frame->OpenDocumentFile(broken));
    QVERIFY(!h.ui.Messages().empty());
    QCOMPARE(h.frame->ChildFrames().size(), 2);

    // A recent file that has gone leaves the list.
    h.frame->MdiArea()->closeAllSubWindows();
    QTRY_COMPARE(h.frame->ChildFrames().size(), 0);
    QVERIFY(QFile::remove(b));
    h.ui.Clear();
    h.frame->RunCommand(ID_FILE_MRU_FIRST);
    QVERIFY(!h.ui.Messages().empty());
    QCOMPARE(h.frame->RecentFiles().Entries(), QStringList{a});
    h.frame->RunCommand(ID_FILE_MRU_FIRST);
    QCOMPARE(h.frame->ChildFrames().size(), 1);

    // A file dropped on the window opens, also over a pane that would take it itself.
    h.frame->MdiArea()->closeAllSubWindows();
    QTRY_COMPARE(h.frame->ChildFrames().size(), 0);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(a)});
    QWidget* target = h.frame->MdiArea()->viewport();
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QTRY_COMPARE(h.frame->ChildFrames().size(), 1);
    QCOMPARE(QString::fromStdString(h.frame->ActiveDocument()->GetPathName()), a);

    // The open dialog: the project filter, and the file chosen in it opens.
    h.ui.Clear();
    h.frame->MdiArea()->closeAllSubWindows();
    QTRY_COMPARE(h.frame->ChildFrames().size(), 0);
    h.ui.AnswerPath(CQtText().FromQt(a));
    h.frame->RunCommand(ID_FILE_OPEN);
    QCOMPARE(h.ui.Dialogs().size(), size_t(1));
    QCOMPARE(h.ui.Dialogs()[0].caption, std::string("Открыть"));
    QCOMPARE(h.frame->ChildFrames().size(), 1);

    // A wide text the project's code page cannot hold is kept, and the status bar says so.
    const QString wide = h.dir.filePath("wide.qvrp");
    QVERIFY(QFile::copy(QV_TEST_DATA "/codepages/cp1251-wide.qvrp", wide));
    QVERIFY(h.frame->OpenDocumentFile(wide));
    QVERIFY2(h.frame->StatusPrompt().contains("сохранён в UTF-8"), qPrintable(h.frame->StatusPrompt()));
}

// File "Импорт структуры...": a new untitled, modified project window beside the current
// one, with or without a project open; a refused source opens none.
void MainFrameWebTest::importingAStructureOpensANewProject() {
    Harness h;
    h.ui.AnswerPath(QV_TEST_DATA "/import/markers.txt").AnswerOk();
    h.frame->RunCommand(ID_FILE_IMPORT_STRUCTURE);
    QCOMPARE(h.frame->ChildFrames().size(), 1);
    CQVDoc* first = h.frame->ActiveDocument();
    QVERIFY(first);
    QCOMPARE(first->CurrentMenu.FirstItem->Text, std::string("Home"));

    first->CurrentMenu.FontColor = 0x123456;
    h.ui.AnswerPath(QV_TEST_DATA "/import/four-spaces.txt").AnswerOk();
    h.frame->RunCommand(ID_FILE_IMPORT_STRUCTURE);
    QCOMPARE(h.frame->ChildFrames().size(), 2);
    CQVDoc* made = h.frame->ActiveDocument();
    QVERIFY(made != first);
    QVERIFY(made->IsModified());
    QVERIFY(made->GetPathName().empty());
    QCOMPARE(h.WindowTitles().last(), QString("untitledmenu2*"));
    QCOMPARE(made->CurrentMenu.FontColor, COLORREF(0x123456));
    QCOMPARE(made->CurrentMenu.FirstItem->Next->FirstChild->Url, std::string("laptops.html"));

    h.ui.Clear();
    h.ui.AnswerPath(QV_TEST_DATA "/import/broken-level.csv");
    h.frame->RunCommand(ID_FILE_IMPORT_STRUCTURE);
    QCOMPARE(h.ui.Messages().size(), size_t(1));
    QCOMPARE(h.frame->ChildFrames().size(), 2);
    QCOMPARE(h.frame->ActiveDocument(), made);
}

void MainFrameWebTest::failuresAreReportedAndTheProgramGoesOn() {
    Harness h;
    h.frame->NewDocument();
    // The open dialog runs out of memory: a message, and the program and its window stay.
    h.ui.AnswerWith([](CDialogModel&) -> bool { throw std::bad_alloc(); });
    h.frame->RunCommand(ID_FILE_OPEN);
    QCOMPARE(h.ui.Messages().size(), size_t(1));
    QCOMPARE(h.ui.Messages()[0].text, std::string("Недостаточно памяти для выполнения операции."));
    QCOMPARE(h.ui.Messages()[0].type, unsigned(MB_OK | MB_ICONERROR));
    // A save that fails with something else is told with its reason.
    h.ui.Clear();
    h.ui.AnswerWith([](CDialogModel&) -> bool { throw std::runtime_error("disk on fire"); });
    h.frame->RunCommand(ID_FILE_SAVE_AS);
    QCOMPARE(h.ui.Messages().size(), size_t(1));
    QVERIFY(h.ui.Messages()[0].text.find("disk on fire") != std::string::npos);
    QCOMPARE(h.frame->ChildFrames().size(), 1);
    QVERIFY(h.frame->isVisible());
}

// Every entry of the project menus that opens a dialog, run with its dialog cancelled (and
// every question answered No), leaves the project as it was; none of them brings the
// program down.
void MainFrameWebTest::everyDialogCommandCancelledChangesNothing() {
    Harness h;
    QVERIFY(h.frame->OpenDocumentFile(h.Copy("v4_14.qvrp", "sweep.qvrp")));
    CQVDoc* doc = h.frame->ActiveDocument();
    QVERIFY(doc);
    // Entries that leave the project window, or open something outside the program.
    const std::set<unsigned> leave = {ID_FILE_NEW,        ID_FILE_OPEN,     ID_FILE_CLOSE,   ID_APP_EXIT,
                                      ID_WINDOW_NEW,      ID_HELP_CONTENTS, ID_HELP_WEB,     ID_APP_ABOUT,
                                      ID_WINDOW_CASCADE,  ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE, ID_WINDOW_SPLIT};
    int withDialog = 0;
    for (QAction* top : h.frame->menuBar()->actions()) {
        QList<QAction*> entries = top->menu()->actions();
        for (int i = 0; i < entries.size(); ++i) {
            QAction* a = entries[i];
            if (a->menu()) {
                entries += a->menu()->actions();
                continue;
            }
            const unsigned id = a->data().toUInt();
            if (a->isSeparator() || !a->isVisible() || leave.count(id) ||
                (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST))
                continue;
            h.frame->RefreshCommandStates();
            if (!a->isEnabled()) continue;
            const std::vector<uint8_t> before = CProjectFile::ToBytes(doc->CurrentMenu);
            const std::string undo = doc->UndoLabel();
            const bool modified = doc->IsModified();
            h.ui.Clear();
            a->trigger();
            QCOMPARE(h.frame->ActiveDocument(), doc);
            if (h.ui.Dialogs().empty()) continue;
            ++withDialog;
            QVERIFY2(doc->IsModified() == modified, qPrintable(QString::number(id) + " " + a->text()));
            QVERIFY2(doc->UndoLabel() == undo, qPrintable(QString::number(id) + " " + a->text() + ": " +
                                                         QString::fromStdString(doc->UndoLabel())));
            QVERIFY2(CProjectFile::ToBytes(doc->CurrentMenu) == before, qPrintable(QString::number(id) + " " + a->text()));
        }
    }
    // Most of the project menus are dialogs: the sweep must have met them.
    QVERIFY2(withDialog >= 30, qPrintable(QString::number(withDialog)));
}

void MainFrameWebTest::statusBarPanes() {
    Harness h;
    const QString idle = "Хозяин, я готов к труду и обороне! ;)";
    QCOMPARE(h.frame->StatusPrompt(), idle);
    h.frame->SetStatusPrompt("menu.html");
    QCOMPARE(h.frame->StatusPrompt(), QString("menu.html"));
    h.frame->SetStatusPrompt(QString());
    QCOMPARE(h.frame->StatusPrompt(), idle);
    QStringList panes;
    for (auto lock : {CKeyIndicators::Caps, CKeyIndicators::Num, CKeyIndicators::Scroll})
        panes << h.frame->StatusBar()->IndicatorPane(lock)->text();
    QCOMPARE(panes, (QStringList{"CAP", "NUM", "SCRL"}));

    // The lights as the system tells them: on when any keyboard's is on, unknown without one.
    QTemporaryDir leds;
    auto light = [&](const QString& name, const char* value) {
        QDir(leds.path()).mkpath(name);
        QFile f(leds.filePath(name + "/brightness"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(value);
    };
    light("input3::capslock", "0\n");
    light("input7::capslock", "1\n");
    light("input3::numlock", "0\n");
    CKeyIndicators keys(leds.path());
    QCOMPARE(keys.IsOn(CKeyIndicators::Caps), std::optional<bool>(true));
    QCOMPARE(keys.IsOn(CKeyIndicators::Num), std::optional<bool>(false));
    QCOMPARE(keys.IsOn(CKeyIndicators::Scroll), std::optional<bool>());
}

void MainFrameWebTest::splitterMovesByKeyboard() {
    Harness h;
    h.frame->NewDocument();
    CChildFrame* child = h.frame->ActiveChild();
    QSplitter* splitter = child->Splitter();
    QTRY_VERIFY(splitter->isVisible());
    QCOMPARE(splitter->sizes().first(), 200);

    h.frame->RunCommand(ID_WINDOW_SPLIT);
    QVERIFY(child->IsMovingSplitter());
    QTest::keyClick(child->LeftView(), Qt::Key_Right);
    QTest::keyClick(child->LeftView(), Qt::Key_Right);
    QCOMPARE(splitter->sizes().first(), 216);
    QTest::keyClick(child->LeftView(), Qt::Key_Escape);
    QVERIFY(!child->IsMovingSplitter());
    QCOMPARE(splitter->sizes().first(), 200);

    h.frame->RunCommand(ID_WINDOW_SPLIT);
    QTest::keyClick(child->LeftView(), Qt::Key_Left);
    QTest::keyClick(child->LeftView(), Qt::Key_Return);
    QCOMPARE(splitter->sizes().first(), 192);
    // Keys are the tree's again.
    QVERIFY(!child->IsMovingSplitter());

    // F6 goes from pane to pane.
    h.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.frame.get()));
    child->LeftView()->setFocus();
    QTRY_VERIFY(child->LeftView()->hasFocus());
    h.frame->RunCommand(ID_NEXT_PANE);
    QVERIFY(!child->LeftView()->hasFocus());
    h.frame->RunCommand(ID_PREV_PANE);
    QTRY_VERIFY(child->LeftView()->hasFocus());
}

void MainFrameWebTest::screenshots() {
    Harness h;
    h.frame->move(0, 0);
    h.frame->NewDocument();
    QTest::qWait(1500);
    QVERIFY(h.frame->grab().save(QV_SCREENSHOT_DIR "/main-frame.png"));
    QVERIFY(h.frame->Bar()->grab().save(QV_SCREENSHOT_DIR "/menu-properties-bar.png"));

    // The Edit menu with a step to undo and one to redo.
    h.frame->RunCommand(ID_MENU_ALIGN_RIGHT);
    h.frame->RunCommand(ID_MENU_ALIGN_CENTER);
    h.frame->RunCommand(ID_EDIT_UNDO);
    h.frame->RefreshCommandStates();
    QMenu* edit = Popup(*h.frame, "&Правка");
    QVERIFY(edit);
    QCOMPARE(h.frame->Action(ID_EDIT_REDO)->text(), QString("Redo Align Center\tCtrl+Y"));
    h.frame->menuBar()->setActiveAction(edit->menuAction());
    QTRY_VERIFY(edit->isVisible());
    QTest::qWait(300);
    QVERIFY(h.frame->screen()->grabWindow(0).save(QV_SCREENSHOT_DIR "/main-frame-edit-menu.png"));
    edit->close();
}

void MainFrameWebTest::clipboardKeysMovesAndTheFilterField() {
    Harness h;
    CQVDoc* doc = h.frame->NewDocument();
    QVERIFY(doc);
    CChildFrame* child = h.frame->ActiveChild();
    CLeftView* tree = child->LeftView();
    h.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.frame.get()));
    tree->setFocus();
    QTRY_VERIFY(tree->hasFocus());
    // The new project: Home, Item 1 > (Quorvane, Add subitems here...).
    CMenuItem* home = doc->CurrentMenu.FirstItem;
    doc->SetCurrentItem(home);
    h.frame->RefreshCommandStates();
    QTest::keyClick(tree, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(QString::fromStdString(home->Next->Text), QString("Home"));
    QTest::keyClick(tree, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(QString::fromStdString(doc->CurrentMenu.FirstItem->Next->Text), QString("Item 1"));
    QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QString::fromStdString(h.ui.GetClipboard().text).startsWith("Home\t"));

    // The designer's own clipboard carries both forms; another program's text is read too.
    CDesignerUserInterface designer;
    CClipboardContent content;
    content.itemsJson = R"({"items": [{"Text": "Меню"}]})";
    content.text = "Меню\n";
    designer.SetClipboard(content);
    QCOMPARE(QApplication::clipboard()->text(), QString("Меню\n"));
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(CClipboardContent::kItemsMimeType));
    QCOMPARE(designer.GetClipboard().itemsJson, content.itemsJson);
    QApplication::clipboard()->setText("Other\tx.html");
    QVERIFY(designer.GetClipboard().itemsJson.empty());
    QCOMPARE(designer.GetClipboard().text, std::string("Other\tx.html"));

    // Ctrl+F goes to the search field; Escape empties it and goes back to the tree.
    h.frame->RunCommand(ID_EDIT_FILTER);
    QTRY_VERIFY(child->FilterField()->hasFocus());
    // The field keeps Alt and the arrows: typing there moves no item.
    const std::string firstBefore = doc->CurrentMenu.FirstItem->Text;
    QTest::keyClick(child->FilterField(), Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(child->FilterField(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(doc->CurrentMenu.FirstItem->Text, firstBefore);
    QCOMPARE(CMenuDef::CountTree(doc->CurrentMenu.FirstItem), size_t(5));
    QTest::keyClicks(child->FilterField(), "subitems");
    QCOMPARE(tree->Filter(), QString("subitems"));
    QTest::keyClick(child->FilterField(), Qt::Key_Return);
    QCOMPARE(QString::fromStdString(doc->CurrentMenu.CurrentItem->Text), QString("Add subitems here..."));
    QTest::qWait(200);
    QVERIFY(h.frame->grab().save(QV_SCREENSHOT_DIR "/main-frame-filter.png"));
    QTest::keyClick(child->FilterField(), Qt::Key_Escape);
    QVERIFY(child->FilterField()->text().isEmpty());
    QTRY_VERIFY(tree->hasFocus());
    QVERIFY(tree->Filter().isEmpty());
}

void MainFrameWebTest::keysWorkRightAfterADialogCloses() {
    // Under Xvfb no window manager gives the activation back once a dialog has closed:
    // the program does, so Ctrl+S saves without a click first.
    Harness h(true);
    CDesignerUserInterface ui(h.frame.get());
    CQVDoc* doc = h.frame->OpenDocumentFile(h.Copy("v4_14.qvrp", "menu.qvrp"));
    QVERIFY(doc);
    CLeftView* tree = h.frame->ActiveChild()->LeftView();
    h.frame->activateWindow();
    tree->setFocus();
    QTRY_COMPARE(QApplication::activeWindow(), h.frame.get());
    doc->SetModifiedFlag();

    // A box of the program, then the item dialog of the tree's item, each closed as a
    // person closes it, from inside its own event loop.
    int closed = 0;
    for (unsigned command : {0u, unsigned(ID_EDIT_ITEM_PROPERTIES)}) {
        QTimer::singleShot(300, [&closed] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++closed;
                dialog->reject();
            }
        });
        if (command) h.frame->RunCommand(command);
        else ui.MessageBox("A note", "Quorvane", MB_OK);
        QTRY_COMPARE(QApplication::activeWindow(), h.frame.get());
        QTRY_VERIFY(tree->hasFocus());
    }
    QCOMPARE(closed, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!doc->IsModified());
}

int main(int argc, char** argv) { return CWebTestRun::Exec<MainFrameWebTest>(argc, argv); }

#include "MainFrameWebTest.moc"
