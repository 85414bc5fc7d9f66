/*
 * Holds the command tables of the program and answers lookups by command ID: menu entries, toolbar
 * order, shortcuts, prompts and tooltips. The tables are constants that keep source texts, and
 * translation happens at each lookup, through Translate. Menus are trees of Entry, walked
 * recursively by Find for one ID and by Collect for all of them. AllCommands merges the tables
 * into one sorted list without repeats. A command's menu text, keys and prompt sit in separate
 * tables, so a change to one usually needs a look at the others.
 */
#include "app/CCommandCatalog.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

#include "res/resource.h"

namespace {
// The texts' context in the catalogue: lupdate reads T as QT_TR_NOOP and takes the
// namespace around it for the context, which Translate names.
namespace CCommandTexts {

// The macro only marks the literal for lupdate and leaves it as it is, so the tables hold plain
// const char pointers. They are built during static initialization, before a translator can be
// installed, which is why nothing is translated here. The context string has to equal the one in
// Translate, or the lookups would miss.
#define T(text) QT_TRANSLATE_NOOP("CCommandTexts", text)

using Entry = CCommandCatalog::Entry;

// The ID must not be 0: an entry with a text and ID 0 counts as a popup, so Find and Collect would
// look into its empty list and never see the command.
Entry Cmd(unsigned id, const char* text) { return Entry{id, text, {}}; }
// A default Entry has ID 0 and no text, which is exactly what IsSeparator tests.
Entry Sep() { return Entry{}; }
// A popup is told from a command by its ID 0 and from a separator by its text. Its entries may be
// popups themselves, as with the menu style popup inside the main menu one.
Entry Popup(const char* text, std::vector<Entry> entries) { return Entry{0, text, std::move(entries)}; }

// Each language by its own name, so that a reader finds theirs whichever is shown.
Entry LanguageMenu() {
    // "English" is not wrapped in T, so lupdate does not collect it; translate gives back the
    // source text when the catalogue has no entry for it.
    return Popup(T("&Язык"), {Cmd(ID_VIEW_LANGUAGE_RUSSIAN, T("Русский")), Cmd(ID_VIEW_LANGUAGE_ENGLISH, "English")});
}

// Falls back to the source text when no translation is found, so a text missing from the catalogue
// appears in Russian and not as a blank.
QString Translate(const char* text) { return QCoreApplication::translate("CCommandTexts", text); }

// The menu bar without a document. The part of a text after the tab is only a label for the key;
// the key itself comes from Shortcuts, so changing one means changing both. Each command here also
// stands in kDocumentMenu, sometimes with another text, which lets MenuText search that table
// alone.
const std::vector<Entry> kFrameMenu = {
    Popup(T("&Файл"), {Cmd(ID_FILE_NEW, T("&Новый\tCtrl+N")), Cmd(ID_FILE_OPEN, T("&Открыть...\tCtrl+O")),
                       Cmd(ID_FILE_IMPORT_STRUCTURE, T("Импорт структуры...")), Sep(),
                       Cmd(ID_FILE_MRU_FIRST, T("Последние файлы")), Sep(), Cmd(ID_APP_EXIT, T("&Выход"))}),
    Popup(T("&Вид"), {Cmd(ID_VIEW_TOOLBAR, T("&Панель инструментов")), Cmd(ID_VIEW_STATUS_BAR, T("&Строка состояния")),
                      Cmd(ID_WINDOW_SPLIT, T("&Разделитель")), Cmd(ID_VIEW_MENU_PROPERTIES, T("Свойства Меню")), Sep(),
                      LanguageMenu()}),
    Popup(T("&Помощь"), {Cmd(ID_HELP_CONTENTS, T("Содержание Справки...\tF1")), Sep(),
                         Cmd(ID_HELP_WEB, T("Orvanta в Сети...")),
                         Cmd(ID_APP_ABOUT, T("&О программе Orvanta Quorvane..."))}),
};

// The menu bar with a document. A single & marks the mnemonic letter, while && shows a real
// ampersand, as in the find and replace entry. A command may appear twice: ID_WINDOW_SPLIT is in
// both the view and the window popup. A lookup by ID then returns the first in table order, so the
// order of the popups matters to MenuText as well as to the display.
const std::vector<Entry> kDocumentMenu = {
    Popup(T("&Файл"),
          {Cmd(ID_FILE_NEW, T("&Новый\tCtrl+N")), Cmd(ID_FILE_OPEN, T("&Открыть...\tCtrl+O")),
           Cmd(ID_FILE_CLOSE, T("&Закрыть")), Cmd(ID_FILE_SAVE, T("&Сохранить проект\tCtrl+S")),
           Cmd(ID_FILE_SAVE_AS, T("Сохранить проект &как...")), Sep(),
           Cmd(ID_FILE_EXPORT_JS, T("Экспорт в файл JavaScript...")), Cmd(ID_FILE_EXPORT_MENU, T("Экспорт Меню...")),
           Cmd(ID_FILE_EXPORT_MODERN, T("Экспорт современного меню...")),
           Cmd(ID_FILE_IMPORT_STRUCTURE, T("Импорт структуры...")), Sep(), Cmd(ID_FILE_MRU_FIRST, T("Последние файлы")), Sep(), Cmd(ID_APP_EXIT, T("&Выход"))}),
    Popup(T("&Правка"),
          {Cmd(ID_EDIT_UNDO, T("&Отменить\tCtrl+Z")), Cmd(ID_EDIT_REDO, T("&Вернуть\tCtrl+Y")), Sep(), Cmd(ID_EDIT_CUT, T("Вы&резать\tCtrl+X")),
           Cmd(ID_EDIT_COPY, T("&Копировать\tCtrl+C")), Cmd(ID_EDIT_PASTE, T("Вст&авить\tCtrl+V")),
           Cmd(ID_EDIT_DUPLICATE, T("Ду&блировать\tCtrl+D")), Sep(),
           Cmd(ID_EDIT_INSERT_ITEM, T("&Добавить пункт\tIns")),
           Cmd(ID_EDIT_INSERT_SUBITEM, T("Создать &подменю...")), Cmd(ID_EDIT_DELETE_ITEM, T("&Удалить пункт\tDel")),
           Cmd(ID_EDIT_FIND_REPLACE, T("Найти && &Заменить...")),
           Cmd(ID_EDIT_TOP_ITEM_WIDTH, T("&Ширина элемента...")), Sep(),
           Cmd(ID_EDIT_MOVE_UP, T("Переместить &вверх\tAlt+Up")), Cmd(ID_EDIT_MOVE_DOWN, T("Переместить вн&из\tAlt+Down")),
           Cmd(ID_EDIT_INDENT, T("Уровнем &ниже\tAlt+Right")), Cmd(ID_EDIT_OUTDENT, T("Уровнем в&ыше\tAlt+Left")),
           Cmd(ID_EDIT_FILTER, T("&Фильтр пунктов\tCtrl+F")), Sep(),
           Cmd(ID_EDIT_ITEM_PROPERTIES, T("&Параметры элемента...\tCtrl+Enter")), Sep(),
           Cmd(ID_EDIT_ITEM_ICON, T("&Символ значка...")), Cmd(ID_EDIT_ICON_IMAGE, T("&Изображение значка...")),
           Cmd(ID_EDIT_ITEM_COLOR, T("&Цвет элемента...")), Cmd(ID_EDIT_SUBMENU_OPTIONS, T("&Параметры подменю...")),
           Cmd(ID_EDIT_ITEM_ONCLICK, T("&JavaScript OnClick..."))}),
    Popup(T("&Вид"), {Cmd(ID_VIEW_TOOLBAR, T("&Панель инструментов")), Cmd(ID_VIEW_STATUS_BAR, T("&Строка состояния")),
                      Cmd(ID_WINDOW_SPLIT, T("&Разделитель")), Cmd(ID_VIEW_MENU_PROPERTIES, T("Свойства Меню")), Sep(),
                      Cmd(ID_VIEW_REFRESH, T("Обновить")), Cmd(ID_VIEW_RULERS, T("&Линейки")),
                      Cmd(ID_VIEW_MODERN_PREVIEW, T("Современный просмотр")), Sep(), LanguageMenu()}),
    Popup(T("&Меню"),
          {Cmd(ID_MENU_VIEW_HTML, T("Просмотр HTML кода...")), Cmd(ID_MENU_BASE_URL, T("Выбрать Базовый URL...")),
           Cmd(ID_MENU_EXTRA_HTML, T("Дополнительный HTML код...")), Cmd(ID_MENU_JAVASCRIPT, T("&JavaScript...")),
           Cmd(ID_MENU_COLORS, T("Цвета меню...")), Sep(),
           Cmd(ID_MENU_TYPE_RELATIVE, T("Относительное меню (IE5+ only)")),
           Cmd(ID_MENU_TYPE_FIXED, T("Фиксированное меню (NS4+, IE4+, O6+)")),
           Cmd(ID_MENU_TYPE_STANDARD, T("Стандартное меню (IE4+, NS6+, O6+)")), Sep(),
           Cmd(ID_MENU_OPTIONS, T("Параметры меню...")), Cmd(ID_MENU_IMAGE_DECORATION, T("Оформление изображением...")),
           Cmd(ID_MENU_LANGUAGE, T("Кодировка/Язык...")), Cmd(ID_MENU_PREFIXES, T("Префиксы...")),
           Cmd(ID_MENU_ICONS, T("Значки...")), Cmd(ID_MENU_ID, T("ID Меню...")), Cmd(ID_MENU_ARROWS, T("&Стрелки..."))}),
    Popup(T("&Главное меню"),
          {Popup(T("Стиль Меню"), {Cmd(ID_MENU_STYLE_HORIZONTAL, T("Горизонтальное")),
                                   Cmd(ID_MENU_STYLE_VERTICAL, T("Вертикальное"))}),
           Cmd(ID_MENU_BACK_COLOR, T("&Цвет фона...")), Cmd(ID_MENU_BORDERS, T("&Рамка...")),
           Cmd(ID_MENU_SEPARATOR_COLOR, T("Цвет Разделителя/Стрелки...")),
           Cmd(ID_MENU_TOP_PADDING, T("&Отступ/Интервал...")), Cmd(ID_MENU_TOP_BAR_WIDTH, T("&Ширина главного Меню...")),
           Cmd(ID_MENU_TOP_ITEM_HEIGHT, T("&Высота главного Меню...")), Sep(), Cmd(ID_MENU_FONT, T("&Выбор шрифта...")),
           Cmd(ID_MENU_FONT_COLOR, T("&Цвет шрифта...")), Cmd(ID_MENU_FONT_HIGHLIGHT, T("&Цвет подсветки..."))}),
    Popup(T("&Подменю"),
          {Cmd(ID_SUBMENU_EDIT_COLORS, T("&Выбор цвета")), Cmd(ID_SUBMENU_BACK_COLOR, T("Цвет фона")),
           Cmd(ID_SUBMENU_BORDER_COLOR, T("Цвет рамки")), Cmd(ID_SUBMENU_SPACE_COLOR, T("&Цвет окна")),
           Cmd(ID_SUBMENU_HIGHLIGHT, T("&Подсветка элемента")), Cmd(ID_SUBMENU_PADDING, T("Отступ/Интервал...")), Sep(),
           Cmd(ID_SUBMENU_EDIT_FONT, T("&Настройка шрифта")), Cmd(ID_SUBMENU_FONT, T("&Выбор шрифта...")),
           Cmd(ID_SUBMENU_FONT_COLOR, T("&Цвет шрифта...")), Cmd(ID_SUBMENU_FONT_HIGHLIGHT, T("&Цвет подсветки...")),
           Sep(), Cmd(ID_SUBMENU_WIDTH, T("&Ширина подменю..."))}),
    Popup(T("&Окна"), {Cmd(ID_WINDOW_NEW, T("&Новое Окно")), Cmd(ID_WINDOW_CASCADE, T("&Каскадом")),
                       Cmd(ID_WINDOW_TILE_HORZ, T("&Рядами")), Cmd(ID_WINDOW_ARRANGE, T("&Упорядочить значки")),
                       Cmd(ID_WINDOW_SPLIT, T("&Разделитель"))}),
    Popup(T("&Помощь"), {Cmd(ID_HELP_CONTENTS, T("Справка...\tF1")), Sep(), Cmd(ID_HELP_WEB, T("Orvanta в Сети...")),
                         Cmd(ID_APP_ABOUT, T("&О программе Orvanta Quorvane..."))}),
};

// Each 0 is a ToolbarSeparator between groups, so code that wants commands has to skip the zeros.
// The three ID_MENU_ALIGN commands stand in neither menu: this table is what brings them into
// AllCommands, and MenuText returns an empty string for them.
const std::vector<unsigned> kToolbar = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_EXPORT_JS, ID_FILE_EXPORT_MENU, 0, ID_VIEW_REFRESH, 0,
    ID_EDIT_UNDO, ID_EDIT_REDO, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_DUPLICATE, 0, ID_EDIT_INSERT_ITEM, ID_EDIT_INSERT_SUBITEM, ID_EDIT_ITEM_PROPERTIES, ID_EDIT_DELETE_ITEM,
    ID_MENU_FONT, 0, ID_MENU_STYLE_HORIZONTAL, ID_MENU_STYLE_VERTICAL, 0, ID_MENU_TYPE_RELATIVE, ID_MENU_TYPE_FIXED,
    ID_MENU_TYPE_STANDARD, 0, ID_MENU_OPTIONS, ID_MENU_IMAGE_DECORATION, ID_MENU_COLORS, 0, ID_MENU_ALIGN_LEFT,
    ID_MENU_ALIGN_CENTER, ID_MENU_ALIGN_RIGHT, 0, ID_MENU_TOP_BAR_WIDTH,
};

// The controls of the "Menu Properties" bar that send commands.
const std::vector<unsigned> kBarCommands = {
    IDC_BAR_ITEM_BORDER_SIZE, IDC_BAR_ITEM_BORDER_STYLE, ID_SUBMENU_HIGHLIGHT, ID_SUBMENU_ITEM_BORDER_COLOR,
    IDC_BAR_SPACE_SIZE, ID_SUBMENU_SPACE_COLOR, ID_MENU_FONT_COLOR, ID_MENU_FONT, ID_MENU_FONT_HIGHLIGHT,
    ID_MENU_BACK_COLOR, ID_MENU_BORDERS, IDC_BAR_BORDER_SIZE, IDC_BAR_BORDER_STYLE, IDC_BAR_TOP_PADDING,
    IDC_BAR_SEPARATOR_ON, ID_MENU_SEPARATOR_COLOR, IDC_BAR_SEPARATOR, IDC_BAR_EDIT_FONT, ID_SUBMENU_FONT_COLOR,
    ID_SUBMENU_FONT, ID_SUBMENU_FONT_HIGHLIGHT, IDC_BAR_EDIT_COLORS, ID_SUBMENU_BACK_COLOR, ID_SUBMENU_BORDER_COLOR,
    IDC_BAR_SUBMENU_BORDER_SIZE, IDC_BAR_SUBMENU_BORDER_STYLE,
};

// The string table: the status-bar prompt, then after "\n" the tooltip. The framework's
// own commands carry prompts of the same kind.
const std::map<unsigned, const char*> kStrings = {
    {IDC_BAR_BORDER_SIZE, T("Установить цвет границы меню\nЦвет границы меню")},
    {ID_MENU_FONT, T("Шрифт меню\nШрифт меню")},
    {ID_MENU_FONT_COLOR, T("Шрифт меню\nШрифт меню")},
    {ID_EDIT_INSERT_ITEM, T("Добавить элемент\nДобавить элемент")},
    {ID_EDIT_DELETE_ITEM, T("Удалить элемент\nУдалить элемент")},
    {ID_MENU_SEPARATOR_COLOR, T("Изменить цвет разделителя и стрелки\nЦвет Разделителя/Стрелки")},
    {ID_EDIT_ITEM_PROPERTIES, T("Свойства элемента\nСвойства элемента")},
    {ID_SUBMENU_BACK_COLOR, T("Свойства элемента\nСвойства элемента")},
    {ID_FILE_EXPORT_JS, T("Экспорт файла JavaScript\nЭкспорт JavaScript")},
    {ID_EDIT_INSERT_SUBITEM, T("Создать подменю\nСоздать подменю")},
    {ID_EDIT_INSERT_SUBITEM_ALT, T("Создать подменю\nСоздать подменю")},
    {ID_FILE_EXPORT_MENU, T("Экспорт HTML страницы с Меню\nЭкспорт меню")},
    {ID_FILE_EXPORT_MODERN, T("Экспорт меню как HTML, CSS и небольшого скрипта\nЭкспорт современного меню")},
    {ID_FILE_IMPORT_STRUCTURE, T("Новый проект из навигации страницы, карты сайта, структуры текстом, CSV или JSON\nИмпорт структуры")},
    {ID_VIEW_MODERN_PREVIEW, T("Показать в просмотре современный экспорт меню\nСовременный просмотр")},
    {ID_HELP_WEB, T("Посетить сайт Orvanta")},
    {ID_VIEW_LANGUAGE_RUSSIAN, T("Показывать программу на русском языке со следующего запуска")},
    {ID_VIEW_LANGUAGE_ENGLISH, T("Показывать программу на английском языке со следующего запуска")},
    {ID_VIEW_REFRESH, T("Обновить просмотр HTML\nОбновить")},
    {ID_MENU_STYLE_HORIZONTAL, T("Горизонтальный стиль меню\nГоризонтальный стиль меню")},
    {ID_MENU_STYLE_VERTICAL, T("Вертикальный стиль меню\nВертикальный стиль меню")},
    {ID_MENU_ALIGN_LEFT, T("Выровнять Меню слева\nВыровнять слева")},
    {ID_MENU_ALIGN_RIGHT, T("Выровнять Меню справа\nВыровнять справа")},
    {ID_MENU_ALIGN_CENTER, T("Выровнять Меню по центру\nВыровнять по центру")},
    {ID_MENU_TYPE_FIXED, T("Стиль фиксированного меню (Netscape совместимое)\nФиксированное меню (NS4+, IE4+, O6+)")},
    {ID_MENU_OPTIONS, T("Правка параметров Меню\nПараметры Меню")},
    {ID_MENU_TYPE_RELATIVE, T("Относительное меню макс 1 подменю\nОтносительное меню (только IE5+)")},
    {ID_MENU_IMAGE_DECORATION, T("Установить фоновое изображение\nФоновое изображение")},
    {ID_MENU_PREFIXES, T("Изменить префиксы изображения и URL\nПрефиксы")},
    {ID_MENU_COLORS, T("Выбор цветов Фона и Шрифта\nЦвета Меню")},
    {ID_MENU_TYPE_STANDARD, T("Стандартное меню\nСтандартное меню (IE4+, NS6+, O6+)")},
    {ID_MENU_TOP_BAR_WIDTH, T("Выбор ширины Меню\nШирина Меню")},
    {ID_FILE_NEW, T("Создать новый проект меню\nНовый")},
    {ID_FILE_OPEN, T("Открыть существующий проект\nОткрыть")},
    {ID_FILE_CLOSE, T("Закрыть активный проект\nЗакрыть")},
    {ID_FILE_SAVE, T("Сохранить активный проект\nСохранить")},
    {ID_FILE_SAVE_AS, T("Сохранить активный проект под новым именем\nСохранить как")},
    {ID_FILE_MRU_FIRST, T("Открыть этот проект")},
    {ID_FILE_MRU_FIRST + 1, T("Открыть этот проект")},
    {ID_FILE_MRU_FIRST + 2, T("Открыть этот проект")},
    {ID_FILE_MRU_FIRST + 3, T("Открыть этот проект")},
    {ID_EDIT_UNDO, T("Отменить последнее действие\nОтменить")},
    {ID_EDIT_REDO, T("Вернуть отменённое действие\nВернуть")},
    {ID_EDIT_CUT, T("Перенести выбранный пункт с подпунктами в буфер обмена\nВырезать")},
    {ID_EDIT_COPY, T("Копировать выбранный пункт с подпунктами в буфер обмена\nКопировать")},
    {ID_EDIT_PASTE, T("Вставить пункты или текст из буфера обмена за выбранным пунктом\nВставить")},
    {ID_EDIT_DUPLICATE, T("Вставить копию выбранного пункта с подпунктами за ним\nДублировать")},
    {ID_EDIT_MOVE_UP, T("Переместить пункт выше на его уровне\nПереместить вверх")},
    {ID_EDIT_MOVE_DOWN, T("Переместить пункт ниже на его уровне\nПереместить вниз")},
    {ID_EDIT_INDENT, T("Сделать пункт последним подпунктом пункта над ним\nУровнем ниже")},
    {ID_EDIT_OUTDENT, T("Поставить пункт за его родительским пунктом\nУровнем выше")},
    {ID_EDIT_FILTER, T("Показать только пункты, в тексте или адресе которых есть искомое\nФильтр пунктов")},
    {ID_WINDOW_NEW, T("Открыть ещё одно окно активного проекта\nНовое окно")},
    {ID_WINDOW_ARRANGE, T("Упорядочить значки свёрнутых окон\nУпорядочить значки")},
    {ID_WINDOW_CASCADE, T("Расположить окна каскадом\nКаскадом")},
    {ID_WINDOW_TILE_HORZ, T("Расположить окна рядами, не перекрывая\nРядами")},
    {ID_WINDOW_SPLIT, T("Передвинуть разделитель активного окна стрелками\nРазделитель")},
    {ID_APP_ABOUT, T("Сведения о программе, её версии и авторе\nО программе")},
    {ID_APP_EXIT, T("Выйти из программы, предложив сохранить проекты\nВыход")},
    {ID_NEXT_PANE, T("Перейти в следующую область окна\nСледующая область")},
    {ID_PREV_PANE, T("Вернуться в предыдущую область окна\nПредыдущая область")},
    {ID_VIEW_TOOLBAR, T("Показать или скрыть панель инструментов\nПанель инструментов")},
    {ID_VIEW_STATUS_BAR, T("Показать или скрыть строку состояния\nСтрока состояния")},
    {ID_VIEW_MENU_PROPERTIES, T("Показать или скрыть панель свойств меню\nСвойства Меню")},
};

// Walks the tree depth first and appends the command IDs in menu order. Popups give only their
// contents, as they have no ID of their own, and separators fail both tests. Repeats are kept, and
// ids is added to, not cleared, so that several tables can be gathered in one vector.
void Collect(const std::vector<Entry>& entries, std::vector<unsigned>& ids) {
    for (const Entry& e : entries) {
        if (e.IsPopup()) Collect(e.entries, ids);
        else if (e.id) ids.push_back(e.id);
    }
}

// Depth-first search for the first command with this ID. The pointer leads into the table passed
// in, so it stays valid as long as that table does; for the constant menus that is the whole run.
const Entry* Find(const std::vector<Entry>& entries, unsigned id) {
    for (const Entry& e : entries) {
        if (e.IsPopup()) {
            if (const Entry* found = Find(e.entries, id)) return found;
        } else if (e.id == id) {
            return &e;
        }
    }
    // Reached at each level whose entries do not hold the ID; the caller's loop then goes on with
    // the entry after that popup.
    return nullptr;
}

#undef T

}  // namespace CCommandTexts
using namespace CCommandTexts;
}  // namespace

