// The bar above the preview: the width the page is laid out at, the zoom it is drawn
// with, both kept in the profile for the next window, and the modern menu's compact
// mode at a narrow width.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "app/CChildFrame.h"
#include "app/CLeftView.h"
#include "app/CMainFrame.h"
#include "app/CPreviewPane.h"
#include "app/CQVView.h"
#include "document/CPreviewSize.h"
#include "document/CQVDoc.h"
#include "platform/CProfile.h"
#include "res/resource.h"
#include "support/CEnglishEdition.h"
#include "support/CRecordingUI.h"
#include "support/CWebTestRun.h"

namespace {

struct CSizeHarness {
    CRecordingUI ui;
    CProfile profile;
    std::unique_ptr<CMainFrame> frame;

    CSizeHarness() {
        CDocEnvironment env{&ui, &profile, QV_BINARY_DIR "/styles/", QV_BINARY_DIR "/examples/"};
        frame = std::make_unique<CMainFrame>(env, profile);
        frame->resize(1100, 760);
        frame->show();
    }
    // A new project's window, maximised in the work area, once its page has loaded.
    CChildFrame* Open() {
        if (!frame->NewDocument()) return nullptr;
        return Shown();
    }
    CChildFrame* Shown() {
        CChildFrame* child = frame->ActiveChild();
        if (!child) return nullptr;
        frame->MdiArea()->activeSubWindow()->showMaximized();
        if (!QTest::qWaitFor([&] { return Js(child, "location.protocol == 'qvpreview:' && document.readyState == 'complete'").toBool(); }, 20000))
            return nullptr;
        return child;
    }
    static QVariant Js(CChildFrame* child, const QString& script) { return CWebTestRun::RunJs(*child->RightView(), script); }
    static int InnerWidth(CChildFrame* child) { return Js(child, "window.innerWidth").toInt(); }
    static QScrollArea* Scroll(CChildFrame* child) { return child->PreviewPane()->findChild<QScrollArea*>(); }
};

}  // namespace

class PreviewSizeWebTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QDir().mkpath(QV_SCREENSHOT_DIR); }
    void aChosenWidthIsTheWidthThePageIsLaidOutAt();
    void zoomKeysAndTheWheelZoomWithoutChangingTheWidth();
    void valuesAreKeptForTheNextWindow();
    void aNarrowModernPreviewShowsTheCompactButton();
    void theEnglishGuideShowsTheNarrowModernPreviewInEnglish();
};

void PreviewSizeWebTest::aChosenWidthIsTheWidthThePageIsLaidOutAt() {
    CSizeHarness h;
    CChildFrame* child = h.Open();
    QVERIFY(child);
    CPreviewPane* pane = child->PreviewPane();
    QScrollArea* scroll = h.Scroll(child);
    QVERIFY(scroll);
    QComboBox* widths = pane->WidthChoice();
    QStringList texts;
    for (int i = 0; i < widths->count(); ++i) texts << widths->itemText(i);
    QCOMPARE(texts, (QStringList{"По ширине окна", "1280 px", "1024 px", "768 px", "375 px"}));
    QCOMPARE(pane->ZoomChoice()->text(), QString("100 %"));

    // Following the pane, the page is as wide as the pane (in CSS pixels at the zoom).
    const int paneWidth = scroll->viewport()->width();
    QVERIFY2(paneWidth > 375 && paneWidth < 1024, qPrintable(QString::number(paneWidth)));
    QTRY_COMPARE(h.InnerWidth(child), paneWidth);
    pane->SetSize({CPreviewSize::kFit, 200});
    QTRY_COMPARE(h.InnerWidth(child), paneWidth / 2);

    // Chosen from the list with the keyboard, as a user does.
    pane->SetSize({CPreviewSize::kFit, 100});
    widths->setFocus();
    QTest::keyClick(widths, Qt::Key_Down);
    QCOMPARE(pane->Size().width, 1280);
    QTRY_COMPARE(h.InnerWidth(child), 1280);
    // Wider than the pane: scrolled sideways, and the bar scrolls the page.
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 1280 - scroll->viewport()->width());
    QCOMPARE(child->RightView()->height(), scroll->viewport()->height());

    // Every width at every zoom, an odd width included: the page keeps the width chosen.
    for (int width : CPreviewSize::kWidths)
        for (int zoom = CPreviewSize::kMinZoom; zoom <= CPreviewSize::kMaxZoom; zoom += CPreviewSize::kZoomStep) {
            pane->SetSize({width, zoom});
            QTRY_COMPARE_WITH_TIMEOUT(h.InnerWidth(child), width, 5000);
        }

    // Narrower than the pane: centred, no scroll bar.
    pane->SetSize({375, 100});
    QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
    QCOMPARE(child->RightView()->width(), 375);
    QVERIFY(qAbs(2 * child->RightView()->x() - (scroll->viewport()->width() - 375)) <= 1);
    QTest::qWait(200);
    QVERIFY(h.frame->grab().save(QV_SCREENSHOT_DIR "/preview-width-375.png"));
    QVERIFY(pane->grab(QRect(0, 0, pane->width(), 40)).save(QV_SCREENSHOT_DIR "/preview-size-bar.png"));
}

