/*
 * Draws real widgets with the program's look installed and reads pixels back from grabbed images
 * to check fill and border colours. initTestCase installs the look on the application once, before
 * any test runs. buttons compares a PictureButton with a plain button styled by Look::styleButton,
 * pressed and not. outline checks the ring that Look::outline draws around a frame.
 */
#include "ui/Look.h"

#include <QApplication>
#include <QFrame>
#include <QtTest>

// The program's buttons and outlines, as drawn: the colours a user sees.
class TestLook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Look::install(*qApp); }

    void buttons_data()
    {
        QTest::addColumn<bool>("picture"); // a PictureButton, else a plain button given the look
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("picture button") << true << false << Look::Background;
        QTest::newRow("picture button pressed") << true << true << Look::Pressed;
        QTest::newRow("plain button") << false << false << Look::Background;
        QTest::newRow("plain button pressed") << false << true << Look::Pressed;
    }
    void buttons()
    {
        QFETCH(bool, picture);
        QFETCH(bool, pressed);
        QFETCH(QColor, fill);
        QWidget window;
        window.resize(200, 100);
        QPushButton *button = nullptr;
        if (picture) {
            button = new PictureButton(&window, QStringLiteral("Btn_OK"));
        } else {
            button = new QPushButton(&window);
            Look::styleButton(button);
        }
        button->setGeometry(10, 10, 100, 30);
        window.show();
        // The window must be exposed before the grab, otherwise the test fails here.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // setDown sets only the drawn pressed state; nothing is clicked.
        button->setDown(pressed);
        const QImage image = button->grab().toImage();
        // The button is 100 by 30, so (50, 15) is its middle and (50, 0) is a pixel of its top
        // edge.
        QCOMPARE(QColor(image.pixel(50, 15)), fill);
        QCOMPARE(QColor(image.pixel(50, 0)), QColor(190, 190, 180)); // the border
    }

    void outline_data()
    {
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("inside");
        QTest::newRow("filled") << QColor(Qt::red) << QColor(Qt::red);
        // An invalid QColor as fill leaves the inside showing Look::Background.
        QTest::newRow("empty") << QColor() << Look::Background;
    }
    void outline()
    {
        QFETCH(QColor, fill);
        QFETCH(QColor, inside);
        QWidget window;
        window.resize(100, 100);
        auto *frame = new QFrame(&window);
        frame->setGeometry(10, 10, 20, 20);
        Look::outline(frame, QColor(160, 160, 150), fill);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grab().toImage();
        // The frame spans x 10 to 29 in window coordinates. So x 10 and x 29 are its edges, x 20
        // is inside it, and x 31 lies outside and shows the window background.
        QCOMPARE(QColor(image.pixel(10, 20)), QColor(160, 160, 150));
        QCOMPARE(QColor(image.pixel(29, 20)), QColor(160, 160, 150));
        QCOMPARE(QColor(image.pixel(20, 20)), inside);
        QCOMPARE(QColor(image.pixel(31, 20)), Look::Background);
    }
};

QTEST_MAIN(TestLook)
#include "TestLook.moc"