// A separator has no text and gives an empty string. Nothing is cached, so each call asks the
// translators installed at that moment.
QString CCommandCatalog::Entry::Text() const { return text ? Translate(text) : QString(); }

const std::vector<CCommandCatalog::Entry>& CCommandCatalog::Menu(int resource) {
    // Only FrameMenu selects the short bar; every other value, not just DocumentMenu, gives the
    // document's.
    return resource == FrameMenu ? kFrameMenu : kDocumentMenu;
}

QString CCommandCatalog::MenuText(unsigned id) {
    // ID 0 is kept out because separators carry it too: Find would return the first separator as a
    // match. For a real command the text comes from the document menu, so ID_HELP_CONTENTS gives
    // the shorter of its two texts. The & and the tab with the key label are still in the result,
    // and a caller that wants the bare words has to strip them.
    const Entry* entry = id ? Find(kDocumentMenu, id) : nullptr;
    return entry ? entry->Text() : QString();
}

const std::vector<unsigned>& CCommandCatalog::Toolbar() { return kToolbar; }

// The keys that actually run a command, built anew on each call. The labels in the menu tables are
// not derived from this list. Where there are two keys, the first is the one the menu text shows:
// Ctrl+Y for ID_EDIT_REDO, with Ctrl+Shift+Z as an unlabelled second.
QList<QKeySequence> CCommandCatalog::Shortcuts(unsigned id) {
    switch (id) {
        case ID_FILE_NEW: return {QKeySequence(Qt::CTRL | Qt::Key_N)};
        case ID_FILE_OPEN: return {QKeySequence(Qt::CTRL | Qt::Key_O)};
        case ID_FILE_SAVE: return {QKeySequence(Qt::CTRL | Qt::Key_S)};
        case ID_EDIT_UNDO: return {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)};
        case ID_EDIT_REDO: return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
        case ID_HELP_CONTENTS: return {QKeySequence(Qt::Key_F1)};
        // The two pane commands have no menu entry, so these keys are not announced by any menu
        // label.
        case ID_NEXT_PANE: return {QKeySequence(Qt::Key_F6)};
        case ID_PREV_PANE: return {QKeySequence(Qt::SHIFT | Qt::Key_F6)};
        case ID_EDIT_INSERT_ITEM: return {QKeySequence(Qt::Key_Insert)};
        case ID_EDIT_CUT: return {QKeySequence(Qt::CTRL | Qt::Key_X)};
        case ID_EDIT_COPY: return {QKeySequence(Qt::CTRL | Qt::Key_C)};
        case ID_EDIT_PASTE: return {QKeySequence(Qt::CTRL | Qt::Key_V)};
        case ID_EDIT_DUPLICATE: return {QKeySequence(Qt::CTRL | Qt::Key_D)};
        case ID_EDIT_MOVE_UP: return {QKeySequence(Qt::ALT | Qt::Key_Up)};
        case ID_EDIT_MOVE_DOWN: return {QKeySequence(Qt::ALT | Qt::Key_Down)};
        case ID_EDIT_INDENT: return {QKeySequence(Qt::ALT | Qt::Key_Right)};
        case ID_EDIT_OUTDENT: return {QKeySequence(Qt::ALT | Qt::Key_Left)};
        case ID_EDIT_FILTER: return {QKeySequence(Qt::CTRL | Qt::Key_F)};
        // The main keyboard's Enter and the keypad's.
        case ID_EDIT_ITEM_PROPERTIES:
            return {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)};
        // An empty list means that this table gives the command no key; it is a normal answer, not
        // an error.
        default: return {};
    }
}

