#pragma once

// Command, resource, dialog template and control numbers shared by the core, the
// designer and qvrn. The numbers are those the menus, the toolbar, the accelerators
// and the scripts use, so they never change.

// ---- Resources ----------------------------------------------------------------
enum : int {
    IDR_MAINFRAME = 128,        // frame menu, toolbar, accelerators, icon
    IDR_QVRNTYPE = 129,         // document menu, document icon, document strings
    IDB_SPLASH = 138,
    IDB_WELCOME_NEW = 218,
    IDB_WELCOME_OPEN = 219,
    IDB_WELCOME_EXAMPLES = 221,
    IDB_WELCOME_HELP = 222,
    IDB_WELCOME_LAST = 223,
};

// ---- Strings ------------------------------------------------------------------
enum : int {
    IDS_MAIN_TITLE = 128,           // "Orvanta Quorvane Russian Edition"
    AFX_IDS_APP_TITLE = 57344,      // "Quorvane"
    AFX_IDS_IDLEMESSAGE = 57345,
    AFX_IDS_OPENFILE = 61440,       // "Открыть"
};

// ---- Dialog templates ---------------------------------------------------------
enum : int {
    IDD_ABOUTBOX = 100,
    IDD_MENU_PROPERTIES = 128,      // the floating "Menu Properties" bar
    IDD_ITEM = 131,
    IDD_HTML_CODE = 139,
    IDD_BASE_URL = 140,
    IDD_EXTRA_HTML = 144,
    IDD_FIXED_OPTIONS = 145,
    IDD_IMAGE_DECORATION = 146,
    IDD_LANGUAGE = 148,
    IDD_EXPORT_OPTIONS = 150,
    IDD_MENU_COLORS = 151,
    IDD_ICONS = 152,
    IDD_SYMBOL = 153,
    IDD_STANDARD_OPTIONS = 154,
    IDD_FONT = 156,
    IDD_PADDING = 158,
    IDD_COLOR = 159,
    IDD_SUBMENU = 161,
    IDD_MENU_ID = 162,
    IDD_VALUE = 163,
    IDD_BORDERS = 164,
    IDD_FIND_REPLACE = 167,
    IDD_ICON_IMAGE = 168,
    IDD_ARROWS = 169,
    IDD_JAVASCRIPT = 170,
    IDD_TEXT = 171,
    IDD_MODERN_EXPORT = 172,
    IDD_IMPORT_SUMMARY = 173,
    IDD_WELCOME = 216,
    IDD_COLOR_PICKER = 302,
};

// ---- Platform commands --------------------------------------------------------
enum : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_MRU_FIRST = 57616,
    ID_FILE_MRU_LAST = 57631,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_WINDOW_SPLIT = 57653,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// ---- The program's commands ---------------------------------------------------
enum : int {
    // "Главное меню" and the "Шрифт Меню" / "Панель Меню" groups of the bar
    ID_MENU_FONT = 32771,
    ID_MENU_FONT_COLOR = 32772,
    ID_MENU_BACK_COLOR = 32773,
    ID_MENU_FONT_HIGHLIGHT = 32775,
    ID_MENU_SEPARATOR_COLOR = 32778,
    ID_MENU_BORDERS = 1022,
    ID_MENU_TOP_PADDING = 32841,
    ID_MENU_TOP_BAR_WIDTH = 32842,
    ID_MENU_TOP_ITEM_HEIGHT = 32851,
    ID_MENU_STYLE_HORIZONTAL = 32808,
    ID_MENU_STYLE_VERTICAL = 32809,
    ID_MENU_ALIGN_LEFT = 32814,
    ID_MENU_ALIGN_RIGHT = 32815,
    ID_MENU_ALIGN_CENTER = 32817,

    // "Подменю"
    ID_SUBMENU_HIGHLIGHT = 32774,
    ID_SUBMENU_BACK_COLOR = 32780,
    ID_SUBMENU_FONT = 32783,
    ID_SUBMENU_ITEM_BORDER_COLOR = 32789,
    ID_SUBMENU_SPACE_COLOR = 32790,
    ID_SUBMENU_BORDER_COLOR = 32791,
    ID_SUBMENU_PADDING = 32836,
    ID_SUBMENU_EDIT_FONT = 32843,
    ID_SUBMENU_EDIT_COLORS = 32844,
    ID_SUBMENU_WIDTH = 32845,
    ID_SUBMENU_FONT_COLOR = 1005,
    ID_SUBMENU_FONT_HIGHLIGHT = 1024,

