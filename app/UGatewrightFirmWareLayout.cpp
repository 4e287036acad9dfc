// The main window's controls, laid out for the KNX <-> Modbus TCP master gateway.

#include "app/UGatewrightFirmWare.h"

#include "ui/ClickLabel.h"
#include "ui/Look.h"
#include "shell/Maker.h"
#include "ui/Pictures.h"

#include <QFrame>
#include <QLabel>

namespace {

// The window's client width, which bounds the separator line and the maker's link.
constexpr int ClientWidth = 694;
constexpr int StepRowHeight = 44;  // one row of workflow buttons per step
constexpr int StepLabelOffset = 16; // a step label stands this far below its row's top
// The top of the step-5 row; rowTop counts back from it in StepRowHeight steps.
constexpr int LastRowTop = 288;
const QColor Silver(192, 192, 192);

QFont bold(QFont f)
{
    f.setBold(true);
    return f;
}

} // namespace

void TFGatewrightFirmWare::layOut()
{
    // CustomizeWindowHint keeps only the hints listed here: a title, a system menu and a close
    // button, with no minimize or maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    L_SW_Code = Look::codeLabel(this, QString());
    L_SW_Desc = Look::descLabel(this, QStringLiteral("L_SW_Desc"));

    LL_Update = new QLabel(this);
    LL_Update->setObjectName(QStringLiteral("LL_Update"));
    LL_Update->setGeometry(UpdateLinkPlace);
    LL_Update->setTextFormat(Qt::RichText);
    LL_Update->hide();
    connect(LL_Update, &QLabel::linkActivated, this, &TFGatewrightFirmWare::LL_UpdateLinkClick);

    // Corner buttons are 50 pixels square and spaced 58 apart, at 516, 574 and 632; the last ends
    // at 682, 12 pixels inside the 694 width.
    auto corner = [this](const char *name, int left, const QIcon &icon) {
        auto *b = new PictureButton(this, QLatin1String(name), icon);
        b->setGeometry(left, 8, 50, 50);
        b->setIconSize(QSize(32, 32));
        // Each button passes itself to Btn_Click as Sender.
        connect(b, &QPushButton::clicked, this, [this, b] { Btn_Click(b); });
        return b;
    };
    Btn_Info = corner("Btn_Info", 516, Pictures::info());
    Btn_Opz = corner("Btn_Opz", 574, Pictures::options());
    Btn_Close = corner("Btn_Close", 632, Pictures::close());

    auto *shape2 = new QFrame(this);
    shape2->setObjectName(QStringLiteral("Shape2"));
    shape2->setGeometry(80, 70, 348, 36);
    Look::outline(shape2, Silver);
    L_Name_Conf = Look::label(this, QStringLiteral("L_Name_Conf"), 87, 75);
    L_Name_Conf_L2 = Look::label(this, QStringLiteral("L_Name_Conf_L2"), 87, 88);

    L_Begin = Look::label(this, QStringLiteral("L_Begin"), 16, 84);
    L_Begin->setFont(bold(L_Begin->font()));

    // Rows of workflow buttons, one per step; step 1 starts at 112.
    auto rowTop = [](int step) { return LastRowTop - (5 - step) * StepRowHeight; };
    // rowTop(1) = 288 − 4 × 44 = 112, and rowTop(5) = 288. Labels 6 to 8 are created hidden at top
    // 0 so that Set_Lang can fill all eight.
    for (int step = 1; step <= 8; ++step) {
        // A label sits 16 pixels below its row's top; step 2 is at 156 + 16 = 172.
        const int top = step <= 5 ? rowTop(step) + StepLabelOffset : 0;
        QLabel *l = Look::label(this, QStringLiteral("L_Step_%1").arg(step), 16, top);
        l->setFont(bold(l->font()));
        l->setVisible(step <= 5);
        L_Step[step] = l;
    }
    auto workflow = [this](const char *name, int left, int top, const QIcon &icon) {
        auto *b = new PictureButton(this, QLatin1String(name), icon);
        b->setGeometry(left, top, 170, 36);
        b->setIconSize(QSize(24, 24));
        connect(b, &QPushButton::clicked, this, [this, b] { Btn_Click(b); });
        return b;
    };
    Btn_New = workflow("Btn_New", 80, rowTop(1), Pictures::newConfiguration());
    Btn_Open = workflow("Btn_Open", 258, rowTop(1), Pictures::open());
    Btn_Prm_Gen = workflow("Btn_Prm_Gen", 80, rowTop(2), Pictures::communication());
    Btn_KNX_Access = workflow("Btn_KNX_Access", 80, rowTop(3), Pictures::knxTable());
    Btn_ModM_SetAccess = workflow("Btn_ModM_SetAccess", 80, rowTop(4), Pictures::modbusTable());
    Btn_CreateBin = workflow("Btn_CreateBin", 80, rowTop(5), Pictures::update());
    // Shares the step-5 row with Btn_CreateBin, to its right.
    Btn_MemoryMap = workflow("Btn_MemoryMap", 258, rowTop(5), Pictures::MemoryMap());

    // The maker's web address at the height of the last step label; a long
    // address moves left so that it stays inside the window.
    L_Quorvex = new ClickLabel(this);
    L_Quorvex->setObjectName(QStringLiteral("L_Quorvex"));
    L_Quorvex->setFont(bold(L_Quorvex->font()));
    QPalette grey = L_Quorvex->palette();
    grey.setColor(QPalette::WindowText, Look::LabelGrey);
    L_Quorvex->setPalette(grey);
    L_Quorvex->setText(Maker::WebDomain);
    L_Quorvex->adjustSize();
    // x = min(565, 684 − width). A 150-pixel address goes to 534; a 100-pixel address is capped at
    // 565.
    L_Quorvex->move(std::min(565, ClientWidth - 10 - L_Quorvex->width()), L_Step[5]->y());
    connect(L_Quorvex, &ClickLabel::clicked, this, &TFGatewrightFirmWare::L_QuorvexClick);

    auto *shape1 = new QFrame(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    // A separator at y 339 (288 + 51), running from x 10 to 684.
    shape1->setGeometry(10, LastRowTop + 51, ClientWidth - 20, 1);
    Look::outline(shape1, Silver, Silver); // one pixel high: a silver line

    // The client height is 288 + 152 = 440.
    Look::fixClientSize(this, ClientWidth, LastRowTop + 152);
}