// Takes the part before the first line break. For ID_FILE_NEW that is the longer sentence, while
// its short name after the break is left to ToolTip. A text without a break, such as that of
// ID_HELP_WEB, is returned whole.
QString CCommandCatalog::Prompt(unsigned id) {
    const auto it = kStrings.find(id);
    if (it == kStrings.end()) return {};
    // The text is translated before it is split, because the catalogue's key is the whole string.
    // A translation therefore has to keep the line break, or prompt and tooltip would run together
    // in the status bar.
    return Translate(it->second).section(QLatin1Char('\n'), 0, 0);
}

// Takes everything after the first line break. An ID without a string and a string without a break
// both give an empty result, so ID_HELP_WEB has a prompt but no tooltip.
QString CCommandCatalog::ToolTip(unsigned id) {
    const auto it = kStrings.find(id);
    if (it == kStrings.end()) return {};
    const QString text = Translate(it->second);
    return text.contains(QLatin1Char('\n')) ? text.section(QLatin1Char('\n'), 1) : QString();
}

// Gathers the IDs from the menus, the toolbar and the bar, adds those that no table lists, and
// then cleans up. The menus hold only ID_FILE_MRU_FIRST for the recent files; with RecentFileCount
// at 4 the loop adds the three IDs after it. Raising that count extends this list by itself, but
// kStrings names its four recent-file entries one by one and needs new ones by hand.
std::vector<unsigned> CCommandCatalog::AllCommands() {
    std::vector<unsigned> ids;
    Collect(kFrameMenu, ids);
    Collect(kDocumentMenu, ids);
    // This copies the zeros of the toolbar's separators as well; they are taken out below.
    ids.insert(ids.end(), kToolbar.begin(), kToolbar.end());
    // The bar shares some commands with the menus, such as ID_SUBMENU_HIGHLIGHT, and adds others
    // found only here, such as ID_SUBMENU_ITEM_BORDER_COLOR.
    ids.insert(ids.end(), kBarCommands.begin(), kBarCommands.end());
    // The recent files beyond the first, and the panes, which have keys but no entry.
    for (unsigned id = ID_FILE_MRU_FIRST + 1; id < unsigned(ID_FILE_MRU_FIRST + RecentFileCount); ++id) ids.push_back(id);
    ids.push_back(ID_NEXT_PANE);
    ids.push_back(ID_PREV_PANE);
    // std::remove only moves the kept IDs to the front and returns the new end; erase then cuts
    // off the rest.
    ids.erase(std::remove(ids.begin(), ids.end(), 0u), ids.end());
    // std::unique drops only equal neighbours, so the sort has to come first. It also means that
    // the result is in ascending ID order, not in menu order.
    std::sort(ids.begin(), ids.end());
    // ID_FILE_NEW, for one, is collected three times, from both menus and the toolbar, and is left
    // once.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Uses the context "CCommandCatalog", not that of the tables. The literal stands inside the
// translate call, where lupdate finds it without a marker, so it does not go through Translate.
QString CCommandCatalog::MainTitle() { return QCoreApplication::translate("CCommandCatalog", "Orvanta Quorvane Russian Edition"); }

// This text is not in kStrings, so Prompt cannot return it; code that wants the idle message has
// to ask for it here.
QString CCommandCatalog::IdleText() {
    return QCoreApplication::translate("CCommandCatalog", "Хозяин, я готов к труду и обороне! ;)");
}
