#include "shell/Application.h"
#include "shell/SettingsFile.h"
#include "app/UGatewrightFirmWare.h"
#include "options/UAbout.h"
#include "options/USoftOptions.h"
#include "platform/Paths.h"
#include "store/UNew_Project.h"
#include "store/UOpenConf.h"

#include "FakePrompter.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// Every text of the shell's windows fits its control, and every control its
// window, in each shipped language with the fonts this machine has.
class TestTextsFit : public QObject
{
    Q_OBJECT
private slots:
    void windows_data();
    void windows();
};

namespace {

void checkFits(QWidget *window)
{
    for (QWidget *c : window->findChildren<QWidget *>()) {
        if (!c->isVisibleTo(window) || !(qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c)))
            continue;
        const QString where = QStringLiteral("%1 in %2").arg(c->objectName(), window->objectName());
        QVERIFY2(c->parentWidget()->rect().contains(c->geometry()), qPrintable(where + QStringLiteral(" leaves its parent")));
        auto *label = qobject_cast<QLabel *>(c);
        if (label && label->hasScaledContents())
            continue;
        QVERIFY2(c->sizeHint().width() <= c->width(),
                 qPrintable(where + QStringLiteral(" clips its text: %1 > %2").arg(c->sizeHint().width()).arg(c->width())));
        QVERIFY2(c->sizeHint().height() <= c->height(), qPrintable(where + QStringLiteral(" clips its height")));
    }
}

} // namespace

void TestTextsFit::windows_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("Italiano") << "Italiano";
}

void TestTextsFit::windows()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    const QString exeDir = QDir::toNativeSeparators(dir.path());
    const QString languageDir = pathJoin(exeDir, QStringLiteral("LANGUAGE"));
    QVERIFY(QDir().mkpath(languageDir));
    for (const char *file : {"Italiano.lng", "Italiano.bmp", "English.bmp", "DefaultFlag.bmp"})
        QVERIFY(QFile::copy(QStringLiteral(DIST_LANGUAGE_DIR "/") + QLatin1String(file),
                            pathJoin(languageDir, QLatin1String(file))));
    AppState settings;
    settings.Exe_Dir = exeDir;
    settings.Language = language;
    settings.Active_Conf_Name = QStringLiteral("Plant1");
    Save_Setting(settings);
    QVERIFY(QDir().mkpath(pathJoin(pathJoin(exeDir, QStringLiteral("PROJECTS")), QStringLiteral("Plant1"))));

    Application app;
    FakePrompter prompter;
    TFGatewrightFirmWare main(app, prompter, exeDir, [] { return true; });
    QCOMPARE(app.State.Language, language);
    main.show();
    main.Timer_UpdateTimer(); // shows the update link
    checkFits(&main);

    TFNew_Project newProject(app, prompter);
    TFOpenConf openConf(app);
    TFAbout about;
    TFSoftOptions options(app, prompter, [] { return false; });
    newProject.FormShow();
    openConf.FormShow();
    about.FormShow();
    options.FormShow();
    for (QDialog *d : std::initializer_list<QDialog *>{&newProject, &openConf, &about, &options}) {
        d->show();
        checkFits(d);
    }
    // The connection page with the result of a check by hand.
    options.findChild<QTabWidget *>(QStringLiteral("PC_Options"))->setCurrentIndex(1);
    options.Btn_Check_UpdateClick();
    checkFits(&options);
}

QTEST_MAIN(TestTextsFit)
#include "TestTextsFit.moc"
