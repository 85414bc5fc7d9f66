<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CAboutFace</name>
    <message>
        <source>Дизайнер выпадающих меню для веб-сайтов.</source>
        <translation>A designer of drop-down menus for web sites.</translation>
    </message>
    <message>
        <source>© Orvanta. Все права защищены.</source>
        <translation>© Orvanta. All rights reserved.</translation>
    </message>
    <message>
        <source>Сайт программы:</source>
        <translation>Program web site:</translation>
    </message>
    <message>
        <source>Вопросы и пожелания:</source>
        <translation>Questions and suggestions:</translation>
    </message>
    <message>
        <source>О программе Quorvane</source>
        <translation>About Quorvane</translation>
    </message>
</context>
<context>
    <name>CArrowsFace</name>
    <message>
        <source>Код стрелки назад:</source>
        <translation>Back arrow code:</translation>
    </message>
    <message>
        <source>Код стрелки вперёд:</source>
        <translation>Forward arrow code:</translation>
    </message>
    <message>
        <source>Разрешить *HTML теги</source>
        <translation>Allow *HTML tags</translation>
    </message>
    <message>
        <source>Выбор стрелки</source>
        <translation>Choose Arrows</translation>
    </message>
</context>
<context>
    <name>CAutosave</name>
    <message>
        <source>Quorvane был закрыт без сохранения «%1». Восстановить проект таким, каким он был в последней копии для восстановления?</source>
        <translation>Quorvane was ended without saving &quot;%1&quot;. Restore the project as it was at its last recovery copy?</translation>
    </message>
</context>
<context>
    <name>CBaseUrlFace</name>
    <message>
        <source>Выберите базовый адрес (URL) для вашего меню. Это может быть http:// URL, или вы можете выбрать файл, для которого вы делали меню. Как правило используется URL вашей домашней страницы:</source>
        <translation>Choose the base address (URL) of your menu. It can be an http:// URL, or you can choose the file you made the menu for. Usually it is the URL of your home page:</translation>
    </message>
    <message>
        <source>Базовый URL добавляется перед каждой ссылкой (A HREF) и в пути к изображениям (IMG SRC)</source>
        <translation>The base URL is put before every link (A HREF) and in the paths of the images (IMG SRC)</translation>
    </message>
    <message>
        <source>Найти файл...</source>
        <translation>Find File...</translation>
    </message>
    <message>
        <source>Выбор базового адреса (URL)</source>
        <translation>Choose the Base Address (URL)</translation>
    </message>
</context>
<context>
    <name>CBorderFace</name>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Цвет рамки</source>
        <translation>Border Color</translation>
    </message>
    <message>
        <source>Ширина:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Цвет ячейки</source>
        <translation>Cell Color</translation>
    </message>
    <message>
        <source>Рамка/Окантовка Меню</source>
        <translation>Menu Border/Edging</translation>
    </message>
</context>
<context>
    <name>CChildFrame</name>
    <message>
        <source>Фильтр пунктов (Ctrl+F)</source>
        <translation>Filter items (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>CColorDialogFace</name>
    <message>
        <source>Имя &amp;цвета:</source>
        <translation>Color &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Красный:</source>
        <translation>&amp;Red:</translation>
    </message>
    <message>
        <source>&amp;Зелёный:</source>
        <translation>&amp;Green:</translation>
    </message>
    <message>
        <source>&amp;Синий:</source>
        <translation>&amp;Blue:</translation>
    </message>
    <message>
        <source>К&amp;од цвета: #</source>
        <translation>Color c&amp;ode: #</translation>
    </message>
</context>
<context>
    <name>CColorPickerFace</name>
    <message>
        <source>Прозрачный</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>&amp;Непрозрачность:</source>
        <translation>&amp;Opacity:</translation>
    </message>
</context>
<context>
    <name>CCommandCatalog</name>
    <message>
        <source>Orvanta Quorvane Russian Edition</source>
        <translation>Orvanta Quorvane English Edition</translation>
    </message>
    <message>
        <source>Хозяин, я готов к труду и обороне! ;)</source>
        <translation>Ready when you are, boss! ;)</translation>
    </message>
</context>
<context>
    <name>CCommandTexts</name>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Новый	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Открыть...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>Импорт структуры...</source>
        <translation>&amp;Import Structure...</translation>
    </message>
    <message>
        <source>Последние файлы</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Панель инструментов</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>&amp;Строка состояния</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>&amp;Разделитель</source>
        <translation>S&amp;plit</translation>
    </message>
    <message>
        <source>Свойства Меню</source>
        <translation>Menu Properties</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Содержание Справки...	F1</source>
        <translation>Help &amp;Contents...	F1</translation>
    </message>
    <message>
        <source>Orvanta в Сети...</source>
        <translation>Orvanta on the &amp;Web...</translation>
    </message>
    <message>
        <source>&amp;О программе Orvanta Quorvane...</source>
        <translation>&amp;About Orvanta Quorvane...</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Сохранить проект	Ctrl+S</source>
        <translation>&amp;Save Project	Ctrl+S</translation>
    </message>
    <message>
        <source>Сохранить проект &amp;как...</source>
        <translation>Save Project &amp;As...</translation>
    </message>
    <message>
        <source>Экспорт в файл JavaScript...</source>
        <translation>Export to &amp;JavaScript File...</translation>
    </message>
    <message>
        <source>Экспорт Меню...</source>
        <translation>&amp;Export Menu...</translation>
    </message>
    <message>
        <source>Экспорт современного меню...</source>
        <translation>Export &amp;Modern Menu...</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Отменить	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Вернуть	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>Вы&amp;резать	Ctrl+X</source>
        <translation>Cu&amp;t	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Копировать	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>Вст&amp;авить	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>Ду&amp;блировать	Ctrl+D</source>
        <translation>&amp;Duplicate	Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Добавить пункт	Ins</source>
        <translation>&amp;Insert Item	Ins</translation>
    </message>
    <message>
        <source>Создать &amp;подменю...</source>
        <translation>Create &amp;Submenu...</translation>
    </message>
    <message>
        <source>&amp;Удалить пункт	Del</source>
        <translation>De&amp;lete Item	Del</translation>
    </message>
    <message>
        <source>Найти &amp;&amp; &amp;Заменить...</source>
        <translation>&amp;Find &amp;&amp; Replace...</translation>
    </message>
    <message>
        <source>&amp;Ширина элемента...</source>
        <translation>Item &amp;Width...</translation>
    </message>
    <message>
        <source>Переместить &amp;вверх	Alt+Up</source>
        <translation>Mo&amp;ve Up	Alt+Up</translation>
    </message>
    <message>
        <source>Переместить вн&amp;из	Alt+Down</source>
        <translation>Move D&amp;own	Alt+Down</translation>
    </message>
    <message>
        <source>Уровнем &amp;ниже	Alt+Right</source>
        <translation>Move &amp;In	Alt+Right</translation>
    </message>
    <message>
        <source>Уровнем в&amp;ыше	Alt+Left</source>
        <translation>Move O&amp;ut	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Фильтр пунктов	Ctrl+F</source>
        <translation>Filter Ite&amp;ms	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Параметры элемента...	Ctrl+Enter</source>
        <translation>Item P&amp;roperties...	Ctrl+Enter</translation>
    </message>
    <message>
        <source>&amp;Символ значка...</source>
        <translation>Icon S&amp;ymbol...</translation>
    </message>
    <message>
        <source>&amp;Изображение значка...</source>
        <translation>Icon Ima&amp;ge...</translation>
    </message>
    <message>
        <source>&amp;Цвет элемента...</source>
        <translation>Item &amp;Color...</translation>
    </message>
    <message>
        <source>&amp;Параметры подменю...</source>
        <translation>Su&amp;bmenu Options...</translation>
    </message>
    <message>
        <source>&amp;JavaScript OnClick...</source>
        <translation>&amp;JavaScript OnClick...</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>&amp;Линейки</source>
        <translation>&amp;Rulers</translation>
    </message>
    <message>
        <source>Современный просмотр</source>
        <translation>Modern Preview</translation>
    </message>
    <message>
        <source>&amp;Меню</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>Просмотр HTML кода...</source>
        <translation>View HTML Code...</translation>
    </message>
    <message>
        <source>Выбрать Базовый URL...</source>
        <translation>Choose Base URL...</translation>
    </message>
    <message>
        <source>Дополнительный HTML код...</source>
        <translation>Extra HTML Code...</translation>
    </message>
    <message>
        <source>&amp;JavaScript...</source>
        <translation>&amp;JavaScript...</translation>
    </message>
    <message>
        <source>Цвета меню...</source>
        <translation>Menu Colors...</translation>
    </message>
    <message>
        <source>Относительное меню (IE5+ only)</source>
        <translation>Relative Menu (IE5+ only)</translation>
    </message>
    <message>
        <source>Фиксированное меню (NS4+, IE4+, O6+)</source>
        <translation>Fixed Menu (NS4+, IE4+, O6+)</translation>
    </message>
    <message>
        <source>Стандартное меню (IE4+, NS6+, O6+)</source>
        <translation>Standard Menu (IE4+, NS6+, O6+)</translation>
    </message>
    <message>
        <source>Параметры меню...</source>
        <translation>Menu Options...</translation>
    </message>
    <message>
        <source>Оформление изображением...</source>
        <translation>Image Decoration...</translation>
    </message>
    <message>
        <source>Кодировка/Язык...</source>
        <translation>Charset/Language...</translation>
    </message>
    <message>
        <source>Префиксы...</source>
        <translation>Prefixes...</translation>
    </message>
    <message>
        <source>Значки...</source>
        <translation>Icons...</translation>
    </message>
    <message>
        <source>ID Меню...</source>
        <translation>Menu ID...</translation>
    </message>
    <message>
        <source>&amp;Стрелки...</source>
        <translation>&amp;Arrows...</translation>
    </message>
    <message>
        <source>&amp;Главное меню</source>
        <translation>&amp;Main Menu</translation>
    </message>
    <message>
        <source>Стиль Меню</source>
        <translation>Menu Style</translation>
    </message>
    <message>
        <source>Горизонтальное</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Вертикальное</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>&amp;Цвет фона...</source>
        <translation>&amp;Background Color...</translation>
    </message>
    <message>
        <source>&amp;Рамка...</source>
        <translation>B&amp;order...</translation>
    </message>
    <message>
        <source>Цвет Разделителя/Стрелки...</source>
        <translation>Separator/Arrow Color...</translation>
    </message>
    <message>
        <source>&amp;Отступ/Интервал...</source>
        <translation>&amp;Padding/Spacing...</translation>
    </message>
    <message>
        <source>&amp;Ширина главного Меню...</source>
        <translation>Main Menu &amp;Width...</translation>
    </message>
    <message>
        <source>&amp;Высота главного Меню...</source>
        <translation>Main Menu &amp;Height...</translation>
    </message>
    <message>
        <source>&amp;Выбор шрифта...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>&amp;Цвет шрифта...</source>
        <translation>Font &amp;Color...</translation>
    </message>
    <message>
        <source>&amp;Цвет подсветки...</source>
        <translation>Highlight Co&amp;lor...</translation>
    </message>
    <message>
        <source>&amp;Подменю</source>
        <translation>&amp;Submenu</translation>
    </message>
    <message>
        <source>&amp;Выбор цвета</source>
        <translation>&amp;Edit Colors</translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>Цвет рамки</source>
        <translation>Border Color</translation>
    </message>
    <message>
        <source>&amp;Цвет окна</source>
        <translation>&amp;Space Color</translation>
    </message>
    <message>
        <source>&amp;Подсветка элемента</source>
        <translation>Item &amp;Highlight</translation>
    </message>
    <message>
        <source>Отступ/Интервал...</source>
        <translation>Padding/Spacing...</translation>
    </message>
    <message>
        <source>&amp;Настройка шрифта</source>
        <translation>Edit Fo&amp;nt</translation>
    </message>
    <message>
        <source>&amp;Ширина подменю...</source>
        <translation>Submenu &amp;Width...</translation>
    </message>
    <message>
        <source>&amp;Окна</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Новое Окно</source>
        <translation>&amp;New Window</translation>
    </message>
    <message>
        <source>&amp;Каскадом</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Рядами</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>&amp;Упорядочить значки</source>
        <translation>&amp;Arrange Icons</translation>
    </message>
    <message>
        <source>Справка...	F1</source>
        <translation>Help...	F1</translation>
    </message>
    <message>
        <source>Установить цвет границы меню
