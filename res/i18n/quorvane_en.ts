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
        <translation>Top menu:</translation>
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
        <source>Операция не выполнена: </source>
        <translation>The operation failed: </translation>
    </message>
    <message>
        <source>Quorvane Projects (*.qvrp)|*.qvrp|Все файлы (*.*)|*.*||</source>
        <translation>Quorvane Projects (*.qvrp)|*.qvrp|All Files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>CMenuColorsFace</name>
    <message>
        <source>Основное меню</source>
        <translation>Top menu</translation>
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
        <source>Menu Properties</source>
        <translation>Menu Properties</translation>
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
        <translation>Edit</translation>
    </message>
    <message>
        <source>Подменю</source>
        <translation>Submenu</translation>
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
        <source>Переместить &amp;вверх	Alt+Up</source>
        <translation>Mo&amp;ve Up	Alt+Up</translation>
    </message>
    <message>
        <source>Переместить вн&amp;из	Alt+Down</source>
        <translation>Move D&amp;own	Alt+Down</translation>
    </message>
    <message>
        <source>Уровнем &amp;ниже	Alt+Right</source>
        <translation>I&amp;ndent	Alt+Right</translation>
    </message>
    <message>
        <source>Уровнем в&amp;ыше	Alt+Left</source>
        <translation>Outd&amp;ent	Alt+Left</translation>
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
        <translation>New Empty Menu</translation>
    </message>
    <message>
        <source>Открыть готовое меню</source>
        <translation>Open a Menu</translation>
    </message>
    <message>
        <source>Открыть последний файл</source>
        <translation>Open the Last File</translation>
    </message>
    <message>
        <source>Открыть примеры</source>
        <translation>Open the Examples</translation>
    </message>
    <message>
        <source>Открыть Справку </source>
        <translation>Open the Help </translation>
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
        <translation>%1 — hard to read, needs %2 or more</translation>
    </message>
    <message>
        <source>Основное меню</source>
        <translation>Top menu</translation>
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
        <translation>Items: %1, levels: %2; %3 were below the third level and were moved into it</translation>
    </message>
    <message>
        <source>Не взято: %1</source>
        <translation>Left out: %1</translation>
    </message>
    <message>
        <source>Внимание: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Ничего не отброшено.</source>
        <translation>Nothing was left out.</translation>
    </message>
    <message>
        <source>Структура сайта (*.html;*.htm;*.xml;*.txt;*.md;*.csv;*.json)|*.html;*.htm;*.xml;*.txt;*.md;*.csv;*.json|Страница HTML (*.html;*.htm)|*.html;*.htm|Карта сайта XML (*.xml)|*.xml|Структура текстом (*.txt;*.md)|*.txt;*.md|Таблица CSV (*.csv)|*.csv|JSON (*.json)|*.json|Все файлы (*.*)|*.*||</source>
        <translation>Site structure (*.html;*.htm;*.xml;*.txt;*.md;*.csv;*.json)|*.html;*.htm;*.xml;*.txt;*.md;*.csv;*.json|HTML page (*.html;*.htm)|*.html;*.htm|Sitemap XML (*.xml)|*.xml|Outline text (*.txt;*.md)|*.txt;*.md|CSV table (*.csv)|*.csv|JSON (*.json)|*.json|All files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Структуру из файла %1 импортировать нельзя:
%2</source>
        <translation>The structure cannot be imported from the file %1:
%2</translation>
    </message>
</context>
</TS>