    // "Правка"
    ID_EDIT_INSERT_ITEM = 32776,
    ID_EDIT_DELETE_ITEM = 32777,
    ID_EDIT_ITEM_PROPERTIES = 32779,
    ID_EDIT_INSERT_SUBITEM = 32785,
    ID_EDIT_INSERT_SUBITEM_ALT = 32786,    // shares the prompt of 32785 in the string table
    ID_EDIT_ITEM_ICON = 32831,
    ID_EDIT_SUBMENU_OPTIONS = 32837,
    ID_EDIT_ITEM_COLOR = 32846,
    ID_EDIT_FIND_REPLACE = 32847,
    ID_EDIT_TOP_ITEM_WIDTH = 32849,
    ID_EDIT_ICON_IMAGE = 32850,
    ID_EDIT_ITEM_ONCLICK = 32854,
    ID_EDIT_DUPLICATE = 32870,         // a copy of the current item behind it
    ID_EDIT_MOVE_UP = 32871,
    ID_EDIT_MOVE_DOWN = 32872,
    ID_EDIT_INDENT = 32873,            // the last sub item of the item above
    ID_EDIT_OUTDENT = 32874,           // the next item after its parent
    ID_EDIT_FILTER = 32875,            // focuses the tree's search field
    ID_FILE_IMPORT_STRUCTURE = 32876,  // a new project from a site's structure (a page, a sitemap, ...)

    // "Файл"
    ID_FILE_EXPORT_JS = 32781,
    ID_FILE_EXPORT_MENU = 32802,
    ID_FILE_EXPORT_MODERN = 32860,     // the menu as HTML, CSS and a small script

    // "Меню"
    ID_MENU_VIEW_HTML = 32792,
    ID_MENU_BASE_URL = 32793,
    ID_MENU_EXTRA_HTML = 32813,
    ID_MENU_TYPE_FIXED = 32821,
    ID_MENU_OPTIONS = 32822,
    ID_MENU_TYPE_RELATIVE = 32824,
    ID_MENU_IMAGE_DECORATION = 32825,
    ID_MENU_LANGUAGE = 32826,
    ID_MENU_PREFIXES = 32828,
    ID_MENU_COLORS = 32829,
    ID_MENU_ICONS = 32830,
    ID_MENU_TYPE_STANDARD = 32832,
    ID_MENU_ID = 32838,
    ID_MENU_ARROWS = 32852,
    ID_MENU_JAVASCRIPT = 32853,

    // "Вид" and "Помощь"
    ID_HELP_CONTENTS = 32801,
    ID_HELP_WEB = 32804,
    ID_VIEW_REFRESH = 32806,
    ID_VIEW_MENU_PROPERTIES = 32807,   // also the control ID of the "Menu Properties" bar
    ID_VIEW_RULERS = 32855,
    ID_VIEW_MODERN_PREVIEW = 32861,    // the preview shows the modern export
    ID_VIEW_LANGUAGE_RUSSIAN = 32890,  // [Settings] Language, taken at the next start
    ID_VIEW_LANGUAGE_ENGLISH = 32891,
};

// ---- Controls of the "Menu Properties" bar (template 128) ---------------------
enum : int {
    IDC_BAR_BORDER_SIZE = 1011,           // "Панель Меню", "Рамка:"
    IDC_BAR_BORDER_STYLE = 1012,          // "Панель Меню", style
    IDC_BAR_SEPARATOR = 1013,             // "Разделитель/Стрелка", editable combo
    IDC_BAR_ITEM_BORDER_SIZE = 1014,      // "Пункт подменю", "Ширина рамки:"
    IDC_BAR_ITEM_BORDER_STYLE = 1015,     // "Пункт подменю", "Стиль рамки:"
    IDC_BAR_SPACE_SIZE = 1016,            // "Пункт подменю", "Зазор-отступ:"
    IDC_BAR_SUBMENU_BORDER_SIZE = 1017,   // "Подменю", "Ширина рамки:"
    IDC_BAR_SUBMENU_BORDER_STYLE = 1018,  // "Подменю", "Стиль рамки:"
    IDC_BAR_TOP_PADDING = 1019,           // "Панель Меню", "Отступ:"
    IDC_BAR_EDIT_FONT = 1020,             // "Шрифт подменю", check box "Выбрать"
    IDC_BAR_EDIT_COLORS = 1021,           // "Подменю", check box "Выбрать"
    IDC_BAR_SEPARATOR_ON = 1023,          // "Разделитель/Стрелка", check box "ВКЛ"
};