Цвет границы меню</source>
        <translation>Set the menu&apos;s border color
Menu border color</translation>
    </message>
    <message>
        <source>Шрифт меню
Шрифт меню</source>
        <translation>Menu font
Menu font</translation>
    </message>
    <message>
        <source>Добавить элемент
Добавить элемент</source>
        <translation>Insert an item
Insert item</translation>
    </message>
    <message>
        <source>Удалить элемент
Удалить элемент</source>
        <translation>Delete the item
Delete item</translation>
    </message>
    <message>
        <source>Изменить цвет разделителя и стрелки
Цвет Разделителя/Стрелки</source>
        <translation>Change the color of the separator and the arrow
Separator/Arrow color</translation>
    </message>
    <message>
        <source>Свойства элемента
Свойства элемента</source>
        <translation>Item properties
Item properties</translation>
    </message>
    <message>
        <source>Экспорт файла JavaScript
Экспорт JavaScript</source>
        <translation>Export a JavaScript file
Export JavaScript</translation>
    </message>
    <message>
        <source>Создать подменю
Создать подменю</source>
        <translation>Create a submenu
Create submenu</translation>
    </message>
    <message>
        <source>Экспорт HTML страницы с Меню
Экспорт меню</source>
        <translation>Export an HTML page with the menu
Export menu</translation>
    </message>
    <message>
        <source>Экспорт меню как HTML, CSS и небольшого скрипта
Экспорт современного меню</source>
        <translation>Export the menu as HTML, CSS and a small script
Export modern menu</translation>
    </message>
    <message>
        <source>Новый проект из навигации страницы, карты сайта, структуры текстом, CSV или JSON
Импорт структуры</source>
        <translation>A new project from a page&apos;s navigation, a sitemap, a text outline, CSV or JSON
Import structure</translation>
    </message>
    <message>
        <source>Показать в просмотре современный экспорт меню
Современный просмотр</source>
        <translation>Show the modern export of the menu in the preview
Modern preview</translation>
    </message>
    <message>
        <source>Посетить сайт Orvanta</source>
        <translation>Visit the Orvanta web site</translation>
    </message>
    <message>
        <source>Показывать программу на русском языке со следующего запуска</source>
        <translation>Show the program in Russian from the next start</translation>
    </message>
    <message>
        <source>Показывать программу на английском языке со следующего запуска</source>
        <translation>Show the program in English from the next start</translation>
    </message>
    <message>
        <source>Обновить просмотр HTML
Обновить</source>
        <translation>Refresh the HTML preview
Refresh</translation>
    </message>
    <message>
        <source>Горизонтальный стиль меню
Горизонтальный стиль меню</source>
        <translation>Horizontal menu style
Horizontal menu style</translation>
    </message>
    <message>
        <source>Вертикальный стиль меню
Вертикальный стиль меню</source>
        <translation>Vertical menu style
Vertical menu style</translation>
    </message>
    <message>
        <source>Выровнять Меню слева
Выровнять слева</source>
        <translation>Align the menu left
Align left</translation>
    </message>
    <message>
        <source>Выровнять Меню справа
Выровнять справа</source>
        <translation>Align the menu right
Align right</translation>
    </message>
    <message>
        <source>Выровнять Меню по центру
Выровнять по центру</source>
        <translation>Center the menu
Center</translation>
    </message>
    <message>
        <source>Стиль фиксированного меню (Netscape совместимое)
Фиксированное меню (NS4+, IE4+, O6+)</source>
        <translation>Fixed menu style (Netscape compatible)
Fixed menu (NS4+, IE4+, O6+)</translation>
    </message>
    <message>
        <source>Правка параметров Меню
Параметры Меню</source>
        <translation>Edit the menu options
Menu options</translation>
    </message>
    <message>
        <source>Относительное меню макс 1 подменю
Относительное меню (только IE5+)</source>
        <translation>Relative menu, at most 1 submenu level
Relative menu (IE5+ only)</translation>
    </message>
    <message>
        <source>Установить фоновое изображение
Фоновое изображение</source>
        <translation>Set a background image
Background image</translation>
    </message>
    <message>
        <source>Изменить префиксы изображения и URL
Префиксы</source>
        <translation>Change the image and URL prefixes
Prefixes</translation>
    </message>
    <message>
        <source>Выбор цветов Фона и Шрифта
Цвета Меню</source>
        <translation>Choose the background and font colors
Menu colors</translation>
    </message>
    <message>
        <source>Стандартное меню
Стандартное меню (IE4+, NS6+, O6+)</source>
        <translation>Standard menu
Standard menu (IE4+, NS6+, O6+)</translation>
    </message>
    <message>
        <source>Выбор ширины Меню
Ширина Меню</source>
        <translation>Choose the menu width
Menu width</translation>
    </message>
    <message>
        <source>Создать новый проект меню
Новый</source>
        <translation>Create a new menu project
New</translation>
    </message>
    <message>
        <source>Открыть существующий проект
Открыть</source>
        <translation>Open an existing project
Open</translation>
    </message>
    <message>
        <source>Закрыть активный проект
Закрыть</source>
        <translation>Close the active project
Close</translation>
    </message>
    <message>
        <source>Сохранить активный проект
Сохранить</source>
        <translation>Save the active project
Save</translation>
    </message>
    <message>
        <source>Сохранить активный проект под новым именем
Сохранить как</source>
        <translation>Save the active project with a new name
Save As</translation>
    </message>
    <message>
        <source>Открыть этот проект</source>
        <translation>Open this project</translation>
    </message>
    <message>
        <source>Отменить последнее действие
Отменить</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message>
        <source>Вернуть отменённое действие
Вернуть</source>
        <translation>Redo the undone action
Redo</translation>
    </message>
    <message>
        <source>Перенести выбранный пункт с подпунктами в буфер обмена
Вырезать</source>
        <translation>Move the selected item with its sub items to the clipboard
Cut</translation>
    </message>
    <message>
        <source>Копировать выбранный пункт с подпунктами в буфер обмена
Копировать</source>
        <translation>Copy the selected item with its sub items to the clipboard
Copy</translation>
    </message>
    <message>
        <source>Вставить пункты или текст из буфера обмена за выбранным пунктом
Вставить</source>
        <translation>Paste items or text from the clipboard after the selected item
Paste</translation>
    </message>
    <message>
        <source>Вставить копию выбранного пункта с подпунктами за ним
Дублировать</source>
        <translation>Insert a copy of the selected item with its sub items after it
Duplicate</translation>
    </message>
    <message>
        <source>Переместить пункт выше на его уровне
Переместить вверх</source>
        <translation>Move the item up within its level
Move up</translation>
    </message>
    <message>
        <source>Переместить пункт ниже на его уровне
Переместить вниз</source>
        <translation>Move the item down within its level
Move down</translation>
    </message>
    <message>
        <source>Сделать пункт последним подпунктом пункта над ним
Уровнем ниже</source>
        <translation>Make the item the last sub item of the item above it
Move in</translation>
    </message>
    <message>
        <source>Поставить пункт за его родительским пунктом
Уровнем выше</source>
        <translation>Put the item after its parent item
Move out</translation>
    </message>
    <message>
        <source>Показать только пункты, в тексте или адресе которых есть искомое
Фильтр пунктов</source>
        <translation>Show only the items whose text or address holds what is sought
Filter items</translation>
    </message>
    <message>
        <source>Открыть ещё одно окно активного проекта
Новое окно</source>
        <translation>Open another window of the active project
New window</translation>
    </message>
    <message>
        <source>Упорядочить значки свёрнутых окон
Упорядочить значки</source>
        <translation>Arrange the icons of minimized windows
Arrange icons</translation>
    </message>
    <message>
        <source>Расположить окна каскадом
Каскадом</source>
        <translation>Arrange the windows so they overlap
Cascade</translation>
    </message>
    <message>
        <source>Расположить окна рядами, не перекрывая
Рядами</source>
        <translation>Arrange the windows side by side, not overlapping
Tile</translation>
    </message>
    <message>
        <source>Передвинуть разделитель активного окна стрелками
Разделитель</source>
        <translation>Move the split of the active window with the arrow keys
Split</translation>
    </message>
    <message>
        <source>Сведения о программе, её версии и авторе
О программе</source>
        <translation>Information about the program, its version and its maker
About</translation>
    </message>
    <message>
        <source>Выйти из программы, предложив сохранить проекты
Выход</source>
        <translation>Quit the program, offering to save the projects
Exit</translation>
    </message>
    <message>
        <source>Перейти в следующую область окна
Следующая область</source>
        <translation>Go to the next pane of the window
Next pane</translation>
    </message>
    <message>
        <source>Вернуться в предыдущую область окна
Предыдущая область</source>
        <translation>Go back to the previous pane of the window
Previous pane</translation>
    </message>
    <message>
        <source>Показать или скрыть панель инструментов
Панель инструментов</source>
        <translation>Show or hide the toolbar
Toolbar</translation>
    </message>
    <message>
        <source>Показать или скрыть строку состояния
Строка состояния</source>
        <translation>Show or hide the status bar
Status bar</translation>
    </message>
    <message>
        <source>Показать или скрыть панель свойств меню
Свойства Меню</source>
        <translation>Show or hide the Menu Properties bar
Menu Properties</translation>
    </message>
</context>
<context>
    <name>CExportOptionsFace</name>
    <message>
        <source>Префикс URL:</source>
        <translation>URL prefix:</translation>
    </message>
    <message>
        <source>Местоположение стиля:</source>
        <translation>Style location:</translation>
    </message>
    <message>
        <source>URL префикс добавляется к каждой ссылке. 
Например: путь к gif картинкам, для украшения (декорирования) Меню.</source>
        <translation>The URL prefix is added to every link. 
For example: the path to the gif pictures that decorate the menu.</translation>
    </message>
    <message>
        <source>Помните, что изображения Меню не будут видны на вашем web сайте, пока Вы не загрузите их и все файлы, в соответствующую папку.</source>
        <translation>Remember that the menu&apos;s images will not show on your web site until you upload them, and all the files, to the matching folder.</translation>
    </message>
    <message>
        <source>Экспортирование для:</source>
        <translation>Export for:</translation>
    </message>
    <message>
        <source>Предпросмотра</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Web сайта</source>
        <translation>Web site</translation>
    </message>
    <message>
        <source>Параметры экспортирования</source>
        <translation>Export Options</translation>
    </message>
</context>
<context>
    <name>CExtraHtmlFace</name>
    <message>
        <source>Quorvane автоматически создаст новую ячейку меню и вставит введенный вами текст.</source>
        <translation>Quorvane will make a new cell of the menu and put the text you enter in it.</translation>
    </message>
    <message>
        <source>Дополнительный HTML код</source>
        <translation>Extra HTML Code</translation>
    </message>
</context>
<context>
    <name>CFindAndReplaceFace</name>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Заменить:</source>
        <translation>Replace:</translation>
    </message>
    <message>
        <source>Ярлыки</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>URL-ссылки</source>
        <translation>URL links</translation>
    </message>
    <message>
        <source>Целевые окна</source>
        <translation>Target windows</translation>
    </message>
    <message>
        <source>Подсказки</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>Поиск &amp; Замена</source>
        <translation>Find &amp; Replace</translation>
    </message>
</context>
<context>
    <name>CFixedOptionsFace</name>
    <message>
        <source>Позиция меню:</source>
        <translation>Menu position:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Размер меню:</source>
        <translation>Menu size:</translation>
    </message>
    <message>
        <source>Высота Меню:</source>
        <translation>Menu height:</translation>
    </message>
    <message>
        <source>Ширина Меню:</source>
        <translation>Menu width:</translation>
    </message>
    <message>
        <source>Ширина подменю:</source>
        <translation>Submenu width:</translation>
    </message>
    <message>
        <source>Высота подменю:</source>
        <translation>Submenu height:</translation>
    </message>
    <message>
        <source>Авто-скрытие</source>
        <translation>Auto-hide</translation>
    </message>
    <message>
        <source>Тайм-аут:</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <source>сек.</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>Смещение подменю:</source>
        <translation>Submenu offset:</translation>
    </message>
    <message>
        <source>dX:</source>
        <translation>dX:</translation>
    </message>
    <message>
        <source>dY:</source>
        <translation>dY:</translation>
    </message>
    <message>
        <source>Сдвиг:</source>
        <translation>Shift:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Свойства фиксированного меню</source>
        <translation>Fixed Menu Properties</translation>
    </message>
