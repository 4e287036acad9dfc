/*
 * Options dialog with a language tab that pages through the language files six at a time and a
 * connection tab with the two internet switches and a check for updates. The constructor builds
 * both tabs and Set_Lang writes their texts; exec calls FormShow, which reloads the list and the
 * switches from the state. Clicking a language asks the prompter, loads that language's texts at
 * once and redraws the page; OK alone writes the chosen language and the switches back into the
 * state, and Cancel leaves the state as it was.
 */
#include "options/USoftOptions.h"

#include "shell/Msg.h"
#include "shell/Application.h"
#include "ui/ClickLabel.h"
#include "ui/Look.h"
#include "ui/Pictures.h"
#include "shell/LanguageFolders.h"
#include "shell/UpdateLink.h"
#include "options/LanguageList.h"
#include "platform/OpenUrl.h"
#include "platform/Prompter.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

namespace {

// Picture (left, top) and name label (left, top) of the six slots.
struct SlotPlace
{
    // Slot k uses entry k: entries 0 to 2 form the left column, entries 3 to 5 the right one, 54
    // pixels apart from top to bottom.
    int imageLeft, imageTop, labelLeft, labelTop;
};
constexpr std::array<SlotPlace, 6> slotPlaces = {{
    {24, 40, 80, 56},
    {26, 94, 80, 110},
    {24, 148, 80, 164},
    {254, 40, 310, 56},
    {254, 94, 310, 110},
    {254, 148, 310, 164},
}};

} // namespace

