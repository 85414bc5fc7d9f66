#pragma once
#include <functional>
#include <map>
#include <memory>

class QDialog;
class QWidget;
class CDialogModel;
class IUserInterface;

// Makes the Qt dialog that draws a dialog model, chosen by the model's template number.
// The dialog is modal: exec() shows it, and on OK it has handed the values to the model.
class CDialogFactory {
public:
    using Maker = std::function<std::unique_ptr<QDialog>(CDialogModel& model, IUserInterface& ui, QWidget* parent)>;

    // Every dialog of the designer.
    static const CDialogFactory& Designer();

    // A second Register for the same template replaces the first.
    void Register(int templateId, Maker maker);
    bool Has(int templateId) const { return m_makers.count(templateId) != 0; }
    // Null when no dialog draws the model's template.
    std::unique_ptr<QDialog> Create(CDialogModel& model, IUserInterface& ui, QWidget* parent) const;

private:
    std::map<int, Maker> m_makers;
};

// The dialogs by family, each registered by the file that draws them.
void RegisterItemFaces(CDialogFactory& factory);    // item, submenu and value dialogs
void RegisterOptionFaces(CDialogFactory& factory);  // menu options, export options, HTML code
void RegisterColorFaces(CDialogFactory& factory);   // the two colour dialogs
void RegisterFontFaces(CDialogFactory& factory);    // font chooser, symbol picker
void RegisterShellFaces(CDialogFactory& factory);   // welcome and About