</context>
<context>
    <name>CFontFace</name>
    <message>
        <source>Вид шрифта:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Стиль:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>AaBbБбФф</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>Просмотр:</source>
        <translation>Sample:</translation>
    </message>
    <message>
        <source>Подчеркнут</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Тонкий</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>Сверхсветлый</source>
        <translation>Extra Light</translation>
    </message>
    <message>
        <source>Светлый</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Обычный</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Средний</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>Semibold</translation>
    </message>
    <message>
        <source>Жирный</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Сверхжирный</source>
        <translation>Extra Bold</translation>
    </message>
    <message>
        <source>Чёрный</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>%1 курсив</source>
        <translation>%1 Italic</translation>
    </message>
</context>
<context>
    <name>CFrameActions</name>
    <message>
        <source>Панель инструментов</source>
        <translation>Toolbar</translation>
    </message>
</context>
<context>
    <name>CGuardedApplication</name>
    <message>
        <source>Операцию нельзя закончить: не хватает памяти.</source>
        <translation>There is not enough memory to finish the operation.</translation>
    </message>
    <message>
        <source>Операцию остановила неизвестная ошибка.</source>
        <translation>An unknown error stopped the operation.</translation>
    </message>
    <message>
        <source>Операция остановлена: %1</source>
        <translation>The operation stopped: %1</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Справка Orvanta Quorvane</source>
        <translation>Orvanta Quorvane Help</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>CHtmlCodeFace</name>
    <message>
        <source>Для включения меню в страницу, вставьте эти строки в HTML код Вашей страницы:</source>
        <translation>To put the menu in a page, paste these lines into the HTML code of your page:</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Абсолютный путь к файлу *.JS</source>
        <translation>Absolute path to the *.JS file</translation>
    </message>
    <message>
        <source>Если файл .JS сохранён в разных каталогах с вашей HTML страницей, тогда нужно изменить путь к файлу .JS. Перед публикацией страницы в Интернете, проверьте, выгрузили ли вы файл .JS туда, где находятся ваши HTML страницы.</source>
        <translation>If the .JS file is saved in another folder than your HTML page, change the path to the .JS file. Before you publish the page on the Internet, check that you have uploaded the .JS file to where your HTML pages are.</translation>
    </message>
    <message>
        <source>Безопасный браузер (видим в бесскриптовых браузерах)</source>
        <translation>Safe browser (seen in browsers without scripts)</translation>
    </message>
    <message>
        <source>HTML код меню </source>
        <translation>HTML Code of the Menu </translation>
    </message>
</context>
<context>
    <name>CIconImageFace</name>
    <message>
        <source>Местоположение:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Нужно указать полный URL путь к файлу, например http://... или путь в локальной папке C:/myimages/myimage.gif</source>
        <translation>Give the full URL of the file, for example http://..., or a path in a local folder, C:/myimages/myimage.gif</translation>
    </message>
    <message>
        <source>Значок изображения</source>
        <translation>Icon Image</translation>
    </message>
</context>
<context>
    <name>CIconsFace</name>
    <message>
        <source>Ширина колонки:</source>
        <translation>Column width:</translation>
    </message>
    <message>
        <source>Использовать значки:</source>
        <translation>Use icons:</translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>Цвет Значка</source>
        <translation>Icon Color</translation>
    </message>
    <message>
        <source>Значки</source>
        <translation>Icons</translation>
    </message>
</context>
<context>
    <name>CImageDecorationFace</name>
    <message>
        <source>Главное Меню:</source>
        <translation>Main menu:</translation>
    </message>
    <message>
        <source>Подменю:</source>
        <translation>Submenus:</translation>
    </message>
    <message>
        <source>Стрелки:</source>
        <translation>Arrows:</translation>
    </message>
    <message>
        <source>Стрелки Unicode</source>
        <translation>Unicode arrows</translation>
    </message>
    <message>
        <source>Оформление изображением</source>
        <translation>Image Decoration</translation>
    </message>
</context>
<context>
    <name>CImportSummaryFace</name>
    <message>
        <source>Файл:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Найденные пункты:</source>
        <translation>Items found:</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Ссылка</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Стиль нового проекта</source>
        <translation>Style of the new project</translation>
    </message>
    <message>
        <source>Как у текущего проекта</source>
        <translation>As the current project</translation>
    </message>
    <message>
        <source>Как у нового проекта</source>
        <translation>As a new project</translation>
    </message>
    <message>
        <source>(пустой пункт)</source>
        <translation>(empty item)</translation>
    </message>
</context>
<context>
    <name>CItemPropertiesFace</name>
    <message>
        <source>Имя меню:</source>
        <translation>Menu name:</translation>
    </message>
    <message>
        <source>Укажите URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Целевое окно:</source>
        <translation>Target window:</translation>
    </message>
    <message>
        <source>Подсказка:</source>
        <translation>Tooltip:</translation>
    </message>
    <message>
        <source>Произвольный HTML код</source>
        <translation>Free HTML code</translation>
    </message>
    <message>
        <source>Пункт меню</source>
        <translation>Menu Item</translation>
    </message>
</context>
<context>
    <name>CJavaScriptFace</name>
    <message>
        <source>*Добавьте свои пользовательские функции</source>
        <translation>*Add your own functions</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
</context>
<context>
    <name>CLanguageFace</name>
    <message>
        <source>Кодировка:</source>
        <translation>Charset:</translation>
    </message>
    <message>
        <source>DOCTYPE:</source>
        <translation>DOCTYPE:</translation>
    </message>
    <message>
        <source>Язык Меню</source>
        <translation>Menu Language</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>&lt;new&gt;</source>
        <translation>&lt;new&gt;</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Язык программы сменится при следующем запуске Quorvane.</source>
        <translation>The program&apos;s language changes the next time Quorvane starts.</translation>
    </message>
    <message>
        <source>Недостаточно памяти для выполнения операции.</source>
        <translation>Not enough memory to carry out the operation.</translation>
    </message>
    <message>
        <source>Quorvane Projects (*.qvrp)|*.qvrp|Все файлы (*.*)|*.*||</source>
        <translation>Quorvane Projects (*.qvrp)|*.qvrp|All Files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Операция не выполнена: %1</source>
        <translation>The operation failed: %1</translation>
    </message>
</context>
<context>
    <name>CMenuColorsFace</name>
    <message>
        <source>Основное меню</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Цвет меню</source>
        <translation>Menu color</translation>
    </message>
    <message>
        <source>Цвет границы</source>
        <translation>Border color</translation>
    </message>
    <message>
        <source>Цвет шрифта</source>
        <translation>Font color</translation>
    </message>
    <message>
        <source>Подсветка меню</source>
        <translation>Menu highlight</translation>
    </message>
    <message>
        <source>Подменю</source>
        <translation>Submenu</translation>
    </message>
    <message>
        <source>Цвет заливки</source>
        <translation>Fill color</translation>
    </message>
    <message>
        <source>Настройка подменю</source>
        <translation>Edit submenus</translation>
    </message>
    <message>
        <source>Настройка шрифта</source>
        <translation>Edit font</translation>
    </message>
    <message>
        <source>Элемент подменю</source>
        <translation>Submenu item</translation>
    </message>
    <message>
        <source>Цвет выделения</source>
        <translation>Highlight color</translation>
    </message>
    <message>
        <source>Рамка элемента</source>
        <translation>Item border</translation>
    </message>
    <message>
        <source>Цвета меню</source>
        <translation>Menu Colors</translation>
    </message>
</context>
<context>
    <name>CMenuIdFace</name>
    <message>
        <source>ID меню:</source>
        <translation>Menu ID:</translation>
    </message>
    <message>
        <source>ID (номер) Меню</source>
        <translation>Menu ID (Number)</translation>
    </message>
</context>
<context>
    <name>CModernExportFace</name>
    <message>
        <source>Компактное меню уже, пикс.:</source>
        <translation>Compact menu below, px:</translation>
    </message>
    <message>
        <source>Название меню:</source>
        <translation>Menu name:</translation>
    </message>
    <message>
        <source>Пустое название: «Меню» или «Menu» на языке меню.</source>
        <translation>An empty name: «Меню» or «Menu», in the menu&apos;s language.</translation>
    </message>
</context>
<context>
    <name>CPreviewPane</name>
    <message>
        <source>По ширине окна</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Ширина, на которой раскладывается страница предпросмотра</source>
        <translation>The width the preview page is laid out at</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Масштаб предпросмотра: Ctrl+колесо мыши, Ctrl++ и Ctrl+-; Ctrl+0 возвращает 100 %</source>
        <translation>The preview&apos;s zoom: Ctrl+mouse wheel, Ctrl++ and Ctrl+-; Ctrl+0 goes back to 100 %</translation>
    </message>
    <message>
        <source>Ширина:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Увеличить масштаб</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшить масштаб</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Масштаб 100 %</source>
        <translation>Zoom 100 %</translation>
    </message>
</context>
<context>
    <name>CPropertiesBar</name>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Пункт подменю</source>
        <translation>Submenu Item</translation>
    </message>
    <message>
        <source>Ширина рамки:</source>
        <translation>Border width:</translation>
    </message>
    <message>
        <source>Стиль рамки:</source>
        <translation>Border style:</translation>
    </message>
    <message>
        <source>Зазор-отступ:</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>Заливка</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Цвет рамки</source>
        <translation>Border Color</translation>
    </message>
    <message>
        <source>Шрифт Меню</source>
        <translation>Menu Font</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Подсветка</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Панель Меню</source>
        <translation>Menu Bar</translation>
    </message>
    <message>
        <source>Фон</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Рамка:</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>Отступ:</source>
        <translation>Padding:</translation>
    </message>
    <message>
        <source>Разделитель/Стрелка</source>
        <translation>Separator/Arrow</translation>
    </message>
    <message>
        <source>ВКЛ</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Шрифт подменю</source>
        <translation>Submenu Font</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Подменю</source>
        <translation>Submenu</translation>
    </message>
</context>
<context>
    <name>CQVApp</name>
    <message>
        <source>Quorvane не удалось запустить: %1</source>
        <translation>Quorvane could not start: %1</translation>
    </message>
    <message>
        <source>Руководство пользователя %1 не найдено. Переустановите программу, чтобы вернуть его.</source>
        <translation>The user guide %1 is missing. Reinstall the program to get it back.</translation>
    </message>
    <message>
        <source>quorvane: неизвестный параметр %1 пропущен</source>
        <translation>quorvane: unknown option %1 ignored</translation>
    </message>
    <message>
        <source>Использование: quorvane [--new-instance] [ПРОЕКТ.qvrp]
Запускает дизайнер меню и открывает ПРОЕКТ, если он назван. Если у того же
пользователя уже работает дизайнер, ПРОЕКТ открывается в нём; --new-instance
запускает ещё один.
</source>
        <translation>Usage: quorvane [--new-instance] [PROJECT.qvrp]
Starts the menu designer, opening PROJECT when given. While a designer of the
same user runs, PROJECT opens in it instead; --new-instance starts another.
</translation>
    </message>
    <message>
        <source>quorvane: работающий дизайнер не отвечает; этот запускается сам по себе</source>
        <translation>quorvane: the running designer does not answer; this one starts on its own</translation>
    </message>
</context>
<context>
    <name>CQVView</name>
    <message>
        <source>Не удалось обновить предпросмотр: %1</source>
        <translation>The preview could not be refreshed: %1</translation>
    </message>
    <message>
        <source>Относительное меню раскрывает подменю только в Internet Explorer: предпросмотр показывает их, как этот браузер, а другие браузеры покажут лишь верхние пункты.</source>
        <translation>A Relative menu opens its submenus only in Internet Explorer: the preview shows them as that browser does, and other browsers show only the top items.</translation>
    </message>
</context>
<context>
    <name>CSingleInstance</name>
    <message>
        <source>quorvane: %1: %2; следующие запуски откроют свой дизайнер</source>
        <translation>quorvane: %1: %2; later starts open their own designer</translation>
    </message>
</context>
<context>
    <name>CStandardOptionsFace</name>
    <message>
        <source>Сдвиг Меню по оси Y:</source>
        <translation>Menu shift along Y:</translation>
    </message>
    <message>
        <source>Размер меню:</source>
        <translation>Menu size:</translation>
    </message>
    <message>
        <source>Ширина Меню:</source>
        <translation>Menu width:</translation>
    </message>
    <message>
        <source>Ширина подменю:</source>
        <translation>Submenu width:</translation>
    </message>
    <message>
        <source>Высота Меню:</source>
        <translation>Menu height:</translation>
    </message>
    <message>
        <source>Высота подменю:</source>
        <translation>Submenu height:</translation>
    </message>
    <message>
        <source>Сдвиг:</source>
        <translation>Shift:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Параметры Стандартного меню</source>
        <translation>Standard Menu Options</translation>
    </message>
