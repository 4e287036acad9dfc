#include "app/CreateDialogs.h"

#include "app/MemoryMapOpening.h"
#include "app/UGatewrightFirmWare.h"

#include "comm/UParGen.h"
#include "import/ImportTools.h"
#include "options/UAbout.h"
#include "options/USoftOptions.h"
#include "memory/MemoryMapWindow.h"
#include "probe/InMemory.h"
#include "probe/ProbeTool.h"
#include "store/UNew_Project.h"
#include "store/UOpenConf.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"
#include "update/UBootTCP.h"

DialogSet::DialogSet(QWidget *parent, Application &app, Prompter &prompter, EchoClient &echo,
                     std::function<bool()> checkVersion, std::function<void()> changeLanguage)
    : m_parent(parent),
      m_app(app),
      m_prompter(prompter),
      m_echo(echo),
      m_checkVersion(std::move(checkVersion)),
      m_changeLanguage(std::move(changeLanguage))
{
}

TFBootTCP *DialogSet::BootTCP()
{
    if (!m_bootTcp)
        m_bootTcp = new TFBootTCP(m_app, m_prompter, m_echo, m_parent);
    return m_bootTcp;
}

TFNew_Project *DialogSet::newProject()
{
    if (!m_newProject)
        m_newProject = new TFNew_Project(m_app, m_prompter, m_parent);
    return m_newProject;
}

TFOpenConf *DialogSet::OpenConf()
{
    if (!m_openConf)
        m_openConf = new TFOpenConf(m_app, m_parent);
    return m_openConf;
}

TFAbout *DialogSet::About()
{
    if (!m_about)
        m_about = new TFAbout(m_parent);
    return m_about;
}

TFSoftOptions *DialogSet::SoftOptions()
{
    if (!m_softOptions) {
        m_softOptions = new TFSoftOptions(m_app, m_prompter, m_checkVersion, m_parent);
        m_softOptions->Change_Language = m_changeLanguage;
    }
    return m_softOptions;
}

TFParGen *DialogSet::ParGen()
{
    if (!m_parGen)
        m_parGen = new TFParGen(m_app, m_prompter, m_parent);
    return m_parGen;
}

TFKNXAccess *DialogSet::KNXAccess()
{
    if (!m_knxAccess) {
        m_knxAccess = new TFKNXAccess(m_app, m_prompter, m_parent);
        addMemoryMapTool(*m_knxAccess, m_app, m_prompter);
        addImportTools(*m_knxAccess, m_app, m_prompter);
    }
    return m_knxAccess;
}

TFModbus_TCP_Master_Set_Access *DialogSet::modbusTcpMasterSetAccess()
{
    if (!m_modbusAccess) {
        TFModbus_TCP_Master_Set_Access *modbus = new TFModbus_TCP_Master_Set_Access(m_app, m_prompter, m_parent);
        addMemoryMapTool(*modbus, m_app, m_prompter);
        // A probe's in memory shows in the memory map of the same dialog when it is open.
        addProbeTool(*modbus, m_app, m_prompter, [modbus](const MeasuredMemory &in) {
            if (auto *map = modbus->findChild<MemoryMapWindow *>())
                map->setMeasuredIn(in.bytes, in.knownBytes());
        });
        addImportTools(*modbus, m_app, m_prompter);
        m_modbusAccess = modbus;
    }
    return m_modbusAccess;
}

void DialogSet::Set_Lang()
{
    const auto set = [](auto *dialog) {
        if (dialog)
            dialog->Set_Lang();
    };
    set(m_bootTcp);
    set(m_newProject);
    set(m_openConf);
    set(m_softOptions);
    set(m_parGen);
    set(m_knxAccess);
    set(m_modbusAccess);
}

DialogSet &createDialogs(TFGatewrightFirmWare &main, Application &app, Prompter &prompter, EchoClient &echo,
                         const std::function<bool()> &checkVersion)
{
    auto dialogs = std::make_unique<DialogSet>(&main, app, prompter, echo, checkVersion,
                                               [&main] { main.Change_Language(); });
    DialogSet &set = *dialogs;
    main.setDialogs(std::move(dialogs));
    return set;
}
