/*
 * Lays out the export options in dialog units and ties two radio buttons to the model. AddChoice
 * binds each button and reports it when it becomes chosen, and Open runs once all controls are
 * bound.
 */
#include "dialogs/CExportOptionsFace.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

#include "document/dialogs/CExportOptionsDialog.h"

CExportOptionsFace::CExportOptionsFace(CExportOptionsDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 187, 199, parent) {
    using D = CExportOptionsDialog;
    AddLabel(tr("Префикс URL:"), 7, 7, 115, 8, AddEdit(D::IDC_URL_PREFIX, 7, 17, 115, 12));
    AddLabel(tr("Местоположение стиля:"), 7, 35, 115, 8, AddEdit(D::IDC_IMAGE_PREFIX, 7, 45, 115, 12));
    AddLabel(tr("URL префикс добавляется к каждой ссылке. \nНапример: путь к gif картинкам, для украшения "
                "(декорирования) Меню."),
             7, 64, 173, 34);
    AddLabel(tr("Помните, что изображения Меню не будут видны на вашем web сайте, пока Вы не загрузите их и "
                "все файлы, в соответствующую папку."),
             7, 102, 173, 34);
    AddGroup(tr("Экспортирование для:"), 7, 142, 173, 48);
    // The group makes the two buttons exclusive: checking one unchecks the other. As a child of
    // the dialog it is destroyed with it.
    auto* group = new QButtonGroup(this);
    group->addButton(AddChoice(D::IDC_FOR_PREVIEW, tr("Предпросмотра"), 15, 156, 150, 10));
    group->addButton(AddChoice(D::IDC_FOR_WEB, tr("Web сайта"), 15, 172, 150, 10));
    AddOkCancel(130, 7, 130, 24);
    Open();
    setWindowTitle(tr("Параметры экспортирования"));
}

QRadioButton* CExportOptionsFace::AddChoice(int controlId, const QString& text, int x, int y, int w, int h) {
    auto* radio = new QRadioButton(text, this);
    radio->setGeometry(Dlu(x, y, w, h));
    Bind(
        controlId, radio, [radio] { return CControlValue(radio->isChecked()); },
        [radio](const CControlValue& v) {
            const bool* checked = std::get_if<bool>(&v);
            // Only true is acted on, because an exclusive group does not let its checked button be
            // cleared directly; the choice moves when the other button is checked.
            if (checked && *checked) radio->setChecked(true);
        });
    // Only a choice that changes has an effect: clicking the chosen one again must not
    // throw away a style location typed since.
    connect(radio, &QRadioButton::toggled, this, [this, controlId](bool checked) {
        // A switch toggles both buttons, one off and one on. Reporting only the one turned on
        // gives a single ControlChanged per switch.
        if (checked) ControlChanged(controlId);
    });
    return radio;
}
