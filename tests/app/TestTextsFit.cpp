/*
 * Checks that every label and button text fits its control in the main window and in each dialog,
 * for four pairs of start-up and checked language. windows() first builds a temporary program
 * folder with language files and saved settings. It then makes the Application, the main window
 * and the dialog set, and may switch language while running after every dialog exists. Each window
 * is filled with FormShow, shown and passed to checkFits; the table dialogs also go through
 * checkGridFits and checkBarAndPanel. Every check reads geometry only after Show has let the
 * window be exposed and its pending events run.
 */
#include "shell/Application.h"
#include "shell/DataLayout.h"
#include "shell/SettingsFile.h"
#include "app/CreateDialogs.h"
#include "app/UGatewrightFirmWare.h"
#include "comm/UParGen.h"
#include "options/UAbout.h"
#include "options/USoftOptions.h"
#include "platform/Paths.h"
#include "store/UNew_Project.h"
#include "store/UOpenConf.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"
#include "tables/ErrorPanel.h"
#include "tables/FindBar.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "update/UBootTCP.h"

#include "FakePrompter.h"
#include "update/FakeEcho.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// Every text of every window fits its control, no control covers a text, every
// control stays in its window, and the grids show every column without scrolling
// sideways: in each shipped language, chosen at start-up or changed while the
// program runs, with the fonts this machine has.
class TestTextsFit : public QObject
{
    Q_OBJECT
private slots:
    // Supplies one row per language pair: the language saved in the settings before start-up and
    // the language the windows are checked in.
    void windows_data();
    void windows();
};

namespace {

// Controls a text must not be hidden under.
bool Covers(const QWidget *w)
{
    // A visible label or button whose rectangle meets any of these kinds among its direct siblings
    // fails checkFits.
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QAbstractItemView *>(w);
}

// Walks every descendant of window but checks only visible labels and buttons. It fails a test
// when one leaves its parent, lies under a sibling control, or is smaller than its text needs;
// then it checks the tab texts. page only names the state in failure messages.
void checkFits(QWidget *window, const QString &page = {})
{
    // For example, an object name "X" with page "connection" gives "X/connection"; an empty page
    // gives just "X".
    const QString name = window->objectName() + (page.isEmpty() ? QString() : u'/' + page);
    for (QWidget *c : window->findChildren<QWidget *>()) {
        auto *button = qobject_cast<QAbstractButton *>(c);
        // isVisibleTo is false for widgets on tab pages that are not current, so only the current
        // page of each tab widget is checked.
        if (!c->isVisibleTo(window) || !(qobject_cast<QLabel *>(c) || button))
            continue;
        const QString where = QStringLiteral("%1 in %2").arg(c->objectName(), name);
        // geometry() is in the parent's coordinates and rect() starts at 0,0, so containment means
        // the control lies wholly inside its parent.
        QVERIFY2(c->parentWidget()->rect().contains(c->geometry()), qPrintable(where + QStringLiteral(" leaves its parent")));
        // Only direct children of the same parent are compared, so controls inside other
        // containers are not tested against this one.
        for (QWidget *other : c->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != c && other->isVisibleTo(window) && Covers(other) && !c->isAncestorOf(other)
                && other->geometry().intersects(c->geometry()))
                QVERIFY2(false, qPrintable(where + QStringLiteral(" lies under ") + other->objectName()));
        }
        auto *label = qobject_cast<QLabel *>(c);
        // Pictures and picture-only buttons have the sizes their windows give them.
        if ((label && label->hasScaledContents()) || (button && button->text().isEmpty()))
            continue;
        // A word-wrapped label needs the height its text takes at its current width; any other
        // control needs its size hint's height.
        const int needed = label && label->wordWrap() ? label->heightForWidth(label->width()) : c->sizeHint().height();
        // The width check is skipped for wrapped labels, because they break their text to whatever
        // width they have.
        if (!(label && label->wordWrap())) {
            QVERIFY2(c->sizeHint().width() <= c->width(),
                     qPrintable(where + QStringLiteral(" clips its text: %1 > %2").arg(c->sizeHint().width()).arg(c->width())));
        }
        QVERIFY2(needed <= c->height(), qPrintable(where + QStringLiteral(" clips its height")));
    }
    // Tab captions are drawn by the tab bar, not by child labels, so they are measured separately;
    // hidden tab widgets are skipped.
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        QTabBar *bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            QVERIFY2(bar->tabRect(i).width() >= bar->fontMetrics().horizontalAdvance(bar->tabText(i)),
                     qPrintable(QStringLiteral("tab %1 in %2 clips its text").arg(bar->tabText(i), name)));
        }
    }
}