void PreviewSizeWebTest::zoomKeysAndTheWheelZoomWithoutChangingTheWidth() {
    CSizeHarness h;
    CChildFrame* child = h.Open();
    QVERIFY(child);
    CPreviewPane* pane = child->PreviewPane();
    CQVView* view = child->RightView();
    pane->SetSize({375, 100});
    h.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.frame.get()));
    view->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() && child->isAncestorOf(QApplication::focusWidget()));

    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier); };
    press(Qt::Key_Equal);
    QCOMPARE(pane->Size().zoom, 110);
    press(Qt::Key_Plus);
    QCOMPARE(pane->Size().zoom, 120);
    QCOMPARE(view->zoomFactor(), 1.2);
    QCOMPARE(pane->ZoomChoice()->value(), 120);
    press(Qt::Key_Minus);
    press(Qt::Key_Minus);
    press(Qt::Key_Minus);
    QCOMPARE(pane->Size().zoom, 90);
    press(Qt::Key_0);
    QCOMPARE(pane->Size().zoom, 100);
    QCOMPARE(view->zoomFactor(), 1.0);

    // The keys are the window's: they work from the tree too.
    child->LeftView()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), child->LeftView());
    press(Qt::Key_Minus);
    QCOMPARE(pane->Size().zoom, 90);
    press(Qt::Key_0);

    // Ctrl and the wheel over the page: a notch a step, a touch pad's small turns add up;
    // the wheel alone is the page's.
    QWidget* surface = view->focusProxy() ? view->focusProxy() : view;
    const auto turn = [&](int delta, Qt::KeyboardModifiers mods) {
        const QPointF at(surface->width() / 2.0, surface->height() / 2.0);
        QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface, &wheel);
    };
    turn(120, Qt::ControlModifier);
    QCOMPARE(pane->Size().zoom, 110);
    turn(-240, Qt::ControlModifier);
    QCOMPARE(pane->Size().zoom, 90);
    turn(60, Qt::ControlModifier);
    QCOMPARE(pane->Size().zoom, 90);
    turn(60, Qt::ControlModifier);
    QCOMPARE(pane->Size().zoom, 100);
    turn(-120, Qt::NoModifier);
    QCOMPARE(pane->Size().zoom, 100);

    // Bounded at 200 % and 50 %.
    for (int i = 0; i < 15; ++i) press(Qt::Key_Equal);
    QCOMPARE(pane->Size().zoom, 200);
    QTRY_COMPARE(h.Js(child, "window.devicePixelRatio").toDouble(), 2.0);
    QCOMPARE(h.InnerWidth(child), 375);
    QCOMPARE(view->width(), 750);

    // A new page (any change of the project) keeps the zoom and the width.
    h.frame->RunCommand(ID_MENU_ALIGN_CENTER);
    QTRY_VERIFY(!view->IsUpdatePending());
    QTRY_VERIFY(h.Js(child, "document.readyState == 'complete'").toBool());
    QCOMPARE(view->zoomFactor(), 2.0);
    QTRY_COMPARE(h.Js(child, "window.devicePixelRatio").toDouble(), 2.0);
    QCOMPARE(h.InnerWidth(child), 375);
    for (int i = 0; i < 20; ++i) press(Qt::Key_Minus);
    QCOMPARE(pane->Size().zoom, 50);
    QTRY_COMPARE(h.InnerWidth(child), 375);
}

