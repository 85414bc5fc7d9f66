/*
 * Lets the user change the face, style, size and underline of one LOGFONT, with a live sample of
 * the result. The constructor fills the controls from m_initial and notes what they then show in
 * m_initialFace, m_initialStyle and m_initialSize. ShownFont compares the controls with these and
 * replaces only the fields that differ, so values the lists can only approximate survive
 * untouched. Changes in the controls lead to UpdateSample, which draws from ShownFont and the
 * typed size. accept passes the record, and the size text only if it was changed, through
 * CDialogRetry::Confirm.
 */
#include "dialogs/CFontFace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "dialogs/CQtText.h"
#include "document/dialogs/CDialogExchange.h"
#include "document/dialogs/CFontDialog.h"
#include "platform/CDialogRetry.h"
#include "platform/IUserInterface.h"

namespace {
// Each style row carries its exact weight and slant in these roles, because the name it shows
// rounds the weight to a hundred.
constexpr int kWeightRole = Qt::UserRole;
constexpr int kItalicRole = Qt::UserRole + 1;

QStringList InstalledFaces() {
    QStringList faces;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family)) faces << family;
    // The constructor inserts a missing face by the same case-insensitive order, so the two
    // comparisons must stay alike.
    std::sort(faces.begin(), faces.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    faces.removeDuplicates();
    return faces;
}

// The entry that stands for a record's face: the same name, or a name the record had
// to cut to hold it.
int FaceEntry(const CQtText& converter, const QComboBox* list, const std::string& face) {
    const QString name = converter.ToQt(face);
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    // No full name matched: cut each entry as the record would cut it and compare the results.
    // This pass is exact in case and finds faces whose names are too long for the record.
    for (int i = 0; i < list->count(); ++i) {
        LOGFONT cut;
        SetFaceName(cut, converter.FromQt(list->itemText(i)));
        if (FaceNameOf(cut) == face) return i;
    }
    return -1;
}
}  // namespace

CFontFace::CFontFace(CFontDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 271, 122, parent), m_initial(model.Target()) {
    m_face = AddList(CFontDialog::IDC_FACE, InstalledFaces(), 10, 20, 185, 95);
    AddLabel(tr("Вид шрифта:"), 10, 10, 100, 8, m_face);

    // The style names are wider than the template's column: the style list takes the room
    // of its edit and of the gap beside it, the sizes and the sample move right to make way.
    m_styles = new QListWidget(this);
    m_styles->setGeometry(Dlu(10, 50, 68, 53));
    AddLabel(tr("Стиль:"), 10, 40, 60, 8, m_styles);

    m_sizeEdit = AddEdit(CFontDialog::IDC_SIZE, 84, 50, 32, 12, DigitsOnly);
    m_sizeEdit->installEventFilter(this);
    m_sizes = new QListWidget(this);
    // Tab passes over the list; from the keyboard it is walked with Up and Down in the size field,
    // see eventFilter.
    m_sizes->setFocusPolicy(Qt::ClickFocus);
    m_sizes->setGeometry(Dlu(84, 62, 32, 53));
    // Rows follow StandardSizes() one to one; eventFilter uses an index into that list as a row
    // number.
    for (int points : StandardSizes()) m_sizes->addItem(QString::number(points));
    AddLabel(tr("Размер:"), 84, 40, 32, 8, m_sizeEdit);

    m_sample = new QLabel(tr("AaBbБбФф"), this);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_sample->setGeometry(Dlu(123, 50, 141, 63));
    AddLabel(tr("Просмотр:"), 123, 40, 60, 8);

    m_underline = AddCheck(CFontDialog::IDC_UNDERLINE, tr("Подчеркнут"), 10, 106, 70, 10);
    AddOkCancel(215, 10, 215, 27);
    Open();
    // The caption is the program's own text, never a project text in the project's code page.
    setWindowTitle(QString::fromStdString(model.Caption()));

    // What the record holds as the dialog opens; only what changes from here is written.
    const std::string face = FaceNameOf(m_initial);
    int entry = FaceEntry(Text(), m_face, face);
    if (entry < 0 && !face.empty()) {
        // A face this machine lacks stays choosable: the page is shown on other machines.
        const QString name = Text().ToQt(face);
        entry = 0;
        while (entry < m_face->count() && m_face->itemText(entry).compare(name, Qt::CaseInsensitive) < 0)
            ++entry;
        m_face->insertItem(entry, name);
    }
    m_face->setCurrentIndex(entry);
    // The list's spelling, not the record's, is the mark to compare with: a cut name or one in
    // another case then doesn't count as a change.
    m_initialFace = m_face->currentText();
    FillStyles(m_initialFace,
               Style{m_initial.lfWeight > 0 ? m_initial.lfWeight : 400, m_initial.lfItalic != 0});
    // This is the nearest row, not always the record's own style. A weight of 600 with only 400
    // and 700 on offer shows 700, yet stays 600 in the record until another row is chosen.
    m_initialStyle = ShownStyle();
    m_initialSize =
        m_initial.lfHeight ? QString::number(CFontDialog::PointsOfHeight(m_initial.lfHeight)) : QString();
    // ShowSize ends in UpdateSample, which reads the face, style, size and underline controls, so
    // they and the sample must exist by now.
    ShowSize(m_initialSize);
    m_underline->setChecked(m_initial.lfUnderline != 0);

    connect(m_face, &QComboBox::currentIndexChanged, this, [this] {
        // ShownStyle() returns a copy before FillStyles clears the list, so the chosen style
        // carries over to the new family as closely as it can.
        FillStyles(m_face->currentText(), ShownStyle());
        UpdateSample();
    });
    connect(m_styles, &QListWidget::currentRowChanged, this, &CFontFace::UpdateSample);
    connect(m_sizeEdit, &QLineEdit::textChanged, this, &CFontFace::ShowSize);
    connect(m_sizes, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) ShowSize(m_sizes->item(row)->text());
    });
    connect(m_underline, &QCheckBox::toggled, this, &CFontFace::UpdateSample);
    UpdateSample();
}

