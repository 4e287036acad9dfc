#include "shell/MessageTable.h"
#include "ui/Look.h"
#include "ui/MessageBoxPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// The program's message boxes: their texts and buttons as the user sees them.
class TestMessageBoxPrompter : public QObject
{
    Q_OBJECT
private slots:
    void buttonsFollowTheLanguage_data();
    void buttonsFollowTheLanguage();
    void buttonsHaveTheProgramsLook();

private:
    // Runs show while a timer reads the box that opens and presses the button
    // with the given text; gives the box's text and its button texts.
    template <typename Show> QStringList seen(Show show, const QString &press);
};

template <typename Show> QStringList TestMessageBoxPrompter::seen(Show show, const QString &press)
{
    QStringList texts;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        texts << box->text();
        QAbstractButton *toPress = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            texts << b->text();
            if (b->text() == press)
                toPress = b;
        }
        QVERIFY(toPress);
        toPress->click();
    });
    show();
    return texts;
}

void TestMessageBoxPrompter::buttonsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language"); // empty: the built-in English
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("English") << QString() << "OK" << "Yes" << "No";
    QTest::newRow("Italiano") << "Italiano.lng" << "OK" << "S\u00ec" << "No";
}

void TestMessageBoxPrompter::buttonsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, ok);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    MessageTable messages;
    MessageBoxPrompter prompter(messages);
    // The language changes after the prompter is made, as it does from Options.
    if (!language.isEmpty())
        QVERIFY(messages.Load_Lng_File(QStringLiteral(DIST_LANGUAGE_DIR "/") + language));

    QStringList texts = seen([&] { prompter.error(QStringLiteral("It failed")); }, ok);
    QCOMPARE(texts, QStringList({QStringLiteral("It failed"), ok}));

    bool answer = false;
    texts = seen([&] { answer = prompter.ask(QStringLiteral("Go on?")); }, yes);
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[0], QStringLiteral("Go on?"));
    QVERIFY(texts.contains(yes) && texts.contains(no));
    QVERIFY(answer);

    texts = seen([&] { answer = prompter.ask(QStringLiteral("Go on?")); }, no);
    QVERIFY(!answer);
}

// A box's buttons are drawn as every other button of the program: bordered, orange
// while pressed.
void TestMessageBoxPrompter::buttonsHaveTheProgramsLook()
{
    MessageTable messages;
    MessageBoxPrompter prompter(messages);
    QList<QColor> seen;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QAbstractButton *ok = box->buttons().value(0);
        QVERIFY(ok);
        for (bool down : {false, true}) {
            ok->setDown(down);
            const QImage image = ok->grab().toImage();
            seen << QColor(image.pixel(image.width() / 2, 0)) << QColor(image.pixel(3, image.height() / 2));
        }
        ok->setDown(false);
        ok->click();
    });
    prompter.error(QStringLiteral("It failed"));
    const QColor border(190, 190, 180);
    QCOMPARE(seen, (QList<QColor>{border, Look::Background, border, Look::Pressed}));
}

QTEST_MAIN(TestMessageBoxPrompter)
#include "TestMessageBoxPrompter.moc"