TFSoftOptions::TFSoftOptions(Application &app, Prompter &prompter, std::function<bool()> checkVersion,
                             QWidget *parent)
    : QDialog(parent), m_app(app), m_prompter(prompter), m_checkVersion(std::move(checkVersion))
{
    setObjectName(QStringLiteral("TFSoftOptions"));
    // The code label shows the software code taken from the state.
    Look::codeLabel(this, app.State.SW_Code);
    L_SW_Desc = Look::descLabel(this, QStringLiteral("L_SW_Desc"));

    PC_Options = new QTabWidget(this);
    PC_Options->setObjectName(QStringLiteral("PC_Options"));
    PC_Options->setGeometry(8, 66, 493, 266);
    // The pages are made without a parent; addTab makes the tab widget their parent.
    TS_Language = new QWidget;
    TS_Language->setObjectName(QStringLiteral("TS_Language"));
    TS_Con_Options = new QWidget;
    TS_Con_Options->setObjectName(QStringLiteral("TS_Con_Options"));
    PC_Options->addTab(TS_Language, QString());
    PC_Options->addTab(TS_Con_Options, QString());
    // Both tabs are built before Set_Lang, which writes texts into their widgets.
    buildLanguageTab(TS_Language);
    buildConnectionTab(TS_Con_Options);

    Btn_OK = new PictureButton(this, QStringLiteral("Btn_OK"), Pictures::ok());
    Btn_OK->setGeometry(323, 339, 86, 26);
    Btn_Cancel = new PictureButton(this, QStringLiteral("Btn_Cancel"), Pictures::cancel());
    Btn_Cancel->setGeometry(415, 339, 86, 26);
    connect(Btn_OK, &QPushButton::clicked, this, &TFSoftOptions::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Look::fixClientSize(this, 509, 373);
    // Called last because it touches widgets of both tabs and the buttons.
    Set_Lang();
}

void TFSoftOptions::buildLanguageTab(QWidget *tab)
{
    L_Sel_Lang = Look::label(tab, QStringLiteral("L_Sel_Lang"), 12, 11);
    // Slot k reports k + 1 to LangClick, from its picture and from its name alike.
    for (int k = 0; k < 6; ++k) {
        const SlotPlace &place = slotPlaces[size_t(k)];
        ClickLabel *image = new ClickLabel(tab);
        image->setObjectName(QStringLiteral("I_L%1").arg(k + 1));
        image->setGeometry(place.imageLeft, place.imageTop, 48, 48);
        image->setScaledContents(true);
        ClickLabel *name = new ClickLabel(tab);
        name->setObjectName(QStringLiteral("L_L%1").arg(k + 1));
        name->move(place.labelLeft, place.labelTop);
        QPalette p = name->palette();
        p.setColor(QPalette::WindowText, Look::LabelGrey);
        name->setPalette(p);
        connect(image, &ClickLabel::clicked, this, [this, k] { LangClick(k + 1); });
        connect(name, &ClickLabel::clicked, this, [this, k] { LangClick(k + 1); });
        I_L[size_t(k)] = image;
        L_L[size_t(k)] = name;
    }
    L_Page_Lang = Look::label(tab, QStringLiteral("L_Page_Lang"), 220, 212);
    Btn_Prev = new PictureButton(tab, QStringLiteral("Btn_Prev"));
    Btn_Prev->setGeometry(12, 204, 96, 26);
    Btn_Next = new PictureButton(tab, QStringLiteral("Btn_Next"));
    Btn_Next->setGeometry(379, 205, 96, 26);
    // Both buttons share Btn_NextClick, which tells them apart by the button passed in.
    connect(Btn_Prev, &QPushButton::clicked, this, [this] { Btn_NextClick(Btn_Prev); });
    connect(Btn_Next, &QPushButton::clicked, this, [this] { Btn_NextClick(Btn_Next); });
}

void TFSoftOptions::buildConnectionTab(QWidget *tab)
{
    CB_En_Con = new QCheckBox(tab);
    CB_En_Con->setObjectName(QStringLiteral("CB_En_Con"));
    CB_En_Con->move(12, 16);
    CB_Update = new QCheckBox(tab);
    CB_Update->setObjectName(QStringLiteral("CB_Update"));
    CB_Update->move(36, 47);
    Btn_Check_Update = new PictureButton(tab, QStringLiteral("Btn_Check_Update"));
    Btn_Check_Update->move(36, 78);
    LL_Check_Update = Look::label(tab, QStringLiteral("LL_Check_Update"), 40, 120);
    LL_Check_Update->setTextFormat(Qt::RichText);
    LL_Check_Update->hide();
    // Either box changing re-evaluates which controls are enabled.
    connect(CB_En_Con, &QCheckBox::toggled, this, &TFSoftOptions::Update_CheckBox);
    connect(CB_Update, &QCheckBox::toggled, this, &TFSoftOptions::Update_CheckBox);
    connect(Btn_Check_Update, &QPushButton::clicked, this, &TFSoftOptions::Btn_Check_UpdateClick);
    // The link inside the update message is opened as a URL.
    connect(LL_Check_Update, &QLabel::linkActivated, this, [](const QString &link) { openUrl(QUrl(link)); });
}

void TFSoftOptions::Set_Lang()
{
    const MessageTable &m = m_app.Messages;
    setWindowTitle(m[Msg::OptionsTitle]);
    L_SW_Desc->setText(m[Msg::OptionsDescription]);
    L_SW_Desc->adjustSize();
    PC_Options->setTabText(0, m[Msg::OptionsLanguageTab]);
    PC_Options->setTabText(1, m[Msg::OptionsConnectionTab]);
    Btn_Prev->setText(m[Msg::OptionsPrevious]);
    Btn_Next->setText(m[Msg::OptionsNext]);
    CB_En_Con->setText(m[Msg::EnableInternet]);
    CB_En_Con->adjustSize();
    CB_Update->setText(m[Msg::CheckUpdateAtStart]);
    CB_Update->adjustSize();
    Btn_Check_Update->setText(m[Msg::CheckUpdateNow]);
    // The button is at least 200 pixels wide and grows with a longer text.
    Btn_Check_Update->resize(std::max(200, Btn_Check_Update->sizeHint().width()), 26);
    Btn_OK->setText(m[Msg::OptionsOk]);
    Btn_Cancel->setText(m[Msg::OptionsCancel]);
    // At construction Language_In_Use is still empty and the page reads 1 of 1.
    showPageLabels();
}

void TFSoftOptions::showPageLabels()
{
    const MessageTable &m = m_app.Messages;
    L_Sel_Lang->setText(m[Msg::SelectedLanguage] + Language_In_Use);
    L_Sel_Lang->adjustSize();
    L_Page_Lang->setText(m[Msg::LanguagePage] + QString::number(Show_Page) + m[Msg::LanguagePageOf] + QString::number(m_pageCount));
    L_Page_Lang->adjustSize();
}

void TFSoftOptions::FormShow()
{
    // Each showing starts from the state's language, so a choice made in a run that was cancelled
    // is not kept here.
    Language_In_Use = m_app.State.Language;
    Create_Lang_List();
    // Run first because setChecked below emits toggled only when the value changes; this call
    // covers the case where it does not.
    Update_CheckBox();
    // A result from an earlier check is not shown again.
    LL_Check_Update->hide();
    PC_Options->setCurrentWidget(TS_Language);
    CB_En_Con->setChecked(m_app.State.Enable_Internet);
    CB_Update->setChecked(m_app.State.Enable_Update);
}

int TFSoftOptions::exec()
{
    FormShow();
    return QDialog::exec();
}

void TFSoftOptions::Create_Lang_List()
{
    // Rebuilt on every showing, so files added or removed since the last one are seen.
    SL_Languages = LanguageList::files(languageDirs(m_app.State));
    m_pageCount = LanguageList::pageCount(int(SL_Languages.size()));
    Show_Page = 1;
    Update_Lang_Page(1);
}

void TFSoftOptions::Update_Lang_Page(int Num_Page)
{
    showPageLabels();
    // Previous is hidden on page 1 and Next on the last page.
    Btn_Prev->setVisible(Num_Page != 1);
    Btn_Next->setVisible(Num_Page != m_pageCount);
    const int shown = LanguageList::onPage(int(SL_Languages.size()), Num_Page);
    for (int k = 0; k < 6; ++k) {
        ClickLabel *image = I_L[size_t(k)];
        ClickLabel *name = L_L[size_t(k)];
        if (k >= shown) {
            image->hide();
            name->hide();
            continue;
        }
        const QString language =
            LanguageList::name(SL_Languages[LanguageList::SlotsPerPage * (Num_Page - 1) + k]);
        name->setText(language);
        name->adjustSize();
        name->show();
        // A flag that is missing or cannot be read leaves the name alone.
        const QString flag = LanguageList::flagPath(languageDirs(m_app.State), language);
        // A file that cannot be read gives a null pixmap, which hides the picture.
        const QPixmap picture = flag.isEmpty() ? QPixmap() : QPixmap(flag);
        image->setPixmap(picture);
        image->setVisible(!picture.isNull());
    }
}

void TFSoftOptions::Btn_NextClick(QObject *Sender)
{
    // Next moves only when a later page exists and Previous only above page 1; the page is redrawn
    // either way.
    if (Sender == Btn_Next && m_pageCount >= Show_Page + 1)
        ++Show_Page;
    else if (Sender == Btn_Prev && Show_Page - 1 > 0)
        --Show_Page;
    Update_Lang_Page(Show_Page);
}

void TFSoftOptions::LangClick(int slot)
{
    // slot counts from 1: page 2, slot 3 is entry 6 + 3 - 1 = 8; empty slots past the list end do
    // nothing.
    const int entry = LanguageList::SlotsPerPage * (Show_Page - 1) + slot - 1;
    if (entry < 0 || entry >= SL_Languages.size())
        return;
    const QString name = LanguageList::name(SL_Languages[entry]);
    const MessageTable &m = m_app.Messages;
    if (!m_prompter.ask(m[Msg::ChangeLanguageFrom] + Language_In_Use + m[Msg::ChangeLanguageTo] + name + m[Msg::ChangeLanguageEnd]))
        return;
    Language_In_Use = name;
    // The texts change at once; the language of the state changes only on OK.
    const QString previous = m_app.State.Language;
    m_app.State.Language = name;
    // The chosen name is in the state only for the load, and the previous language is put back
    // straight after.
    Load_Language(m_app.Messages, m_app.State);
    m_app.State.Language = previous;
    // Change_Language may be unset; then only the labels that Update_Lang_Page rewrites show the
    // new texts.
    if (Change_Language)
        Change_Language();
    // Redrawn so the selected-language label shows the new name.
    Update_Lang_Page(Show_Page);
}

void TFSoftOptions::Update_CheckBox()
{
    // The start-up check is available only with internet enabled, and checking now needs it
    // enabled and ticked.
    CB_Update->setEnabled(CB_En_Con->isChecked());
    Btn_Check_Update->setEnabled(CB_Update->isEnabled() && CB_Update->isChecked());
}

void TFSoftOptions::Btn_Check_UpdateClick()
{
    // With no version check given the answer counts as no update; the plain message is escaped
    // because the label shows rich text.
    if (m_checkVersion && m_checkVersion())
        LL_Check_Update->setText(updateLink(m_app.Messages[Msg::NewVersionInOptions]));
    else
        LL_Check_Update->setText(m_app.Messages[Msg::NoUpdateAvailable].toHtmlEscaped());
    LL_Check_Update->adjustSize();
    LL_Check_Update->show();
}

void TFSoftOptions::Btn_OKClick()
{
    // Only OK copies the choices into the state; Cancel calls reject and writes nothing.
    m_app.State.Language = Language_In_Use;
    m_app.State.Enable_Internet = CB_En_Con->isChecked();
    m_app.State.Enable_Update = CB_Update->isChecked();
    accept();
}
