#pragma once
#include <QStringList>

#include "dialogs/CTemplateDialog.h"
#include "platform/LogFont.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class CFontDialog;

// Template 156, "Выбор Шрифта": face, style (weight and italic), size in points and
// underline of one font record, with a sample. OK writes what was changed into the
// record and leaves the rest of it as it was; Cancel leaves the record alone.
class CFontFace : public CTemplateDialog {
    Q_OBJECT
public:
    CFontFace(CFontDialog& model, const CFaceContext& ui, QWidget* parent);

    // The sizes offered in the list, in points.
    static const QList<int>& StandardSizes();
    // The record OK would write for what is shown (the typed size not yet applied).
    LOGFONT ShownFont() const;
    // The font the sample is drawn with.
    QFont SampleFont() const;

    QComboBox* FaceList() const { return m_face; }
    QListWidget* StyleList() const { return m_styles; }
    QLineEdit* SizeEdit() const { return m_sizeEdit; }
    QListWidget* SizeList() const { return m_sizes; }
    QCheckBox* Underline() const { return m_underline; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Style {
        int weight = 400;
        bool italic = false;
        bool operator==(const Style&) const = default;
    };
    static QString StyleName(const Style& style);
    void FillStyles(const QString& family, const Style& keep);
    Style ShownStyle() const;
    void ShowSize(const QString& text);
    void UpdateSample();

    LOGFONT m_initial;
    QString m_initialFace;
    Style m_initialStyle;
    QString m_initialSize;

    QComboBox* m_face = nullptr;
    QListWidget* m_styles = nullptr;
    QLineEdit* m_sizeEdit = nullptr;
    QListWidget* m_sizes = nullptr;
    QLabel* m_sample = nullptr;
    QCheckBox* m_underline = nullptr;
};