</context>
<context>
    <name>CSubmenuOptionsFace</name>
    <message>
        <source>Смещение</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>по оси X:</source>
        <translation>along X:</translation>
    </message>
    <message>
        <source>по оси Y:</source>
        <translation>along Y:</translation>
    </message>
    <message>
        <source>Ширина подменю:</source>
        <translation>Submenu width:</translation>
    </message>
    <message>
        <source>Нет значков</source>
        <translation>No icons</translation>
    </message>
    <message>
        <source>Смещение будет применено для позиции подменю. </source>
        <translation>The offset is applied to the position of the submenu. </translation>
    </message>
</context>
<context>
    <name>CSymbolFace</name>
    <message>
        <source>Без значков</source>
        <translation>No Icon</translation>
    </message>
    <message>
        <source>Шрифты символов не установлены: показана замена.</source>
        <translation>No symbol fonts are installed: a substitute is shown.</translation>
    </message>
</context>
<context>
    <name>CTemplateDialog</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CTreeContextMenu</name>
    <message>
        <source>Создать &amp;подменю...</source>
        <translation>Create &amp;Submenu...</translation>
    </message>
    <message>
        <source>&amp;Параметры элемента...	Ctrl+Enter</source>
        <translation>Item P&amp;roperties...	Ctrl+Enter</translation>
    </message>
    <message>
        <source>&amp;Цвет элемента...</source>
        <translation>Item &amp;Color...</translation>
    </message>
    <message>
        <source>&amp;Выбор шрифта...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>&amp;Цвет шрифта...</source>
        <translation>Font &amp;Color...</translation>
    </message>
    <message>
        <source>&amp;Цвет подсветки...</source>
        <translation>Highlight Co&amp;lor...</translation>
    </message>
    <message>
        <source>&amp;Ширина элемента...</source>
        <translation>Item &amp;Width...</translation>
    </message>
    <message>
        <source>&amp;Выделение элемента</source>
        <translation>Item &amp;Highlight</translation>
    </message>
    <message>
        <source>&amp;Параметры подменю...</source>
        <translation>Su&amp;bmenu Options...</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Подменю</source>
        <translation>Submenu</translation>
    </message>
    <message>
        <source>Меню/Подменю</source>
        <translation>Menu/Submenu</translation>
    </message>
</context>
<context>
    <name>CValueFace</name>
    <message>
        <source>Введите значение</source>
        <translation>Enter a Value</translation>
    </message>
</context>
<context>
    <name>CValueListFace</name>
    <message>
        <source>Введите значение:</source>
        <translation>Enter a value:</translation>
    </message>
</context>
<context>
    <name>CWelcomeFace</name>
    <message>
        <source>Quorvane собирает выпадающие меню для сайтов. С чего начнём?</source>
        <translation>Quorvane builds drop-down menus for web sites. Where shall we start?</translation>
    </message>
    <message>
        <source>С чего начать...</source>
        <translation>Getting Started...</translation>
    </message>
    <message>
        <source>Хочу всё знать...</source>
        <translation>Tell Me Everything...</translation>
    </message>
    <message>
        <source>Новое пустое меню</source>
        <translation>New Blank Menu</translation>
    </message>
    <message>
        <source>Открыть готовое меню</source>
        <translation>Open an Existing Menu</translation>
    </message>
    <message>
        <source>Открыть последний файл</source>
        <translation>Open Last File</translation>
    </message>
    <message>
        <source>Открыть примеры</source>
        <translation>Open Examples</translation>
    </message>
    <message>
        <source>Открыть Справку </source>
        <translation>Open Help </translation>
    </message>
    <message>
        <source>Добро пожаловать</source>
        <translation>Welcome</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Файл повреждён: проект в нём обрывается раньше своего конца.</source>
        <translation>The file is damaged: the project in it breaks off before its end.</translation>
    </message>
    <message>
        <source>Неподдерживаемый формат файла.</source>
        <translation>Unsupported file format.</translation>
    </message>
    <message>
        <source>Попытка записи в архив, открытый для чтения.</source>
        <translation>An attempt was made to write to an archive opened for reading.</translation>
    </message>
    <message>
        <source>Попытка чтения из архива, открытого для записи.</source>
        <translation>An attempt was made to read from an archive opened for writing.</translation>
    </message>
    <message>
        <source>При чтении файла произошла непредвиденная ошибка.</source>
        <translation>An unexpected error occurred while reading the file.</translation>
    </message>
    <message>
        <source>%1 не найден.</source>
        <translation>%1 was not found.</translation>
    </message>
    <message>
        <source>%1 содержит неверный путь.</source>
        <translation>%1 contains an invalid path.</translation>
    </message>
    <message>
        <source>%1 не может быть открыт, поскольку открыто слишком много файлов.</source>
        <translation>%1 could not be opened because there are too many open files.</translation>
    </message>
    <message>
        <source>Доступ к %1 был отклонен.</source>
        <translation>Access to %1 was denied.</translation>
    </message>
    <message>
        <source>С %1 связан неверный дескриптор файла.</source>
        <translation>An invalid file handle was associated with %1.</translation>
    </message>
    <message>
        <source>%1 не может быть удален, поскольку является текущим каталогом.</source>
        <translation>%1 could not be removed because it is the current folder.</translation>
    </message>
    <message>
        <source>%1 не может быть создан, поскольку каталог полон.</source>
        <translation>%1 could not be created because the folder is full.</translation>
    </message>
    <message>
        <source>Ошибка позиционирования в %1</source>
        <translation>A seek failed on %1</translation>
    </message>
    <message>
        <source>При обращении к %1 произошла аппаратная ошибка ввода-вывода.</source>
        <translation>A hardware input/output error occurred while accessing %1.</translation>
    </message>
    <message>
        <source>При обращении к %1 произошло нарушение совместного доступа.</source>
        <translation>A sharing violation occurred while accessing %1.</translation>
    </message>
    <message>
        <source>При обращении к %1 произошло нарушение блокировки.</source>
        <translation>A locking violation occurred while accessing %1.</translation>
    </message>
    <message>
        <source>Диск переполнен при обращении к %1.</source>
        <translation>The disk was full while accessing %1.</translation>
    </message>
    <message>
        <source>Попытка обращения к %1 за его концом.</source>
        <translation>An attempt was made to access %1 past its end.</translation>
    </message>
    <message>
        <source>При обращении к %1 произошла непредвиденная ошибка.</source>
        <translation>An unexpected error occurred while accessing %1.</translation>
    </message>
    <message>
        <source>Размер %1 превысил предел размера файлов, установленный для программы.</source>
        <translation>The size of %1 exceeded the file size limit set for the program.</translation>
    </message>
    <message>
        <source>безымянный файл</source>
        <translation>an unnamed file</translation>
    </message>
    <message>
        <source>%1 — плохо читается</source>
        <translation>%1 — hard to read</translation>
    </message>
    <message>
        <source>%1 — плохо читается, нужно от %2</source>
        <translation>%1 — hard to read, %2 is needed</translation>
    </message>
    <message>
        <source>Основное меню</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Подсветка меню</source>
        <translation>Menu highlight</translation>
    </message>
    <message>
        <source>Подменю</source>
        <translation>Submenu</translation>
    </message>
    <message>
        <source>Выделение подменю</source>
        <translation>Submenu highlight</translation>
    </message>
    <message>
        <source>%1: контраст %2</source>
        <translation>%1: contrast %2</translation>
    </message>
    <message>
        <source>Контраст %1</source>
        <translation>Contrast %1</translation>
    </message>
    <message>
        <source>Контраст текста и фона (читается от %1):</source>
        <translation>Contrast of text and background (readable from %1):</translation>
    </message>
    <message>
        <source>Импорт структуры</source>
        <translation>Import Structure</translation>
    </message>
    <message>
        <source>Пунктов: %1, уровней: %2</source>
        <translation>Items: %1, levels: %2</translation>
    </message>
    <message>
        <source>Пунктов: %1, уровней: %2; глубже третьего уровня было %3, они перенесены на третий</source>
        <translation>Items: %1, levels: %2; %3 were deeper than the third level and were moved into the third</translation>
    </message>
    <message>
        <source>Не взято: %1</source>
        <translation>Left out: %1</translation>
    </message>
    <message>
        <source>Ничего не отброшено.</source>
        <translation>Nothing was left out.</translation>
    </message>
    <message>
        <source>Структура сайта (*.html;*.htm;*.xml;*.txt;*.md;*.csv;*.json)|*.html;*.htm;*.xml;*.txt;*.md;*.csv;*.json|Страница HTML (*.html;*.htm)|*.html;*.htm|Карта сайта XML (*.xml)|*.xml|Структура текстом (*.txt;*.md)|*.txt;*.md|Таблица CSV (*.csv)|*.csv|JSON (*.json)|*.json|Все файлы (*.*)|*.*||</source>
        <translation>Site Structure (*.html;*.htm;*.xml;*.txt;*.md;*.csv;*.json)|*.html;*.htm;*.xml;*.txt;*.md;*.csv;*.json|HTML Page (*.html;*.htm)|*.html;*.htm|XML Sitemap (*.xml)|*.xml|Text Outline (*.txt;*.md)|*.txt;*.md|CSV Table (*.csv)|*.csv|JSON (*.json)|*.json|All Files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Структуру из файла %1 импортировать нельзя:
%2</source>
        <translation>The structure of the file %1 cannot be imported:
%2</translation>
    </message>
    <message>
        <source>Выберите файл.</source>
        <translation>Choose a file.</translation>
    </message>
    <message>
        <source>%1
Файл не найден.
Проверьте правильность имени файла.</source>
        <translation>%1
File not found.
Check that the file name is right.</translation>
    </message>
    <message>
        <source>Фиксированное меню изменено для добавления под-подпунктов. </source>
        <translation>The menu is changed to a Fixed menu to add sub-sub items. </translation>
    </message>
    <message>
        <source>Недостаточно памяти для выполнения операции.</source>
        <translation>Not enough memory to carry out the operation.</translation>
    </message>
    <message>
        <source>Операция не выполнена: %1</source>
        <translation>The operation failed: %1</translation>
    </message>
    <message>
        <source>Файл %1 изменён другой программой после того, как проект был открыт или сохранён.
Заменить его?

«Нет» оставит тот файл как есть; проект можно сохранить в другой файл командой «Сохранить как».</source>
        <translation>The file %1 was changed by another program after the project was opened or saved.
Replace it?

“No” leaves that file as it is; the project can be saved to another file with “Save As”.</translation>
    </message>
    <message>
        <source>Файл %1 изменён другой программой.
Загрузить его заново?</source>
        <translation>The file %1 was changed by another program.
