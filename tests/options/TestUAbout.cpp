/*
 * Exercises the TFAbout dialog. It checks the label texts, title and size after FormShow, that a
 * click on the web address label or on the logo opens the product page, and that OK accepts and
 * hides the dialog. An http URL handler pointed at openUrl records each opened URL in opened
 * instead of starting a browser.
 */
#include "options/UAbout.h"

#include "shell/Maker.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestUAbout : public QObject
{
    Q_OBJECT
public slots:
    // Stands in for the desktop's web browser.
    void openUrl(const QUrl &url) { opened << url; }

private slots:
    // init runs before every test function and every data row, so opened holds only the clicks of
    // the current run.
    void init() { opened.clear(); }
    void fixedTexts();
    void webAddressAndLogoOpenProductPage_data();
    void webAddressAndLogoOpenProductPage();
    void okCloses();

private:
    // The URLs passed to openUrl, in the order they arrived.
    QList<QUrl> opened;
};

void TestUAbout::fixedTexts()
{
    TFAbout about;
    // FormShow is called twice to check that a repeated call still leaves exactly these texts.
    about.FormShow();
    about.FormShow();
    const QList<std::pair<const char *, const char *>> texts = {
        {"Label1", "Software Gatewright "}, {"Label2", "Modbus TCP Master / KNX - Converter"},
        {"Label6", "Software Code : "},     {"Label9", "TGS520"},
        {"Label3", "Version :"},            {"Label10", "1.104"},
        {"Label8", "Document Code :"},      {"Label12", "TGM520"},
    };
    for (const auto &[name, text] : texts)
        QCOMPARE(about.findChild<QLabel *>(QLatin1String(name))->text(), QLatin1String(text));
    // Label4 is compared with the Maker constant rather than a literal, so it follows that
    // constant.
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label4"))->text(), Maker::WebDomain);
    QCOMPARE(about.windowTitle(), QStringLiteral("About..."));
    QCOMPARE(about.size(), QSize(406, 148));
}

void TestUAbout::webAddressAndLogoOpenProductPage_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("web address") << "Label4";
    QTest::newRow("logo") << "Image2";
}

void TestUAbout::webAddressAndLogoOpenProductPage()
{
    QFETCH(QString, control);
    // QDesktopServices invokes the handler by method name, so openUrl has to be a slot.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    TFAbout about;
    about.FormShow();
    about.show();
    QTest::mouseClick(about.findChild<QWidget *>(control), Qt::LeftButton);
    // The handler is removed before the comparisons, because a failing QCOMPARE returns at once
    // and would otherwise leave it pointing at this object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // Exactly one URL is opened per click, and it must be the one Maker builds for the software
    // code.
    QCOMPARE(opened, QList<QUrl>{Maker::productPageUrl(QStringLiteral("TGS520"))});
    QCOMPARE(opened.first().toString(), QStringLiteral("http://gatewright.example/HOME/default.asp?frompg=TGS520"));
}

void TestUAbout::okCloses()
{
    TFAbout about;
    about.FormShow();
    about.show();
    QTest::mouseClick(about.findChild<QPushButton *>(QStringLiteral("LbButton1")), Qt::LeftButton);
    // OK must both set the Accepted result and hide the dialog.
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
}

QTEST_MAIN(TestUAbout)
#include "TestUAbout.moc"