const QList<int>& CFontFace::StandardSizes() {
    // Must stay in ascending order: eventFilter searches it by halves.
    static const QList<int> sizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return sizes;
}

QString CFontFace::StyleName(const Style& style) {
    static const char* const names[] = {
        QT_TR_NOOP("Тонкий"),  QT_TR_NOOP("Сверхсветлый"), QT_TR_NOOP("Светлый"),
        QT_TR_NOOP("Обычный"), QT_TR_NOOP("Средний"),      QT_TR_NOOP("Полужирный"),
        QT_TR_NOOP("Жирный"),  QT_TR_NOOP("Сверхжирный"),  QT_TR_NOOP("Чёрный")};
    // Rounds to the nearest hundred and keeps within the nine names: 349 gives index 2, 350 and
    // 400 give index 3, and 950 is held at index 8.
    const int index = std::clamp((style.weight + 50) / 100, 1, 9) - 1;
    if (!style.italic) return tr(names[index]);
    if (index == 3) return tr("Курсив");
    return tr("%1 курсив").arg(tr(names[index]));
}

void CFontFace::FillStyles(const QString& family, const Style& keep) {
    // Any face can be drawn upright, slanted, normal and bold; the family adds its own weights.
    std::vector<Style> styles{{400, false}, {400, true}, {700, false}, {700, true}};
    for (const QString& name : QFontDatabase::styles(family)) {
        const Style s{QFontDatabase::weight(family, name), QFontDatabase::italic(family, name)};
        // QFontDatabase gives a weight of -1 for a style it can't find, and a style already in the
        // list is not added twice.
        if (s.weight > 0 && std::find(styles.begin(), styles.end(), s) == styles.end()) styles.push_back(s);
    }
    std::sort(styles.begin(), styles.end(), [](const Style& a, const Style& b) {
        return a.weight != b.weight ? a.weight < b.weight : (!a.italic && b.italic);
    });
    // Clearing and refilling would otherwise report row changes halfway through; the caller
    // updates the sample once the list is complete.
    const QSignalBlocker block(m_styles);
    m_styles->clear();
    int best = 0;
    for (size_t i = 0; i < styles.size(); ++i) {
        auto* item = new QListWidgetItem(StyleName(styles[i]), m_styles);
        item->setData(kWeightRole, styles[i].weight);
        item->setData(kItalicRole, styles[i].italic);
        // The wrong slant costs 10000, more than any gap between weights of 1 to 1000, so slant is
        // matched first and weight second. Keeping 600 italic among the four basic styles scores
        // 100 for 700 italic and 10100 for 700 upright. On a tie the earlier, lighter row stays.
        const auto distance = [&](const Style& s) {
            return std::abs(s.weight - keep.weight) + (s.italic != keep.italic) * 10000;
        };
        if (distance(styles[i]) < distance(styles[best])) best = static_cast<int>(i);
    }
    m_styles->setCurrentRow(best);
}

CFontFace::Style CFontFace::ShownStyle() const {
    const QListWidgetItem* item = m_styles->currentItem();
    if (!item) return m_initialStyle;
    return Style{item->data(kWeightRole).toInt(), item->data(kItalicRole).toBool()};
}

void CFontFace::ShowSize(const QString& text) {
    // Setting the text calls ShowSize again through textChanged; the comparison ends that loop, as
    // the inner call finds the text already equal.
    if (m_sizeEdit->text() != text) m_sizeEdit->setText(text);
    const QList<QListWidgetItem*> found = m_sizes->findItems(text, Qt::MatchExactly);
    // Selecting the row that matches typed text must not come back as a choice made in the list. A
    // size that isn't offered leaves no row selected.
    const QSignalBlocker block(m_sizes);
    if (found.isEmpty()) {
        m_sizes->setCurrentRow(-1);
        m_sizes->clearSelection();
    } else {
        m_sizes->setCurrentItem(found.front());
        m_sizes->scrollToItem(found.front());
    }
    UpdateSample();
}