Load it again?</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Сохранить изменения в %1?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>О программе Quorvane</source>
        <translation>About Quorvane</translation>
    </message>
    <message>
        <source>Выбор стрелки</source>
        <translation>Choose Arrows</translation>
    </message>
    <message>
        <source>Выбор базового адреса (URL)</source>
        <translation>Choose the Base Address (URL)</translation>
    </message>
    <message>
        <source>Рамка/Окантовка Меню</source>
        <translation>Menu Border/Edging</translation>
    </message>
    <message>
        <source>Пожалуйста, введите целое число.</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>Пожалуйста, введите положительное целое число.</source>
        <translation>Please enter a positive whole number.</translation>
    </message>
    <message>
        <source>Пожалуйста, введите номер.</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <source>Пожалуйста, введите целое число между %1 и %2.</source>
        <translation>Please enter a whole number between %1 and %2.</translation>
    </message>
    <message>
        <source>Пожалуйста, введите номер между %1 и %2.</source>
        <translation>Please enter a number between %1 and %2.</translation>
    </message>
    <message>
        <source>Параметры экспортирования</source>
        <translation>Export Options</translation>
    </message>
    <message>
        <source>Дополнительный HTML код</source>
        <translation>Extra HTML Code</translation>
    </message>
    <message>
        <source>Поиск &amp; Замена</source>
        <translation>Find &amp; Replace</translation>
    </message>
    <message>
        <source>Свойства фиксированного меню</source>
        <translation>Fixed Menu Properties</translation>
    </message>
    <message>
        <source>Шрифта с таким именем не существует. Выберите шрифт из списка шрифтов.</source>
        <translation>There is no font of that name. Choose a font from the list of fonts.</translation>
    </message>
    <message>
        <source>Выбор Шрифта</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>HTML код меню </source>
        <translation>HTML Code of the Menu </translation>
    </message>
    <message>
        <source>Значок изображения</source>
        <translation>Icon Image</translation>
    </message>
    <message>
        <source>Нет значков</source>
        <translation>No icons</translation>
    </message>
    <message>
        <source>Только верхнее меню</source>
        <translation>Top menu only</translation>
    </message>
    <message>
        <source>Только подменю</source>
        <translation>Submenus only</translation>
    </message>
    <message>
        <source>Все меню</source>
        <translation>All menus</translation>
    </message>
    <message>
        <source>Значки</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Нет изображений</source>
        <translation>No images</translation>
    </message>
    <message>
        <source>3D тип</source>
        <translation>3D type</translation>
    </message>
    <message>
        <source>Плоский тип </source>
        <translation>Flat type </translation>
    </message>
    <message>
        <source>Кнопки</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Горизонтальный градиент</source>
        <translation>Horizontal gradient</translation>
    </message>
    <message>
        <source>3D Полоса</source>
        <translation>3D bar</translation>
    </message>
    <message>
        <source>Текстура 1</source>
        <translation>Texture 1</translation>
    </message>
    <message>
        <source>Кабинет файла 2</source>
        <translation>File cabinet 2</translation>
    </message>
    <message>
        <source>Текстура 2</source>
        <translation>Texture 2</translation>
    </message>
    <message>
        <source>Текстура 3</source>
        <translation>Texture 3</translation>
    </message>
    <message>
        <source>Кнопки 2</source>
        <translation>Buttons 2</translation>
    </message>
    <message>
        <source>Кнопки 3</source>
        <translation>Buttons 3</translation>
    </message>
    <message>
        <source>Стеклянная полоса</source>
        <translation>Glass bar</translation>
    </message>
    <message>
        <source>Нет стрелок</source>
        <translation>No arrows</translation>
    </message>
    <message>
        <source>Оформление изображением</source>
        <translation>Image Decoration</translation>
    </message>
    <message>
        <source>Пункт меню</source>
        <translation>Menu Item</translation>
    </message>
    <message>
        <source>Кодировка по умолчанию</source>
        <translation>Default charset</translation>
    </message>
    <message>
        <source>Арабская (windows-1256)</source>
        <translation>Arabic (windows-1256)</translation>
    </message>
    <message>
        <source>Балтийская (windows-1257)</source>
        <translation>Baltic (windows-1257)</translation>
    </message>
    <message>
        <source>Центрально-Европейская (windows-1250)</source>
        <translation>Central European (windows-1250)</translation>
    </message>
    <message>
        <source>Кириллица (windows-1251)</source>
        <translation>Cyrillic (windows-1251)</translation>
    </message>
    <message>
        <source>Греческая (windows-1253)</source>
        <translation>Greek (windows-1253)</translation>
    </message>
    <message>
        <source>Еврейская (windows-1255)</source>
        <translation>Hebrew (windows-1255)</translation>
    </message>
    <message>
        <source>Турецкая (windows-1254)</source>
        <translation>Turkish (windows-1254)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Язык Меню</source>
        <translation>Menu Language</translation>
    </message>
    <message>
        <source>Цвета меню</source>
        <translation>Menu Colors</translation>
    </message>
    <message>
        <source>Используйте уникальные ID меню, чтобы разместить на сайте несколько разных меню.</source>
        <translation>Use a unique menu ID to put several different menus on one site.</translation>
    </message>
    <message>
        <source>ID меню может содержать только латинские буквы, цифры и знак подчёркивания &quot;_&quot;.</source>
        <translation>A menu ID can hold only Latin letters, digits and the underscore &quot;_&quot;.</translation>
    </message>
    <message>
        <source>ID (номер) Меню</source>
        <translation>Menu ID (Number)</translation>
    </message>
    <message>
        <source>Экспорт современного меню</source>
        <translation>Export Modern Menu</translation>
    </message>
    <message>
        <source>Параметры Стандартного меню</source>
        <translation>Standard Menu Options</translation>
    </message>
    <message>
        <source>Выбор символа</source>
        <translation>Choose a Symbol</translation>
    </message>
    <message>
        <source>Добро пожаловать</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Диалог «%1» (шаблон %2) нельзя показать: у дизайнера нет для него окна.</source>
        <translation>The dialog “%1” (template %2) cannot be shown: the designer has no window for it.</translation>
    </message>
    <message>
        <source>Файла %1 нет.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>Не удалось запустить программу, чтобы открыть %1.</source>
        <translation>No program could be started to open %1.</translation>
    </message>
    <message>
        <source>В этом файле слишком много пунктов, чтобы его прочитать: %1, тогда как в файле его размера их может быть не больше %2.</source>
        <translation>This file holds too many items to be read: %1, where a file of its size may hold at most %2.</translation>
    </message>
    <message>
        <source>Пункты из буфера обмена не читаются: %1</source>
        <translation>The items on the clipboard cannot be read: %1</translation>
    </message>
    <message>
        <source>Пункты из буфера обмена нельзя вставить: %1</source>
        <translation>The items on the clipboard cannot be pasted: %1</translation>
    </message>
    <message>
        <source>Текст из буфера обмена нельзя вставить: %1</source>
        <translation>The text on the clipboard cannot be pasted: %1</translation>
    </message>
    <message>
        <source>В буфере обмена нет ни пунктов, ни текста, из которого их можно сделать.</source>
        <translation>The clipboard holds no items and no text to make items of.</translation>
    </message>
    <message>
        <source>Пункты нельзя вставить сюда: %1.</source>
        <translation>The items cannot be pasted here: %1.</translation>
    </message>
    <message>
        <source>Пункт некуда переместить.</source>
        <translation>There is no place to move the item to.</translation>
    </message>
    <message>
        <source>Пункт нельзя переместить в его собственные подпункты.</source>
        <translation>An item cannot be moved into its own sub items.</translation>
    </message>
    <message>
        <source>Пункт нельзя переместить сюда: %1.</source>
        <translation>The item cannot be moved there: %1.</translation>
    </message>
    <message>
        <source>третий уровень пунктов есть только у фиксированного меню</source>
        <translation>only a Fixed menu has a third level of items</translation>
    </message>
    <message>
        <source>в меню не больше трёх уровней пунктов</source>
        <translation>a menu has at most three levels of items</translation>
    </message>
    <message>
        <source>Страница HTML (*.html;*.htm)|*.html;*htm||</source>
        <translation>HTML Page (*.html;*.htm)|*.html;*htm||</translation>
    </message>
    <message>
        <source>Экспортировать современное меню как</source>
        <translation>Export Modern Menu As</translation>
    </message>
    <message>
        <source>Кодовая страница %1 неизвестна.</source>
        <translation>The code page %1 is unknown.</translation>
    </message>
    <message>
        <source>В тексте «%1...» есть байт %2, которого нет в UTF-8.</source>
        <translation>The text &quot;%1...&quot; holds the byte %2, which is not UTF-8.</translation>
    </message>
    <message>
        <source>Символ «%1» (%2) текста «%3» нельзя записать в кодировке %4.</source>
        <translation>The character &quot;%1&quot; (%2) of the text &quot;%3&quot; cannot be written in %4.</translation>
    </message>
    <message>
        <source>строка %1: кавычка внутри поля, которое начинается не с кавычки</source>
        <translation>line %1: a quote inside a field that does not start with one</translation>
    </message>
    <message>
        <source>строка %1: поле в кавычках не закрыто до конца файла</source>
        <translation>line %1: a quoted field is not closed before the end of the file</translation>
    </message>
    <message>
        <source>в файле нет строки заголовка</source>
        <translation>the file holds no header row</translation>
    </message>
    <message>
        <source>строка 1: в строке заголовка нет столбца text или path (level,text,url,target,tooltip)</source>
        <translation>line 1: the header row names no text or path column (level,text,url,target,tooltip)</translation>
    </message>
    <message>
        <source>%1 столбец (%2)</source>
        <translation>%1 column (%2)</translation>
    </message>
    <message>
        <source>%1 столбца (%2)</source>
        <translation>%1 columns (%2)</translation>
    </message>
    <message>
        <source>%1 столбцов (%2)</source>
        <translation>%1 columns (%2)</translation>
    </message>
    <message>
        <source>строка %1: путь пуст</source>
        <translation>line %1: the path is empty</translation>
    </message>
    <message>
        <source>строка %1: уровень «%2» — не число от 1 и выше</source>
        <translation>line %1: the level &quot;%2&quot; is no number from 1 up</translation>
    </message>
    <message>
        <source>строка %1: уровень %2 идёт после уровня %3 без уровней между ними</source>
        <translation>line %1: level %2 follows level %3 without the levels between</translation>
    </message>
    <message>
        <source>--select: «%1» — не селектор из тегов, #id и .классов через пробел</source>
        <translation>--select: &quot;%1&quot; is no selector of tags, #ids and .classes joined by blanks</translation>
    </message>
    <message>
        <source>--select: селектор пуст</source>
        <translation>--select: the selector is empty</translation>
    </message>
    <message>
        <source>страница объявляет кодировку utf-8, но в ней есть байты не в UTF-8</source>
        <translation>the page declares utf-8 but holds bytes that are not UTF-8</translation>
    </message>
    <message>
        <source>страница объявляет неизвестную кодировку «%1»</source>
        <translation>the page declares the unknown charset &quot;%1&quot;</translation>
    </message>
    <message>
        <source>в странице есть байты, которые не складываются в текст её кодировки %1</source>
        <translation>the page holds bytes that are no text of its charset %1</translation>
    </message>
    <message>
        <source>страницу не удалось разобрать</source>
        <translation>the page could not be parsed</translation>
    </message>
    <message>
        <source>--select: ни один элемент страницы не подходит под «%1»</source>
        <translation>--select: no element of the page matches &quot;%1&quot;</translation>
    </message>
    <message>
        <source>на странице нет ни &lt;nav&gt;, ни списка ссылок</source>
        <translation>the page has no &lt;nav&gt; and no list of links</translation>
    </message>
    <message>
        <source>%1 ссылка навигации рядом с первой ссылкой пункта или вне её списков</source>
        <translation>%1 link of the navigation beside an item&apos;s first link or outside its lists</translation>
    </message>
    <message>
        <source>%1 ссылки навигации рядом с первой ссылкой пункта или вне её списков</source>
        <translation>%1 links of the navigation beside an item&apos;s first link or outside its lists</translation>
    </message>
    <message>
        <source>%1 ссылок навигации рядом с первой ссылкой пункта или вне её списков</source>
        <translation>%1 links of the navigation beside an item&apos;s first link or outside its lists</translation>
    </message>
    <message>
        <source>строка %1: в &lt;%2&gt; нет ссылок</source>
        <translation>line %1: &lt;%2&gt; holds no links</translation>
    </message>
    <message>
        <source>непонятно, что это за тег</source>
        <translation>Could not determine tag type</translation>
    </message>
    <message>
        <source>ошибка в объявлении документа или в инструкции обработки</source>
        <translation>Error parsing document declaration/processing instruction</translation>
    </message>
    <message>
        <source>ошибка в комментарии</source>
        <translation>Error parsing comment</translation>
    </message>
    <message>
        <source>ошибка в разделе CDATA</source>
        <translation>Error parsing CDATA section</translation>
    </message>
    <message>
        <source>ошибка в объявлении типа документа</source>
        <translation>Error parsing document type declaration</translation>
    </message>
    <message>
        <source>ошибка в тексте между тегами</source>
        <translation>Error parsing PCDATA section</translation>
    </message>
    <message>
        <source>ошибка в открывающем теге</source>
        <translation>Error parsing start element tag</translation>
    </message>
    <message>
        <source>ошибка в атрибуте</source>
        <translation>Error parsing element attribute</translation>
    </message>
    <message>
        <source>ошибка в закрывающем теге</source>
        <translation>Error parsing end element tag</translation>
    </message>
    <message>
        <source>открывающий и закрывающий теги не совпадают</source>
        <translation>Start-end tags mismatch</translation>
    </message>
    <message>
        <source>в документе нет ни одного элемента</source>
        <translation>No document element found</translation>
    </message>
    <message>
        <source>ошибка XML: %1</source>
        <translation>XML error: %1</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>строка %1: &lt;%2&gt; — не &lt;urlset&gt; и не &lt;sitemapindex&gt;</source>
        <translation>line %1: &lt;%2&gt; is neither a &lt;urlset&gt; nor a &lt;sitemapindex&gt;</translation>
    </message>
    <message>
        <source>строка %1: в &lt;%2&gt; нет &lt;loc&gt;</source>
        <translation>line %1: &lt;%2&gt; has no &lt;loc&gt;</translation>
    </message>
    <message>
        <source>строка %1: индекс карт сайта внутри индекса</source>
        <translation>line %1: a sitemap index inside an index</translation>
    </message>
    <message>
        <source>%1 карта сайта, которую индекс называет ещё раз (каждая читается однажды)</source>
        <translation>%1 sitemap the index names again (each is read once)</translation>
    </message>
    <message>
        <source>%1 карты сайта, которые индекс называет ещё раз (каждая читается однажды)</source>
        <translation>%1 sitemaps the index names again (each is read once)</translation>
    </message>
    <message>
        <source>%1 карт сайта, которые индекс называет ещё раз (каждая читается однажды)</source>
        <translation>%1 sitemaps the index names again (each is read once)</translation>
    </message>
    <message>
        <source>страница не в кодировке UTF-8</source>
        <translation>the html file is not UTF-8</translation>
    </message>
    <message>
        <source>карта сайта не в кодировке UTF-8</source>
        <translation>the sitemap file is not UTF-8</translation>
    </message>
    <message>
        <source>текст структуры не в кодировке UTF-8</source>
        <translation>the outline file is not UTF-8</translation>
    </message>
    <message>
        <source>файл CSV не в кодировке UTF-8</source>
        <translation>the csv file is not UTF-8</translation>
    </message>
    <message>
        <source>файл JSON не в кодировке UTF-8</source>
        <translation>the json file is not UTF-8</translation>
    </message>
    <message>
        <source>на странице нет пунктов</source>
        <translation>the html holds no items</translation>
    </message>
    <message>
        <source>в карте сайта нет пунктов</source>
        <translation>the sitemap holds no items</translation>
    </message>
    <message>
        <source>в тексте структуры нет пунктов</source>
        <translation>the outline holds no items</translation>
    </message>
    <message>
        <source>в файле CSV нет пунктов</source>
        <translation>the csv holds no items</translation>
    </message>
    <message>
        <source>в файле JSON нет пунктов</source>
        <translation>the json holds no items</translation>
    </message>
    <message>
        <source>карту сайта %1 из индекса нельзя прочитать рядом с ним</source>
        <translation>the sitemap %1 of the index cannot be read beside it</translation>
    </message>
    <message>
        <source>файл нельзя прочитать: %1</source>
        <translation>the file cannot be read: %1</translation>
    </message>
    <message>
        <source>%1 пункт глубже третьего уровня перенесён на третий уровень</source>
        <translation>%1 item below the third level became an item of the third level</translation>
    </message>
    <message>
        <source>%1 пункта глубже третьего уровня перенесены на третий уровень</source>
        <translation>%1 items below the third level became items of the third level</translation>
    </message>
    <message>
        <source>%1 пунктов глубже третьего уровня перенесены на третий уровень</source>
        <translation>%1 items below the third level became items of the third level</translation>
    </message>
    <message>
        <source>%1 пункт на %2 уровне</source>
        <translation>%1 item on %2 level</translation>
    </message>
    <message>
        <source>%1 пункта на %2 уровне</source>
        <translation>%1 items on %2 level</translation>
    </message>
    <message>
        <source>%1 пунктов на %2 уровне</source>
        <translation>%1 items on %2 level</translation>
    </message>
    <message>
        <source>%1 пункт на %2 уровнях</source>
        <translation>%1 item on %2 levels</translation>
    </message>
    <message>
        <source>%1 пункта на %2 уровнях</source>
        <translation>%1 items on %2 levels</translation>
    </message>
    <message>
        <source>%1 пунктов на %2 уровнях</source>
        <translation>%1 items on %2 levels</translation>
    </message>
    <message>
        <source>не взято: %1</source>
        <translation>left out: %1</translation>
    </message>
    <message>
        <source>Записывает файл проекта (версия 4.14) из JSON в формате qvrn dump (IN может быть -,
тогда stdin). Пропущенные ключи получают значения, с которых начинается запись меню
(MenuType 0, относительное меню; ArrowStyle 0), а не те, что дают qvrn new и
«Файл &gt; Новый» (MenuType 2, ArrowStyle 65538): чтобы сохранить их, начните с qvrn dump
нового проекта. Цвета можно задавать и как &quot;#RRGGBB&quot; или &quot;none&quot;. С --code-page CP
(или auto — кодовая страница по Charset проекта) тексты переводятся из UTF-8 в эту
кодовую страницу; символ, которого в ней нет, останавливает сборку, и ничего не
записывается.
</source>
        <translation>Writes a project file (version 4.14) from JSON in the format of qvrn dump (IN may be -
for stdin). Keys left out take the values the menu record starts with (MenuType 0, a
Relative menu; ArrowStyle 0), not those qvrn new and File New give (MenuType 2,
ArrowStyle 65538): start from qvrn dump of a new project to keep those. Colours may
also be given as &quot;#RRGGBB&quot; or &quot;none&quot;. With --code-page CP (or auto, the code page of
the project&apos;s Charset) texts are taken from UTF-8 into that code page; a character it
cannot hold stops the build with nothing written.
</translation>
    </message>
    <message>
        <source>ожидаются IN.json и OUT.qvrp</source>
        <translation>expected IN.json and OUT.qvrp</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>не удаётся открыть %1: программа, которая его откроет (xdg-open), не найдена</source>
        <translation>cannot open %1: no program to open it (xdg-open) was found</translation>
    </message>
    <message>
        <source>не удаётся открыть %1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>Записывает проект (любой версии) в виде JSON: строку его версии, все значения меню и