// Every header text fits its column and every column is in view.
void checkGridFits(QTableView *grid, const QString &where)
{
    // room allows one header margin on each side: with a margin of 4, a text 60 pixels wide needs
    // a section of at least 68.
    const QHeaderView *header = grid->horizontalHeader();
    const int room = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int col = 0; col < grid->model()->columnCount(); ++col) {
        const QString text = grid->model()->headerData(col, Qt::Horizontal).toString();
        QVERIFY2(header->fontMetrics().horizontalAdvance(text) + room <= header->sectionSize(col),
                 qPrintable(QStringLiteral("column \"%1\" of %2 clips its header").arg(text, where)));
    }
    // A maximum of 0 means the scroll bar has no range, so every column fits the visible width.
    QVERIFY2(grid->horizontalScrollBar()->maximum() == 0,
             qPrintable(QStringLiteral("%1 scrolls sideways by %2").arg(where).arg(grid->horizontalScrollBar()->maximum())));
}

// Waiting for exposure and then running pending events lets layouts and resizes settle before any
// geometry is read.
void Show(QWidget *w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
}

// The find bar in each of its modes, then the error panel after an OK that failed.
template <typename Dialog> void checkBarAndPanel(Dialog *dialog, const std::function<void()> &breakARow)
{
    // Each mode is opened in turn and events are run so the layout places the bar before it is
    // measured.
    for (FindBar::Mode mode : {FindBar::Mode::Replace, FindBar::Mode::GoToRow}) {
        dialog->findBar()->open(mode);
        QCoreApplication::processEvents();
        checkFits(dialog, QStringLiteral("find bar"));
    }
    // The bar is hidden first, so the error panel is measured without it.
    dialog->findBar()->hide();
    breakARow();
    // The template keyword is needed because the dialog's type depends on the template parameter.
    dialog->template findChild<QAbstractButton *>(QStringLiteral("Btn_OK"))->click();
    QVERIFY(dialog->errorPanel()->isVisible());
    QCoreApplication::processEvents();
    checkFits(dialog, QStringLiteral("error panel"));
}

} // namespace

void TestTextsFit::windows_data()
{
    QTest::addColumn<QString>("start");    // the language at start-up
    QTest::addColumn<QString>("language"); // the language the windows are checked in
    QTest::newRow("English") << "English" << "English";
    QTest::newRow("Italiano") << "Italiano" << "Italiano";
    QTest::newRow("Italiano chosen while running") << "English" << "Italiano";
    QTest::newRow("English chosen while running") << "Italiano" << "English";
}

