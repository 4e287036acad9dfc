/*
 * Builds the about box at fixed pixel places with English captions. The constructor lays out the
 * captions and empty value labels; FormShow fills in the product values and refits them each time
 * exec runs. The logo and the web address both open the product page for the product's code.
 */
#include "options/UAbout.h"

#include "shell/Product.h"
#include "ui/ClickLabel.h"
#include "ui/Look.h"
#include "shell/Maker.h"
#include "ui/Pictures.h"
#include "platform/OpenUrl.h"

#include <QPushButton>

namespace {

// Text colour of every label made by fixedLabel.
const QColor darkGrey(51, 51, 51);

// Places a label through Look::label, greys it and fits it to its text, which may be empty for
// labels filled in later.
QLabel *fixedLabel(QWidget *parent, const QString &name, int left, int top, const QString &text = QString())
{
    QLabel *l = Look::label(parent, name, left, top);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, darkGrey);
    l->setPalette(p);
    l->setText(text);
    l->adjustSize();
    return l;
}

} // namespace

TFAbout::TFAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFAbout"));
    setWindowTitle(QStringLiteral("About..."));

    Image2 = new ClickLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(32, 24, 81, 81);
    Image2->setPixmap(Pictures::logo(81));

    QLabel *label1 = fixedLabel(this, QStringLiteral("Label1"), 128, 24, QStringLiteral("Software Gatewright "));
    QFont bold = label1->font();
    bold.setBold(true);
    label1->setFont(bold);
    // Fitted again because the bold font makes the text wider.
    label1->adjustSize();
    Label2 = fixedLabel(this, QStringLiteral("Label2"), 128, 39);
    fixedLabel(this, QStringLiteral("Label6"), 128, 62, QStringLiteral("Software Code : "));
    Label9 = fixedLabel(this, QStringLiteral("Label9"), 240, 62);
    fixedLabel(this, QStringLiteral("Label3"), 128, 77, QStringLiteral("Version :"));
    Label10 = fixedLabel(this, QStringLiteral("Label10"), 240, 77);
    fixedLabel(this, QStringLiteral("Label8"), 128, 93, QStringLiteral("Document Code :"));
    Label12 = fixedLabel(this, QStringLiteral("Label12"), 240, 93);

    Label4 = new ClickLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setText(Maker::WebDomain);
    QFont link = Label4->font();
    link.setUnderline(true);
    Label4->setFont(link);
    QPalette p = Label4->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    Label4->setPalette(p);
    Label4->adjustSize();
    // Right-aligned to the OK button's row, so a long address stays inside the window.
    Label4->move(std::min(297, 406 - 8 - Label4->width()), 131);

    LbButton1 = new PictureButton(this, QStringLiteral("LbButton1"), Pictures::ok());
    LbButton1->setText(QStringLiteral("OK"));
    LbButton1->setGeometry(32, 115, 81, 22);
    LbButton1->setIconSize(QSize(12, 12)); // a picture that fits the button's 22 pixels

    connect(Image2, &ClickLabel::clicked, this, &TFAbout::Label4Click);
    connect(Label4, &ClickLabel::clicked, this, &TFAbout::Label4Click);
    connect(LbButton1, &QPushButton::clicked, this, &QDialog::accept);

    // The window keeps a fixed 406 by 148 client area.
    Look::fixClientSize(this, 406, 148);
}

void TFAbout::FormShow()
{
    Label2->setText(Product::Description);
    Label9->setText(Product::Code);
    Label10->setText(Product::Version);
    Label12->setText(QStringLiteral("TGM520"));
    // These labels were fitted while empty, so they are fitted again to their new texts.
    for (QLabel *l : {Label2, Label9, Label10, Label12})
        l->adjustSize();
    Image2->show();
    Label4->show();
    // The fixed client size is set again after the labels have changed size.
    Look::fixClientSize(this, 406, 148);
}

int TFAbout::exec()
{
    // The product values are written before every showing, not only once.
    FormShow();
    return QDialog::exec();
}

void TFAbout::Label4Click()
{
    // Opens the product page for the program's code in the system's handler.
    openUrl(Maker::productPageUrl(Product::Code));
}
