#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class ClickLabel;

// About box: the program's identity in fixed English texts that do not follow
// the language choice.
class TFAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TFAbout(QWidget *parent = nullptr);

    void FormShow();
    int exec() override;

    void Label4Click();

private:
    ClickLabel *Image2;
    QLabel *Label2;
    QLabel *Label9;
    QLabel *Label10;
    QLabel *Label12;
    ClickLabel *Label4;
    QPushButton *LbButton1;
};