void TestTextsFit::windows()
{
    QFETCH(QString, start);
    QFETCH(QString, language);
    // The temporary folder plays the program folder and is removed when the test ends.
    QTemporaryDir dir;
    const QString exeDir = QDir::toNativeSeparators(dir.path());
    const QString languageDir = pathJoin(exeDir, QStringLiteral("LANGUAGE"));
    QVERIFY(QDir().mkpath(languageDir));
    // Only Italiano has a .lng file here; the bitmaps are the language flags.
    for (const char *file : {"Italiano.lng", "Italiano.bmp", "English.bmp", "DefaultFlag.bmp"})
        QVERIFY(QFile::copy(QStringLiteral(DIST_LANGUAGE_DIR "/") + QLatin1String(file),
                            pathJoin(languageDir, QLatin1String(file))));
    // The settings are saved before the window is made, because the window reads them when
    // constructed: start language and Plant1 as active configuration.
    AppState settings;
    settings.dataDir = exeDir;
    settings.Language = start;
    settings.Active_Conf_Name = QStringLiteral("Plant1");
    Save_Setting(settings);
    QVERIFY(QDir().mkpath(pathJoin(pathJoin(exeDir, QStringLiteral("PROJECTS")), QStringLiteral("Plant1"))));

    Application app;
    FakePrompter prompter;
    qint64 clock = 0;
    FakeEcho echo(QStringLiteral("a"), clock);
    // The version check given to the main window always returns true, so a timer tick shows the
    // update link.
    TFGatewrightFirmWare main(app, prompter, portableLayout(exeDir), [] { return true; });
    QCOMPARE(app.State.Language, start);
    DialogSet &d = createDialogs(main, app, prompter, echo, [] { return false; });
    // Forcing every dialog into existence first makes the change reach windows that were already
    // built, not just ones built later.
    if (language != start) {
        // Every dialog exists before the change, as after a first opening of each.
        for (QDialog *made : std::initializer_list<QDialog *>{d.BootTCP(), d.newProject(), d.OpenConf(), d.About(),
                                                              d.SoftOptions(), d.ParGen(), d.KNXAccess(),
                                                              d.modbusTcpMasterSetAccess()})
            QVERIFY(made);
        app.State.Language = language;
        // The message table is reloaded for the new language before Change_Language re-texts the
        // windows.
        Load_Language(app.Messages, app.State);
        main.Change_Language();
    }
    QCOMPARE(app.State.Language, language);
    Show(&main);
    main.Timer_UpdateTimer(); // shows the update link
    checkFits(&main);

    // FormShow fills each dialog before it is shown and measured.
    d.newProject()->FormShow();
    d.OpenConf()->FormShow();
    d.About()->FormShow();
    d.SoftOptions()->FormShow();
    d.ParGen()->FormShow();
    for (QDialog *dialog : std::initializer_list<QDialog *>{d.newProject(), d.OpenConf(), d.About(), d.SoftOptions(), d.ParGen()}) {
        Show(dialog);
        checkFits(dialog);
        // Hiding each dialog keeps one window on screen at a time.
        dialog->hide();
    }
    // The connection page of Options with the result of a check by hand.
    Show(d.SoftOptions());
    // Index 1 is the connection page; Btn_Check_UpdateClick puts the result of a check on it.
    d.SoftOptions()->findChild<QTabWidget *>(QStringLiteral("PC_Options"))->setCurrentIndex(1);
    d.SoftOptions()->Btn_Check_UpdateClick();
    checkFits(d.SoftOptions(), QStringLiteral("connection"));
    d.SoftOptions()->hide();

    d.KNXAccess()->FormShow();
    Show(d.KNXAccess());
    checkFits(d.KNXAccess());
    checkGridFits(d.KNXAccess()->findChild<QTableView *>(QStringLiteral("ACG_KNX_in_Write")), QStringLiteral("the KNX grid"));
    checkBarAndPanel(d.KNXAccess(), [&] {
        // The text "x" in the source address of row 1 makes OK fail, which checkBarAndPanel then
        // verifies by the visible error panel.
        d.KNXAccess()->applyCellChanges({{1, Knx::Source_Address, QStringLiteral("x")}}, QString());
    });
    d.KNXAccess()->hide();

    d.modbusTcpMasterSetAccess()->FormShow();
    Show(d.modbusTcpMasterSetAccess());
    auto *pages = d.modbusTcpMasterSetAccess()->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (const char *grid : {"ACG_Modbus_Read", "ACG_Modbus_Write"}) {
        auto *view = d.modbusTcpMasterSetAccess()->findChild<QTableView *>(QLatin1String(grid));
        // The grid's parent is its tab page; making it current is needed because checkFits skips
        // widgets on hidden pages.
        pages->setCurrentWidget(view->parentWidget());
        QCoreApplication::processEvents();
        checkFits(d.modbusTcpMasterSetAccess(), QLatin1String(grid));
        checkGridFits(view, QLatin1String(grid));
    }
    checkBarAndPanel(d.modbusTcpMasterSetAccess(), [&] {
        d.modbusTcpMasterSetAccess()->applyCellChanges(TFModbus_TCP_Master_Set_Access::Page::Write,
                                                         {{1, Modbus::Write::IP_Address, QStringLiteral("x")}}, QString());
    });
    d.modbusTcpMasterSetAccess()->hide();

    // The update dialog: its address page after a ping that failed and after one that
    // found the device, then its options page.
    app.State.Last_IP_Address = QStringLiteral("127.0.0.7");
    d.BootTCP()->FormShow();
    Show(d.BootTCP());
    auto *ping = d.BootTCP()->findChild<QAbstractButton *>(QStringLiteral("Btn_Ping"));
    // Each echo script is loaded before its ping, so the address page is checked after each
    // outcome.
    for (const char *script : {"e", "a"}) {
        echo.setScript(QLatin1String(script));
        ping->click();
        checkFits(d.BootTCP(), QStringLiteral("address after ping ") + QLatin1String(script));
    }
    d.BootTCP()->findChild<QAbstractButton *>(QStringLiteral("Btn_Next"))->click();
    // The visible Btn_Update confirms Next reached the options page before it is measured.
    QVERIFY(d.BootTCP()->findChild<QAbstractButton *>(QStringLiteral("Btn_Update"))->isVisible());
    checkFits(d.BootTCP(), QStringLiteral("options"));
    d.BootTCP()->hide();
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestTextsFit)
#include "TestTextsFit.moc"