// ---- Controls of the dialogs (numbers are reused from dialog to dialog) -------
enum : int {
    IDC_GRID = 1000,            // symbol picker grid
    IDC_EDIT1 = 1001,
    IDC_EDIT2 = 1002,
    IDC_EDIT3 = 1003,
    IDC_EDIT4 = 1004,
    IDC_EDIT5 = 1005,
    IDC_EDIT6 = 1006,
    IDC_EDIT7 = 1007,
    IDC_EDIT8 = 1008,
    IDC_EDIT9 = 1009,
    IDC_EDIT10 = 1010,
    IDC_SLIDER1 = 1027,
    IDC_SLIDER2 = 1028,
    IDC_SLIDER3 = 1029,
    IDC_BROWSE = 1029,          // "Обзор..." / "Копировать"
    IDC_EDIT_MULTI = 1031,
    IDC_COMBO1 = 1032,
    IDC_CHECK1 = 1033,
    IDC_CHECK2 = 1034,
    IDC_CHECK3 = 1035,
    IDC_CHECK4 = 1036,
    IDC_COMBO2 = 1036,
    IDC_CONTROL1037 = 1037,
    IDC_RADIO1 = 1038,
    IDC_RADIO2 = 1039,
    IDC_FONT_UNDERLINE = 1041,
    IDC_SAMPLE = 1092,
    IDC_FONT_FACE = 1136,
    IDC_FONT_STYLE = 1137,
    IDC_FONT_SIZE = 1138,
    IDC_COLOR_FIELD = 3000,
    IDC_COLOR_BAR = 3001,

    // item dialog (template 131)
    IDC_ITEM_TEXT = 1001,
    IDC_ITEM_LINK = 1002,
    IDC_ITEM_TOOLTIP = 1031,
    IDC_ITEM_TARGET = 1032,
    IDC_ITEM_HTML_CHECK = 1033,
    IDC_ITEM_HTML = 1034,

    // symbol picker (template 153)
    IDC_SYMBOL_NO_ICON = 1033,
    IDC_SYMBOL_FONT = 1032,

    // menu colours dialog (template 151)
    IDC_SWATCH_MENU_COLOR = 1037,
    IDC_SWATCH_BORDER_COLOR = 1038,
    IDC_SWATCH_FONT_COLOR = 1039,
    IDC_SWATCH_FONT_HIGHLIGHT = 1040,
    IDC_SWATCH_SUBMENU_COLOR = 1041,
    IDC_SWATCH_SUBMENU_BORDER_COLOR = 1042,
    IDC_SWATCH_SUBMENU_FONT_COLOR = 1043,
    IDC_SWATCH_SUBMENU_FONT_HIGHLIGHT = 1044,
    IDC_SWATCH_SPACE_COLOR = 1045,
    IDC_SWATCH_ITEM_BORDER_COLOR = 1046,
    IDC_SWATCH_SUBMENU_HIGHLIGHT = 1047,

    // welcome dialog (template 216)
    IDC_WELCOME_NEW = 1184,
    IDC_WELCOME_OPEN = 1186,
    IDC_WELCOME_EXAMPLES = 1187,
    IDC_WELCOME_HELP = 1188,
    IDC_WELCOME_LAST = 1189,
};