void PreviewSizeWebTest::valuesAreKeptForTheNextWindow() {
    CSizeHarness h;
    CChildFrame* first = h.Open();
    QVERIFY(first);
    QCOMPARE(first->PreviewPane()->Size(), CPreviewSize{});
    first->PreviewPane()->SetSize({768, 150});
    QCOMPARE(h.profile.GetProfileInt("Show", "PreviewWidth", -1), 768);
    QCOMPARE(h.profile.GetProfileInt("Show", "PreviewZoom", -1), 150);

    // A second window of the same project starts with the last values, then keeps its own.
    h.frame->RunCommand(ID_WINDOW_NEW);
    CChildFrame* second = h.Shown();
    QVERIFY(second && second != first);
    QCOMPARE(second->PreviewPane()->Size(), (CPreviewSize{768, 150}));
    QCOMPARE(second->PreviewPane()->WidthChoice()->currentText(), QString("768 px"));
    QCOMPARE(second->PreviewPane()->ZoomChoice()->value(), 150);
    QTRY_COMPARE(h.InnerWidth(second), 768);
    second->PreviewPane()->SetSize({1024, 80});
    QCOMPARE(first->PreviewPane()->Size(), (CPreviewSize{768, 150}));
    QCOMPARE(h.InnerWidth(first), 768);

    // Closed and opened again: the last values chosen.
    for (QMdiSubWindow* sub : h.frame->MdiArea()->subWindowList()) QVERIFY(sub->close());
    QTRY_VERIFY(h.frame->ChildFrames().isEmpty());
    CChildFrame* again = h.Open();
    QVERIFY(again);
    QCOMPARE(again->PreviewPane()->Size(), (CPreviewSize{1024, 80}));
    QTRY_COMPARE(h.InnerWidth(again), 1024);
    // 819 pixels for 1024 CSS pixels.
    QVERIFY(qAbs(again->RightView()->zoomFactor() - 0.8) < 0.001);
}

void PreviewSizeWebTest::aNarrowModernPreviewShowsTheCompactButton() {
    CSizeHarness h;
    h.profile.WriteProfileInt("Show", "ModernPreview", 1);
    CChildFrame* child = h.Open();
    QVERIFY(child);
    CPreviewPane* pane = child->PreviewPane();
    const QString compact = "(() => { const t = document.querySelector('nav.qvm.qvm-js > .qvm-toggle');"
                            " return !!t && getComputedStyle(t).display != 'none'"
                            " && getComputedStyle(document.querySelector('nav.qvm > .qvm-bar')).display == 'none'; })()";
    const auto shownAt = [&](int width) {
        pane->SetSize({width, 100});
        if (!QTest::qWaitFor([&] { return !child->RightView()->IsUpdatePending() && h.InnerWidth(child) == width; }, 10000))
            return QVariant("not laid out");
        QTest::qWait(100);
        return h.Js(child, "document.readyState == 'complete' && " + compact);
    };
    // Following the pane, the preview shows the wide menu whatever the pane's width.
    QVERIFY(h.Js(child, "!!document.querySelector('nav.qvm')").toBool());
    QVERIFY(!h.Js(child, compact).toBool());
    // At a width the exports' compact width (600 unless set) lies above, the menu button.
    QTRY_COMPARE(shownAt(375), QVariant(true));
    // Opened, its items stand in a column (the user guide's picture).
    QVERIFY(h.Js(child, "document.querySelector('nav.qvm > .qvm-toggle').click();"
                        " document.querySelector('nav.qvm').classList.contains('qvm-expanded')").toBool());
    QTest::qWait(300);
    QVERIFY(pane->grab(QRect(0, 0, pane->width(), 400)).save(QV_SCREENSHOT_DIR "/preview-modern-375.png"));
    QTRY_COMPARE(shownAt(768), QVariant(false));
    QTRY_COMPARE(shownAt(1024), QVariant(false));
    // A compact width set above 768 makes the tablet's width compact too.
    h.profile.WriteProfileInt("Export", "ModernCompactBelow", 800);
    QTRY_COMPARE(shownAt(375), QVariant(true));
    QTRY_COMPARE(shownAt(768), QVariant(true));
    pane->SetSize({CPreviewSize::kFit, 100});
    QTRY_VERIFY(!child->RightView()->IsUpdatePending());
    QTRY_COMPARE(h.Js(child, "document.readyState == 'complete' && " + compact), QVariant(false));
}

void PreviewSizeWebTest::theEnglishGuideShowsTheNarrowModernPreviewInEnglish() {
    const CEnglishEdition english;
    CSizeHarness h;
    h.profile.WriteProfileInt("Show", "ModernPreview", 1);
    CChildFrame* child = h.Open();
    QVERIFY(child);
    CPreviewPane* pane = child->PreviewPane();
    pane->SetSize({375, 100});
    QTRY_VERIFY_WITH_TIMEOUT(!child->RightView()->IsUpdatePending() && h.InnerWidth(child) == 375, 10000);
    QTRY_VERIFY(h.Js(child, "document.readyState == 'complete' && !!document.querySelector('nav.qvm > .qvm-toggle')").toBool());
    QVERIFY(h.Js(child, "document.querySelector('nav.qvm > .qvm-toggle').click();"
                        " document.querySelector('nav.qvm').classList.contains('qvm-expanded')").toBool());
    QTest::qWait(300);
    QVERIFY(pane->grab(QRect(0, 0, pane->width(), 400)).save(QV_SCREENSHOT_DIR "/en-preview-modern-375.png"));
}

int main(int argc, char** argv) { return CWebTestRun::Exec<PreviewSizeWebTest>(argc, argv); }

#include "PreviewSizeWebTest.moc"