// Starts from a copy of the opening record, so fields this dialog doesn't show pass through
// unchanged. The height is also left as it was; accept hands over the typed size separately.
LOGFONT CFontFace::ShownFont() const {
    LOGFONT font = m_initial;
    if (m_face->currentIndex() >= 0 && m_face->currentText() != m_initialFace)
        SetFaceName(font, Text().FromQt(m_face->currentText()));
    const Style style = ShownStyle();
    if (!(style == m_initialStyle)) {
        font.lfWeight = style.weight;
        font.lfItalic = style.italic ? 1 : 0;
    }
    // A ticked box keeps whatever nonzero value the record had; 1 is written only where underline
    // was off.
    if (!m_underline->isChecked())
        font.lfUnderline = 0;
    else if (!font.lfUnderline)
        font.lfUnderline = 1;
    return font;
}

QFont CFontFace::SampleFont() const {
    const LOGFONT shown = ShownFont();
    int points = 0;
    int32_t height = shown.lfHeight;
    // A typed size counts only if CheckPoints has no objection and it differs from the opening
    // one; otherwise the sample keeps the record's height. Half-typed input therefore never
    // disturbs the drawing.
    if (!CFontDialog::CheckPoints(Text().FromQt(m_sizeEdit->text()), points) &&
        m_sizeEdit->text() != m_initialSize)
        height = CFontDialog::HeightOfPoints(points);
    QFont font(m_face->currentText());
    // No height at all is the font's own default size.
    if (height != 0)
        font.setPixelSize(static_cast<int>(std::min(std::llabs(static_cast<long long>(height)), 2400LL)));
    // A weight of 0 or less is drawn as 400, and the rest is held to the 1 to 1000 that QFont
    // accepts.
    font.setWeight(
        static_cast<QFont::Weight>(std::clamp(shown.lfWeight > 0 ? shown.lfWeight : 400, 1, 1000)));
    font.setItalic(shown.lfItalic != 0);
    font.setUnderline(shown.lfUnderline != 0);
    return font;
}

void CFontFace::UpdateSample() {
    m_sample->setFont(SampleFont());
}

bool CFontFace::eventFilter(QObject* watched, QEvent* event) {
    // Up and down in the size field walk the list below it, as one simple combo box.
    if (watched == m_sizeEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // The next offered size above or below what is typed.
            const QList<int>& sizes = StandardSizes();
            const int typed = m_sizeEdit->text().toInt();
            // An empty field starts at the near end: Down gives 8, Up gives 72.
            int row = key == Qt::Key_Down ? 0 : static_cast<int>(sizes.size()) - 1;
            // With 13 typed, Down finds 14 and Up finds 12. With 12 typed they give 14 and 11, as
            // the two searches step past an equal size on either side.
            if (!m_sizeEdit->text().isEmpty()) {
                if (key == Qt::Key_Down)
                    row =
                        static_cast<int>(std::upper_bound(sizes.begin(), sizes.end(), typed) - sizes.begin());
                else
                    row = static_cast<int>(std::lower_bound(sizes.begin(), sizes.end(), typed) -
                                           sizes.begin()) -
                          1;
                // Past either end the row stays on the last one: Down from 72 gives 72 again, and
                // Up from 5 gives 8.
                row = std::clamp(row, 0, static_cast<int>(sizes.size()) - 1);
            }
            ShowSize(m_sizes->item(row)->text());
            m_sizeEdit->selectAll();
            // The key is used up here, so the edit doesn't handle it as well.
            return true;
        }
    }
    return CTemplateDialog::eventFilter(watched, event);
}

void CFontFace::accept() {
    // accept can be called without a click on the button, so a disabled OK has to be honoured here
    // too.
    if (!OkButton()->isEnabled()) return;
    // A face the project's code page cannot hold would reach the page garbled.
    if (m_face->currentText() != m_initialFace) {
        if (const std::string why = Text().WhyNot(m_face->currentText()); !why.empty()) {
            UI().MessageBox(why, CDialogRetry::kCaption, MB_OK | MB_ICONEXCLAMATION);
            m_face->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    CControlValues values{{"font", ShownFont()}};
    // A size left as it opened keeps the record's height, which a size in whole points
    // could not always give back.
    if (m_sizeEdit->text() != m_initialSize)
        values[CDialogExchange::Key(CFontDialog::IDC_SIZE)] = Text().FromQt(m_sizeEdit->text());
    std::optional<CDialogRefusal> refusal = CDialogRetry::Confirm(Model(), values, UI());
    if (!refusal) {
        QDialog::accept();
        return;
    }
    // A refusal leaves the dialog open with the focus on the control it names; a size is selected
    // so that typing replaces it.
    if (QWidget* w = Control(refusal->controlId)) {
        w->setFocus(Qt::OtherFocusReason);
        if (w == m_sizeEdit) m_sizeEdit->selectAll();
    }
}