// ---- Controls of the menu option dialogs --------------------------------------
enum : int {
    // image decoration (template 146)
    IDC_DECOR_TOP_IMAGE = 1032,
    IDC_DECOR_SUBMENU_IMAGE = 1033,
    IDC_DECOR_UNICODE_ARROWS = 1034,
    IDC_DECOR_ARROW_MODE = 1036,
    // language (template 148)
    IDC_LANGUAGE_CHARSET = 1032,
    IDC_LANGUAGE_DOCTYPE = 1036,
    // menu colours (template 151)
    IDC_COLORS_EDIT_COLORS = 1033,
    IDC_COLORS_EDIT_FONT = 1034,
    IDC_COLORS_CONTRAST = 1094,        // the contrast of the pairs, shown as they change
    // icons (template 152)
    IDC_ICONS_COLUMN_WIDTH = 1001,
    IDC_ICONS_MODE = 1032,
    IDC_ICONS_COLOR = 1037,
    IDC_ICONS_BACK_COLOR = 1038,
    // borders (template 164)
    IDC_BORDERS_FRAME_WIDTH = 1032,
    IDC_BORDERS_CELL_WIDTH = 1033,
    IDC_BORDERS_FRAME_COLOR = 1038,
    IDC_BORDERS_CELL_COLOR = 1039,
    // Fixed options (template 145): the time-out and the auto-hide box
    IDC_FIXED_AUTO_HIDE = 1033,
    IDC_FIXED_TIMEOUT = 1031,
};

// ---- Controls of the colour dialogs (templates 302 and 159) --------------------
enum : int {
    IDC_COLOR_RED_SLIDER = 1027,
    IDC_COLOR_GREEN_SLIDER = 1028,
    IDC_COLOR_BLUE_SLIDER = 1029,
    IDC_COLOR_RED = 1047,
    IDC_COLOR_RED_SPIN = 1048,
    IDC_COLOR_GREEN = 1052,
    IDC_COLOR_GREEN_SPIN = 1053,
    IDC_COLOR_BLUE = 1054,
    IDC_COLOR_BLUE_SPIN = 1055,
    IDC_COLOR_PREVIEW = 1059,
    IDC_COLOR_NAMES = 1065,
    IDC_COLOR_HEX = 1093,
    IDC_COLOR_CONTRAST = 1094,         // the contrast of the pair the colour is part of
    IDC_COLOR_WHEEL = 3000,
    IDC_COLOR_VALUE_BAR = 3001,
};

// ---- Controls of the export dialogs (templates 139 and 150) -------------------
enum : int {
    IDC_HTML_CODE_TEXT = 1001,
    IDC_HTML_CODE_COPY = 1029,
    IDC_HTML_CODE_ABSOLUTE = 1033,
    IDC_HTML_CODE_SAFE = 1034,
    IDC_EXPORT_URL_PREFIX = 1001,
    IDC_EXPORT_IMAGE_PREFIX = 1002,
    IDC_EXPORT_FOR_PREVIEW = 1038,
    IDC_EXPORT_FOR_WEB = 1039,
};

// ---- Controls of the item and submenu dialogs (templates 140 to 171) ----------
enum : int {
    IDC_ITEM_BROWSE = 3,            // "Обзор..." of the item dialog
    IDC_SUBMENU_SHIFT_X = 1001,
    IDC_SUBMENU_SHIFT_Y = 1002,
    IDC_SUBMENU_WIDTH = 1003,
    IDC_SUBMENU_NO_ICONS = 1033,
    IDC_ICON_IMAGE_PATH = 1001,
    IDC_ICON_IMAGE_BROWSE = 1029,
    IDC_ARROW_BACK = 1001,
    IDC_ARROW_FORWARD = 1002,
    IDC_VALUE_EDIT = 1001,
    IDC_VALUE_LIST = 1032,
    IDC_FIND_TEXT = 1001,
    IDC_REPLACE_TEXT = 1002,
    IDC_FIND_IN_LABELS = 1033,
    IDC_FIND_IN_URLS = 1034,
    IDC_FIND_IN_TARGETS = 1035,
    IDC_FIND_IN_TOOLTIPS = 1036,
    IDC_BASE_URL_EDIT = 1001,
    IDC_BASE_URL_BROWSE = 3,        // "Найти файл..."
};

// ---- Item tree resources ------------------------------------------------------
enum : int {
    IDB_TREE_IMAGES = 130,          // four 16 by 16 node pictures
    IDC_DRAG_CURSOR = 142,
    IDR_TREE_CONTEXT = 166,         // popups "Меню", "Подменю", "Меню/Подменю"
    IDS_SWITCH_TO_FIXED = 134,      // the question before a third level is added
};

// Timer of the main frame that ends the splash window.
enum : int { IDT_SPLASH = 2000 };