дерево пунктов. Вывод идёт в stdout, если не задан -o. С --code-page CP (кодовая
страница, например windows-1251, или auto — собственная страница проекта) тексты
показываются через неё.
</source>
        <translation>Writes the project (any version) as JSON: its version string, every menu value and
the item tree. Output goes to stdout unless -o is given. With --code-page CP (a code
page such as windows-1251, or auto for the project&apos;s own) texts are shown through it.
</translation>
    </message>
    <message>
        <source>после -o нужно имя файла</source>
        <translation>-o needs a file name</translation>
    </message>
    <message>
        <source>слишком много аргументов</source>
        <translation>too many arguments</translation>
    </message>
    <message>
        <source>не указан файл проекта</source>
        <translation>no project file given</translation>
    </message>
    <message>
        <source>Экспорт HTML страницы дизайнера: записывает страницу OUT (.html добавляется, когда у OUT
нет расширения), рядом с ней скрипт того же имени с .js, тонированные картинки
оформления и локальные картинки значков пунктов, и печатает отчёт. Три параметра
отвечают диалогу параметров экспортирования, который показывается, только пока
используется оформление: --for-web 1 экспортирует для веб-сайта (меню, настроенное для
предпросмотра, получает &quot;/&quot; префиксом картинок), 0 — для предпросмотра (без префикса
картинок); префиксы берутся только для веб-сайта. Они сохраняются в меню так, как их
сохраняет дизайнер, но файл проекта не записывается. --open открывает страницу в
браузере пользователя. --styles DIR берёт картинки из DIR. Картинка значка никогда не
копируется поверх уже существующего файла; та, что не копируется, называется в stderr
как предупреждение, и экспорт продолжается (статус 0, или 1 с qvrn --strict).
</source>
        <translation>The designer&apos;s HTML page export: writes the page OUT (.html is added when OUT has no
extension), the script of the same name with .js beside it, the tinted decoration
pictures and the items&apos; local icon pictures, and prints the report. The three options
answer the export options dialog, which is shown only while decoration is in use:
--for-web 1 exports for a web site (a menu that was set for the preview gets &quot;/&quot; as
its image prefix), 0 for the preview (no image prefix); the prefixes are taken for a
web site only. They are stored in the menu as the designer stores them, but the
project file is not written. --open opens the page in the user&apos;s browser. --styles
DIR takes the pictures from DIR. An icon picture is never copied over a file already
there; one that cannot be copied is named on stderr as a warning and the export goes on
(status 0, or 1 with qvrn --strict).
</translation>
    </message>
    <message>
        <source>--for-web принимает 0 или 1</source>
        <translation>--for-web takes 0 or 1</translation>
    </message>
    <message>
        <source>после --styles нужна папка</source>
        <translation>--styles needs a folder</translation>
    </message>
    <message>
        <source>ожидаются PROJECT.qvrp и OUT</source>
        <translation>expected PROJECT.qvrp and OUT</translation>
    </message>
    <message>
        <source>параметры экспортирования действуют, только пока используется оформление; они не применены</source>
        <translation>the export options apply only while decoration is in use; they were not used</translation>
    </message>
    <message>
        <source>префиксы действуют только при экспорте для веб-сайта (--for-web 1); они не применены</source>
        <translation>the prefixes apply only to an export for a web site (--for-web 1); they were not used</translation>
    </message>
    <message>
        <source>Экспорт JavaScript дизайнера: записывает скрипт меню в OUT (.js добавляется, когда у OUT
нет расширения), а пока используется оформление, — и тонированные картинки оформления
рядом с ним. Затем печатает отчёт об экспорте (только с оформлением) и код для вставки
в страницы. --absolute ссылается на скрипт по полному пути, --safe добавляет список
для браузеров без скриптов. --styles DIR берёт картинки из DIR.
</source>
        <translation>The designer&apos;s JavaScript export: writes the menu script to OUT (.js is added when OUT
has no extension) and, while decoration is in use, the tinted decoration pictures
beside it. Then prints the export report (only with decoration) and the code to paste
into pages. --absolute refers to the script by its full path, --safe adds the list
for browsers without scripts. --styles DIR takes the pictures from DIR.
</translation>
    </message>
    <message>
        <source>Современный экспорт: записывает меню как страницу OUT (.html добавляется, когда у OUT
нет расширения) с &lt;nav&gt; из вложенных списков, где каждая ссылка есть в HTML, рядом с ней
таблицу стилей OUT.css и скрипт OUT.js (загружаемый с defer), тонированные картинки
оформления и локальные картинки значков пунктов, и печатает отчёт. --fragment
записывает только &lt;nav&gt; для вставки в страницу и печатает строки для её head.
--compact-below PX сворачивает меню за кнопку меню в окнах уже PX пикселей (0: никогда;
по умолчанию — настройка дизайнера, 600). --label TEXT называет меню для экранных
чтецов и на его кнопке (по умолчанию — настройка дизайнера, иначе &quot;Меню&quot; для русского
меню и &quot;Menu&quot; для остальных); двум меню на одной странице нужны свои имена. --styles
DIR берёт картинки из DIR.
</source>
        <translation>The modern export: writes the menu as a page OUT (.html is added when OUT has no
extension) holding a &lt;nav&gt; of nested lists with every link in the HTML, the style
sheet OUT.css and the script OUT.js (loaded with defer) beside it, the tinted
decoration pictures and the items&apos; local icon pictures, and prints the report.
--fragment writes only the &lt;nav&gt; to paste into a page, and prints the lines for the
page&apos;s head. --compact-below PX folds the menu behind a menu button in windows
narrower than PX pixels (0: never; the default is the designer&apos;s setting, 600).
--label TEXT names the menu for screen readers and on its menu button (the default is
the designer&apos;s setting, else &quot;Меню&quot; for a Russian menu and &quot;Menu&quot; for others); two
menus on one page need names of their own. --styles DIR takes the pictures from DIR.
</translation>
    </message>
    <message>
        <source>--compact-below принимает ширину в пикселях от 0 до %1, а не %2</source>
        <translation>--compact-below takes a width in pixels from 0 to %1, not %2</translation>
    </message>
    <message>
        <source>ожидаются PROJECT.qvrp и OUT.html</source>
        <translation>expected PROJECT.qvrp and OUT.html</translation>
    </message>
    <message>
        <source>Вставьте эти строки в head страницы, которая показывает меню:</source>
        <translation>Put these lines into the head of the page that shows the menu:</translation>
    </message>
    <message>
        <source>Делает новый проект OUT из структуры сайта: навигации HTML страницы (первого &lt;nav&gt;,
иначе самого большого списка ссылок, или элемента, который --select называет тегами,
#id и .классами через пробел), sitemap.xml или индекса карт сайта из локальных файлов,
структуры текстом (пункт в строке, уровни табуляциями или пробелами, маркеры &quot;-&quot;/&quot;*&quot;,
URL после табуляции или &quot; | &quot;), CSV со строкой заголовков (level,text,url,target,tooltip в
любом порядке, или столбец пути &quot;Products/Laptops&quot;) или JSON в формате qvrn dump. Вид
источника узнаётся по содержимому, если --from его не называет. Стиль берётся из --style
PROJECT.qvrp, иначе как у «Файл &gt; Новый». Пункты ниже третьего уровня становятся
пунктами третьего уровня. Тексты переводятся в кодовую страницу проекта (--code-page CP
называет другую); символ, которого в ней нет, останавливает импорт с указанием его
строки, и ничего не записывается. Отчёт считает пункты, уровни и то, что пропущено.
</source>
        <translation>Makes a new project OUT from the structure of a site: the navigation of an HTML page
(the first &lt;nav&gt;, else the largest list of links, or the element --select names with
tags, #ids and .classes joined by blanks), a sitemap.xml or a sitemap index of local
files, an outline (one item a line, levels by tabs or spaces, &quot;-&quot;/&quot;*&quot; markers, a URL
after a tab or &quot; | &quot;), CSV with a header row (level,text,url,target,tooltip in any order,
or a path column &quot;Products/Laptops&quot;), or JSON in the format of qvrn dump. The kind is
told by the content unless --from names it. The style is that of --style PROJECT.qvrp,
else File New&apos;s. Items below the third level become items of the third level. Texts go
into the project&apos;s code page (--code-page CP to name another); a character it cannot
hold stops the import with its line, and nothing is written. The report counts the
items and levels and what was left out.
</translation>
    </message>
    <message>
        <source>ожидаются SOURCE и OUT.qvrp</source>
        <translation>expected SOURCE and OUT.qvrp</translation>
    </message>
    <message>
        <source>--from принимает html, sitemap, outline, csv или json, а не %1</source>
        <translation>--from takes html, sitemap, outline, csv or json, not %1</translation>
    </message>
    <message>
        <source>Записывает новый проект таким, каким его делает «Файл &gt; Новый» дизайнера (версия 4.14):
стиль по умолчанию из профиля пользователя, стандартное меню и пункты по умолчанию.
OUT без расширения получает .qvrp. Профиль только читается и никогда не записывается.
</source>
        <translation>Writes a new project as the designer&apos;s File New makes it (version 4.14): the style
defaults of the user&apos;s profile, a Standard menu and the default items. OUT without
an extension gets .qvrp. The profile is read, never written.
</translation>
    </message>
    <message>
        <source>ожидается OUT.qvrp</source>
        <translation>expected OUT.qvrp</translation>
    </message>
    <message>
        <source>-o указан дважды</source>
        <translation>-o given twice</translation>
    </message>
    <message>
        <source>Записывает страницу предпросмотра проекта (любой версии) такой, какой её показывает
предпросмотр дизайнера, с завершающими &quot;&lt;/body&gt;&lt;/html&gt;&quot;; --rulers даёт ей фон с
линейками. Картинки, которые она называет, не копируются. Вывод идёт в stdout байт в
байт, если не задан -o; OUT без расширения получает &quot;.html&quot;.
</source>
        <translation>Writes the preview page of the project (any version), as the designer&apos;s preview shows
it, with its closing &quot;&lt;/body&gt;&lt;/html&gt;&quot;; --rulers gives it the rulers background. The
pictures it names are not copied. Output goes to stdout, byte for byte, unless -o is
given; an OUT without extension gets &quot;.html&quot;.
</translation>
    </message>
    <message>
        <source>новый проект, как его делает «Файл &gt; Новый»</source>
        <translation>a new project, as File New makes it</translation>
    </message>
    <message>
        <source>проект в виде JSON</source>
        <translation>the project as JSON</translation>
    </message>
    <message>
        <source>файл проекта из JSON в формате dump</source>
        <translation>a project file from JSON in the dump format</translation>
    </message>
    <message>
        <source>читает любую версию, записывает новейшую</source>
        <translation>read any version, write the newest</translation>
    </message>
    <message>
        <source>скрипт меню (режим экспорта или режим предпросмотра)</source>
        <translation>the menu script (export mode, or preview mode)</translation>
    </message>
    <message>
        <source>страница предпросмотра</source>
        <translation>the preview page</translation>
    </message>
    <message>
        <source>экспорт JavaScript и код для вставки</source>
        <translation>the JavaScript export and the code to paste</translation>
    </message>
    <message>
        <source>экспорт HTML страницы</source>
        <translation>the HTML page export</translation>
    </message>
    <message>
        <source>меню как HTML, CSS и небольшой скрипт</source>
        <translation>the menu as HTML, CSS and a small script</translation>
    </message>
    <message>
        <source>новый проект из навигации страницы, карты сайта,
структуры текстом, CSV или JSON</source>
        <translation>a new project from a page&apos;s navigation, a sitemap,
an outline, CSV or JSON</translation>
    </message>
    <message>
        <source>выполняет команды дизайнера над проектом</source>
        <translation>runs designer commands on the project</translation>
    </message>
    <message>
        <source>использование: qvrn COMMAND [ARGS]
               qvrn COMMAND --help
               qvrn --help | --version
               qvrn --strict COMMAND [ARGS]   (--strict может стоять и после команды)

Собирает, проверяет, преобразует и экспортирует проекты меню Quorvane (.qvrp)
точно так же, как дизайнер. Вывод идёт в stdout, если не задан -o; сообщения идут в
stderr, а файл, который не удалось прочитать или записать, — в виде
&quot;qvrn COMMAND: PATH: сообщение&quot;.

Команды:
</source>
        <translation>usage: qvrn COMMAND [ARGS]
       qvrn COMMAND --help
       qvrn --help | --version
       qvrn --strict COMMAND [ARGS]   (--strict may also follow the command)

Builds, checks, converts and exports Quorvane menu projects (.qvrp), exactly as the
designer does. Output goes to stdout unless -o is given; messages go to stderr, a
file that could not be read or written as &quot;qvrn COMMAND: PATH: message&quot;.

Commands:
</translation>
    </message>
    <message>
        <source>
Код завершения: 0 — готово, 1 — проект не удалось прочитать или файл не удалось
записать, 2 — ошибка вызова. Предупреждение в stderr (картинка значка, которую не
удалось скопировать, текст, оставленный в UTF-8, неприменённый параметр) оставляет
код 0; с --strict, для сборочных конвейеров, любое предупреждение делает его 1.
</source>
        <translation>
Exit status: 0 done, 1 a project could not be read or a file could not be written,
2 a usage error. A warning on stderr (an icon picture that could not be copied, a
text kept as UTF-8, an option that did not apply) leaves the status 0; with --strict,
for build pipelines, any warning makes it 1.
</translation>
    </message>
    <message>
        <source>qvrn %1 (%2), записывает файлы проектов %3</source>
        <translation>qvrn %1 (%2), writes project files %3</translation>
    </message>
    <message>
        <source>памяти не хватило</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»
Список команд даёт «qvrn --help».</source>
        <translation>unknown command &apos;%1&apos;
Run &apos;qvrn --help&apos; for the list of commands.</translation>
    </message>
    <message>
        <source>Читает файл проекта любой версии и записывает его как версию 4.14, так, как его
сохраняет дизайнер. OUT может быть самим PROJECT: он заменяется, только когда новый
файл записан целиком.
</source>
        <translation>Reads a project file of any version and writes it as version 4.14, as the designer
saves it. OUT may be PROJECT itself; it is replaced only once the new file is complete.
</translation>
    </message>
    <message>
        <source>ожидаются PROJECT.qvrp и OUT.qvrp</source>
        <translation>expected PROJECT.qvrp and OUT.qvrp</translation>
    </message>
    <message>
        <source>  Скрипт — это массив шагов JSON, которые выполняются по порядку:
    {&quot;select&quot;: PATH}              делает текущим пункт по пути PATH ([1, 0]: первый
                                   подпункт второго верхнего пункта); [] не делает
                                   текущим никакой
    {&quot;command&quot;: ID, &quot;answers&quot;: [...]}  выполняет команду дизайнера; ответы по порядку
                                   идут её диалогам ({&quot;ok&quot;: true, &quot;1001&quot;: ...}) и окнам
                                   сообщений ({&quot;button&quot;: &quot;yes&quot;}); элементы панелей
                                   принимают &quot;index&quot;, &quot;text&quot;, &quot;event&quot; или &quot;checked&quot;
    {&quot;command&quot;: 57643}             Отменить; {&quot;command&quot;: 57644} Повторить
    {&quot;query&quot;: ID}                  печатает состояние команды, не выполняя её
    {&quot;move&quot;: [FROM, ONTO]}         перетаскивает пункт FROM на пункт ONTO
    {&quot;rename&quot;: [PATH, TEXT]}       переименовывает пункт на месте
    {&quot;create&quot;: [PARENT, TEXT]}     набирает TEXT поверх &quot;&lt;new&gt;&quot; уровня под PARENT
    {&quot;paste-text&quot;: &quot;Text\tURL\n  Sub item&quot;}  вставляет текст как из другой программы
  Копировать (57634), Вырезать (57635) и Вставить (57637) пользуются собственным буфером
  обмена выполнения, общим для его шагов.
  Каждый шаг печатает одну строку JSON: что он показал, &quot;undo&quot; и &quot;undoEnabled&quot;, &quot;redo&quot; и
  &quot;redoEnabled&quot; (подписи следующих «Отменить» и «Повторить»), &quot;modified&quot;, подсказки
  представлениям и путь текущего пункта. С -o проект затем сохраняется.
</source>
        <translation>  The script is a JSON array of steps, run in order:
    {&quot;select&quot;: PATH}              makes the item at PATH ([1, 0]: first sub item of the second
                                   top item) current; [] makes none current
    {&quot;command&quot;: ID, &quot;answers&quot;: [...]}  runs a designer command; the answers go in order to
                                   its dialogs ({&quot;ok&quot;: true, &quot;1001&quot;: ...}) and message boxes
                                   ({&quot;button&quot;: &quot;yes&quot;}); bar controls take &quot;index&quot;, &quot;text&quot;,
                                   &quot;event&quot; or &quot;checked&quot;
    {&quot;command&quot;: 57643}             Undo; {&quot;command&quot;: 57644} Redo
    {&quot;query&quot;: ID}                  prints the command&apos;s state without running it
    {&quot;move&quot;: [FROM, ONTO]}         drags the item at FROM onto the item at ONTO
    {&quot;rename&quot;: [PATH, TEXT]}       renames an item in place
    {&quot;create&quot;: [PARENT, TEXT]}     types TEXT over the &quot;&lt;new&gt;&quot; of the level under PARENT
    {&quot;paste-text&quot;: &quot;Text\tURL\n  Sub item&quot;}  pastes text as from another program
  Copy (57634), Cut (57635) and Paste (57637) use a clipboard of the run&apos;s own, which its
  steps share.
  Each step prints one JSON line: what it showed, &quot;undo&quot; and &quot;undoEnabled&quot;, &quot;redo&quot; and
  &quot;redoEnabled&quot; (the labels of the next Undo and Redo), &quot;modified&quot;, the view hints and the
  current item&apos;s path. With -o the project is then saved.
</translation>
    </message>
    <message>
        <source>шаг %1</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>%1: команда — это число от 1 до 65535</source>
        <translation>%1: a command is a number from 1 to 65535</translation>
    </message>
    <message>
        <source>скрипт должен быть массивом шагов JSON</source>
        <translation>the script must be a JSON array of steps</translation>
    </message>
    <message>
        <source>%1: шаг должен быть объектом</source>
        <translation>%1: a step must be an object</translation>
    </message>
    <message>
        <source>%1: select принимает массив индексов</source>
        <translation>%1: select takes an array of indices</translation>
    </message>
    <message>
        <source>%1: select принимает индексы от 0 и больше</source>
        <translation>%1: select takes indices of 0 or more</translation>
    </message>
    <message>
        <source>%1: move принимает два пути пунктов, [FROM, ONTO]</source>
        <translation>%1: move takes two item paths, [FROM, ONTO]</translation>
    </message>
    <message>
        <source>%1: paste-text принимает текст</source>
        <translation>%1: paste-text takes a text</translation>
    </message>
    <message>
        <source>%1: %2 принимает путь пункта и текст</source>
        <translation>%1: %2 takes an item path and a text</translation>
    </message>
    <message>
        <source>%1: answers должен быть массивом</source>
        <translation>%1: answers must be an array</translation>
    </message>
    <message>
        <source>%1: каждый ответ должен быть объектом</source>
        <translation>%1: every answer must be an object</translation>
    </message>
    <message>
        <source>%1: index должен быть целым числом</source>
        <translation>%1: index must be a whole number</translation>
    </message>
    <message>
        <source>%1: %2 должен быть текстом</source>
        <translation>%1: %2 must be a text</translation>
    </message>
    <message>
        <source>%1: checked должен быть true или false</source>
        <translation>%1: checked must be true or false</translation>
    </message>
    <message>
        <source>%1: неизвестный ключ %2</source>
        <translation>%1: unknown key %2</translation>
    </message>
    <message>
        <source>%1: у шага ровно один из ключей select, command, query, move, rename, create и paste-text</source>
        <translation>%1: a step has exactly one of select, command, query, move, rename, create and paste-text</translation>
    </message>
    <message>
        <source>%1: answers и значения элементов управления бывают только у шага command</source>
        <translation>%1: answers and control values belong to a command step</translation>
    </message>
    <message>
        <source>%1: у документа нет команды %2</source>
        <translation>%1: the document has no command %2</translation>
    </message>
    <message>
        <source>%1: по пути %2 нет пункта</source>
        <translation>%1: there is no item at %2</translation>
    </message>
    <message>
        <source>%1: здесь нельзя сделать пункт</source>
        <translation>%1: no item can be made there</translation>
    </message>
    <message>
        <source>%1: команда %2 недоступна</source>
        <translation>%1: command %2 is disabled</translation>
    </message>
    <message>
        <source>%1: неиспользованных ответов: %2</source>
        <translation>%1: %2 answer(s) left unused</translation>
    </message>
    <message>
        <source>лишний текст после значения</source>
        <translation>unexpected text after the value</translation>
    </message>
    <message>
        <source>ожидается ключ</source>
        <translation>expected a key</translation>
    </message>
    <message>
        <source>ожидается &apos;:&apos;</source>
        <translation>expected &apos;:&apos;</translation>
    </message>
    <message>
        <source>ожидается &apos;,&apos; или &apos;]&apos;</source>
        <translation>expected &apos;,&apos; or &apos;]&apos;</translation>
    </message>
    <message>
        <source>ожидается &apos;,&apos; или &apos;}&apos;</source>
        <translation>expected &apos;,&apos; or &apos;}&apos;</translation>
    </message>
    <message>
        <source>не хватает значения</source>
        <translation>a value is missing</translation>
    </message>
    <message>
        <source>не хватает значения перед %1</source>
        <translation>a value is missing before %1</translation>
    </message>
    <message>
        <source>скрипт вложен глубже %1 уровней</source>
        <translation>the script nests deeper than %1 levels</translation>
    </message>
    <message>
        <source>%1 в байте %2</source>
        <translation>%1 at byte %2</translation>
    </message>
    <message>
        <source>run PROJECT.qvrp SCRIPT.json [-o OUT.qvrp] [--code-page CP]   выполняет команды дизайнера над проектом</source>
        <translation>run PROJECT.qvrp SCRIPT.json [-o OUT.qvrp] [--code-page CP]   runs designer commands on the project</translation>
    </message>
    <message>
        <source>после -o нужен один выходной файл</source>
        <translation>-o needs one output file</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>не удаётся записать %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>Записывает скрипт меню проекта (любой версии) так, как его пишет экспорт JavaScript; с
