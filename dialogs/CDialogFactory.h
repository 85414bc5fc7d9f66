#pragma once
#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "dialogs/CFaceContext.h"

class QWidget;
class CDialogModel;

// Makes the Qt dialog (the face) that draws a dialog model, chosen by the model's class.
// The dialog is modal: exec() shows it, and on OK it has handed the values to the model.
class CDialogFactory {
public:
    // Every dialog of the designer.
    static const CDialogFactory& Designer();

    // Face draws models of class Model, and only those: the pair is checked as it is
    // registered (Face is made from a Model) and as a face is made (the model is one).
    // A second Add for the same model replaces the first.
    template <class Model, class Face>
    void Add() {
        static_assert(std::is_base_of_v<CDialogModel, Model>, "a face draws a dialog model");
        static_assert(std::is_base_of_v<QDialog, Face>, "a face is a Qt dialog");
        static_assert(std::is_constructible_v<Face, Model&, const CFaceContext&, QWidget*>,
                      "a face is made from its model, the context and the parent");
        m_makers[std::type_index(typeid(Model))] = [](CDialogModel& model, const CFaceContext& context,
                                                      QWidget* parent) -> std::unique_ptr<QDialog> {
            return std::make_unique<Face>(dynamic_cast<Model&>(model), context, parent);
        };
    }
    bool Has(const CDialogModel& model) const;
    // Null when no face draws the model's class.
    std::unique_ptr<QDialog> Create(CDialogModel& model, const CFaceContext& context, QWidget* parent) const;

private:
    using Maker = std::function<std::unique_ptr<QDialog>(CDialogModel&, const CFaceContext&, QWidget*)>;
    std::map<std::type_index, Maker> m_makers;
};

// The dialogs by family, each added by the file that draws them.
void AddItemFaces(CDialogFactory& factory);    // item, submenu and value dialogs
void AddOptionFaces(CDialogFactory& factory);  // menu options, export options, HTML code
void AddColorFaces(CDialogFactory& factory);   // the two colour dialogs
void AddFontFaces(CDialogFactory& factory);    // font chooser, symbol picker
void AddShellFaces(CDialogFactory& factory);   // welcome and About