--preview — скрипт таким, каким его содержит страница предпросмотра (без префиксов
картинок, картинки оформления рядом со страницей). Вывод идёт в stdout байт в байт,
если не задан -o; OUT без расширения получает &quot;.js&quot;.
</source>
        <translation>Writes the menu script of the project (any version), as the JavaScript export writes
it; with --preview the script as the preview page holds it (no picture prefixes, the
decoration pictures beside the page). Output goes to stdout, byte for byte, unless -o
is given; an OUT without extension gets &quot;.js&quot;.
</translation>
    </message>
    <message>
        <source>у окна сообщения «%1» нет такой кнопки; оно получает кнопку по умолчанию</source>
        <translation>the message box &quot;%1&quot; has no such button; it gets its default</translation>
    </message>
    <message>
        <source>Значение %1 не является целым числом.</source>
        <translation>The value of %1 is not a whole number.</translation>
    </message>
    <message>
        <source>У значения %1 нет вида, которым можно ответить.</source>
        <translation>The value of %1 has no usable kind.</translation>
    </message>
    <message>
        <source>после --code-page нужна кодовая страница</source>
        <translation>--code-page needs a code page</translation>
    </message>
    <message>
        <source>неизвестная кодовая страница %1</source>
        <translation>unknown code page %1</translation>
    </message>
    <message>
        <source>не хватает памяти, чтобы прочитать %1</source>
        <translation>not enough memory to read %1</translation>
    </message>
    <message>
        <source>не удаётся писать в стандартный вывод</source>
        <translation>cannot write to the standard output</translation>
    </message>
    <message>
        <source>не удаётся прочитать стандартный ввод</source>
        <translation>cannot read the standard input</translation>
    </message>
    <message>
        <source>после %1 нужно значение</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>OUT называет папку, а не файл: %1</source>
        <translation>OUT names a folder, not a file: %1</translation>
    </message>
    <message>
        <source>использование: qvrn %1</source>
        <translation>usage: qvrn %1</translation>
    </message>
    <message>
        <source>(весь документ)</source>
        <translation>(top)</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»</source>
        <translation>unknown key &quot;%1&quot;</translation>
    </message>
    <message>
        <source>неизвестный ключ</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>ожидается {&quot;hex&quot;: &quot;...&quot;}</source>
        <translation>expected {&quot;hex&quot;: &quot;...&quot;}</translation>
    </message>
    <message>
        <source>ожидается чётное число шестнадцатеричных цифр</source>
        <translation>expected an even number of hex digits</translation>
    </message>
    <message>
        <source>ожидаются шестнадцатеричные цифры</source>
        <translation>expected hex digits</translation>
    </message>
    <message>
        <source>%1 вне диапазона %2..%3</source>
        <translation>%1 is out of range %2..%3</translation>
    </message>
    <message>
        <source>ожидается целое число</source>
        <translation>expected an integer</translation>
    </message>
    <message>
        <source>ожидается число</source>
        <translation>expected a number</translation>
    </message>
    <message>
        <source>ожидается массив пунктов</source>
        <translation>expected an array of items</translation>
    </message>
    <message>
        <source>ожидается объект пункта</source>
        <translation>expected an item object</translation>
    </message>
    <message>
        <source>ожидается строка</source>
        <translation>expected a string</translation>
    </message>
    <message>
        <source>ожидается цвет: число, &quot;#RRGGBB&quot; или &quot;none&quot;, а не «%1»</source>
        <translation>expected a colour: a number, &quot;#RRGGBB&quot; or &quot;none&quot;, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ожидается цвет: число, &quot;#RRGGBB&quot; или &quot;none&quot;</source>
        <translation>expected a colour: a number, &quot;#RRGGBB&quot; or &quot;none&quot;</translation>
    </message>
    <message>
        <source>ожидается объект шрифта</source>
        <translation>expected a font object</translation>
    </message>
    <message>
        <source>в имени шрифта не больше 31 байта</source>
        <translation>a face name has at most 31 bytes</translation>
    </message>
    <message>
        <source>в имени шрифта не может быть нулевого байта</source>
        <translation>a face name holds no zero byte</translation>
    </message>
    <message>
        <source>ожидается объект с &quot;version&quot;, &quot;menu&quot; и &quot;items&quot;</source>
        <translation>expected an object with &quot;version&quot;, &quot;menu&quot; and &quot;items&quot;</translation>
    </message>
    <message>
        <source>ожидается объект</source>
        <translation>expected an object</translation>
    </message>
    <message>
        <source>это не JSON: %1</source>
        <translation>not valid JSON: %1</translation>
    </message>
    <message>
        <source>Файл %1 не читается: его размер в байтах — %2, а у файла проекта Quorvane он не больше %3.</source>
        <translation>%1 is %2 bytes long; a Quorvane project file holds at most %3 bytes, so this one is not read.</translation>
    </message>
    <message>
        <source>Страница HTML не может называться так же, как её файл скрипта %1.</source>
        <translation>The HTML page cannot have the name of its script file %1.</translation>
    </message>
    <message>
        <source>Современный экспорт</source>
        <translation>Modern Export</translation>
    </message>
    <message>
        <source>Стиль рамки может быть только solid, groove, ridge, inset или outset.</source>
        <translation>A border style is one of solid, groove, ridge, inset and outset.</translation>
    </message>
    <message>
        <source>Стиль рамки</source>
        <translation>Border Style</translation>
    </message>
    <message>
        <source>Неверное значение для элемента %1.</source>
        <translation>Invalid value for control %1.</translation>
    </message>
    <message>
        <source>Странице нужно имя файла: %1</source>
        <translation>The page needs a file name: %1</translation>
    </message>
    <message>
        <source>Страница не может называться так же, как её файл %1.</source>
        <translation>The page cannot have the name of its file %1.</translation>
    </message>
    <message>
        <source>Экспортированы файлы:</source>
        <translation>The following files were exported:</translation>
    </message>
    <message>
        <source>Относительное меню показывает два уровня: %1 под-подпункт не виден в просмотре и экспорте, но остаётся в проекте.</source>
        <translation>The Relative menu shows two levels: %1 sub-sub item does not show in the preview and the exports; it stays in the project.</translation>
    </message>
    <message>
        <source>Относительное меню показывает два уровня: %1 под-подпункта не видны в просмотре и экспорте, но остаются в проекте.</source>
        <translation>The Relative menu shows two levels: %1 sub-sub items do not show in the preview and the exports; they stay in the project.</translation>
    </message>
    <message>
        <source>Относительное меню показывает два уровня: %1 под-подпунктов не видны в просмотре и экспорте, но остаются в проекте.</source>
        <translation>The Relative menu shows two levels: %1 sub-sub items do not show in the preview and the exports; they stay in the project.</translation>
    </message>
    <message>
        <source>Стандартное меню показывает два уровня: %1 под-подпункт не виден в просмотре и экспорте, но остаётся в проекте.</source>
        <translation>The Standard menu shows two levels: %1 sub-sub item does not show in the preview and the exports; it stays in the project.</translation>
    </message>
    <message>
        <source>Стандартное меню показывает два уровня: %1 под-подпункта не видны в просмотре и экспорте, но остаются в проекте.</source>
        <translation>The Standard menu shows two levels: %1 sub-sub items do not show in the preview and the exports; they stay in the project.</translation>
    </message>
    <message>
        <source>Стандартное меню показывает два уровня: %1 под-подпунктов не видны в просмотре и экспорте, но остаются в проекте.</source>
        <translation>The Standard menu shows two levels: %1 sub-sub items do not show in the preview and the exports; they stay in the project.</translation>
    </message>
    <message>
        <source>%1 текст этого проекта нельзя записать в кодировке %2, он сохранён в UTF-8.</source>
        <translation>%1 text of this project cannot be written in %2 and is kept as UTF-8.</translation>
    </message>
    <message>
        <source>%1 текста этого проекта нельзя записать в кодировке %2, они сохранены в UTF-8.</source>
        <translation>%1 texts of this project cannot be written in %2 and are kept as UTF-8.</translation>
    </message>
    <message>
        <source>%1 текстов этого проекта нельзя записать в кодировке %2, они сохранены в UTF-8.</source>
        <translation>%1 texts of this project cannot be written in %2 and are kept as UTF-8.</translation>
    </message>
    <message>
        <source>пункты главного меню</source>
        <translation>top items</translation>
    </message>
    <message>
        <source>пункты главного меню под указателем</source>
        <translation>top items under the pointer</translation>
    </message>
    <message>
        <source>пункты подменю</source>
        <translation>submenu items</translation>
    </message>
    <message>
        <source>выделенные пункты подменю</source>
        <translation>highlighted submenu items</translation>
    </message>
    <message>
        <source>Плохо читаются (контраст ниже %1):</source>
        <translation>Hard to read (contrast below %1):</translation>
    </message>
    <message>
        <source>%1: %2 на %3, %4</source>
        <translation>%1: %2 on %3, %4</translation>
    </message>
    <message>
        <source>ожидается {&quot;items&quot;: [...]}</source>
        <translation>expected {&quot;items&quot;: [...]}</translation>
    </message>
</context>
</TS>
